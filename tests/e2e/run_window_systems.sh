#!/usr/bin/env bash
# The real quindo on the window systems a desktop gives it.
#   X11 (its own Xvfb): every box is transient for (WM_TRANSIENT_FOR) the
#     window that asked for it; the about box for the game window it was
#     opened from, for that window no longer once it has gone, and for the
#     next game window that opens it again.
#   A Wayland desktop with XWayland (weston, headless, with its XWayland): the
#     program runs on X11 there, and prints nothing.
#   Wayland alone (the same weston without XWayland): the program runs on
#     Wayland, and prints nothing.
#   GNOME's mutter and KDE's kwin_wayland, nested, through their XWayland
#     (run_desktop.sh): the about box alone stands behind the windows opened
#     after it, the keyboard comes back to the window that asked each box,
#     the splash has no title bar and no window offers to maximize; the same
#     under openbox and xfwm4, and the boxes' whole titles under icewm.
set -euo pipefail
binary=$1
title_width=$2
source "$(dirname "$0")/../../scripts/x-session"

step() { echo "window systems: $*"; }
fail() { echo "window systems: FAILED: $*" >&2; exit 1; }

# The window WM_TRANSIENT_FOR of window $1 names, in xprop's hexadecimal.
transient_for() {
    xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p'
}
hex() { printf '0x%x' "$1"; }


# --- X11 -------------------------------------------------------------------
# The server, the program and weston end when the script exits.
x_session_begin || fail "no X server"
work=$x_session_files
unset WAYLAND_DISPLAY
"$binary" >"$work/x11.log" 2>&1 &
app=$!

menu=$(x_session_window "Quindo Vendrake")
[[ -n "$menu" ]] || fail "no main menu"
x_session_keys "$menu" Return
uno=$(x_session_window "Quindo!!!")
[[ -n "$uno" ]] || fail "no two-player window"

step "a win box stands over the two-player window"
x_session_keys "$uno" 1 4 2 5 3
box=$(x_session_window "Quindo")
[[ -n "$box" ]] || fail "no win box"
[[ "$(transient_for "$box")" == "$(hex "$uno")" ]] || fail "the win box is transient for $(transient_for "$box"), not $(hex "$uno")"

step "the keyboard given to the game window under its box, the box answered by a click: F1 works"
# As a window manager does with a click on the game window, and keeps to
# (Qt's own request for the box, with the time of the last key, is older).
xdotool windowfocus --sync "$uno"
eval "$(xdotool getwindowgeometry --shell "$box" | grep -E '^(WIDTH|HEIGHT)=')"
x_session_click "$box" $((WIDTH - 45)) $((HEIGHT - 18))  # on "Aceptar"
for _ in $(seq 50); do xwininfo -id "$box" >/dev/null 2>&1 || break; sleep 0.1; done
xwininfo -id "$box" >/dev/null 2>&1 && fail "the click did not answer the win box"
[[ "$(xdotool getwindowfocus)" == "$uno" ]] || fail "the keyboard left the two-player window"
xdotool key F1

step "the about box stands over the window it was opened from"
about=$(x_session_window "Acerca del autor")
[[ -n "$about" ]] || fail "no about box"
[[ "$(transient_for "$about")" == "$(hex "$uno")" ]] || fail "the about box is transient for $(transient_for "$about"), not $(hex "$uno")"

step "F8: the box asks over the game window, which goes; the about box stays, tied to it no longer"
x_session_keys "$uno" F8
box=$(x_session_window "Quindo")
[[ -n "$box" ]] || fail "no confirmation for the main menu"
[[ "$(transient_for "$box")" == "$(hex "$uno")" ]] || fail "the confirmation is transient for $(transient_for "$box")"
x_session_keys "$box" Return
menu=$(x_session_window "Quindo Vendrake")
[[ -n "$menu" ]] || fail "no main menu after F8"
for _ in $(seq 50); do xwininfo -id "$uno" >/dev/null 2>&1 || break; sleep 0.1; done
xwininfo -id "$uno" >/dev/null 2>&1 && fail "the two-player window is still there"
[[ -n "$(xdotool search --onlyvisible --name '^Acerca del autor$' 2>/dev/null)" ]] || fail "the about box went with its window"
[[ "$(transient_for "$about")" != "$(hex "$uno")" ]] || fail "the about box is still transient for the window that went"

