#!/usr/bin/env bash
# Two builds of the same sources from different folders give the same package, byte for byte.
#   check_reproducible.sh FIRST_DEB SECOND_DEB
set -euo pipefail
first=$(sha256sum <"$1")
second=$(sha256sum <"$2")
if [ "$first" != "$second" ]; then
    echo "FAIL: the two packages differ" >&2
    if command -v diffoscope >/dev/null; then
        diffoscope "$1" "$2" >&2 || true
    fi
    diff <(dpkg-deb --contents "$1") <(dpkg-deb --contents "$2") >&2 || true
    echo "files whose contents differ:" >&2
    diff <(dpkg-deb --info "$1" md5sums) <(dpkg-deb --info "$2" md5sums) >&2 || true
    exit 1
fi
echo "PASS: both packages are ${first%% *}"
