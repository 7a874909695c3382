#!/usr/bin/env bash
# Builds the Debian package twice, from two copies of the sources in folders of different names,
# for the package tests to compare and check: the first as scripts/package makes it in a fresh
# clone, the second after the README's Release build, whose build folder scripts/package then
# reuses. The second copy's files are dated now, as a checkout dates them, so that any time stamp
# a build takes from its files shows.
#   build_packages.sh SOURCE_ROOT WORK_DIR [BUILD_DIR]
# BUILD_DIR, the build folder of these tests, is left out of the copies. Leaves WORK_DIR/first.deb
# and WORK_DIR/second.deb.
set -euo pipefail
root=$1 work=$2 build=${3:-}
source "$root/scripts/release-facts.sh"
rm -rf "$work"
mkdir -p "$work"

# Both copies are dated as the sources are (the last commit, or the release date).
SOURCE_DATE_EPOCH=$("$root/scripts/source-date-epoch" "$root")

copy() {
    mkdir -p "$1"
    if is_git_checkout "$root"; then
        (cd "$root" && git ls-files -co --exclude-standard -z | tar --null -T - -c) | tar -x -C "$1"
    else
        local excluded=(--exclude=./build)
        [[ "$build" == "$root"/* ]] && excluded+=("--exclude=./${build#"$root"/}")
        tar -C "$root" "${excluded[@]}" -c . | tar -x -C "$1"
    fi
}
fresh=$work/a readme=$work/second-copy-of-the-sources
copy "$fresh"
copy "$readme"
find "$readme" -exec touch {} +

SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH "$fresh/scripts/package" "$fresh/build" "$fresh/package" >/dev/null
# README, "Installing": the Release build, then the package.
(cd "$readme" && env -u SOURCE_DATE_EPOCH sh -c "cmake --preset release && cmake --build --preset release" >&2)
SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH "$readme/scripts/package" >/dev/null
cp "$fresh"/package/digitry_*.deb "$work/first.deb"
cp "$readme"/build/package/digitry_*.deb "$work/second.deb"
rm -rf "$fresh" "$readme"
echo "built first.deb and second.deb in $work"
