#!/usr/bin/env bash
# Renders the committed PNG icons (and the Windows .ico) from the SVG sources.
# Run it after changing any SVG under resources/; the build itself needs no renderer.
# Needs rsvg-convert (Debian: librsvg2-bin).
set -euo pipefail

cd "$(dirname "$0")/.."
res=resources
out=resources/icons

command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing (apt-get install librsvg2-bin)" >&2; exit 1; }
mkdir -p "$out"

# render SVG WIDTH HEIGHT PNG
render() {
    rsvg-convert --width="$2" --height="$3" --format=png --output="$4" "$1"
    echo "  $4 (${2}x$3)"
}

echo "Program icon:"
# The large sizes come from the detailed drawing; 16 and 32 have their own
# pixel-grid drawings, because the detailed one turns to mush when shrunk.
render "$res/sverzo-16.svg" 16 16 "$out/sverzo-16.png"
render "$res/sverzo-32.svg" 32 32 "$out/sverzo-32.png"
for size in 48 64 128 256; do
    render "$res/sverzo.svg" "$size" "$size" "$out/sverzo-$size.png"
done

echo "Calculator icon (wire resistance window):"
render "$res/calculator.svg" 32 32 "$out/calculator-32.png"
render "$res/calculator.svg" 64 64 "$out/calculator-64.png"

echo "Formula picture:"
render "$res/formula.svg" 67 42 "$out/formula-67x42.png"
render "$res/formula.svg" 134 84 "$out/formula-134x84.png"

# The Windows executable's icon: the PNG renderings packed as they are into one
# .ico (PNG entries, which Windows reads since Vista), so no other tool is needed.
le() { # VALUE BYTES: VALUE as little-endian binary
    local v=$1 n=$2 i
    for ((i = 0; i < n; i++)); do
        # shellcheck disable=SC2059  # the octal escape has to be the format
        printf "\\$(printf '%03o' $((v & 255)))"
        v=$((v >> 8))
    done
}
write_ico() { # OUT PNG...
    local out=$1 png size offset
    shift
    offset=$((6 + 16 * $#))
    {
        le 0 2; le 1 2; le $# 2
        for png in "$@"; do
            size=$(basename "$png" .png); size=${size##*-}
            le $((size % 256)) 1; le $((size % 256)) 1   # width, height (0 means 256)
            le 0 1; le 0 1; le 1 2; le 32 2               # no palette, 1 plane, 32 bits
            le "$(wc -c <"$png")" 4; le "$offset" 4
            offset=$((offset + $(wc -c <"$png")))
        done
        cat "$@"
    } >"$out"
}
echo "Windows icon:"
write_ico packaging/sverzo.ico "$out"/sverzo-{16,32,48,64,128,256}.png
echo "  packaging/sverzo.ico"
