#!/usr/bin/env bash
# The real quindo on a Wayland desktop's XWayland, as GNOME's and KDE's
# sessions start a Qt program: mutter or kwin_wayland, nested on a private
# Xvfb, each with its XWayland; or under openbox on that Xvfb. Driven with
# xdotool and read with xprop. Under xfwm4 and icewm the same, where icewm
# checks the titles alone.
#   run_desktop.sh mutter|kwin|openbox|xfwm4|icewm BINARY [TITLE_WIDTH]
# run_window_systems.sh starts it inside `unshare --mount --net`: a /tmp of
# its own (these compositors' XWayland wants display :0, whose lock and
# socket live there) and a network namespace of its own (X11's abstract
# sockets), so that nothing of the user's session is seen or touched. A
# compositor that does not start fails the test, saying why.
set -euo pipefail
desktop=$1
binary=$2
title_width=${3:-}
here=$(dirname "$0")
source "$here/../../scripts/x-session"

step() { echo "$desktop: $*"; }
fail() {
    echo "$desktop: FAILED: $*" >&2
    if [[ -n "${compositor:-}" ]]; then
        echo "the windows, from the bottom up, and the active one:" >&2
        for w in $(stacking 2>/dev/null); do echo "  $w $(prop "$w" WM_NAME | sed 's/.*= //')" >&2; done
        echo "  active: $(active 2>/dev/null)" >&2
    fi
    [[ -s "${work:-}/compositor.log" ]] && tail -n 20 "$work/compositor.log" >&2
    exit 1
}

mount -t tmpfs -o mode=1777 tmpfs /tmp || fail "no private /tmp (needs a mount namespace of its own)"
mkdir -m 1777 /tmp/.X11-unix
export TMPDIR=/tmp
work=$(mktemp -d)
# Whatever the compositors and the program write stays in the private /tmp.
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config
export XDG_CACHE_HOME=$work/home/.cache XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

x_session_start || fail "no Xvfb"
outer=$DISPLAY
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --nofork --nopidfile >"$work/dbus.log" 2>&1 &
bus=$!
compositor=""
app=""
cleanup() {
    [[ -n "$app" ]] && kill "$app" 2>/dev/null || true
    [[ -n "$compositor" ]] && kill "$compositor" 2>/dev/null || true
    [[ -n "$compositor" ]] && wait "$compositor" 2>/dev/null || true
    kill "$bus" 2>/dev/null || true
    DISPLAY=$outer x_session_stop
}
trap cleanup EXIT
for _ in $(seq 100); do [[ -S "$work/bus" ]] && break; sleep 0.1; done

case $desktop in
mutter)
    command -v mutter >/dev/null || fail "mutter is not installed (scripts/install-deps --test)"
    DISPLAY=$outer mutter --nested --wayland --wayland-display=quindo-test >"$work/compositor.log" 2>&1 &
    compositor=$!
    for _ in $(seq 200); do compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" >/dev/null && break; sleep 0.1; done
    auth=$(compgen -G "$XDG_RUNTIME_DIR/.mutter-Xwaylandauth.*" | head -1) || fail "mutter started no XWayland"
    export XAUTHORITY=$auth
    ;;
kwin)
    command -v kwin_wayland >/dev/null || fail "kwin_wayland is not installed (scripts/install-deps --test)"
    # The packaged binary carries a file capability that a container refuses
    # to run; a copy has none. kwin's own Qt platform answers only under that
    # name, or when told to.
    cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
    DISPLAY=$outer KWIN_FORCE_OWN_QPA=1 KWIN_COMPOSE=Q "$work/kwin_wayland" --x11-display "$outer" --xwayland \
        --socket quindo-test --width 1024 --height 768 >"$work/compositor.log" 2>&1 &
    compositor=$!
    ;;
openbox | icewm | xfwm4)
    # An X11 window manager on the Xvfb itself.
    command -v "$desktop" >/dev/null || fail "$desktop is not installed (scripts/install-deps --test)"
    options=()
    [[ $desktop == xfwm4 ]] && options=(--compositor=off)
    "$desktop" "${options[@]}" >"$work/compositor.log" 2>&1 &
    compositor=$!
    ;;
*) fail "no such desktop" ;;
esac
if [[ $desktop == mutter || $desktop == kwin ]]; then
    for _ in $(seq 200); do [[ -S /tmp/.X11-unix/X0 ]] && break; kill -0 "$compositor" 2>/dev/null || break; sleep 0.1; done
    [[ -S /tmp/.X11-unix/X0 ]] || fail "$desktop started no XWayland on display :0"
    export DISPLAY=:0 WAYLAND_DISPLAY=quindo-test
fi
for _ in $(seq 200); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "$desktop manages no X11 window"

