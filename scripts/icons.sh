#!/usr/bin/env bash
# Draws the PNG sizes of the program's icon from its SVG (package librsvg2-bin); run after
# changing packaging/icons/rental.svg and commit the PNGs with it.
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" rental.svg -o "rental-$size.png"
done
