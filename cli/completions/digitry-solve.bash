# bash completion for digitry-solve: its options until "--" ends them, but none already given
# and none they rule out (--count, --limit and --values exclude each other, and --values takes
# DIGITS alone, so not after TARGET and DIGITS; after --help or --version nothing more is read);
# and a few values for --limit N and --limit=N.
_digitry_solve() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    COMPREPLY=()
    # bash splits "--limit=N" at the "=" into the words --limit, = and N.
    if [[ $cur == = && $prev == --limit ]]; then
        cur=
    elif [[ $prev == = && $COMP_CWORD -ge 2 && ${COMP_WORDS[COMP_CWORD - 2]} == --limit ]]; then
        prev=--limit
    fi
    if [[ $prev == --limit ]]; then
        mapfile -t COMPREPLY < <(compgen -W "0 10 100 1000" -- "$cur")
        return
    fi
    local limit=--limit count=--count values=--values positional=0 i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        -- | -h | --help | --version) return ;;
        --count) limit='' count='' values='' ;;
        --values) limit='' count='' values='' ;;
        --limit)
            limit='' count='' values=''
            ((i++)) # its value, or the "=" before it
            ;;
        -*) ;;
        *) ((++positional)) ;;
        esac
    done
    if ((positional >= 2)); then
        values=''
    fi
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$limit $count $values --help -h --version --" -- "$cur")
    fi
}
complete -F _digitry_solve digitry-solve
