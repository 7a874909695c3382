#!/usr/bin/env bash
# A smaller font set of this folder is what it says, read from the disk, not only from
# fontconfig: each file name it accepts (its <acceptfont> globs) matches font files in the
# system's font folders, fontconfig in the environment the window's tests of the set run in
# lists exactly those files (where it cannot read the set, it takes every font installed), and
# among them are the families those tests need. A set whose fonts are not installed skips
# (skip_or_fail.sh).
#   FONTCONFIG_FILE=SET_FILE FONTCONFIG_PATH=FOLDER DIGITRY_TEST_FONTS=FAMILY[,FAMILY...] font_set_test.sh
set -euo pipefail
set_file=$FONTCONFIG_FILE families=$DIGITRY_TEST_FONTS
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../skip_or_fail.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mapfile -t globs < <(sed -n '/<acceptfont>/,/<\/acceptfont>/s|.*<glob>\(.*\)</glob>.*|\1|p' "$set_file")
[ ${#globs[@]} -gt 0 ] || fail "$set_file accepts no file"
# Every font file of the folders fontconfig reads by default, by the kinds it takes.
find /usr/share/fonts /usr/local/share/fonts \( -type f -o -type l \) \
    \( -iname '*.ttf' -o -iname '*.otf' -o -iname '*.ttc' -o -iname '*.otc' -o -iname '*.t1' \
    -o -iname '*.pfa' -o -iname '*.pfb' -o -iname '*.pcf' -o -iname '*.pcf.gz' -o -iname '*.bdf' \
    -o -iname '*.bdf.gz' -o -iname '*.woff' -o -iname '*.woff2' \) 2>/dev/null | sort >"$work/all"
missing=()
: >"$work/accepted"
for glob in "${globs[@]}"; do
    found=0
    while read -r file; do
        # shellcheck disable=SC2053 # the glob is fontconfig's, matched as a pattern
        if [[ $file == $glob ]]; then
            echo "$file" >>"$work/accepted"
            found=1
        fi
    done <"$work/all"
    [ "$found" = 1 ] || missing+=("$glob")
done
[ ${#missing[@]} -eq 0 ] || skip_or_fail "no font file matches ${missing[*]} of $(basename "$set_file")"
sort -u "$work/accepted" -o "$work/accepted"

fc-list --format '%{file}\n' 2>&1 | sort -u >"$work/listed"
if ! diff -u "$work/accepted" "$work/listed" >"$work/difference"; then
    sed 's/^/  /' "$work/difference" >&2
    fail "fontconfig given $(basename "$set_file") lists other files (+) than those it accepts on the disk (-)"
fi
IFS=, read -r -a wanted <<<"$families"
for family in "${wanted[@]}"; do
    fc-list --format '%{family}\n' | tr ',' '\n' | grep -qxF "$family" ||
        fail "$(basename "$set_file") has no face of $family"
done
echo "PASS: $(basename "$set_file"): $(wc -l <"$work/accepted") files, ${families}"
