#!/usr/bin/env bash
# The error report on X belongs to the form, read from outside: with a window manager framing
# both, the box is transient for the form (WM_TRANSIENT_FOR) and its frame is centred over the
# form's frame; once framed it is the user's to move, and stays where it is moved. Run under
# with_window_manager.sh.
#   box_over_form_on_x_server.sh PATH_TO_DIGITRY
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/x_session.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
form=$(wait_for_window Digitry) || fail "no window titled Digitry appeared"
read -r _ <<<"$(settled_frame "$form")"
xdotool windowfocus --sync "$form"
# From the help text, Tab three times to the target, which is emptied, and back to Solve: an
# empty target ends the Solve command in the error report.
xdotool key Tab Tab Tab End BackSpace BackSpace shift+Tab shift+Tab space

box=""
for _ in $(seq 300); do
    box=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$form" | head -n 1 || true)
    [ -n "$box" ] && [ -n "$(frame_of "$box")" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "no error report appeared"
transient=$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
if [ -z "$transient" ] || [ $((transient)) -ne "$form" ]; then
    fail "the box is transient for '${transient:-nothing}', not the form ($(printf '0x%x' "$form"))"
fi

read -r fl ft fr fb <<<"$(settled_frame "$form")"
read -r bl bt br bb <<<"$(settled_frame "$box")"
dx=$(((bl + br) - (fl + fr))) dy=$(((bt + bb) - (ft + fb)))
if [ "${dx#-}" -gt 4 ] || [ "${dy#-}" -gt 4 ]; then
    fail "the box ($bl,$bt to $br,$bb) is not centred over the form ($fl,$ft to $fr,$fb)"
fi

# Moved as the window manager moves a window the user drags, the box stays there: the program
# places it only until its frame is known.
xdotool windowmove "$box" 20 30
read -r ml mt _ <<<"$(settled_frame "$box")"
# The frame's corner there, or the window's, a border and a title bar from it.
dx=$((ml - 20)) dy=$((mt - 30))
if [ "${dx#-}" -gt 8 ] || [ "${dy#-}" -gt 40 ]; then
    fail "the box, moved to 20,30, lies at $ml,$mt (centred, it was at $bl,$bt)"
fi
echo "PASS: the box is transient for the form, centred over it, and stays where it is moved"
