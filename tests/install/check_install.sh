#!/usr/bin/env bash
# Installs the build under PREFIX into a scratch DESTDIR and checks it as a desktop would:
# exactly the expected files, a valid .desktop entry and AppStream metadata, readable man pages,
# and programs that run from where they landed.
#   check_install.sh BUILD_DIR PREFIX EXPECTED_FILES
set -euo pipefail
build=$1 prefix=$2 expected=$3
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$destdir" cmake --install "$build" --prefix "$prefix" >/dev/null
(cd "$destdir" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) >"$destdir.list"
if ! diff -u <(LC_ALL=C sort "$expected") "$destdir.list"; then
    rm -f "$destdir.list"
    fail "installed files differ from $expected"
fi
rm -f "$destdir.list"

desktop-file-validate "$destdir$prefix/share/applications/org.example.Digitry.desktop"
appstreamcli validate --no-net --explain "$destdir$prefix/share/metainfo/org.example.Digitry.metainfo.xml"
# Formatted as man formats them for an 80-column terminal, by groff itself: not every man has
# man-db's --warnings.
for page in digitry.1.gz digitry-solve.1.gz; do
    warnings=$(gzip -dc "$destdir$prefix/share/man/man1/$page" |
        LC_ALL=C.UTF-8 groff -k -man -ww -Tutf8 -rLL=80n -rLT=80n 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
done
[ "$("$destdir$prefix/bin/digitry-solve" 10 99999 | wc -l)" -eq 20 ] || fail "installed digitry-solve"
echo "PASS: install under $prefix"
