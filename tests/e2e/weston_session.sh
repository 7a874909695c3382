# A headless weston of the caller's own, sourced by the tests that run on Wayland: its desktop
# shell with the panel along the top, animations off, an output of the given size and scale,
# and a runtime folder and socket of its own, so that runs side by side never meet. Sets work,
# runtime and socket; the panel is drawn when it returns. The caller defines fail.
#   source weston_session.sh WIDTH HEIGHT SCALE
# shellcheck shell=bash
width=$1 height=$2 scale=$3
work=$(mktemp -d)
runtime=$work/runtime
mkdir -m 700 "$runtime"
socket=digitry-$$
cat >"$work/weston.ini" <<INI
[shell]
background-color=0xffffffff
panel-color=0xff000000
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --idle-time=0 \
    --debug --config="$work/weston.ini" --socket="$socket" --width="$width" --height="$height" \
    --scale="$scale" --log="$work/weston.log" &
compositor=$!
cleanup() {
    kill "${client:-}" "$compositor" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Waits until COMMAND succeeds, for up to 20 seconds, looking every 50 ms.
wait_until() {
    local tries=400
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.05
    done
}
wait_until test -e "$runtime/$socket.lock" || fail "weston did not start: $(cat "$work/weston.log")"

# Takes a picture of the output into $work/picture.png.
take_picture() {
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket weston-screenshooter \
        >/dev/null 2>&1) || return 1
    mv "$work"/wayland-screenshot-*.png "$work/picture.png" 2>/dev/null
}
# The shell's panel, black along the top of the output over a white background, is drawn by a
# client of the shell's own that starts beside the compositor: the window is opened only once
# both are there, or the compositor would give a maximised window the whole output. The output
# is black until the shell draws, so a dark top alone says nothing.
panel_drawn() {
    take_picture &&
        [ "$(convert "$work/picture.png" \
            \( +clone -crop "$((width * scale))x$((8 * scale))+0+0" \) \
            \( -clone 0 -crop "$((width * scale))x$((8 * scale))+0+$((40 * scale))" \) \
            -delete 0 -colorspace gray -format '%[fx:mean<0.3] ' info:)" = "1 0 " ]
}
wait_until panel_drawn || fail "the shell's panel never showed"

