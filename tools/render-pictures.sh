#!/usr/bin/env bash
# Regenerates the game's PNG pictures from their SVG sources, each at the
# size its SVG gives (the size the window shows it at).
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
#
# The game draws the SVG sources themselves with Qt's renderer, which knows
# SVG Tiny: a source uses no pattern, clip path, mask, filter, paint order,
# letter spacing, CSS class, currentColor or percentage in a gradient, and
# names one font per text. The Qt test PicturesTest holds Qt's drawing of each
# source against its PNG.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
pics="$here/../resources/pictures"

for svg in "$pics"/src/*.svg; do
    name=$(basename "$svg" .svg)
    echo "rendering $name.png"
    rsvg-convert -o "$pics/$name.png" "$svg"
done

# The program icons are kept to a 16-colour palette, and carried as XPM too:
# the game reads an XPM with Qt's own code, where a PNG would have Qt load
# every image plugin before the first window.
for name in icon_32 icon_16; do
    echo "reducing $name.png to 16 colours"
    convert "$pics/$name.png" +dither -colors 16 "$pics/$name.png"
    convert "$pics/$name.png" "$pics/$name.xpm"
done
