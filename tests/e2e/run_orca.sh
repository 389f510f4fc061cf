#!/usr/bin/env bash
# A blind player's game against the machine, then the two-player board, a
# game window's menus, the about box and quitting, under the real screen
# reader: Orca, with Speech Dispatcher, on the AT-SPI bus of a private desktop
# (its own X server, window manager, D-Bus session, home and runtime folders,
# all inside WORK). The player uses keys alone and waits for what Orca says, as a
# blind player does; the test asserts the game's own sentences in the order
# Orca says them (the SPEECH OUTPUT lines of its debug log), whatever words
# Orca's release puts around them, that each was spoken to its end, and how
# long the voice takes to say what one turn brings.
#
#   run_orca.sh QUINDO WORK
#
# The voice records (speak.sh): it says each text with espeak-ng into a WAV
# file and takes as long as the recording lasts, so that a sentence cut off by
# the next one shows, and the speech of a turn is measured in the voice's own
# seconds, whatever the machine's load. A machine that cannot start Orca fails
# the test with the reason.
#
# This Orca is the test's alone. The script runs in a PID namespace of its own
# (it starts itself again under unshare), so its Orca sees no other Orca, kills
# none and is not refused because one runs, and everything it started ends with
# it; and its Orca is named quindo-orca, not orca, so that no Orca of the user
# (orca --replace kills every process of the user named orca) kills it.
set -euo pipefail
if [[ -z "${QUINDO_ORCA_NAMESPACE:-}" ]]; then
    namespace=(unshare --pid --fork --mount --propagation unchanged --kill-child)
    # Without root, a user namespace gives the right to make them (its root
    # is the user, outside it).
    [[ $(id -u) -eq 0 ]] || namespace+=(--user --map-root-user)
    # The namespace's own /proc, mounted where nothing outside sees it (its
    # mount is made a slave first: the root may be a chroot's, which unshare's
    # own --mount-proc cannot make private).
    QUINDO_ORCA_NAMESPACE=1 exec "${namespace[@]}" \
        /bin/sh -c 'mount --make-rslave /proc && mount -t proc -o nosuid,nodev,noexec proc /proc && exec "$@"' \
        sh "$0" "$@"
fi
binary=$(realpath "$1")
work=$2
here=$(cd "$(dirname "$0")" && pwd)

step() { echo "orca e2e: $*"; }
fail() {
    echo "orca e2e: FAILED: $*" >&2
    if [[ -s "${said:-}" ]]; then
        echo "orca e2e: what Orca said:" >&2
        sed 's/^/    /' "$said" >&2
    fi
    exit 1
}

for tool in orca speech-dispatcher dbus-daemon openbox script Xvfb xdotool xprop espeak-ng soxi unshare; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps --test installs it)"
done
[[ -x /usr/libexec/at-spi-bus-launcher ]] || fail "at-spi2-core is not installed (scripts/install-deps --test)"
[[ -x /usr/lib/speech-dispatcher-modules/sd_generic ]] || fail "Speech Dispatcher's generic module is missing"

# Everything the desktop writes stays in WORK, made anew for each run.
rm -rf "$work"
mkdir -p "$work"/{home,config,data,cache,state,run,tmp}
chmod 700 "$work/run"
work=$(realpath "$work")
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache \
       XDG_STATE_HOME=$work/state XDG_RUNTIME_DIR=$work/run TMPDIR=$work/tmp
unset XDG_SESSION_TYPE WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS SESSION_MANAGER
# Orca is a Python program of the system's: the system's own interpreter.
export PATH=/usr/bin:/bin:$PATH
export LANG=C.UTF-8 LC_ALL=C.UTF-8
# The settings nobody changed, kept in memory: no dconf files.
export GSETTINGS_BACKEND=memory
# The program under test is built with the sanitizers; Qt and GLib keep
# one-time allocations to the end.
export ASAN_OPTIONS=detect_leaks=0

log=$work/orca.log        # Orca's debug output
said=$work/said.txt       # its SPEECH OUTPUT lines, one text each
spoken=$work/spoken.txt   # what the voice received: start SECONDS TEXT / end

