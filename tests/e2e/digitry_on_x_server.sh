#!/usr/bin/env bash
# End to end on a real X server: the installed-style binary starts, shows a window titled
# "Digitry" whose class (WM_CLASS) is the one the desktop entry names, so that a dock matches the
# window to the entry and its icon, solves when Solve is pressed from the keyboard, and quits
# cleanly when its window is closed.
#   digitry_on_x_server.sh PATH_TO_DIGITRY
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
# The server runs as a child, not in this shell's place, so that this trap removes the folder.
trap 'rm -rf "$work"' EXIT

bash "$here/on_x_server.sh" --screen 1024x768x24 \
    bash -s "$program" "$here" "$work" <<'INNER'
set -euo pipefail
program=$1 here=$2 work=$3
source "$here/../../scripts/x_session.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$program" >"$work/out.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=$(wait_for_window Digitry) || fail "no window titled Digitry appeared"
[ "$(xdotool getwindowname "$window")" = "Digitry" ] || fail "wrong window title"
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
entry=$(sed -n 's/^StartupWMClass=//p' "$here/../../data/org.example.Digitry.desktop")
[ -n "$entry" ] || fail "the desktop entry names no StartupWMClass"
[ "$class" = "$entry" ] ||
    fail "the window's class is '$class' ($(xprop -id "$window" WM_CLASS)), the desktop entry's StartupWMClass '$entry'"

# Focus starts in the help text; Tab reaches Solve, Space presses it. Each key is waited for
# by what it changes on the screen, so that the picture before Solve has Solve's focus in it.
xdotool windowfocus --sync "$window"
settle "$window" "$work"
cp "$work/last.png" "$work/start.png"
xdotool key Tab
wait_for_change "$window" "$work/start.png" "$work" || fail "the focus did not move on Tab"
settle "$window" "$work"
cp "$work/last.png" "$work/before.png"
xdotool key space
# The list's twenty lines are well over 1000 pixels; the first few are not.
wait_for_change "$window" "$work/before.png" "$work" 1000 || true
settle "$window" "$work"
changed=$(compare -metric AE "$work/before.png" "$work/last.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 1000 ] || fail "the solution list did not fill (changed pixels: $changed)"

python3 "$here/close_window.py" "$window"
status=0
timeout 10 tail --pid="$pid" -f /dev/null || fail "digitry did not quit after its window closed"
wait "$pid" || status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "digitry exited with status $status: $(cat "$work/out.txt")"
echo "PASS: digitry started, solved and quit cleanly"
INNER
