#!/usr/bin/env bash
# Runs a command on the current X display with the X resource Xft.dpi set, as a desktop's
# font settings set it; Qt takes its scale from it. Ends with the command's status.
#   with_xft_dpi.sh DPI COMMAND [ARGUMENTS...]
set -euo pipefail
dpi=$1
shift
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"
exec "$@"
