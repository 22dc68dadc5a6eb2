#!/usr/bin/env bash
# Regenerates the game's PNG pictures from their SVG sources.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
pics="$here/../resources/pictures"
src="$pics/src"

# name width height
pictures=(
    "flag 68 50"
    "mood_grin 25 25"
    "mood_smile 25 25"
    "mood_muted 25 25"
    "mood_angry 25 25"
    "emblem 59 54"
    "about_title 214 144"
    "icon_32 32 32"
    "icon_16 16 16"
    "help_document 41 41"
    "manager_portrait 128 128"
)

for entry in "${pictures[@]}"; do
    read -r name width height <<<"$entry"
    echo "rendering $name.png (${width}x${height})"
    rsvg-convert -w "$width" -h "$height" -o "$pics/$name.png" "$src/$name.svg"
done

# The program icons are kept to a 16-colour palette.
for name in icon_32 icon_16; do
    echo "reducing $name.png to 16 colours"
    convert "$pics/$name.png" +dither -colors 16 "$pics/$name.png"
done
