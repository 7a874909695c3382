#!/usr/bin/env bash
# The bash completion of digitry-solve, called as bash calls it: the words so far in, split as
# bash splits them ("--limit=5" is --limit, = and 5), the candidates out.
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

expect "--limit --count --values --help --version --" --
expect "--limit" --li
expect "--count" 1 --c
expect "-h" -h
expect "0 10 100 1000" --limit ""
expect "10 100 1000" --limit 1
expect "" -- --c             # options have ended
expect "" 10                 # targets and digits are the user's own
# Nothing that makes a usage error: --count and --limit exclude each other.
expect "--limit --count --help -h --version --" 1 2 -   # not --values after TARGET DIGITS
expect "--limit --count --values --help -h --version --" 1 -
expect "--values" --va
expect "--help -h --version --" --values -
expect "--help -h --version --" 123 --values -
expect "" --values --c
expect "" --count --va
expect "" --limit 5 --va
expect "" --limit = 5 --va
expect "" 1 2 --va
expect "--help -h --version --" --count -
expect "--help -h --version --" 1 2 --count -
expect "--help -h --version --" --limit 5 -
expect "--help -h --version --" --limit = 5 -
expect "" --count --l
expect "" --limit 5 --c
expect "" --limit = 5 --c
expect "" --help -
expect "" 1 --version -
# The value after --limit=
expect "0 10 100 1000" --limit =
expect "10 100 1000" --limit = 1
[ "$fail" -eq 0 ] && echo "PASS: bash completion"
exit "$fail"
