#!/usr/bin/env bash
# Builds the Debian package twice, from two copies of the sources in folders of different names,
# for the package tests to compare and check: the first as scripts/package makes it in a fresh
# clone, the second after earlier builds of another kind, configured with the Unix Makefiles
# generator and clang, in build/release and in the folder scripts/package builds in. The second
# copy's files are dated now, as a checkout dates them, so that any time stamp a build takes
# from its files shows.
#   build_packages.sh SOURCE_ROOT WORK_DIR [BUILD_DIR]
# BUILD_DIR, the build folder of these tests, is left out of the copies. Leaves WORK_DIR/first.deb
# and WORK_DIR/second.deb; or, where a tool is missing, exits 77 (skipped; a failure where
# nothing may be missing, skip_or_fail.sh) and leaves the reason in WORK_DIR/skipped for the
# tests that check the packages.
set -euo pipefail
root=$1 work=$2 build=${3:-}
source "$root/scripts/release-facts.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../skip_or_fail.sh"
# Copies of a read-only tree are made writable, so that they build and can be removed.
remove() { [ ! -e "$1" ] || { chmod -R u+w "$1" && rm -rf "$1"; }; }
remove "$work"
mkdir -p "$work"

missing=()
for tool in cmake ninja g++ cpack dpkg-deb dpkg-shlibdeps dpkg-buildflags lintian file; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "the Debian package needs ${missing[*]}" >"$work/skipped"
    skip_or_fail "$(cat "$work/skipped")"
fi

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
    chmod -R u+w "$1"
}
fresh=$work/a second=$work/second-copy-of-the-sources
trap 'remove "$fresh"; remove "$second"' EXIT
copy "$fresh"
copy "$second"
find "$second" -exec touch {} +

# The packages are built with what is installed; nothing is installed from a test.
export DIGITRY_INSTALL_PACKAGES=no
SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH "$fresh/scripts/package" "$fresh/build" "$fresh/package" >/dev/null
earlier_compiler=clang++
command -v "$earlier_compiler" >/dev/null || earlier_compiler=g++
echo "earlier builds: Unix Makefiles, $earlier_compiler" >&2
for folder in release package-build; do
    env -u SOURCE_DATE_EPOCH cmake -S "$second" -B "$second/build/$folder" -G "Unix Makefiles" \
        -DCMAKE_CXX_COMPILER="$earlier_compiler" -DCMAKE_BUILD_TYPE=Release >/dev/null
done
SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH "$second/scripts/package" >/dev/null
cp "$fresh"/package/digitry_*.deb "$work/first.deb"
cp "$second"/build/package/digitry_*.deb "$work/second.deb"
echo "built first.deb and second.deb in $work"
