#!/usr/bin/env bash
# Installs the build under PREFIX into a scratch DESTDIR and asks each shell where it looks for
# completions: each shell must find digitry-solve's in one of its own folders, taken as they are
# and rooted at DESTDIR.
#   check_completions.sh BUILD_DIR PREFIX
set -euo pipefail
build=$1 prefix=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
destdir=$work/root
fail() { echo "FAIL: $*" >&2; exit 1; }
DESTDIR="$destdir" cmake --install "$build" --prefix "$prefix" >/dev/null
# The shells read nothing of the user who runs the test.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME"

# found SHELL FILE FOLDER...: the first folder that holds FILE under DESTDIR.
found() {
    local shell=$1 file=$2 folder
    shift 2
    for folder in "$@"; do
        if [ -f "$destdir$folder/$file" ]; then
            echo "$shell: $folder/$file"
            return 0
        fi
    done
    fail "$shell does not find $file under $prefix; it looks in: $*"
}

# zsh: the function path it is built with, no start-up file read.
mapfile -t folders < <(zsh -f -c 'print -rl -- $fpath')
found zsh _digitry-solve "${folders[@]}"

# fish: its completion path. Outside /usr, fish looks only under the folders that XDG_DATA_DIRS
# names, as desktop sessions set it (README).
# shellcheck disable=SC2016 # fish's own variable
if [ "$prefix" = /usr ]; then
    mapfile -t folders < <(env -u XDG_DATA_DIRS fish -c 'string join \n $fish_complete_path')
else
    mapfile -t folders < <(XDG_DATA_DIRS="$prefix/share:/usr/share" fish \
        -c 'string join \n $fish_complete_path')
fi
found fish digitry-solve.fish "${folders[@]}"

# bash: bash-completion loads a command's completion on first use from the folders of
# XDG_DATA_DIRS, by default /usr/local/share:/usr/share; the function it then has must come from
# the installed file.
# shellcheck disable=SC2016 # expanded by the inner bash
loaded=$(XDG_DATA_DIRS="$destdir/usr/local/share:$destdir/usr/share" bash --norc --noprofile -c '
    source /usr/share/bash-completion/bash_completion
    __load_completion digitry-solve || exit 1
    read -ra registration <<<"$(complete -p digitry-solve)" # complete -F FUNCTION digitry-solve
    shopt -s extdebug
    declare -F "${registration[2]}"') || fail "bash-completion does not find digitry-solve's completion"
[[ "$loaded" == *" $destdir$prefix/"* ]] ||
    fail "bash-completion does not find digitry-solve's completion under $prefix: $loaded"
echo "bash: ${loaded##* "$destdir"}"
echo "PASS: every shell finds its completion under $prefix"
