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
bash "$root/tests/e2e/on_x_server.sh" --screen "${screen}x24" \
    bash -c 'source "$1/scripts/x_session.sh"; shift
        openbox --sm-disable >/dev/null 2>&1 &
        manager=$!
        trap "kill $manager 2>/dev/null || true" EXIT
        wait_for_window_manager || exit 1
        "$@"' _ "$root" "$@"
