#!/usr/bin/env bash
# Builds the registry and launch code with the mingw-w64 cross compiler and
# runs its test under Wine, against a registry written with `wine reg add` in
# a Wine prefix of our own under the build folder.
#   run_windows_test.sh SOURCE_DIR WORK_DIR
# Exits 77 (reported by CTest as skipped) when the tools are missing.
#
# Everything Wine writes stays in WORK_DIR: the prefix, and the folder that
# holds its server's socket and lock. Its menu builder, which would put menus,
# desktop entries and file types into the user's home, is turned off.
#
# Wine 8 puts its server's folder in TMPDIR. Wine 10 puts it in
# /run/user/UID/wine where that folder exists, and Debian's Wine 10 aborts
# (free(): invalid pointer) where it does not and TMPDIR is set. So the test
# runs in a mount namespace of its own (as root, or in a user namespace as
# root of its own) in which /run/user is a folder of WORK_DIR: every Wine keeps
# its server there. Where no namespace can be made (a user inside a chroot, or
# a system that forbids user namespaces), Wine 10 is left its own folders, and
# the server's folder it made is removed once the server has stopped.
set -euo pipefail
source_dir=$1
work=$(mkdir -p "$2" && cd "$2" && pwd)

fail() { echo "FAILED: $*" >&2; exit 1; }

compiler=$(command -v x86_64-w64-mingw32-g++-posix || command -v x86_64-w64-mingw32-g++ || true)
wine=$(command -v wine64 || command -v wine || { [[ -x /usr/lib/wine/wine64 ]] && echo /usr/lib/wine/wine64; } || true)
wineserver=$(command -v wineserver || command -v wineserver64 \
             || { [[ -x /usr/lib/wine/wineserver64 ]] && echo /usr/lib/wine/wineserver64; } || true)
if [[ -z "$compiler" || -z "$wine" || -z "$wineserver" ]]; then
    echo "SKIPPED: the mingw-w64 cross compiler or Wine is not installed (scripts/install-deps --test installs them)"
    exit 77
fi

if [[ -z "${QUINDO_WINE_RUN:-}" ]]; then
    namespace=(unshare --mount --propagation private)
    [[ $(id -u) -eq 0 ]] || namespace=(unshare --user --map-root-user --mount --propagation private)
    if "${namespace[@]}" true 2>/dev/null; then
        QUINDO_WINE_RUN=$work/run exec "${namespace[@]}" "$0" "$@"
    fi
    echo "note: no mount namespace can be made here (${namespace[*]}); Wine runs with the system's /run/user"
elif [[ "$QUINDO_WINE_RUN" == "$work/run" ]]; then
    # In the namespace: WORK_DIR/run is /run/user (or /run, on a system that
    # has no /run/user).
    rm -rf "$QUINDO_WINE_RUN"
    if [[ -d /run/user ]]; then
        mkdir -p -m 700 "$QUINDO_WINE_RUN/$(id -u)"
        mount --bind "$QUINDO_WINE_RUN" /run/user || fail "could not put $QUINDO_WINE_RUN on /run/user"
    else
        mkdir -p -m 700 "$QUINDO_WINE_RUN/user/$(id -u)"
        mount --bind "$QUINDO_WINE_RUN" /run || fail "could not put $QUINDO_WINE_RUN on /run"
    fi
fi
# Wine's major version ("wine-8.0 (Debian ...)"): Wine 10 with the system's
# /run/user aborts where TMPDIR is set (see above).
own_runtime=$([[ "${QUINDO_WINE_RUN:-}" == "$work/run" ]] && echo 1 || true)
wine_major=$("$wine" --version 2>/dev/null | sed -n 's/^wine-\([0-9]*\).*/\1/p')

flags=(-std=c++20 -O1 -Wall -Wextra -static -I "$source_dir/src")
"$compiler" "${flags[@]}" -o "$work/tst_sys_info_windows.exe" \
    "$source_dir/tests/about/windows/tst_sys_info_windows.cpp" \
    "$source_dir/src/about/sys_info.cpp" "$source_dir/src/about/system_windows.cpp" -ladvapi32 \
    || fail "the cross compiler could not build tst_sys_info_windows.exe"
"$compiler" "${flags[@]}" -o "$work/leave_mark.exe" "$source_dir/tests/about/windows/leave_mark.cpp" \
    || fail "the cross compiler could not build leave_mark.exe"

export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Wine 8's server puts its socket in a wine-XXXXXX folder under TMPDIR.
export TMPDIR="$work/tmp"
# Wine's own messages in English, whatever the user's language: reg's answer
# for a missing key is read below.
export LC_ALL=C
unset DISPLAY WAYLAND_DISPLAY

# However the script ends, this prefix's server and every Wine process of it
# stop, and their temporary folder goes.
stop_wine() {
    "$wineserver" -k 2>/dev/null || true
    timeout 60 "$wineserver" -w 2>/dev/null || true
    rm -rf "$work/tmp"
    # Without a namespace, Wine 10's server folder: server-DEVICE-INODE (of
    # the prefix, in hexadecimal) under /run/user/UID/wine, or the folder of
    # /tmp that the prefix's file "wineserver" names.
    if [[ -z "$own_runtime" && -d "$WINEPREFIX" ]]; then
        local dev ino
        read -r dev ino < <(stat -c '%d %i' "$WINEPREFIX")
        rm -rf "/run/user/$(id -u)/wine/$(printf 'server-%x-%x' "$dev" "$ino")"
        rmdir "/run/user/$(id -u)/wine" 2>/dev/null || true
        if [[ -f "$WINEPREFIX/wineserver" ]]; then
            rm -rf "/tmp/$(basename "$(<"$WINEPREFIX/wineserver")")"
        fi
    fi
}
trap stop_wine EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
rm -rf "$TMPDIR"
mkdir -p "$TMPDIR"
if [[ -z "$own_runtime" && "${wine_major:-0}" -ge 10 ]]; then
    unset TMPDIR
