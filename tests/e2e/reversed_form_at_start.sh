#!/usr/bin/env bash
# digitry -reverse on a screen too small for its form opens scrolled to the form's start, as it
# does without: the form keeps its left-to-right layout under a right-to-left one, and so does
# the scroller that moves it. Read from the window's pixels, along a row across the help text:
# the form's cyan at the window's left edge, where a mirrored scroller put its scroll bar and
# the help text's right part, and the help box's frame and yellow just right of it. Run under
# with_window_manager.sh on a screen narrower than the form at SCALE.
#   reversed_form_at_start.sh PATH_TO_DIGITRY SCALE
set -euo pipefail
program=$1 scale=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/x_session.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)

QT_SCALE_FACTOR=$scale "$program" -reverse &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
window=$(wait_for_window Digitry) || fail "no window titled Digitry appeared"
read -r _ <<<"$(settled_frame "$window")"
settle "$window" "$work"
width=$(xwininfo -id "$window" | awk '/Width:/ {print $2}')
# The stored form is 632 pixels wide before any scale.
awk -v w="$width" -v s="$scale" 'BEGIN { exit !(w < 632 * s) }' ||
    fail "the window is $width pixels wide, room for the whole form at scale $scale"

# A row 100 scaled pixels down, inside the help box, from the window's left edge: its colours
# in order, each with the column where it starts.
row=$(awk -v s="$scale" 'BEGIN { print int(100 * s) }')
runs=$(convert "$work/last.png" -crop "${width}x1+0+$row" +repage -depth 8 txt:- |
    sed -n 's/^\([0-9]*\),0: .* \(#[0-9A-F]\{6\}\).*/\1 \2/p' |
    awk '$2 != last { print $1, $2; last = $2 }')
read -r first_x first_colour <<<"$(head -n 1 <<<"$runs")"
[ "$first_colour" = "#80FFFF" ] ||
    fail "the window's left edge is $first_colour, not the form's cyan: $(head -n 4 <<<"$runs" | tr '\n' ' ')"
help_x=$(awk '$2 == "#FFFFDD" { print $1; exit }' <<<"$runs")
limit=$(awk -v s="$scale" 'BEGIN { print int(24 * s) }')
if [ -z "$help_x" ] || [ "$help_x" -gt "$limit" ]; then
    fail "the help box starts at ${help_x:-no column}, not within $limit pixels of the left edge"
fi
echo "PASS: at scale $scale, ${width} pixels wide, the form's cyan from column $first_x and the help box from $help_x"
