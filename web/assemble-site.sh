#!/usr/bin/env bash
# Lays out the web edition's static files in SITE beside the engine that the
# build put there: the page, the pictures' SVG sources, the help page and the
# game's faces cut down to the letters it shows.
set -euo pipefail
site=$1
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mkdir -p "$site/pictures" "$site/help" "$site/fonts"
cp "$source_dir"/web/page/*.html "$source_dir"/web/page/*.css "$source_dir"/web/page/*.js "$site/"
cp "$source_dir"/resources/pictures/src/*.svg "$site/pictures/"
cp "$source_dir"/resources/help/pomogite.html "$site/help/"

# Liberation (SIL Open Font License), the faces the desktop game draws with.
liberation=/usr/share/fonts/truetype/liberation
letters="U+0020-007E,U+00A0-00FF,U+0401,U+0410-044F,U+0451,U+2011,U+2013-2014,U+2018-201E,U+2026,U+2116"
subset() {
    local from=$liberation/$1.ttf to=$site/fonts/$2.woff2
    [ "$to" -nt "$from" ] && return
    /usr/bin/python3 -m fontTools.subset "$from" --unicodes="$letters" --flavor=woff2 \
        --layout-features='kern,liga' --no-hinting --drop-tables+=FFTM --output-file="$to"
}
subset LiberationSans-Regular sans-regular
subset LiberationSans-Bold sans-bold
subset LiberationSans-Italic sans-italic
subset LiberationSans-BoldItalic sans-bold-italic
subset LiberationSansNarrow-Regular narrow-regular
subset LiberationSansNarrow-Bold narrow-bold
subset LiberationSansNarrow-Italic narrow-italic
subset LiberationSansNarrow-BoldItalic narrow-bold-italic
subset LiberationSerif-Regular serif-regular
subset LiberationSerif-Bold serif-bold
cp /usr/share/doc/fonts-liberation/copyright "$site/fonts/LICENSE.txt"
