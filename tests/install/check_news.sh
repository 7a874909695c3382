#!/usr/bin/env bash
# NEWS and the AppStream metadata tell of the same releases, newest first, each with its date;
# the newest is the version and date that CMakeLists.txt sets. (The Debian changelog is made
# from NEWS.)
#   check_news.sh SOURCE_ROOT
set -euo pipefail
root=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$root/scripts/release-facts.sh"

news=$(sed -n 's/^Digitry \([0-9][0-9.]*\) (\([0-9-]*\))$/\1 \2/p' "$root/NEWS")
appstream=$(grep -o '<release version="[^"]*" date="[^"]*"' \
    "$root/data/org.example.Digitry.metainfo.xml.in" | sed 's/.*version="\([^"]*\)" date="\([^"]*\)"/\1 \2/')
[ -n "$news" ] || fail "no entry 'Digitry VERSION (YYYY-MM-DD)' in NEWS"
if [ "$news" != "$appstream" ]; then
    diff -u <(echo "$news") <(echo "$appstream") | sed 's/^/  /' >&2 || true
    fail "NEWS (-) and the AppStream releases (+) differ"
fi
newest="$(release_fact "$root" version) $(release_fact "$root" date)"
[ "$(head -1 <<<"$news")" = "$newest" ] ||
    fail "the newest entry of NEWS is '$(head -1 <<<"$news")', CMakeLists.txt sets '$newest'"
# Newest first: versions and dates in descending order, no version twice.
[ "$(cut -d' ' -f1 <<<"$news")" = "$(cut -d' ' -f1 <<<"$news" | sort -urV)" ] ||
    fail "the versions of NEWS are not in descending order, each once"
[ "$(cut -d' ' -f2 <<<"$news")" = "$(cut -d' ' -f2 <<<"$news" | sort -r)" ] ||
    fail "the dates of NEWS are not in descending order"
# Every heading is underlined, so that the changelog made from it finds each entry.
headings=$(grep -c '^Digitry ' "$root/NEWS")
underlined=$(grep -A1 '^Digitry ' "$root/NEWS" | grep -c '^==*$')
[ "$headings" = "$underlined" ] || fail "$((headings - underlined)) headings of NEWS are not underlined"
echo "PASS: NEWS and AppStream agree on $(wc -l <<<"$news") releases, the newest $newest"