source "$here/../../scripts/x-session"
pids=()                   # what this test started, newest last
orca_pid=""
cleanup() {
    local status=$?
    trap - EXIT
    [[ -n "$orca_pid" ]] && kill "$orca_pid" 2>/dev/null || true
    # The session bus's activated services (the accessibility bus and its
    # registry) run under it; they go first, then what was started here,
    # newest first.
    local descendants=()
    if [[ -n "${bus_pid:-}" ]]; then
        mapfile -t descendants < <(descendants_of "$bus_pid")
    fi
    for (( i=${#descendants[@]}-1; i>=0; i-- )); do kill "${descendants[i]}" 2>/dev/null || true; done
    for (( i=${#pids[@]}-1; i>=0; i-- )); do kill "${pids[i]}" 2>/dev/null || true; done
    for pid in "${descendants[@]}" "${pids[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null || true
    done
    x_session_stop
    exit $status
}
trap cleanup EXIT

# The processes under PID, children before their own children.
descendants_of() {
    local child
    for child in $(ps -o pid= --ppid "$1"); do
        echo "$child"
        descendants_of "$child"
    done
}

# Waits up to $2 seconds (60 unless given) for the command $1 to succeed.
wait_for() {
    local deadline=$((SECONDS + ${2:-60}))
    until eval "$1"; do
        (( SECONDS < deadline )) || return 1
        sleep 0.1
    done
}

step "a private X server and window manager"
x_session_start || fail "no X server"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' 30 \
    || fail "the window manager did not start: $(cat "$work/openbox.log")"

step "a private D-Bus session"
dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/run/bus" --print-address=3 \
    3>"$work/bus-address.txt" 2>"$work/dbus.log" &
bus_pid=$!
pids+=($bus_pid)
wait_for '[[ -s "$work/bus-address.txt" ]]' 30 || fail "the D-Bus session did not start: $(cat "$work/dbus.log")"
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus-address.txt")

step "Speech Dispatcher with the recording voice"
export QUINDO_SPOKEN=$spoken QUINDO_SPEAK_WAIT=$work/speak-wait QUINDO_SPEAK_DIR=$work/tmp
mkfifo "$QUINDO_SPEAK_WAIT"
: >"$spoken"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
DisableAutoSpawn
LogLevel 3
LogDir "$work/cache"
AudioOutputMethod "libao"
AddModule "recorder" "sd_generic" "recorder.conf"
DefaultModule "recorder"
EOF
# Each text whole, as a voice of its own says it: no piece cut at a period.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/recorder.conf" <<EOF
GenericExecuteSynth "exec $here/speak.sh \'\$DATA\'"
GenericDelimiters "|"
GenericMaxChunkLength 10000
GenericLanguage "en" "en" "utf-8"
GenericLanguage "en-us" "en" "utf-8"
GenericLanguage "es" "es" "utf-8"
GenericLanguage "es-es" "es" "utf-8"
AddVoice "en" "MALE1" "recorder"
AddVoice "es" "MALE1" "recorder"
EOF
# No sound card here: libao's null driver takes whatever the server plays.
echo "default_driver=null" >"$HOME/.libao"
speech-dispatcher --run-single --timeout 0 --communication-method unix_socket --socket-path default \
    >"$work/speechd.out" 2>&1 &
pids+=($!)
wait_for '[[ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ]]' 30 \
    || fail "Speech Dispatcher did not start: $(cat "$work/speechd.out")"

step "Orca"
# Orca writes its debug file through a buffer that it flushes only when full;
# on a terminal it writes each line at once. It runs under a name of its
# own (orca_name.py).
script -q -f -c "echo \$\$ >'$work/orca.pid'; exec /usr/bin/python3 '$here/orca_name.py' --debug-file=/dev/tty" "$log" \
    </dev/null >/dev/null 2>&1 &
pids+=($!)
wait_for '[[ -s "$work/orca.pid" ]]' 30 || fail "Orca did not start"
orca_pid=$(cat "$work/orca.pid")

# Orca's SPEECH OUTPUT lines, as texts: "SPEECH OUTPUT: 'Centro, X push button.'{...}".
speech() {
    sed -n -E "s/^.* - SPEECH OUTPUT: '(.*)' ?\{.*$/\1/p" "$log" 2>/dev/null
}
# Texts as the game wrote them, without the words that Orca's releases put
# around them and that differ from one to the next: a role before or after
# ("notification" before the text or alone, "push button" or "button",
# "frame", "dialog" after a title), and the final period.
game_words() {
    sed -E 's/^notification( |$)//; s/^selected radio button$//; s/ (push button|button|frame|selected radio button)\.?$//; s/^(.*) dialog /\1. /; s/[.]$//; s/ +$//' \
        | grep -v '^$' || true
}
# Orca's texts as the game wrote them.
heard() { speech | game_words; }
# The texts the voice said to the end, as the game wrote them.
completed() {
    awk '/^start /{text=$0; sub(/^start [^ ]* /, "", text); next} /^end$/{if (text != "") print text; text=""}' \
        "$spoken" | game_words
}

# The line number of the first line after line $2 of list $1 that is $3, if
# any: "heard" and "completed" are the lists.
line_of() {
    "$1" | awk -v after="$2" -v text="$3" 'NR > after && $0 == text { print NR; exit }'
}

heard_so_far=0
completed_so_far=0
# Waits for Orca to say $1 (a whole text as the game wrote it, after what it
# was last heard to say). The waits are long: on a loaded machine the voice
# (a program started for each text) falls far behind Orca, and Orca behind
# the game.
expect_said() {
    local text=$1 line=""
    if ! wait_for 'line=$(line_of heard $heard_so_far "$text"); [[ -n "$line" ]]' 120; then
        speech >"$said"
        fail "Orca did not say \"$text\""
    fi
    heard_so_far=$line
}
# The same, and waits for the voice to say it to the end.
expect() {
    local text=$1 line=""
    expect_said "$text"
    if ! wait_for 'line=$(line_of completed $completed_so_far "$text"); [[ -n "$line" ]]' 120; then
        speech >"$said"
        fail "\"$text\" was cut off before its end"
    fi
    completed_so_far=$line
}

# The line after line $2 of what Orca said where it said the menu item $3
# with its key $4: in one breath (Orca 43, "Jugar de nuevo F2") or as the
# name, then the key (Orca 48).
item_line() {
    heard | awk -v after="$1" -v name="$2" -v key="$3" '
        NR > after && ($0 == name " " key || (previous == name && $0 == key)) { print NR; exit }
        { previous = $0 }'
}
expect_item() {
    local name=$1 key=$2 line=""
    if ! wait_for 'line=$(item_line $heard_so_far "$name" "$key"); [[ -n "$line" ]]' 120; then
        speech >"$said"
        fail "Orca did not say the menu item \"$name\" with its key $key"
    fi
    heard_so_far=$line
}

orca_speaks() { speech | grep -qxF "Screen reader on."; }
wait_for 'orca_speaks || ! kill -0 "$orca_pid" 2>/dev/null' 60
orca_speaks || fail "Orca did not start speaking: $(tail -5 "$log" 2>/dev/null)"
[[ $(cat "/proc/$orca_pid/comm") == quindo-orca ]] \
    || fail "Orca runs as \"$(cat "/proc/$orca_pid/comm")\": another Orca's --replace would kill it"

# The keys go where the focus is, as a player's keyboard sends them. Each
# call ends the turn measured before it (see turn).
keys() {
    if [[ -n "$turn_open" ]]; then
        turn_end[turn_open]=$(wc -l <"$spoken")
        turn_open=""
    fi
    xdotool key --delay 80 "$@"
}
# A turn: the key $1, then the game's sentence $2 said to its end. What the
# voice says from the key until the next key is the turn's speech; it is
# measured at the end.
turn_start=() turn_end=() turn_key=() turn_sentence=() turn_open=""
turn() {
    local start
    start=$(wc -l <"$spoken")
    keys "$1"
    turn_start+=("$start")
    turn_key+=("$1")
    turn_sentence+=("$2")
    turn_open=$((${#turn_start[@]} - 1))
    expect "$2"
}
# Waits until the window titled $1 has the focus. A window that opens may
# lose it and get it back at once while the window manager settles, and a key
# typed then would be lost; a player types once he has heard the window.
focused_on() {
    local title=$1
    wait_for '[[ "$(xdotool getactivewindow getwindowname 2>/dev/null)" == "$title" ]]' 30 \
        || { speech >"$said"; fail "the window \"$title\" does not get the focus"; }
}

step "the game, and the main menu read with its prompt"
"$binary" >"$work/quindo.log" 2>&1 &
pids+=($!)
expect_said "Quindo Vendrake. Bienvenido al Quindo Vendrake. Escoja el modo en que desea jugar:"
expect_said "Uno contra uno"
focused_on "Quindo Vendrake"
keys Tab
expect_said "Vs la máquina"
keys Return
expect_said "Quindo VS Máquina"
focused_on "Quindo VS Máquina"
# The machine opens at the chosen level, "Dificultad media", somewhere.
opening_move() { heard | tail -n +$((heard_so_far + 1)) | grep -m1 -E "^Máquina [1-9]$"; }
wait_for 'opening=$(opening_move); [[ -n "$opening" ]]' 60 \
    || { speech >"$said"; fail "the machine's opening move was not said"; }
expect "$opening"

step "the window as a screen reader sees it: no frames without a name"
/usr/bin/python3 "$here/accessible_tree.py" Quindo "Quindo VS Máquina" >"$work/tree.txt" \
    || fail "the window's accessible tree could not be read"
grep -q '^frame | Quindo VS Máquina$' "$work/tree.txt" || fail "the window is not a frame: $(head -3 "$work/tree.txt")"
[[ $(grep -c '^ *separator | $' "$work/tree.txt") -eq 6 ]] || fail "not six lines as separators: $(cat "$work/tree.txt")"
if grep -E '^ +(frame|panel) \| $' "$work/tree.txt" >&2; then fail "frames without a name"; fi
grep -qE '^ *(push )?button \| Centro, (vacía|cruz)$' "$work/tree.txt" || fail "no centre cell: $(cat "$work/tree.txt")"

step "Tab enters the levels at the chosen one; the arrows choose the maximum"
keys Tab Tab Tab
expect_said "Dificultad media"
keys Down
expect_said "Dificultad alta"
keys Down
expect_said "Dificultad máxima"

step "a new game, lost to the machine's prepared replies"
keys F2
expect "Nueva partida"
expect "Máquina 5"
turn 2 "Tú 2, máquina 4"
turn 5 "Ocupada"
# The machine completes its row: the win message, and with it, before
# anything else of the game, the last turn and the new score.
keys 9
expect_said "alert Quindo"
expect_said "La cruz gana!!!"
win_said=$heard_so_far
expect "Tú 9, máquina 6. Cruz 1, círculo 0"
focused_on "Quindo"
keys Return
expect_said "Quindo VS Máquina"

step "a new game, drawn; then the whole game on one key"
keys F2
expect "Nueva partida"
expect "Máquina 5"
turn 1 "Tú 1, máquina 9"
turn 3 "Tú 3, máquina 2"
turn 8 "Tú 8, máquina 7"
turn 4 "Tú 4, máquina 6. Empate"
turn 0 "Arriba: círculo, cruz, círculo. En medio: círculo, cruz, cruz. Abajo: cruz, círculo, cruz. Cruz 1, círculo 0. Dificultad máxima"

step "back to the main menu, and the two-player board: its hint read once"
keys F8
expect_said "¿Confirma salir de este modo?"
expect_said "Aceptar"
focused_on "Quindo"
keys Return
expect_said "Quindo Vendrake. Bienvenido al Quindo Vendrake. Escoja el modo en que desea jugar:"
expect_said "Uno contra uno"
focused_on "Quindo Vendrake"
keys Return
expect_said "Quindo!!!"
expect_said "Centro, vacía"
hint="Al ubicar el primer jugador, el símbolo cambiará automáticamente"
expect_said "$hint"
two_players=$heard_so_far
focused_on "Quindo!!!"
keys Right
expect_said "En medio a la derecha, vacía"
turn space "Cruz 6"
keys Left
expect_said "Centro, vacía"
keys Down
expect_said "Abajo en el centro, vacía"
[[ $(heard | tail -n +"$two_players" | grep -cxF -- "$hint") -eq 1 ]] \
    || { speech >"$said"; fail "the board's hint was read more than once"; }

step "the menus by keys: each item without dots, with its key"
keys alt+a
expect_item "Jugar de nuevo" F2
keys Down
expect_item "Menú principal" F8
keys Down
expect_item Salir F4
keys Right
expect_item Acerca F1

step "the about box, read whole as it opens"
keys Return
about="Acerca del autor. Vendrake Quindo. Versión 1.5 Muchas gracias por usar este programa. Para más información, ayuda, trucos y más visite www.vendrake.example Advertencia: este programa está protegido por las leyes de derechos de autor. Su copia o distribución sin autorización está prohibida"
expect_said "$about"
focused_on "Acerca del autor"
keys Escape

step "quitting: the last box named without its dots"
focused_on "Quindo!!!"
keys F4
expect_said "¿Confirma salir del quindo Vendrake?"
focused_on "Quindo"
keys Return
expect_said "alert Visite"
focused_on "Visite..."
keys Return

# Each sentence once: the game's whole story, in order.
speech >"$said"
heard | grep -E '^(Nueva partida|Ocupada|Empate|Arriba: .*|(Cruz|Círculo|Máquina|Tú) [0-9].*)$' \
    >"$work/sentences.txt" || true
cat >"$work/expected.txt" <<EOF
$opening
Nueva partida
Máquina 5
Tú 2, máquina 4
Ocupada
Tú 9, máquina 6. Cruz 1, círculo 0
Nueva partida
Máquina 5
Tú 1, máquina 9
Tú 3, máquina 2
Tú 8, máquina 7
Tú 4, máquina 6. Empate
Arriba: círculo, cruz, círculo. En medio: círculo, cruz, cruz. Abajo: cruz, círculo, cruz. Cruz 1, círculo 0. Dificultad máxima
Cruz 6
EOF
diff -u "$work/expected.txt" "$work/sentences.txt" >&2 || fail "the sentences were not each said once, in order"
# After the win message's own text, the first thing of the game heard is its
# last turn and the new score.
first_after_win=$(heard | tail -n +$((win_said + 1)) | grep -m1 -E '^(Nueva partida|Ocupada|Empate|(Cruz|Círculo|Máquina|Tú) [0-9].*)$')
[[ "$first_after_win" == "Tú 9, máquina 6. Cruz 1, círculo 0" ]] \
    || fail "after the win message came \"$first_after_win\", not its last turn and score"
# No cell name is read with a colon (the whole board is, after each row's name).
if heard | grep -E '^(Arriba|En medio|Centro|Abajo)[^,]*:' | grep -vE '^Arriba: .*\. Abajo: ' >&2; then
    fail "a cell name with a colon"
fi
# No "..." reached the voice: Orca spells the dots out ("dot dot dot").
if grep -iE 'dot dot dot|punto punto punto' "$spoken" >&2; then
    fail "the voice spelled out dots"
fi
# Nothing of Qt's accessibility bridge on the game's output: it prints only
# when it loses track of what the screen reader asks about. (Qt 6.8's bridge
# also says, once for each screen reader that asks for them, that it sends no
# window:destroy events: Qt's own limit, whatever the program.)
if grep 'qt\.accessibility' "$work/quindo.log" | grep -vF 'Subscription string not handled: "Window:Destroy:"' >&2; then
    fail "the game printed the lines above"
fi

# The speech budget, in the voice's own seconds (the recordings' lengths): a
# screen reader stops speaking at every key, so a player who plays a key every
# 2 seconds hears a turn whole when its sentence takes 2 seconds at most.
# Reported for each turn: all the voice says from the key to the next key but
# the key's echo (Orca 43 puts "notification" in front of each notification;
# Orca 48 reads the focused cell again when its mark changes), and the game's
# sentence, which the budget is for.
keys Escape
seconds_of() {
    local wav=$work/tmp/measure.wav
    espeak-ng -v es -s 175 -w "$wav" "$1" 2>/dev/null && soxi -D "$wav"
    rm -f "$wav"
}
add() { awk -v a="$1" -v b="$2" 'BEGIN { print a + b }'; }
budget_failed=""
step "the voice's seconds for each turn (all it says; the game's sentence):"
for i in "${!turn_start[@]}"; do
    whole=0 game=0
    while IFS= read -r line; do
        seconds=${line#start }
        seconds=${seconds%% *}
        text=$(sed -E 's/^start [^ ]* //; s/ +$//' <<<"$line")
        # Orca's echo of the key.
        [[ "$text" =~ ^([0-9]|space|return|escape|F[0-9]+)$ ]] && continue
        whole=$(add "$whole" "$seconds")
        [[ "$(game_words <<<"$text")" == "${turn_sentence[i]}" ]] || continue
        # The sentence alone, where Orca said its role's name in the same breath.
        [[ "$text" == "notification "* ]] && seconds=$(seconds_of "${text#notification }")
        game=$(add "$game" "$seconds")
    done < <(sed -n "$((turn_start[i] + 1)),${turn_end[i]:-\$}p" "$spoken" | grep '^start ')
    echo "    ${turn_key[i]}: ${turn_sentence[i]}: ${whole} s; the sentence ${game} s"
    # A turn that ends a game (a draw) and the whole game (0) may take
    # longer: no move waits for them.
    if [[ "${turn_sentence[i]}" != *Empate && "${turn_key[i]}" != 0 ]] \
        && awk -v s="$game" 'BEGIN { exit !(s == 0 || s > 2.0) }'; then
        budget_failed+=" \"${turn_sentence[i]}\" (${game} s)"
    fi
done
[[ -z "$budget_failed" ]] || fail "turns whose sentence takes more than 2 s to say:$budget_failed"

step "Orca said:"
sed 's/^/    /' "$said"
step "passed"
