#!/usr/bin/env bash
# Every C++ file of the tree that the test build compiles passes clang-tidy's
# checks (the tree's .clang-tidy) without a finding. Lists the findings.
#   check_tidy.sh SOURCE_DIR BUILD_DIR
# BUILD_DIR is a build made with CMAKE_EXPORT_COMPILE_COMMANDS (the preset
# "test" is) and built, so that the headers it generates are there. The files
# only the Windows test compiles, and those the build generates (moc, rcc),
# are not checked. The checks a clang-tidy has change from one major version
# to the next: the check runs with version 19, which Debian 12 and Debian 13
# both ship as clang-tidy-19 (scripts/install-deps --test installs it), one
# file per processor at a time. Without it the check fails: a check that
# skips itself would let any finding through.
set -euo pipefail
source_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)
tidy=clang-tidy-19
runner=run-clang-tidy-19
for tool in "$tidy" "$runner"; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAILED: $tool is not installed (scripts/install-deps --test installs clang-tidy-19)"
        exit 1
    fi
done
if [[ ! -f "$build_dir/compile_commands.json" ]]; then
    echo "FAILED: $build_dir/compile_commands.json is missing (configure with the preset test)"
    exit 1
fi

# The tree's own files in src/ and tests/, not those the build writes.
files="^$(printf '%s' "$source_dir" | sed 's/[][\.*^$()+?{}|]/\\&/g')/(src|tests)/"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
"$runner" -clang-tidy-binary "$(command -v "$tidy")" -p "$build_dir" -quiet -warnings-as-errors='*' \
    -j "$(nproc)" "$files" >"$log" 2>&1 || status=$?
checked=$(grep -c '^\[ *[0-9]*/[0-9]*\]' "$log" || true)
findings=$(grep -E '^/.*: (warning|error): ' "$log" | sort -u || true)
if [[ $status -ne 0 || -n "$findings" || $checked -eq 0 ]]; then
    cat "$log"
    echo "FAILED: $(printf '%s' "$findings" | grep -c . || true) finding(s) in $checked file(s)"
    exit 1
fi
echo "all $checked C++ files of the test build pass clang-tidy's checks"
