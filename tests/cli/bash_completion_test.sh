#!/usr/bin/env bash
# The bash completion of digitry-solve, called as bash calls it: the words so far in, the
# candidates out.
#   bash_completion_test.sh PATH_TO_COMPLETION_FILE
set -euo pipefail
# shellcheck source=/dev/null # the completion file under test, given by the caller
source "$1"
fail=0

# complete WORD... : the candidates for the last word
candidates() {
    COMP_WORDS=(digitry-solve "$@")
    COMP_CWORD=$#
    _digitry_solve
    echo "${COMPREPLY[*]}"
}
expect() {
    local want=$1
    shift
    local got
    got=$(candidates "$@")
    if [ "$got" != "$want" ]; then
        echo "FAIL: digitry-solve $* <TAB> gave '$got', expected '$want'" >&2
        fail=1
    fi
}

expect "--limit --count --help --version --" --
expect "--limit" --li
expect "--count" 1 --c
expect "-h" -h
expect "0 10 100 1000" --limit ""
expect "10 100 1000" --limit 1
expect "" -- --c             # options have ended
expect "" 10                 # targets and digits are the user's own
[ "$fail" -eq 0 ] && echo "PASS: bash completion"
exit "$fail"
