#!/usr/bin/env bash
# Writes the page's icons from art.svg.in: icon.svg (rounded corners), the PNGs the manifest and
# home screens ask for, and a maskable one whose art keeps inside the centre circle.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../../../../scripts/setup.sh"
orrin_install_packages librsvg2-bin
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# icon FILE CORNER_RADIUS ART_TRANSFORM
icon() {
  {
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
    echo "<clipPath id=\"tile\"><rect width=\"512\" height=\"512\" rx=\"$2\"/></clipPath>"
    echo '<g clip-path="url(#tile)">'
    echo '<rect fill="#d8c8e8" width="512" height="512"/><rect fill="#e0b684" y="380" width="512" height="132"/>'
    sed "s/@ART_TRANSFORM@/$3/" "$here/art.svg.in"
    echo '</g>'
    echo '</svg>'
  } > "$1"
}

icon "$here/icon.svg" 96 "translate(0 0)"
icon "$tmp/maskable.svg" 0 "translate(64 64) scale(0.75)"
for size in 180 192 512; do
  rsvg-convert -w "$size" -h "$size" "$here/icon.svg" -o "$here/icon-$size.png"
done
rsvg-convert -w 512 -h 512 "$tmp/maskable.svg" -o "$here/maskable-512.png"
