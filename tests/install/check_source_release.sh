#!/usr/bin/env bash
# The source release as scripts/release makes it: named after the version the programs report,
# the same bytes twice, no fuzzer outputs in it, and a tree that configures without git. Files
# libFuzzer leaves behind are ignored in every folder, so they cannot be committed by mistake.
#   check_source_release.sh SOURCE_ROOT WORK_DIR DIGITRY_SOLVE
# Exits 77 (skipped) outside a git checkout: a source release is made from one.
set -euo pipefail
root=$1 work=$2 solve=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$root/scripts/release-facts.sh"
if ! is_git_checkout "$root"; then
    echo "SKIP: $root is not a git checkout (an unpacked source release?); releases are made from one"
    exit 77
fi
rm -rf "$work"
mkdir -p "$work"

for name in crash-1a leak-2b timeout-3c slow-unit-4d oom-5e; do
    for folder in . fuzz search/deeper; do
        git -C "$root" check-ignore -q --no-index "$folder/$name" ||
            fail "$folder/$name, a fuzzer output, is not ignored"
    done
done

version=$("$solve" --version | grep -oE '[0-9]+\.[0-9]+\.[0-9]+' | head -1)
first=$("$root/scripts/release" "$work/first" 2>/dev/null)
second=$("$root/scripts/release" "$work/second" 2>/dev/null)
[ "$(basename "$first")" = "digitry-$version.tar.gz" ] ||
    fail "the release is $(basename "$first"), the programs say version $version"
cmp "$first" "$second" || fail "two runs of scripts/release give different archives"

files=$(tar -tzf "$first")
if echo "$files" | grep -v "^digitry-$version/"; then fail "files outside digitry-$version/"; fi
if echo "$files" | grep -E '/(crash|leak|timeout|slow-unit|oom)-[^/]*$'; then
    fail "fuzzer outputs in the release"
fi

tar -xzf "$first" -C "$work"
cmake -S "$work/digitry-$version" -B "$work/build" -DDIGITRY_BUILD_WINDOW=OFF >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log" >&2; fail "the unpacked release does not configure"; }
rm -rf "$work"
echo "PASS: $(basename "$first") ($(echo "$files" | wc -l) entries)"
