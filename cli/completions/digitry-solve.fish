# fish completion for digitry-solve.
complete -c digitry-solve -f
complete -c digitry-solve -l limit -x -d 'Stop after N solutions, 0 for no limit'
complete -c digitry-solve -l count -d 'Print only how many solutions there are'
complete -c digitry-solve -s h -l help -d 'Show the help and exit'
complete -c digitry-solve -l version -d 'Show the version and exit'
