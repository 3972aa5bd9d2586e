#!/usr/bin/env bash
# Makes the committed icons from the SVG: PNGs for the desktop menu and a
# Windows .ico with 16, 32, 48 and 256 pixels, all by ImageMagick's convert.
# Needs ImageMagick and librsvg2-bin, its SVG reader (apt-get install
# imagemagick librsvg2-bin).
#   lag_ikoner.sh SVG DIR
set -euo pipefail
svg=$1
dir=$2
for s in 16 32 48 256; do
  convert -background none -density 384 "$svg" -resize "${s}x${s}" \
    -strip "PNG32:$dir/ikon-$s.png"
done
convert "$dir"/ikon-{16,32,48,256}.png "$dir/ikon.ico"
rm "$dir"/ikon-{16,32}.png
echo "made $dir/ikon-48.png, $dir/ikon-256.png and $dir/ikon.ico"