fi

# A new prefix. `wineboot --init` returns before the prefix is ready: its
# services go on setting it up, and the registry reaches the disk only when
# the server ends. So wait for the server to end, and count the prefix as made
# only then; one that a killed run left half made is made anew.
if [[ ! -f "$work/prefix.made" ]]; then
    rm -rf "$WINEPREFIX"
    started=$SECONDS
    "$wine" wineboot --init >"$work/wineboot.log" 2>&1 \
        || fail "wine wineboot --init failed (status $?): $(cat "$work/wineboot.log")"
    timeout 600 "$wineserver" -w \
        || fail "the new Wine prefix was not ready after 10 minutes (wineserver -w: status $?)"
    [[ -f "$WINEPREFIX/system.reg" ]] \
        || fail "wineboot --init left no registry in $WINEPREFIX: $(cat "$work/wineboot.log")"
    touch "$work/prefix.made"
    echo "made the Wine prefix in $((SECONDS - started)) s"
fi
# One server for the whole test, kept while it runs: between two commands it
# does not shut down under the next one. (A server a killed run left behind
# goes first; it would otherwise keep Wine's default of quitting after 3 s.)
"$wineserver" -k 2>/dev/null || true
timeout 60 "$wineserver" -w || true
"$wineserver" -p60 || fail "wineserver -p60 could not start the Wine server (status $?)"

# `wine reg ARGS`, its output kept in reg.log. A Wine command can fail without
# a word while the machine is busy: a call that fails is tried once more, and
# a second failure ends the test with the command, its status and its output.
# With --absent-ok, reg's answer that the key or value is missing counts as done.
reg() {
    local absent_ok=""
    if [[ "$1" == --absent-ok ]]; then
        absent_ok=1
        shift
    fi
    local attempt output status
    for attempt in 1 2; do
        # Into a file, not a pipe: the Wine services the first call starts
        # inherit its output and keep a pipe open long after reg has ended.
        status=0
        "$wine" reg "$@" >"$work/reg.out" 2>&1 || status=$?
        output=$(<"$work/reg.out")
        printf '$ reg %s\n%s\n(status %d)\n' "$*" "$output" "$status" >>"$work/reg.log"
        [[ $status -eq 0 ]] && return 0
        if [[ -n "$absent_ok" && $status -eq 1 && "$output" == *"Unable to find the specified registry "* ]]; then
            return 0
        fi
        if [[ $attempt -eq 1 ]]; then
            echo "wine reg $* failed (status $status${output:+: $output}); trying once more"
            sleep 2
        fi
    done
    fail "wine reg $* failed twice (status $status)${output:+: $output}"
}

# The tool's folder has a space in its name, and the tool is our helper.
tool_dir="$WINEPREFIX/drive_c/quindo test"
mkdir -p "$tool_dir"
cp "$work/leave_mark.exe" "$tool_dir/msinfo32.exe"
rm -f "$tool_dir/msinfo32.exe.ran"

key='HKLM\Software\QuindoTest'
tool_key='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
folder_key='HKLM\SOFTWARE\Microsoft\Shared Tools Location'
reg --absent-ok delete "$key" /f
reg --absent-ok delete "$tool_key" /f
reg --absent-ok delete "$folder_key" /v MSINFO /f
reg add "$key" /v Text /t REG_SZ /d 'C:\Program Files\Tool\tool.exe' /f
reg add "$key" /v Number /t REG_DWORD /d 305419896 /f
reg add "$key" /v Binary /t REG_BINARY /d 0102ab /f
reg add "$key" /v Empty /t REG_SZ /d '' /f
reg add "$key" /v Fits /t REG_SZ /d "$(printf 'a%.0s' $(seq 1023))" /f
reg add "$key" /v TooLong /t REG_SZ /d "$(printf 'a%.0s' $(seq 1024))" /f

failures=0
run() {
    echo "== $*"
    local status=0
    "$wine" "$work/tst_sys_info_windows.exe" "$@" || status=$?
    if [[ $status -ne 0 ]]; then
        echo "the phase \"$*\" failed (status $status)"
        failures=$((failures + 1))
    fi
}
run values 'Software\QuindoTest'

# Lookup 1: the tool's full path.
reg add "$tool_key" /v PATH /t REG_SZ /d 'C:\quindo test\msinfo32.exe' /f
run start 'C:\quindo test\msinfo32.exe.ran'
rm -f "$tool_dir/msinfo32.exe.ran"

# Lookup 2 alone: the folder that holds MSINFO32.EXE.
reg delete "$tool_key" /f
reg add "$folder_key" /v MSINFO /t REG_SZ /d 'C:\quindo test' /f
run start 'C:\quindo test\msinfo32.exe.ran'

# A folder without the tool, then neither lookup.
reg add "$folder_key" /v MSINFO /t REG_SZ /d 'C:\windows' /f
run unavailable
reg delete "$folder_key" /v MSINFO /f
run unavailable

[[ $failures -eq 0 ]] || fail "$failures phase(s) of the Windows test failed"
echo "every phase of the Windows test passed"
