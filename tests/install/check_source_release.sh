#!/usr/bin/env bash
# The source release as scripts/release makes it, from a repository of the work tree as it is
# (the files git tracks or would, copied as build_packages.sh copies them, and committed), with
# the release tag made there: named after the version the programs report, the same bytes
# twice, its SHA-256 sum beside it, signed where a key is configured (and gpg is there), no
# fuzzer outputs in it, and a tree that configures without git. It refuses a tag that is not
# annotated, names another version, or whose NEWS has no entry of the version with its date.
# Files libFuzzer leaves behind are ignored in every folder, so they cannot be committed by
# mistake. (A clone would test the last commit's scripts/release, not the one being changed.)
#   check_source_release.sh SOURCE_ROOT WORK_DIR DIGITRY_SOLVE
# Exits 77 (skipped; a failure where nothing may be missing, skip_or_fail.sh) outside a git
# checkout: a source release is made from one.
set -euo pipefail
root=$1 work=$2 solve=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$root/scripts/release-facts.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../skip_or_fail.sh"
is_git_checkout "$root" ||
    skip_or_fail "$root is not a git checkout (an unpacked source release?); releases are made from one"
rm -rf "$work"
mkdir -p "$work"
# Nothing of the user's git set-up, such as a signing key, reaches the runs below.
export GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_NOSYSTEM=1
unset DIGITRY_SIGNING_KEY

for name in crash-1a leak-2b timeout-3c slow-unit-4d oom-5e; do
    for folder in . fuzz search/deeper; do
        git -C "$root" check-ignore -q --no-index "$folder/$name" ||
            fail "$folder/$name, a fuzzer output, is not ignored"
    done
done

version=$("$solve" --version | grep -oE '[0-9]+\.[0-9]+\.[0-9]+' | head -1)
clone=$work/clone
mkdir -p "$clone"
(cd "$root" && git ls-files -co --exclude-standard -z | tar --null -T - -c) | tar -x -C "$clone"
as_tester=(-c user.name=Test -c user.email=test@example.org)
commit() { git -C "$clone" add -A && git -C "$clone" "${as_tester[@]}" commit -qm "$1"; }
git -C "$clone" init -q
commit "The work tree"
tag() { git -C "$clone" "${as_tester[@]}" tag -f "$@" >/dev/null; }
release() { "$clone/scripts/release" "$@" 2>"$work/release.log"; }

tag v0.0.1
if release v0.0.1 "$work/refused"; then fail "a lightweight tag is released"; fi
grep -q 'no annotated tag' "$work/release.log" || fail "refused without saying why: $(cat "$work/release.log")"
tag -a -m "Digitry 0.0.1" v0.0.1
if release v0.0.1 "$work/refused"; then fail "a tag of another version than CMakeLists.txt's is released"; fi
grep -q 'names another version' "$work/release.log" ||
    fail "refused without saying why: $(cat "$work/release.log")"

# NEWS of the tagged commit with the version's entry, but of another date than CMakeLists.txt's.
sed -i "s/^Digitry $version ([0-9-]*)\$/Digitry $version (2001-02-03)/" "$clone/NEWS"
grep -qx "Digitry $version (2001-02-03)" "$clone/NEWS" || fail "NEWS has no entry of $version"
commit "NEWS of another date"
tag -a -m "Digitry $version" "v$version"
if release "v$version" "$work/refused"; then fail "a tag whose NEWS dates the version otherwise is released"; fi
grep -q "NEWS of v$version has no entry 'Digitry $version (" "$work/release.log" ||
    fail "refused without saying why: $(cat "$work/release.log")"
git -C "$clone" checkout -q HEAD~1 -- NEWS
commit "NEWS as it was"

tag -a -m "Digitry $version" "v$version"
first=$(release "v$version" "$work/first") || fail "scripts/release: $(cat "$work/release.log")"
second=$(release "" "$work/second") || fail "scripts/release (its default tag): $(cat "$work/release.log")"
[ "$(basename "$first")" = "digitry-$version.tar.gz" ] ||
    fail "the release is $(basename "$first"), the programs say version $version"
cmp "$first" "$second" || fail "two runs of scripts/release give different archives"
(cd "$work/first" && sha256sum -c --strict "digitry-$version.tar.gz.sha256") || fail "the sum does not hold"
[ ! -e "$first.asc" ] || fail "signed without a key configured"

if command -v gpg >/dev/null; then
    # A key of its own, in a short folder: gpg-agent's socket path has a length limit.
    export GNUPGHOME
    GNUPGHOME=$(mktemp -d)
    trap 'gpgconf --kill all 2>/dev/null || true; rm -rf "$GNUPGHOME"' EXIT
    gpg --batch --quiet --passphrase '' --quick-generate-key release-test@example.org ed25519 sign never
    signed=$(DIGITRY_SIGNING_KEY=release-test@example.org release "v$version" "$work/signed") ||
        fail "scripts/release with a key: $(cat "$work/release.log")"
    gpg --batch --verify "$signed.asc" "$signed" 2>&1 || fail "the signature does not verify"
else
    leave_out "gpg is not installed: the signature is not checked"
fi

files=$(tar -tzf "$first")
if echo "$files" | grep -v "^digitry-$version/"; then fail "files outside digitry-$version/"; fi
if echo "$files" | grep -E '/(crash|leak|timeout|slow-unit|oom)-[^/]*$'; then
    fail "fuzzer outputs in the release"
fi

tar -xzf "$first" -C "$work"
cmake -S "$work/digitry-$version" -B "$work/build" -DDIGITRY_BUILD_WINDOW=OFF >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log" >&2; fail "the unpacked release does not configure"; }
rm -rf "$work"
echo "PASS: $(basename "$first") ($(echo "$files" | wc -l) entries), its sum and signature"