# --- what the window manager shows ------------------------------------------
hex() { printf '0x%x' "$1"; }
prop() { xprop -id "$1" "$2" 2>/dev/null; }
active() { xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p'; }
# The windows from the bottom of the stack to its top, one per line.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ' ' | tr ',' '\n'; }
# Whether window $1 stands above window $2.
above() {
    local order
    order=$(stacking)
    local a b
    a=$(grep -nx "$(hex "$1")" <<<"$order" | cut -d: -f1)
    b=$(grep -nx "$(hex "$2")" <<<"$order" | cut -d: -f1)
    [[ -n "$a" && -n "$b" && $a -gt $b ]]
}
# Polls up to 10 s for the command to succeed.
until_true() {
    for _ in $(seq 100); do "$@" && return 0; sleep 0.1; done
    return 1
}
is_active() { [[ "$(active)" == "$(hex "$1")" ]]; }
# Waits up to 60 s (a nested compositor drawing in software on a loaded
# machine is slow) for a visible window whose whole title is $1 that the
# window manager manages (one of _NET_CLIENT_LIST), and prints its id; prints
# nothing when none comes. The managed window, not any of that title: mutter
# 44 and later draw the title bars in a program of their own, whose frame
# windows bear their client's title. Each search is tried anew: one that meets
# a window going away (the splash) gives up.
window_named() {
    local id clients _
    for _ in $(seq 600); do
        clients=$(xprop -root _NET_CLIENT_LIST 2>/dev/null | sed -n 's/.*# //p' | tr -d ' ' | tr ',' '\n')
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true); do
            grep -qx "$(hex "$id")" <<<"$clients" && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
}
# Waits for window $1 to have the keyboard (the window manager's word for
# it), then types the keys that follow.
type_in() {
    local id=$1
    shift
    until_true is_active "$id" || fail "$(prop "$id" WM_NAME) does not have the keyboard"
    xdotool key --delay 50 "$@"
}
gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# Waits for the box titled $1 (failing with $2 where none comes), notes it
# in $box, and types the keys that follow into it.
answer() {
    local title=$1 missing=$2
    shift 2
    box=$(window_named "$title")
    [[ -n "$box" ]] || fail "$missing"
    type_in "$box" "$@"
}
# Window $1 offers no maximize: neither the window manager's actions nor the
# Motif hints' functions and decorations name it.
offers_no_maximize() {
    ! prop "$1" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE || return 1
    local hints
    hints=$(prop "$1" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ' ')
    [[ -z "$hints" ]] && return 0
    local flags functions decorations
    IFS=, read -r flags functions decorations _ <<<"$hints"
    ((!(flags & 1) || (functions & 1) == 0 && (functions & 16) == 0)) \
        && ((!(flags & 2) || (decorations & 1) == 0 && (decorations & 64) == 0))
}

# What window $1 offers, for a failure's message.
offers() { prop "$1" _NET_WM_ALLOWED_ACTIONS; prop "$1" _MOTIF_WM_HINTS; prop "$1" WM_NORMAL_HINTS | tr '\n' ' '; }

# With QUINDO_SHOTS set to a folder, the screen is saved there at each step
# that shows what is checked (scripts/screenshots takes them).
shot() {
    [[ -n "${QUINDO_SHOTS:-}" ]] || return 0
    sleep 0.5  # (the compositor draws the last change on its next frame)
    DISPLAY=$outer import -window root "$QUINDO_SHOTS/$desktop-$1.png"
}

# --- the program ---------------------------------------------------------------
"$binary" >"$work/quindo.log" 2>&1 &
app=$!

step "the splash has no title bar"
splash=$(window_named "Quindo")
[[ -n "$splash" ]] || fail "no splash"
hints=$(prop "$splash" _MOTIF_WM_HINTS | sed -n 's/.*= //p' | tr -d ' ')
[[ "$hints" == 0x2,0x0,0x0,* ]] || fail "the splash's Motif hints are '$hints', not decorations none"
shot splash

menu=$(window_named "Quindo Vendrake")
[[ -n "$menu" ]] || fail "no main menu"
offers_no_maximize "$menu" || fail "the main menu offers to maximize: $(offers "$menu")"
x_session_keys "$menu" Return
uno=$(window_named "Quindo!!!")
[[ -n "$uno" ]] || fail "no two-player window"
offers_no_maximize "$uno" || fail "the two-player window offers to maximize: $(offers "$uno")"

