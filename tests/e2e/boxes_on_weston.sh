#!/usr/bin/env bash
# The notice and the error reports in a Wayland session belong to the form: the window tests
# that show them run natively on a headless weston of their own (weston_session.sh), and each
# box's toplevel is given the form's as its parent (xdg_toplevel.set_parent in the client's
# protocol log), so that the compositor keeps it over the form and centres it there.
#   boxes_on_weston.sh PATH_TO_FORM_SOLVE_TESTS
set -euo pipefail
tests=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/weston_session.sh" 1024 768 1

log=$work/client.log
# Qt's text input on a compositor without a seat fails on QTest's key events; the compose
# module stands in for it.
status=0
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_IM_MODULE=compose \
    WAYLAND_DEBUG=client "$tests" -platform wayland capShowsNoticeAndNoNoSolutionsLine \
    errorReports 2>"$log" >"$work/results.txt" || status=$?
cat "$work/results.txt"
[ "$status" -eq 0 ] || fail "the tests failed on Wayland: $(grep -v '^\[' "$log" | tail -5)"
boxes=$(grep -c '^PASS   : FormSolveTest::\(capShows\|errorReports\)' "$work/results.txt" || true)
parented=$(grep -c ' -> xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@[0-9]*)' "$log" || true)
[ "$boxes" -gt 0 ] || fail "no box was shown"
[ "$parented" -ge "$boxes" ] || fail "$boxes boxes shown, $parented given a parent"
echo "PASS: $boxes boxes, each given the form as its parent ($parented set_parent requests)"
