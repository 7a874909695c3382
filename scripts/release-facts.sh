# The version and its release date, read from CMakeLists.txt, where they are set once; sourced
# by the scripts that name or date a release.
# shellcheck shell=bash

# release_fact ROOT NAME: the value of NAME, "version" or "date".
release_fact() {
    local value
    case $2 in
    version) value=$(sed -n 's/^ *VERSION \([0-9][0-9.]*\)$/\1/p' "$1/CMakeLists.txt" | head -1) ;;
    date) value=$(sed -n 's/^set(DIGITRY_RELEASE_DATE "\([0-9-]*\)")$/\1/p' "$1/CMakeLists.txt") ;;
    esac
    if [ -z "$value" ]; then
        echo "no release $2 found in $1/CMakeLists.txt" >&2
        return 1
    fi
    echo "$value"
}

# is_git_checkout ROOT: whether ROOT is the top of a git work tree (and not merely a folder
# inside another one, as an unpacked release in a clone's build folder is).
is_git_checkout() {
    [ "$(git -C "$1" rev-parse --show-toplevel 2>/dev/null)" = "$(cd "$1" && pwd -P)" ]
}
