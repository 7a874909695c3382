# fish completion for digitry-solve: nothing that the options given rule out (--count and
# --limit exclude each other; after --help or --version nothing more is read), and no --count
# twice. A second --limit is offered, since it also completes the first one's value.

# Whether a word before the cursor, and before any "--", matches one of the patterns.
function __digitry_solve_given
    for word in (commandline -opc)[2..]
        test "$word" = --; and return 1
        for pattern in $argv
            string match -q -- $pattern $word; and return 0
        end
    end
    return 1
end

set -l open 'not __digitry_solve_given -h --help --version'
complete -c digitry-solve -f
complete -c digitry-solve -l limit -x -a '0 10 100 1000' \
    -n "$open; and not __digitry_solve_given --count" -d 'Stop after N solutions, 0 for no limit'
complete -c digitry-solve -l count \
    -n "$open; and not __digitry_solve_given --count --limit '--limit=*'" \
    -d 'Print only how many solutions there are'
complete -c digitry-solve -s h -l help -n $open -d 'Show the help and exit'
complete -c digitry-solve -l version -n $open -d 'Show the version and exit'
