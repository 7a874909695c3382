#!/usr/bin/env bash
# A Release build where dpkg-buildflags is not on PATH, as on a system that is not Debian: it
# warns, takes the compiler's standard hardening flags, and the program is hardened all the same.
#   check_build_without_dpkg_buildflags.sh SOURCE_ROOT WORK_DIR GENERATOR
# GENERATOR is the one of the build that runs the test.
set -euo pipefail
root=$1 work=$2 generator=$3 here=$(dirname "${BASH_SOURCE[0]}")
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work/bin"
# Every program of /usr/bin but dpkg-buildflags.
for program in /usr/bin/*; do
    [ "${program##*/}" = dpkg-buildflags ] || ln -s "$program" "$work/bin/"
done
export PATH=$work/bin

# The command line alone is enough to see the flags; the window would only make it slower.
if ! configured=$(cmake -S "$root" -B "$work/build" -G "$generator" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DDIGITRY_BUILD_WINDOW=OFF 2>&1); then
    echo "$configured" >&2
    fail "configuring a Release build without dpkg-buildflags"
fi
echo "$configured" | grep -A2 'CMake Warning' || fail "no warning that dpkg-buildflags is missing"
echo "$configured" | grep "Hardening flags (the compiler's standard)" ||
    fail "the build did not say which hardening flags it took"
if ! built=$(cmake --build "$work/build" --target digitry-solve 2>&1); then
    echo "$built" >&2
    fail "building digitry-solve"
fi
bash "$here/check_hardening.sh" "$work/build/cli/digitry-solve"
rm -rf "$work"
