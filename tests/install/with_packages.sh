#!/usr/bin/env bash
# Runs a check of the packages that build_packages.sh left in WORK_DIR, or skips it (exit 77;
# a failure where nothing may be missing, skip_or_fail.sh) with the reason build_packages.sh
# gave for building none.
#   with_packages.sh WORK_DIR CHECK_SCRIPT ARGUMENT...
set -euo pipefail
work=$1
shift
source "$(dirname "${BASH_SOURCE[0]}")/../skip_or_fail.sh"
if [ -f "$work/skipped" ]; then
    skip_or_fail "$(cat "$work/skipped") (no package built)"
fi
exec bash "$@"
