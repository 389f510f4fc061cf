#!/usr/bin/env bash
# The real binary where no desktop starts: without DISPLAY and WAYLAND_DISPLAY,
# with a Wayland display that is not there, and with a QT_QPA_PLATFORM that
# names no platform. Each time it says that it needs a graphical desktop,
# which variable it went by and the command for a virtual one, in Spanish and
# (for a terminal that is not in Spanish) in English, and ends with status 1:
# no abort, no core dump, none of Qt's advice to reinstall.
set -uo pipefail
# A program that aborts here leaves no core file behind.
ulimit -c 0
binary=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
failed=0

# run NAME STATUS-WANTED LINES-WANTED... -- ENV-ARGUMENTS...
run() {
    local name=$1 want=$2
    shift 2
    local lines=()
    while [[ $1 != -- ]]; do lines+=("$1"); shift; done
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES -u LANG "$@" "$binary" >"$out" 2>&1
    local status=$?
    local ok=1
    [[ $status -eq $want ]] || { echo "no desktop: $name: status $status, not $want"; ok=0; }
    for line in "${lines[@]}"; do
        grep -qxF -- "$line" "$out" || { echo "no desktop: $name: no line \"$line\""; ok=0; }
    done
    if grep -q "Reinstalling" "$out"; then
        echo "no desktop: $name: Qt's advice to reinstall"
        ok=0
    fi
    if ((ok)); then
        echo "no desktop: $name: as it should"
    else
        sed 's/^/    /' "$out"
        failed=1
    fi
}

run "no display, an English terminal" 1 \
    "Quindo necesita un escritorio gráfico y no encuentra ninguno: DISPLAY y WAYLAND_DISPLAY están vacías." \
    "Para jugar en uno virtual: xvfb-run -a $binary" \
    "Quindo needs a graphical desktop and finds none: DISPLAY and WAYLAND_DISPLAY are empty." \
    "To play on a virtual one: xvfb-run -a $binary" \
    -- LANG=en_US.UTF-8
run "a Wayland display that is not there, a Spanish terminal" 1 \
    "Quindo necesita un escritorio gráfico y no pudo abrir el que indica WAYLAND_DISPLAY=/nonexistent/wayland-0." \
    "Para jugar en uno virtual: xvfb-run -a $binary" \
    -- LANG=es_ES.UTF-8 WAYLAND_DISPLAY=/nonexistent/wayland-0
run "a QT_QPA_PLATFORM that names no platform" 1 \
    "Sin QT_QPA_PLATFORM usa el que indiquen DISPLAY o WAYLAND_DISPLAY; para jugar en uno virtual: env -u QT_QPA_PLATFORM xvfb-run -a $binary" \
    -- LC_ALL=es_MX.UTF-8 QT_QPA_PLATFORM=nonsense
grep -q "^QT_QPA_PLATFORM=nonsense no nombra ninguna plataforma de Qt de este sistema (hay: .*xcb.*)\. Quindo necesita un escritorio gráfico\.$" "$out" \
    || { echo "no desktop: QT_QPA_PLATFORM: the platforms there are not named"; failed=1; }
# A Spanish terminal hears it once.
! grep -q "graphical desktop" "$out" || { echo "no desktop: English for a Spanish terminal"; failed=1; }
exit $failed
