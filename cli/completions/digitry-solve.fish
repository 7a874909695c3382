# fish completion for digitry-solve: nothing that the options given rule out (--count, --limit
# and --values exclude each other, and --values takes DIGITS alone, so not after TARGET and
# DIGITS; after --help or --version nothing more is read), and no --count or --values twice.
# A second --limit is offered, since it also completes the first one's value.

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

# Whether TARGET and DIGITS, two words that are not options, come before the cursor.
function __digitry_solve_has_both_positionals
    set -l positionals 0
    set -l after_limit 0
    for word in (commandline -opc)[2..]
        if test $after_limit -eq 1
            set after_limit 0
        else if test "$word" = --limit
            set after_limit 1
        else if not string match -q -- '-*' $word
            set positionals (math $positionals + 1)
        end
    end
    test $positionals -ge 2
end

set -l open 'not __digitry_solve_given -h --help --version'
complete -c digitry-solve -f
complete -c digitry-solve -l limit -x -a '0 10 100 1000' \
    -n "$open; and not __digitry_solve_given --count --values" \
    -d 'Stop after N solutions, 0 for no limit'
complete -c digitry-solve -l count \
    -n "$open; and not __digitry_solve_given --count --values --limit '--limit=*'" \
    -d 'Print only how many solutions there are'
complete -c digitry-solve -l values \
    -n "$open; and not __digitry_solve_given --count --values --limit '--limit=*'; and not __digitry_solve_has_both_positionals" \
    -d 'Print every value the digits make, with how many ways'
complete -c digitry-solve -s h -l help -n $open -d 'Show the help and exit'
complete -c digitry-solve -l version -n $open -d 'Show the version and exit'
