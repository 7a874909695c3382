# bash completion for digitry-solve: its options, until "--" ends them.
_digitry_solve() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    if [[ $prev == --limit ]]; then
        COMPREPLY=($(compgen -W "0 10 100 1000" -- "$cur"))
        return
    fi
    local i
    for ((i = 1; i < COMP_CWORD; i++)); do
        [[ ${COMP_WORDS[i]} == -- ]] && return
    done
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--limit --count --help -h --version --" -- "$cur"))
    fi
}
complete -F _digitry_solve digitry-solve
