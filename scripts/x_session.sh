# Waiting on an X display, for the scripts and tests that drive Digitry's window from outside:
# no fixed pauses, each wait ends as soon as what it waits for is there. Sourced by bash.
# shellcheck shell=bash

# Waits until a window manager runs on the display (it sets _NET_SUPPORTING_WM_CHECK), up to
# 30 seconds: on a machine busy with a parallel test run openbox has taken more than ten.
wait_for_window_manager() {
    for _ in $(seq 300); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    echo "no window manager came up" >&2
    return 1
}

# Prints the id of the first visible window titled exactly $1, waiting up to 30 seconds: with
# a window manager, the window shows when the manager maps it, and a manager on a busy machine
# can take as long as it takes to come up (see wait_for_window_manager).
wait_for_window() {
    timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# Waits until two pictures of window $1 taken a moment apart are the same; leaves the last in
# $2/last.png. A window manager may still move or frame a window that is already visible.
settle() {
    local window=$1 work=$2
    import -window "$window" "$work/last.png"
    for _ in $(seq 50); do
        sleep 0.1
        import -window "$window" "$work/now.png"
        if compare -metric AE "$work/last.png" "$work/now.png" null: 2>/dev/null; then
            return 0
        fi
        mv "$work/now.png" "$work/last.png"
    done
}

# Waits until window $1 differs from the picture $2 in more than $4 pixels (default 0), up to
# 15 seconds; leaves the last picture in $3/changed.png. A window can change in steps (a list
# that fills line by line while the search runs), and a step can hold still for longer than
# settle looks: wait for as much change as is wanted, not for the first.
wait_for_change() {
    local window=$1 before=$2 work=$3 more_than=${4:-0} changed end=$((SECONDS + 15))
    while [ "$SECONDS" -lt "$end" ]; do
        sleep 0.1
        import -window "$window" "$work/changed.png"
        changed=$(compare -metric AE "$before" "$work/changed.png" null: 2>&1) && continue
        # No count (pictures of different sizes): a change all the same.
        [[ "${changed%% *}" =~ ^[0-9]+$ ]] || return 0
        [ "${changed%% *}" -gt "$more_than" ] && return 0
    done
    return 1
}

# Waits until window $1 stays where it is for half a second; prints its frame on the screen
# as "LEFT TOP RIGHT BOTTOM" (exclusive), from the window manager's _NET_FRAME_EXTENTS.
settled_frame() {
    local window=$1 last="" now=""
    for _ in $(seq 50); do
        now=$(frame_of "$window")
        [ -n "$now" ] && [ "$now" = "$last" ] && { echo "$now"; return 0; }
        last=$now
        sleep 0.5
    done
    echo "$now"
}

frame_of() {
    local window=$1 x y w h extents l r t b
    x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
    w=$(xwininfo -id "$window" | awk '/Width:/ {print $2}')
    h=$(xwininfo -id "$window" | awk '/Height:/ {print $2}')
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ' ')
    [ -n "$extents" ] || return 0
    IFS=, read -r l r t b <<<"$extents"
    echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}
