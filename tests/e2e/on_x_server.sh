#!/usr/bin/env bash
# Runs a command on a private Xvfb server and ends with its status, as xvfb-run does, but with a
# display number the server picks itself (-displayfd): it takes the first number whose lock it
# can create, so that servers started at once, by parallel tests or by several test runs on one
# machine, never share one. Like xvfb-run's, the server refuses clients without its cookie.
#   on_x_server.sh [--screen WIDTHxHEIGHTxDEPTH] COMMAND [ARGUMENTS...]
set -euo pipefail
screen=1280x1024x24
if [ "${1:-}" = --screen ]; then
    screen=$2
    shift 2
fi
[ $# -gt 0 ] || {
    echo "usage: on_x_server.sh [--screen WxHxD] COMMAND [ARGUMENTS...]" >&2
    exit 2
}

work=$(mktemp -d)
server=""
trap '[ -z "$server" ] || { kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; }; rm -rf "$work"' EXIT

# The server loads every cookie of its -auth file whatever display the entry names; the clients
# look theirs up by display number, added once the number is known.
cookie=$(mcookie)
export XAUTHORITY=$work/authority
xauth -q -f "$XAUTHORITY" add :0 MIT-MAGIC-COOKIE-1 "$cookie" 2>/dev/null
mkfifo "$work/display"
# -noreset: by default the server resets whenever its last client leaves, and a client that
# connects during the reset is turned away; a test's first poll (xprop) leaving while openbox
# connects then cost openbox its display, about one start in forty with thirty servers at once.
Xvfb -displayfd 3 -noreset -auth "$XAUTHORITY" -nolisten tcp -screen 0 "$screen" \
    3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
# The server writes its number once it listens; a server that dies first closes the pipe.
number=""
read -r -t 60 number <"$work/display" || true
if ! [[ "$number" =~ ^[0-9]+$ ]]; then
    echo "on_x_server.sh: Xvfb did not start:" >&2
    cat "$work/server.log" >&2
    exit 1
fi
export DISPLAY=:$number
xauth -q -f "$XAUTHORITY" add "$DISPLAY" MIT-MAGIC-COOKIE-1 "$cookie"

status=0
"$@" || status=$?
exit "$status"
