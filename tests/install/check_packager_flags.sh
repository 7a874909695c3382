#!/usr/bin/env bash
# A Release build takes the packager's flags last: CXXFLAGS and LDFLAGS of the environment come
# after the project's hardening flags, so that -D_FORTIFY_SOURCE=3 stays 3 (and is the only
# definition, which the compiler would otherwise warn of) and -Wl,-z,lazy comes after -z now,
# and after the build type's own, so that -O2 overrules Release's -O3. With Debian's flags, a
# DEB_BUILD_MAINT_OPTIONS of the environment overrules the project's hardening=+all.
# Configuring is enough: the commands show the order. GENERATOR is the one of the build that
# runs the test, so that a build without Ninja tests itself too.
#   check_packager_flags.sh SOURCE_ROOT WORK_DIR debian|standard GENERATOR
# Exits 77 (skipped; a failure where nothing may be missing, skip_or_fail.sh) for "debian" where
# dpkg-buildflags is missing, and for a generator whose link commands it cannot read.
set -euo pipefail
root=$1 work=$2 flags=$3 generator=$4
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "${BASH_SOURCE[0]}")/../skip_or_fail.sh"
case $generator in
Ninja) link_flags() { sed -n '/^build cli\/digitry-solve:/,/^$/s/^ *LINK_FLAGS = //p' "$work/build.ninja"; } ;;
"Unix Makefiles") link_flags() { cat "$work/cli/CMakeFiles/digitry-solve.dir/link.txt"; } ;;
*)
    echo "SKIP: the link command of the generator '$generator' is not read here (Ninja or Unix Makefiles)"
    exit 77
    ;;
esac
case $flags in
debian)
    command -v dpkg-buildflags >/dev/null || skip_or_fail "dpkg-buildflags (dpkg-dev) is not installed"
    debian_flags=ON
    ;;
standard) debian_flags=OFF ;;
*) fail "unknown flags '$flags' (expected debian or standard)" ;;
esac
rm -rf "$work"
if ! configured=$(CXXFLAGS="-O2 -D_FORTIFY_SOURCE=3" LDFLAGS=-Wl,-z,lazy \
    DEB_BUILD_MAINT_OPTIONS=hardening=-stackprotector \
    cmake -S "$root" -B "$work" -G "$generator" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DDIGITRY_BUILD_WINDOW=OFF -DDIGITRY_DEBIAN_BUILD_FLAGS=$debian_flags \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON 2>&1); then
    echo "$configured" >&2
    fail "configuring a Release build"
fi
grep 'Hardening flags' <<<"$configured"

compile=$(sed -n 's/^ *"command": "\(.*cli\/main\.cpp\)",$/\1/p' "$work/compile_commands.json")
[ -n "$compile" ] || fail "no compile command for cli/main.cpp in $work/compile_commands.json"
read -ra words <<<"$compile"
fortify=() hardening=() last=-1 optimisation=""
for index in "${!words[@]}"; do
    case ${words[index]} in
    -O*) optimisation=${words[index]} ;;
    -[DU]_FORTIFY_SOURCE*) fortify+=("${words[index]}") ;;
    -fstack-protector* | -fstack-clash-protection | -fcf-protection) hardening+=("$index") ;;
    esac
done
[ "${fortify[*]}" = -D_FORTIFY_SOURCE=3 ] ||
    fail "the compile command defines '${fortify[*]}', not only -D_FORTIFY_SOURCE=3: $compile"
[ ${#hardening[@]} -gt 0 ] || fail "no hardening flag in the compile command: $compile"
[ "$optimisation" = -O2 ] ||
    fail "the last optimisation flag is '$optimisation', not the environment's -O2: $compile"
for index in "${!words[@]}"; do
    [ "${words[index]}" = -D_FORTIFY_SOURCE=3 ] && last=$index
done
for index in "${hardening[@]}"; do
    [ "$index" -lt "$last" ] || fail "${words[index]} comes after the environment's CXXFLAGS: $compile"
done
if [ "$flags" = debian ] && [[ " $compile " == *" -fstack-protector-strong "* ]]; then
    fail "DEB_BUILD_MAINT_OPTIONS=hardening=-stackprotector did not take the stack protector away: $compile"
fi

link=$(link_flags)
[[ "$link" == *"-z,relro"*"-Wl,-z,lazy"* ]] ||
    fail "the link flags are '$link', not the project's -z relro and then the environment's -z lazy"
[[ "${link##*-Wl,-z,lazy}" != *"-z,now"* ]] || fail "-z now comes after the environment's LDFLAGS: $link"
rm -rf "$work"
echo "PASS: the environment's flags come last ($flags flags)"
