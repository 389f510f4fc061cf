#!/usr/bin/env bash
# Starts the real quindo under its own Xvfb server and plays the way a user
# does: the splash hands over to the main menu, Enter on "Uno contra uno" opens
# the two-player window, a game is played and won by keyboard alone, F8 goes
# back, a click on "Vs la máquina" opens the vs-machine window, a click lands,
# and F4 with its two answers ends the process with 0.
set -euo pipefail
binary=$1
source "$(dirname "$0")/../../scripts/x-session"
step() { echo "e2e: $*"; }
fail() { echo "e2e: FAILED: $*" >&2; exit 1; }

# A free display of our own, whatever else runs on this machine, ended with
# the program when the script exits.
x_session_begin || fail "no X server"
log=$x_session_files/quindo.log

started=$(date +%s%N)
"$binary" >"$log" 2>&1 &
app=$!

step "waiting for the main menu"
menu=$(x_session_window "Quindo Vendrake")
[[ -n "$menu" ]] || fail "no main menu"
waited=$(( ($(date +%s%N) - started) / 1000000 ))
step "main menu after ${waited} ms"
(( waited >= 1300 )) || fail "the main menu came after ${waited} ms, before the splash's 1500 ms"

step "Uno contra uno, and a game by keyboard alone"
x_session_keys "$menu" Return           # cmdUnoUno has the focus
uno=$(x_session_window "Quindo!!!")
[[ -n "$uno" ]] || fail "no two-player window"
# X 1 (top left), O 4, X keypad 8 (top middle), O 6, then the board's own keys:
# up and right from the centre to the top-right corner, Space: X wins the top row.
x_session_keys "$uno" 1 4 KP_8 6 Up Right
[[ -z "$(xdotool search --onlyvisible --name '^Quindo$' 2>/dev/null)" ]] || fail "a message before the game was won"
x_session_keys "$uno" space
x_session_answer "Quindo" Return || fail "no win announced after the keyboard game"
x_session_keys "$uno" 9                 # the game is over: the restart message
x_session_answer "Quindo" Return || fail "no restart message after the won game"
step "F8 back to the main menu"
x_session_keys "$uno" F8
x_session_answer "Quindo" Return || fail "no confirmation for the main menu"

menu=$(x_session_window "Quindo Vendrake")
[[ -n "$menu" ]] || fail "no main menu after F8"
step "Vs la máquina"
x_session_click "$menu" 164 156         # cmdVsMaquina, 1800,2160 1335x375 twips
vs=$(x_session_window "Quindo VS Máquina")
[[ -n "$vs" ]] || fail "no vs-machine window"
sleep 0.4                        # the machine's opening move
x_session_click "$vs" 180 100           # lbl(4)

step "F4 and two answers"
x_session_keys "$vs" F4
x_session_answer "Quindo" Return || fail "no quit confirmation"
x_session_answer "Visite..." Return || fail "no web-address box"

status=0
x_session_wait_end "$app" || status=$?
[[ $status -ne 124 ]] || fail "quindo still runs after quitting"
[[ $status -eq 0 ]] || { cat "$log" >&2; fail "quindo exited with status $status"; }
step "passed"
