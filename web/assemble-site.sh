#!/usr/bin/env bash
# Lays out the web edition's static files in SITE beside the engine that the
# build put there: the page with its manifest and icons, the pictures' SVG
# sources, the help page, the game's faces cut down to the letters it shows,
# and the small server that serves it all.
set -euo pipefail
site=$1
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mkdir -p "$site/pictures" "$site/help" "$site/fonts" "$site/icons"
cp "$source_dir"/web/page/*.html "$source_dir"/web/page/*.css "$source_dir"/web/page/*.js \
    "$source_dir"/web/page/*.webmanifest "$source_dir"/web/serve.mjs "$site/"
cp "$source_dir"/resources/pictures/src/*.svg "$site/pictures/"
# The help page is drawn in the game's faces too (its own style names only
# a sans-serif face, which each browser would choose for itself), and runs no
# script wherever it is served from.
help_faces='<meta http-equiv="Content-Security-Policy" content="script-src '"'none'"'">\n<style>'
for face in "regular 400 normal" "bold 700 normal" "italic 400 italic" "bold-italic 700 italic"; do
    read -r file weight style <<<"$face"
    help_faces+="@font-face { font-family: \"Varnaga Sans\"; src: url(\"../fonts/sans-$file.woff2\") format(\"woff2\"); font-weight: $weight; font-style: $style; }"
done
help_faces+='body { font-family: "Varnaga Sans", "Liberation Sans", Arimo, Arial, sans-serif; }</style>'
sed "s|</head>|$help_faces\n</head>|" "$source_dir"/resources/help/pomogite.html >"$site/help/pomogite.html"

# The icons a browser, a home screen and an installed game show, drawn from
# the program icon's SVG as the desktop's are (packaging/render-icons.sh);
# the favicon's smallest size from the icon drawn for 16 pixels. The
# maskable icon keeps the ring inside the circle every mask leaves (80 % of
# the side), on the icon's black.
icon() {
    local name=$1 from=$source_dir/resources/pictures/src/$2.svg size=$3 drawn=${4:-$3}
    local to=$site/icons/$name.png margin=$(((size - drawn) / 2))
    [ "$to" -nt "$from" ] && return
    rsvg-convert -w "$drawn" -h "$drawn" --page-width "$size" --page-height "$size" \
        --left "$margin" --top "$margin" -b '#000000' -o "$to" "$from"
}
icon favicon-16 icon_16 16
icon favicon-32 icon_32 32
icon touch-180 icon_32 180
icon any-192 icon_32 192
icon any-512 icon_32 512
icon maskable-512 icon_32 512 432

# Liberation (SIL Open Font License), the faces the desktop game draws with.
# They keep their hinting: WebKitGTK places the letters at the hinted
# widths, and a face cut without it is drawn some 5 % wider there than in
# Chromium and Firefox. The style sheet gives every engine the same ascent
# and descent for them (the faces' own hhea).
liberation=/usr/share/fonts/truetype/liberation
letters="U+0020-007E,U+00A0-00FF,U+0401,U+0410-044F,U+0451,U+2011,U+2013-2014,U+2018-201E,U+2026,U+2116"
subset() {
    local from=$liberation/$1.ttf to=$site/fonts/$2.woff2
    [ "$to" -nt "$from" ] && [ "$to" -nt "${BASH_SOURCE[0]}" ] && return
    /usr/bin/python3 -m fontTools.subset "$from" --unicodes="$letters" --flavor=woff2 \
        --layout-features='kern,liga' --hinting --drop-tables+=FFTM --output-file="$to"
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
