#!/usr/bin/env bash
# shellcheck disable=SC2016 # the backticks are Markdown's, matched as they are
# The README's build list and its table of what each test label needs are the lists of
# scripts/packages.sh, word for word and in its order; and every label a test carries has its
# row there.
#   check_package_lists.sh SOURCE_ROOT
set -euo pipefail
root=$1
source "$root/scripts/packages.sh"
readme=$root/README.md
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# The build list: every apt-get line of the README that installs without recommends is it.
want="apt-get install --no-install-recommends ${build_packages[*]}"
mapfile -t lines < <(grep -o 'apt-get install --no-install-recommends [a-z0-9 .+-]*[a-z0-9+]' "$readme" || true)
[ ${#lines[@]} -gt 0 ] || fail "README.md gives no build list (no 'apt-get install --no-install-recommends')"
for line in "${lines[@]}"; do
    [ "$line" = "$want" ] || fail "README.md's build list is '$line', scripts/packages.sh's '$want'"
done

# The label table: the rows that start with a label in backticks, the packages in backticks in
# the last column, or none.
mapfile -t rows < <(grep -E '^\| `[a-z0-9]+` \|' "$readme" || true)
labels=()
for row in "${rows[@]}"; do
    label=$(sed -E 's/^\| `([a-z0-9]+)` \|.*/\1/' <<<"$row")
    needs=${row%|}
    needs=${needs##*|}
    mapfile -t given < <(grep -oE '`[^`]+`' <<<"$needs" | tr -d '`')
    labels+=("$label")
    if ! declare -p "${label}_label_packages" >/dev/null 2>&1; then
        fail "README.md's label table has a row for '$label', which scripts/packages.sh does not know"
        continue
    fi
    declare -n listed="${label}_label_packages"
    [ "${given[*]}" = "${listed[*]}" ] ||
        fail "the row of '$label' needs '${given[*]}', scripts/packages.sh '${listed[*]}'"
    unset -n listed
done
[ "${labels[*]}" = "${test_labels[*]}" ] ||
    fail "README.md's label table has the rows '${labels[*]}', scripts/packages.sh '${test_labels[*]}'"

# Every label a test is given, read from tests/CMakeLists.txt (asking ctest would write over the
# log of the run that runs this test).
while read -r label; do
    [[ " ${test_labels[*]} " == *" $label "* ]] ||
        fail "the tests carry the label '$label', which has no row in README.md's label table"
done < <(grep -oE 'LABELS "[^"]+"' "$root/tests/CMakeLists.txt" | sed -E 's/LABELS "(.*)"/\1/' |
    tr ';' '\n' | sort -u)

[ "$failed" = 0 ] || exit 1
echo "PASS: README.md's build list and label table are scripts/packages.sh's"
