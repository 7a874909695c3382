#!/usr/bin/env bash
# The whole window on the screen, title bar and borders included: digitry on a display with a
# window manager, at a scale factor, read from outside (xwininfo and the manager's
# _NET_FRAME_EXTENTS). Run under with_window_manager.sh.
#   frame_on_screen.sh PATH_TO_DIGITRY SCALE [SCREENSHOT.png]
set -euo pipefail
program=$1 scale=$2 screenshot=${3:-}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/x_session.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

QT_SCALE_FACTOR=$scale "$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(wait_for_window Digitry) || fail "no window titled Digitry appeared"
read -r width height < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
# digitry places its window again once the manager has framed it, and a busy program can do
# that after the frame has held still for a while: first wait (up to 15 seconds) for the frame
# to be on the screen, then for it to hold still, and check where it is then.
on_screen() {
    local l t r b
    read -r l t r b <<<"$1"
    [ -n "${b:-}" ] && [ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ "$r" -le "$width" ] && [ "$b" -le "$height" ]
}
end=$((SECONDS + 15))
until on_screen "$(frame_of "$window")" || [ "$SECONDS" -ge "$end" ]; do sleep 0.1; done
read -r left top right bottom <<<"$(settled_frame "$window")"
[ -n "${bottom:-}" ] || fail "the window manager gave the window no frame"
[ -n "$screenshot" ] && import -window root "$screenshot"
echo "frame $left,$top to $right,$bottom on $width x $height at scale $scale"
on_screen "$left $top $right $bottom" ||
    fail "the frame ($left,$top to $right,$bottom) leaves the screen ($width x $height)"
echo "PASS: the whole frame is on the screen"
