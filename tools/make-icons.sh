#!/bin/sh
# Renders the PNG sizes of the application icon from its SVG (needs rsvg-convert from
# librsvg2-bin). Run after editing dist/icons/pixbrook.svg and commit the PNGs.
set -e
cd "$(dirname "$0")/../dist/icons"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" pixbrook.svg -o "pixbrook-$size.png"
done