step "F1 in the next game window ties the about box to that one"
x_session_keys "$menu" Tab Return        # from cmdUnoUno to cmdVsMaquina (the about box may cover it)
vs=$(x_session_window "Quindo VS Máquina")
[[ -n "$vs" ]] || fail "no vs-machine window"
x_session_keys "$vs" F1
for _ in $(seq 50); do [[ "$(transient_for "$about")" == "$(hex "$vs")" ]] && break; sleep 0.1; done
[[ "$(transient_for "$about")" == "$(hex "$vs")" ]] || fail "the about box is transient for $(transient_for "$about"), not $(hex "$vs")"

x_session_keys "$vs" F4
x_session_answer "Quindo" Return || fail "no quit confirmation"
visit=$(x_session_window "Visite...")
[[ -n "$visit" ]] || fail "no web-address box"
[[ "$(transient_for "$visit")" == "$(hex "$vs")" ]] || fail "the web-address box is transient for $(transient_for "$visit")"
x_session_keys "$visit" Return
status=0
x_session_wait_end "$app" || status=$?
[[ $status -eq 0 ]] || { cat "$work/x11.log" >&2; fail "quindo ended with status $status on X11"; }
x_session_stop

# --- GNOME's and KDE's compositors through their XWayland, and X11 window managers
for desktop in mutter kwin openbox xfwm4 icewm; do
    step "$desktop"
    unshare --mount --net -- bash "$(dirname "$0")/run_desktop.sh" "$desktop" "$binary" "$title_width" || fail "under $desktop"
done

# --- Wayland -----------------------------------------------------------------
if ! command -v weston >/dev/null; then
    echo "weston not installed"
    exit 77
fi

# Starts a headless weston, with XWayland when $1 is "xwayland"; sets
# WAYLAND_DISPLAY, and DISPLAY to its XWayland (or unsets it).
start_weston() {
    local runtime="$work/runtime-$1"
    mkdir -m 700 "$runtime"
    export XDG_RUNTIME_DIR=$runtime
    local options=(--backend=headless-backend.so --socket=quindo-test --width=1024 --height=768)
    [[ "$1" == "xwayland" ]] && options+=(--xwayland)
    weston "${options[@]}" >"$work/weston-$1.log" 2>&1 &
    compositor=$!
    for _ in $(seq 100); do [[ -S "$runtime/quindo-test" ]] && break; sleep 0.1; done
    [[ -S "$runtime/quindo-test" ]] || { cat "$work/weston-$1.log" >&2; fail "weston did not start"; }
    export WAYLAND_DISPLAY=quindo-test
    unset DISPLAY
    # The program chooses its platform itself here: no QT_QPA_PLATFORM.
    unset QT_QPA_PLATFORM
    if [[ "$1" == "xwayland" ]]; then
        for _ in $(seq 100); do grep -q "xserver listening on display" "$work/weston-$1.log" && break; sleep 0.1; done
        DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston-$1.log" | head -1)
        [[ -n "$DISPLAY" ]] || fail "weston started no XWayland"
        export DISPLAY
    fi
}
stop_weston() {
    kill "$compositor" 2>/dev/null || true
    wait "$compositor" 2>/dev/null || true
}

step "a Wayland desktop with XWayland: X11, and nothing printed"
start_weston xwayland
"$binary" >"$work/xwayland.log" 2>&1 &
app=$!
menu=$(x_session_window "Quindo Vendrake")
[[ -n "$menu" ]] || { cat "$work/xwayland.log" >&2; fail "no main menu on XWayland"; }
kill "$app"
wait "$app" 2>/dev/null || true
[[ ! -s "$work/xwayland.log" ]] || { cat "$work/xwayland.log" >&2; fail "quindo printed something"; }
stop_weston

step "Wayland alone: Wayland, and nothing printed"
start_weston wayland-only
WAYLAND_DEBUG=client "$binary" >"$work/wayland.out" 2>"$work/wayland.log" &
app=$!
for _ in $(seq 100); do grep -q 'set_title("Quindo Vendrake")' "$work/wayland.log" && break; sleep 0.1; done
grep -q 'set_title("Quindo Vendrake")' "$work/wayland.log" || { grep -v '^\[' "$work/wayland.log" >&2; fail "no main menu on Wayland"; }
kill -0 "$app" 2>/dev/null || fail "quindo ended on Wayland"
kill "$app"
wait "$app" 2>/dev/null || true
printed=$(grep -v '^\[' "$work/wayland.log" || true)
[[ -z "$printed" && ! -s "$work/wayland.out" ]] || { echo "$printed" >&2; fail "quindo printed something on Wayland"; }
stop_weston
step "passed"
