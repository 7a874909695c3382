#!/usr/bin/env bash
# needs.sh itself, row by row: with programs on PATH and files there, it runs the command with
# its arguments as given and ends with its status; with any missing, it runs nothing and skips
# (77) naming each missing one, or fails (1) where DIGITRY_EVERYTHING_INSTALLED is set; without
# a command it is a usage error. The programs are links in a PATH of the test's own, the files
# and folders in a folder of its own, so nothing here depends on what the machine has.
#   needs_test.sh
set -euo pipefail
needs=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/needs.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin" "$work/folder"
for program in bash dirname env printf present other-present; do
    ln -s "$(type -P "${program/*present/true}")" "$work/bin/$program"
done
touch "$work/file"
failed=0

# row NAME SWITCH STATUS OUTPUT -- ARGUMENT...: needs.sh ARGUMENT... with PATH the test's own,
# DIGITRY_EVERYTHING_INSTALLED set to SWITCH (unset where it is -), ends with STATUS and writes
# OUTPUT, both streams together. @ stands for the test's folder in arguments and output.
row() {
    local name=$1 switch=$2 status=$3 output=$4
    shift 5
    local arguments=("${@//@/$work}") want=${output//@/$work} got got_status=0
    got=$(if [ "$switch" = - ]; then unset DIGITRY_EVERYTHING_INSTALLED; else
        export DIGITRY_EVERYTHING_INSTALLED=$switch; fi
        PATH=$work/bin "$work/bin/bash" "$needs" "${arguments[@]}" 2>&1) || got_status=$?
    if [ "$got_status" != "$status" ] || [ "$got" != "$want" ]; then
        echo "FAIL: $name: status $got_status, output '$got'; expected $status, '$want'" >&2
        failed=1
    fi
}
# What the command sees: its arguments, each in brackets.
shown=(printf '[%s]')

row "a program there" - 0 "[ran]" -- present -- "${shown[@]}" ran
row "a file there" - 0 "[ran]" -- @/file -- "${shown[@]}" ran
row "a folder there" - 0 "[ran]" -- @/folder -- "${shown[@]}" ran
row "as many as a test of label x11 names, all there" - 0 "[ran]" -- present other-present \
    @/file @/folder printf env bash present other-present @/file -- "${shown[@]}" ran
row "nothing needed" - 0 "[ran]" -- -- "${shown[@]}" ran
row "the arguments as given, a -- and blanks among them" - 0 "[a b][--][][*]" -- present -- \
    "${shown[@]}" "a b" -- "" "*"
row "a command without arguments" - 0 "" -- present -- present
row "the command's own status" - 3 "" -- present -- bash -c "exit 3"
row "a program missing" - 77 "SKIP: not installed: absent" -- absent -- "${shown[@]}" ran
row "a file missing" - 77 "SKIP: not installed: @/absent" -- @/absent -- "${shown[@]}" ran
row "a file looked for inside a file" - 77 "SKIP: not installed: @/file/absent" -- \
    @/file/absent -- "${shown[@]}" ran
row "two missing among those there, each named in order" - 77 \
    "SKIP: not installed: absent @/absent" -- present @/file absent other-present @/absent \
    @/folder -- "${shown[@]}" ran
row "the last one missing" - 77 "SKIP: not installed: absent" -- present other-present \
    @/file absent -- "${shown[@]}" ran
row "missing where nothing may be" 1 1 \
    "FAIL: not installed: absent (DIGITRY_EVERYTHING_INSTALLED is set: nothing may be missing here)" \
    -- present absent -- "${shown[@]}" ran
row "all there where nothing may be missing" 1 0 "[ran]" -- present @/file -- "${shown[@]}" ran
row "an empty switch is no switch" "" 77 "SKIP: not installed: absent" -- absent -- "${shown[@]}" ran
usage="usage: needs.sh PROGRAM_OR_FILE... -- COMMAND [ARGUMENT...]"
row "no command" - 2 "$usage" -- present --
row "no --" - 2 "$usage" -- present "${shown[@]}" ran
row "nothing at all" - 2 "$usage" --

[ "$failed" = 0 ] || exit 1
echo "PASS: needs.sh"
