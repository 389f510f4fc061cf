#!/usr/bin/env bash
# Builds the registry and launch code with the mingw-w64 cross compiler and
# runs its test under Wine, against a registry written with `wine reg add` in
# a Wine prefix of our own under the build folder.
#   run_windows_test.sh SOURCE_DIR WORK_DIR
# Exits 77 (reported by CTest as skipped) when the tools are missing.
set -euo pipefail
source_dir=$1
work=$2
mkdir -p "$work"

compiler=$(command -v x86_64-w64-mingw32-g++-posix || command -v x86_64-w64-mingw32-g++ || true)
wine=$(command -v wine64 || command -v wine || { [[ -x /usr/lib/wine/wine64 ]] && echo /usr/lib/wine/wine64; } || true)
if [[ -z "$compiler" || -z "$wine" ]]; then
    echo "SKIPPED: the mingw-w64 cross compiler or Wine is not installed (scripts/install-deps --test installs them)"
    exit 77
fi

flags=(-std=c++20 -O1 -Wall -Wextra -static -I "$source_dir/src")
"$compiler" "${flags[@]}" -o "$work/tst_sys_info_windows.exe" \
    "$source_dir/tests/about/windows/tst_sys_info_windows.cpp" \
    "$source_dir/src/about/sys_info.cpp" "$source_dir/src/about/system_windows.cpp" -ladvapi32
"$compiler" "${flags[@]}" -o "$work/leave_mark.exe" "$source_dir/tests/about/windows/leave_mark.cpp"

export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    "$wine" wineboot --init >"$work/wineboot.log" 2>&1
fi
reg() { "$wine" reg "$@" >>"$work/reg.log" 2>&1; }

# The tool's folder has a space in its name, and the tool is our helper.
tool_dir="$WINEPREFIX/drive_c/quindo test"
mkdir -p "$tool_dir"
cp "$work/leave_mark.exe" "$tool_dir/msinfo32.exe"
rm -f "$tool_dir/msinfo32.exe.ran"

key='HKLM\Software\QuindoTest'
tool_key='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
folder_key='HKLM\SOFTWARE\Microsoft\Shared Tools Location'
reg delete "$key" /f || true
reg delete "$tool_key" /f || true
reg delete "$folder_key" /v MSINFO /f || true
reg add "$key" /v Text /t REG_SZ /d 'C:\Program Files\Tool\tool.exe' /f
reg add "$key" /v Number /t REG_DWORD /d 305419896 /f
reg add "$key" /v Binary /t REG_BINARY /d 0102ab /f
reg add "$key" /v Empty /t REG_SZ /d '' /f
reg add "$key" /v Fits /t REG_SZ /d "$(printf 'a%.0s' $(seq 1023))" /f
reg add "$key" /v TooLong /t REG_SZ /d "$(printf 'a%.0s' $(seq 1024))" /f

failures=0
run() {
    echo "== $*"
    "$wine" "$work/tst_sys_info_windows.exe" "$@" || failures=$((failures + 1))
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

wineserver=$(command -v wineserver || command -v wineserver64 || ls /usr/lib/wine/wineserver* 2>/dev/null | head -1 || true)
[[ -n "$wineserver" ]] && "$wineserver" -k 2>/dev/null || true
[[ $failures -eq 0 ]] || { echo "$failures phase(s) of the Windows test failed"; exit 1; }
echo "every phase of the Windows test passed"
