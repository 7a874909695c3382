#!/usr/bin/env bash
# Debian's lintian accepts the package at its most pedantic: any tag fails, unless it carries
# an override with its reason.
#   check_lintian.sh DEB
set -euo pipefail
lintian -EIL +pedantic --show-overrides --fail-on error,warning,info,pedantic,experimental "$1"
echo "PASS: lintian"
