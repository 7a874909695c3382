#!/usr/bin/env bash
# The tooltip of a long line in a Wayland session, where weston shows it: the solution list's
# test that reads weston's scene graph runs natively on a headless weston of its own
# (weston_session.sh) with an output of the given size and scale, and must pass, not skip.
#   tooltip_on_weston.sh PATH_TO_SOLUTION_LIST_TESTS WIDTHxHEIGHT SCALE
set -euo pipefail
tests=$1 screen=$2 scale=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/weston_session.sh" "${screen%x*}" "${screen#*x}" "$scale"

test=toolTipOnTheOutputWhereTheCompositorPlacesWindows
# Under the sanitizers, Mesa's software renderer, which Qt's Wayland client loads through libEGL
# and unloads at exit, leaves an allocation that the fast unwinder traces no further than an
# unloaded module; the full unwind reaches libEGL, which tests/lsan.supp names. (Other builds
# ignore the setting.)
status=0
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_IM_MODULE=compose \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0" \
    "$tests" -platform wayland "$test" >"$work/results.txt" 2>&1 || status=$?
cat "$work/results.txt"
[ "$status" -eq 0 ] || fail "the test failed on Wayland"
grep -q "^PASS   : SolutionListTest::$test()" "$work/results.txt" || fail "the test did not run"
echo "PASS: the tooltip inside the output on ${screen} at scale $scale"
