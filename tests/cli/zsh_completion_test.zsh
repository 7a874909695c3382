#!/usr/bin/env zsh
# The zsh completion of digitry-solve, asked as a user asks it: an interactive zsh on a
# pseudo-terminal (zpty) gets the words and a Tab; every candidate its completion offers is
# recorded by a wrapper around compadd.
#   zsh_completion_test.zsh FOLDER_WITH__digitry-solve
emulate -L zsh
setopt err_return no_unset
zmodload zsh/zpty
folder=${1:A}
offered=$(mktemp)
trap 'zpty -d shell 2>/dev/null; rm -f $offered' EXIT
fail=0

# Sends one line of input and waits until the shell has run it. The quotes keep the mark
# out of the echoed line, so only the shell's output of it matches.
typeset -i marks=0
run() {
    (( ++marks ))
    zpty -w shell "$1; print MARK$marks-'DONE'"
    local seen
    zpty -r shell seen "*MARK$marks-DONE*"
}

zpty shell zsh -f -i
run "bindkey -e; PS1='> '; fpath=(${(q)folder} \$fpath); autoload -Uz compinit; compinit -u -D"
run "compadd() { local -a found; builtin compadd -O found \"\$@\"; print -rl -- \$found >> ${(q)offered}; builtin compadd \"\$@\" }"

# expect WANT LINE: the candidates a Tab at the end of LINE offers, sorted, one space apart
expect() {
    local want=$1 line=$2
    : >$offered
    zpty -w -n shell "$line"$'\t'
    # The Tab's completion runs before the line is killed. Not with Ctrl-U: keys typed
    # before zle has the terminal meet its line discipline, where Ctrl-U kills the line
    # (Tab included) before zsh ever reads it.
    run $'\C-a\C-k'"true"
    local got=${(j: :)${(ou)${(f)"$(<$offered)"}}}
    if [[ $got != $want ]]; then
        print -ru2 -- "FAIL: '$line<Tab>' offered '$got', expected '$want'"
        fail=1
    fi
}

expect "--count --help --limit --values --version -h" "digitry-solve -"
expect "--values" "digitry-solve --va"
expect "--help --version -h" "digitry-solve --values -"
expect "--help --version -h" "digitry-solve 123 --values -"
expect "--count --help --limit --version -h" "digitry-solve 1 2 -"
expect "" "digitry-solve --count --va"
expect "" "digitry-solve --limit=5 --va"
expect "--help --version -h" "digitry-solve --count -"
expect "--help --version -h" "digitry-solve 1 2 --count -"
expect "--help --version -h" "digitry-solve --limit 5 -" # once is enough
expect "--help --version -h" "digitry-solve --limit=5 -"
expect "0 10 100 1000" "digitry-solve --limit="
expect "0 10 100 1000" "digitry-solve --limit "
expect "" "digitry-solve --count --limit="
expect "" "digitry-solve --help -"
expect "" "digitry-solve --version -"
expect "" "digitry-solve -- -"
expect "" "digitry-solve -H"
(( fail == 0 )) && print "PASS: zsh completion"
exit $fail
