#!/usr/bin/env bash
# The real program in a Wayland session: on a headless weston of its own (weston_session.sh)
# with an output of the given size and scale, on Qt's platform PLATFORM (as Qt picks one for a
# Wayland session where none is given), digitry opens natively as org.example.Digitry, draws its window at the output's scale in its
# own colours, fits between the panel and the output's bottom edge, and says nothing on
# standard error. What the client asks and is told is read from its protocol log
# (WAYLAND_DEBUG), what the output shows from weston-screenshooter's picture.
#   digitry_on_weston.sh PATH_TO_DIGITRY WIDTHxHEIGHT SCALE [PLATFORM]
set -euo pipefail
program=$1 screen=$2 scale=$3
platform=()
[ -z "${4:-}" ] || platform=(-platform "$4")
width=${screen%x*} height=${screen#*x}
fail() { echo "FAIL: $*" >&2; exit 1; }

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/weston_session.sh" "$width" "$height" "$scale"

log=$work/client.log
env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
    XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client "$program" "${platform[@]}" 2>"$log" &
client=$!

# Mapped: the surface given a buffer after the compositor's first configure was acknowledged.
mapped() { sed -n '/ack_configure(/,$p' "$log" | grep -q 'wl_surface@[0-9]*\.attach('; }
wait_until mapped || fail "the window was never mapped: $(tail -5 "$log")"

grep -q 'xdg_toplevel@[0-9]*\.set_app_id("org.example.Digitry")' "$log" ||
    fail "the window's app id is not org.example.Digitry"
if [ "$scale" != 1 ]; then
    grep -q "wl_surface@[0-9]*\.set_buffer_scale($scale)" "$log" ||
        fail "the window is not drawn at scale $scale"
fi

# The window's own geometry, as the client last gave it (logical pixels), must fit below the
# panel; the compositor places it, and a maximised window it sizes to the free part.
read -r geometry_width geometry_height < <(grep -o 'set_window_geometry([0-9, -]*)' "$log" |
    tail -1 | tr -d '()a-z_' | awk -F', ' '{ print $3, $4 }')
[ -n "${geometry_height:-}" ] || fail "the window set no geometry"
panel=32
if [ "$geometry_width" -gt "$width" ] || [ "$geometry_height" -gt $((height - panel)) ]; then
    fail "the window is ${geometry_width}x$geometry_height on ${width}x$height below a ${panel} px panel"
fi

# Its own cyan (128, 255, 255) covers much of the picture, once the compositor has shown the
# window's first frame: more than a sixth of the window.
minimum=$((geometry_width * geometry_height * scale * scale / 6))
cyan_shown() {
    take_picture || return 1
    cyan=$(convert "$work/picture.png" -fill black +opaque 'rgb(128,255,255)' -fill white \
        -opaque 'rgb(128,255,255)' -format '%[fx:int(mean*w*h)]' info:)
    [ "$cyan" -gt "$minimum" ]
}
wait_until cyan_shown ||
    fail "only ${cyan:-no} pixels of the form's cyan in the picture (expected over $minimum)"

said=$(grep -v '^\[ *[0-9.]*\] ' "$log" || true)
[ -z "$said" ] || fail "digitry wrote on standard error: $said"
if [ -n "${DIGITRY_KEEP_PICTURE:-}" ]; then
    cp "$work/picture.png" "$DIGITRY_KEEP_PICTURE"
fi
echo "PASS: on ${width}x$height at scale $scale${4:+ on $4}, ${geometry_width}x$geometry_height, $cyan cyan pixels"
