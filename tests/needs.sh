#!/usr/bin/env bash
# Runs a test's command where every program it needs is on PATH (or, for a name that starts
# with /, every file is there); else skips it, exit 77, naming what is missing, or fails where
# nothing may be missing (skip_or_fail.sh).
#   needs.sh PROGRAM_OR_FILE... -- COMMAND [ARGUMENT...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/skip_or_fail.sh"
missing=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    case $1 in
    /*) [ -e "$1" ] || missing+=("$1") ;;
    *) command -v "$1" >/dev/null || missing+=("$1") ;;
    esac
    shift
done
if [ $# -lt 2 ]; then
    echo "usage: needs.sh PROGRAM_OR_FILE... -- COMMAND [ARGUMENT...]" >&2
    exit 2
fi
shift
if [ ${#missing[@]} -gt 0 ]; then
    skip_or_fail "not installed: ${missing[*]}"
fi
exec "$@"
