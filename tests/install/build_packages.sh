#!/usr/bin/env bash
# Builds the Debian package twice, from two copies of the sources in folders of different
# names, for the package tests to compare and check.
#   build_packages.sh SOURCE_ROOT WORK_DIR
# Leaves WORK_DIR/first.deb and WORK_DIR/second.deb.
set -euo pipefail
root=$1 work=$2
rm -rf "$work"
mkdir -p "$work"

# The time of the last commit, as scripts/package takes it, for both copies alike.
SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH

copy() {
    mkdir -p "$1"
    (cd "$root" && git ls-files -co --exclude-standard -z | tar --null -T - -c) | tar -x -C "$1"
}
copy "$work/a"
copy "$work/second-copy-of-the-sources"
"$work/a/scripts/package" "$work/a/build" "$work/a/package" >/dev/null
"$work/second-copy-of-the-sources/scripts/package" "$work/second-copy-of-the-sources/b" \
    "$work/second-copy-of-the-sources/out" >/dev/null
cp "$work"/a/package/digitry_*.deb "$work/first.deb"
cp "$work"/second-copy-of-the-sources/out/digitry_*.deb "$work/second.deb"
rm -rf "$work/a" "$work/second-copy-of-the-sources"
echo "built first.deb and second.deb in $work"
