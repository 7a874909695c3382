#!/usr/bin/env bash
# End to end on a real X server: the installed-style binary starts, shows a window titled
# "Digitry", solves when Solve is pressed from the keyboard, and quits cleanly when its window
# is closed.
#   digitry_on_x_server.sh PATH_TO_DIGITRY
set -euo pipefail
program=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
    bash -s "$program" "$here" "$work" <<'INNER'
set -euo pipefail
program=$1 here=$2 work=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

"$program" >"$work/out.txt" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Digitry$' | head -n 1) ||
    fail "no window titled Digitry appeared"
[ "$(xdotool getwindowname "$window")" = "Digitry" ] || fail "wrong window title"

# Focus starts in the help text; Tab reaches Solve, Space presses it.
xdotool windowfocus --sync "$window"
xdotool key Tab
sleep 0.5
import -window "$window" "$work/before.png"
xdotool key space
sleep 1
import -window "$window" "$work/after.png"
changed=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 1000 ] || fail "the solution list did not fill (changed pixels: $changed)"

python3 "$here/close_window.py" "$window"
status=0
timeout 10 tail --pid="$pid" -f /dev/null || fail "digitry did not quit after its window closed"
wait "$pid" || status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "digitry exited with status $status: $(cat "$work/out.txt")"
echo "PASS: digitry started, solved and quit cleanly"
INNER
