#!/usr/bin/env bash
# Runs a check of the packages that build_packages.sh left in WORK_DIR, or skips it (exit 77)
# with the reason build_packages.sh gave for building none.
#   with_packages.sh WORK_DIR CHECK_SCRIPT ARGUMENT...
set -euo pipefail
work=$1
shift
if [ -f "$work/skipped" ]; then
    echo "$(cat "$work/skipped") (no package built)"
    exit 77
fi
exec bash "$@"
