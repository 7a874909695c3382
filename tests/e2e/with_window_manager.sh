#!/usr/bin/env bash
# Runs a command on a private Xvfb screen of the given size with a window manager (openbox)
# framing its windows, as on a desktop; ends with the command's status.
#   with_window_manager.sh WIDTHxHEIGHT COMMAND [ARGUMENTS...]
set -euo pipefail
screen=$1
shift
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# The inner script expands its own arguments, so its text is quoted whole.
# shellcheck disable=SC2016
# What openbox says is shown only when it does not come up.
bash "$root/tests/e2e/on_x_server.sh" --screen "${screen}x24" \
    bash -c 'source "$1/scripts/x_session.sh"; shift
        log=$(mktemp)
        openbox --sm-disable >"$log" 2>&1 &
        manager=$!
        trap "kill $manager 2>/dev/null || true; rm -f \"$log\"" EXIT
        if ! wait_for_window_manager; then
            kill -0 "$manager" 2>/dev/null && echo "openbox still runs" >&2 || echo "openbox ended" >&2
            cat "$log" >&2
            exit 1
        fi
        "$@"' _ "$root" "$@"