step "a click under a win box, Enter: F1 opens the about box"
x_session_keys "$uno" 1 4 2 5 3
box=$(window_named "Quindo")
[[ -n "$box" ]] || fail "no win box"
until_true is_active "$box" || fail "the win box does not have the keyboard"
shot win-box
# The title is drawn centred in the frame, in the window manager's font, with
# the window manager's buttons on one side and the program's icon or nothing
# on the other: the frame needs the title's width and twice the wider side.
# Measured here: Breeze's right side (kwin: "keep above" and close, and the
# edge) takes 58 pixels, Adwaita's (mutter: close and the edge) 40.
case $desktop in
mutter) font=(Cantarell 11 bold) side=40 ;;  # org.gnome.desktop.wm.preferences titlebar-font
kwin) font=("Noto Sans" 10 normal) side=58 ;;  # Breeze's title font, kdeglobals' [WM] activeFont
openbox) font=(sans 8 bold) side=40 ;;          # rc.xml's ActiveWindow font
icewm) font=(sans-serif 12 bold) side=40 ;;     # preferences' TitleFontNameXft
xfwm4) font=(Sans 9 bold) side=40 ;;            # xfwm4's title_font
esac
if [[ -n "$title_width" ]]; then  # (scripts/screenshots measures nothing)
    title=$(QT_QPA_PLATFORM=offscreen "$title_width" "${font[@]}" Quindo 2>/dev/null)
    IFS=', ' read -r left right _ _ < <(prop "$box" _NET_FRAME_EXTENTS | sed -n 's/.*= //p')
    frame=$(($(xwininfo -id "$box" | sed -n 's/.*Width: //p') + ${left:-0} + ${right:-0}))
    ((frame >= title + 2 * side)) \
        || fail "the win box's frame is $frame pixels wide: too narrow for its title ($title) and $((2 * side)) pixels of buttons"
fi
if [[ $desktop == icewm ]]; then
    # Under icewm, the titles alone: a click there gives a window the
    # keyboard without raising it above the windows of the same program.
    type_in "$box" Return
    until_true gone "$box" || fail "Enter did not answer the win box"
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=""
    step "passed"
    exit 0
fi
x_session_click "$uno" 20 200
xdotool key Return
until_true gone "$box" || fail "Enter did not answer the win box"
type_in "$uno" F1
about=$(window_named "Acerca del autor")
[[ -n "$about" ]] || fail "F1 did not open the about box after the win box"
until_true is_active "$about" || fail "the about box does not have the keyboard"
offers_no_maximize "$about" || fail "the about box offers to maximize: $(offers "$about")"

step "the about box alone: windows opened after it stand in front of it"
x_session_keys "$uno" F8
answer "Quindo" "no confirmation for the main menu" Return
menu=$(window_named "Quindo Vendrake")
[[ -n "$menu" ]] || fail "no main menu after F8"
until_true gone "$uno" || fail "the two-player window is still there"
[[ -z "$(prop "$about" WM_TRANSIENT_FOR | grep 'window id')" ]] \
    || fail "the about box alone is still transient: $(prop "$about" WM_TRANSIENT_FOR)"
prop "$about" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_UTILITY || fail "the about box alone is no utility window"
prop "$about" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the about box alone is in the task bar"
until_true above "$menu" "$about" || fail "the main menu opened under the about box"
x_session_keys "$menu" Tab Return
vs=$(window_named "Quindo VS Máquina")
[[ -n "$vs" ]] || fail "no vs-machine window"
until_true above "$vs" "$about" || fail "the vs-machine window opened under the about box"
shot about-box-behind
offers_no_maximize "$vs" || fail "the vs-machine window offers to maximize: $(offers "$vs")"

step "a click raises the window clicked"
# (Both windows are centred on the screen: the about box goes to a corner,
# where a part of it shows.)
xdotool windowmove "$about" 0 0
until_true eval '[[ "$(xdotool getwindowgeometry "$about" | sed -n "s/.*Position: \([0-9]*\),.*/\1/p")" -lt 50 ]]' \
    || fail "the about box did not move to a corner"
x_session_click "$about" 30 30
until_true above "$about" "$vs" || fail "a click on the about box did not raise it"
x_session_click "$vs" 20 200
until_true above "$vs" "$about" || fail "a click on the vs-machine window did not raise it"

step "the about box's own box: the keyboard back in the about box"
x_session_keys "$vs" F1
type_in "$about" alt+i
answer "Quindo" "no message from Info del sisitema..." Return
until_true gone "$box" || fail "Enter did not answer the message"
until_true is_active "$about" || fail "the keyboard went to $(active), not the about box ($(hex "$about"))"
shot about-box-after-its-message
type_in "$about" Escape
until_true gone "$about" || fail "Escape did not close the about box"

x_session_keys "$vs" F4
answer "Quindo" "no quit confirmation" Return
answer "Visite..." "no web-address box" Return
status=0
x_session_wait_end "$app" || status=$?
app=""
[[ $status -eq 0 ]] || { cat "$work/quindo.log" >&2; fail "quindo ended with status $status"; }
[[ ! -s "$work/quindo.log" ]] || { cat "$work/quindo.log" >&2; fail "quindo printed something"; }
step "passed"
