# Sourced by the tests that look for something they need before they run (needs.sh and the
# probes of their own): skip_or_fail WHY ends such a test where WHY is missing. Elsewhere, as in
# a packager's build or an unpacked source release, that is a skip (exit 77, which ctest
# reports); on the project's own machine, set up by scripts/packages.sh, nothing may be missing,
# and a skip there would hide a fault (a probe that looks in the wrong place passes as a skip):
# the test presets that scripts/test and CI run set DIGITRY_EVERYTHING_INSTALLED, and there it
# is a failure that names what is missing.
# shellcheck shell=bash
skip_or_fail() {
    fail_where_nothing_may_be_missing "$@"
    echo "SKIP: $*"
    exit 77
}

# leave_out WHY: leaves out the part of a test that needs WHY, saying so, where skip_or_fail
# would skip; where nothing may be missing it fails, as skip_or_fail does.
leave_out() {
    fail_where_nothing_may_be_missing "$@"
    echo "left out: $*"
}

fail_where_nothing_may_be_missing() {
    if [ -n "${DIGITRY_EVERYTHING_INSTALLED:-}" ]; then
        echo "FAIL: $* (DIGITRY_EVERYTHING_INSTALLED is set: nothing may be missing here)" >&2
        exit 1
    fi
}
