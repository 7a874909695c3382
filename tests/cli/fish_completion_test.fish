#!/usr/bin/env fish
# The fish completion of digitry-solve, asked through fish's own completion engine
# (complete -C, what a Tab at the end of the line would offer).
#   fish_completion_test.fish PATH_TO_COMPLETION_FILE
source $argv[1]
set -g fail 0

# expect WANT LINE: the candidates for LINE, one space apart, in fish's order
function expect --argument-names want line
    set -l got (complete -C"$line" | string replace -r '\t.*' '' | string join ' ')
    if test "$got" != "$want"
        echo "FAIL: '$line<Tab>' offered '$got', expected '$want'" >&2
        set -g fail 1
    end
end

expect "-h --count --help --limit --values --version" "digitry-solve -"
expect --values "digitry-solve --va"
expect "-h --help --version" "digitry-solve --values -"
expect "-h --help --version" "digitry-solve 123 --values -"
expect "-h --count --help --limit --version" "digitry-solve 1 2 -"
expect "-h --count --help --limit --values --version" "digitry-solve 1 -"
expect "" "digitry-solve --count --va"
expect "" "digitry-solve --limit=5 --va"
expect "" "digitry-solve --limit 5 --va"
expect --limit "digitry-solve --li"
expect "-h --help --version" "digitry-solve --count -"
expect "-h --help --version" "digitry-solve 1 2 --count -"
expect "-h --help --limit --version" "digitry-solve --limit 5 -"
expect "-h --help --limit --version" "digitry-solve --limit=5 -"
expect "" "digitry-solve --count --limit="
expect "0 10 100 1000" "digitry-solve --limit "
expect "--limit=0 --limit=10 --limit=100 --limit=1000" "digitry-solve --limit="
expect "" "digitry-solve --help -"
expect "" "digitry-solve -h -"
expect "" "digitry-solve 1 --version -"
expect "" "digitry-solve -- -"
expect "" "digitry-solve -H"
expect "" "digitry-solve 10 "
test $fail -eq 0; and echo "PASS: fish completion"
exit $fail
