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
read -r left top right bottom <<<"$(settled_frame "$window")"
[ -n "${bottom:-}" ] || fail "the window manager gave the window no frame"
read -r width height < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
[ -n "$screenshot" ] && import -window root "$screenshot"
echo "frame $left,$top to $right,$bottom on $width x $height at scale $scale"
if [ "$left" -lt 0 ] || [ "$top" -lt 0 ] || [ "$right" -gt "$width" ] || [ "$bottom" -gt "$height" ]; then
    fail "the frame ($left,$top to $right,$bottom) leaves the screen ($width x $height)"
fi
echo "PASS: the whole frame is on the screen"
