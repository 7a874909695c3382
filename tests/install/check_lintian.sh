#!/usr/bin/env bash
# Debian's lintian accepts the package at its most pedantic: any tag fails, unless it carries
# an override with its reason. The overrides in force are listed, so that none hides unseen.
# (With --show-overrides lintian fails on overridden tags too, so the verdict is a run without.)
#   check_lintian.sh DEB
set -euo pipefail
lintian -EIL +pedantic --fail-on error,warning,info,pedantic,experimental "$1"
echo "overrides in force:"
lintian -EIL +pedantic --show-overrides "$1" | grep -E '^[NO]: ' || echo "  none"
echo "PASS: lintian"
