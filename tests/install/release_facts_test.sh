#!/usr/bin/env bash
# What the release scripts ask of a tree, row by row: whether it is a git checkout (is_git_checkout
# of scripts/release-facts.sh) for a clone, a clone reached through a link, a linked work tree, a
# folder inside a clone and an unpacked tree, alone or inside a clone's build folder; and the
# time scripts/source-date-epoch dates a package by in each: the last commit's in a checkout,
# else the release date at midnight UTC, whatever the time zone (two far from UTC, on either
# side of it).
#   release_facts_test.sh SOURCE_ROOT
set -euo pipefail
root=$1
source "$root/scripts/release-facts.sh"
source "$root/tests/skip_or_fail.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_NOSYSTEM=1
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}
# Without the zone's data, TZ names no zone, the C library takes UTC, and the rows below would
# pass whatever the scripts do.
for zone in Pacific/Kiritimati Pacific/Pago_Pago; do
    [ "$(TZ=$zone date -d '2026-01-01 00:00:00 UTC' +%H)" != 00 ] ||
        skip_or_fail "the time zone $zone is not installed (tzdata)"
done

# A tree with the two files the facts come from, committed at a time well away from midnight.
tree() {
    mkdir -p "$1"
    printf 'project(X\n    VERSION 2.3.4\n)\nset(DIGITRY_RELEASE_DATE "2026-03-15")\n' \
        >"$1/CMakeLists.txt"
    printf 'Digitry 2.3.4 (2026-03-15)\n==========================\n' >"$1/NEWS"
}
tree "$work/clone"
git -C "$work/clone" init -q
git -C "$work/clone" add .
GIT_COMMITTER_DATE="2026-03-14T13:14:15Z" git -C "$work/clone" -c user.name=Test \
    -c user.email=test@example.org commit -qm "The release" --date="2026-03-14T13:14:15Z"
tree "$work/clone/inside"
ln -s "$work/clone" "$work/link"
git -C "$work/clone" worktree add -q "$work/worktree" 2>/dev/null
tree "$work/unpacked"
tree "$work/clone/build/unpacked"

commit_time=$(date -u -d "2026-03-14T13:14:15Z" +%s)
release_midnight_utc=$(date -u -d "2026-03-15T00:00:00Z" +%s)
# row NAME TREE CHECKOUT EPOCH
row() {
    local name=$1 tree=$2 checkout=$3 epoch=$4 said zone
    if is_git_checkout "$tree"; then said=yes; else said=no; fi
    [ "$said" = "$checkout" ] || fail "$name: is_git_checkout says $said"
    for zone in UTC Pacific/Kiritimati Pacific/Pago_Pago; do
        said=$(env -u SOURCE_DATE_EPOCH TZ=$zone "$root/scripts/source-date-epoch" "$tree") ||
            said="a failure"
        [ "$said" = "$epoch" ] ||
            fail "$name: source-date-epoch under TZ=$zone gives $said, expected $epoch ($(date -u -d "@$epoch"))"
    done
}
row "a clone" "$work/clone" yes "$commit_time"
row "a clone reached through a link" "$work/link" yes "$commit_time"
row "a linked work tree" "$work/worktree" yes "$commit_time"
row "a folder inside a clone" "$work/clone/inside" no "$release_midnight_utc"
row "an unpacked tree" "$work/unpacked" no "$release_midnight_utc"
row "an unpacked tree in a clone's build folder" "$work/clone/build/unpacked" no \
    "$release_midnight_utc"
[ "$(SOURCE_DATE_EPOCH=12345 "$root/scripts/source-date-epoch" "$work/clone")" = 12345 ] ||
    fail "SOURCE_DATE_EPOCH set is not taken as it is"

[ "$failed" = 0 ] || exit 1
echo "PASS: is_git_checkout and source-date-epoch"
