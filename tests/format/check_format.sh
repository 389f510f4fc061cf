#!/usr/bin/env bash
# Every C++ file of the tree is as clang-format (with the tree's .clang-format)
# leaves it. Lists the files that are not, with the changes it would make.
#   check_format.sh SOURCE_DIR
# The layout a clang-format gives changes from one major version to the next:
# the check runs with version 19, which Debian 12 and Debian 13 both ship as
# clang-format-19 (scripts/install-deps --test installs it). Without it the
# check fails: a check that skips itself would let any layout through.
set -euo pipefail
cd "$1"
format=clang-format-19
if ! command -v "$format" >/dev/null; then
    echo "FAILED: $format is not installed (scripts/install-deps --test installs it)"
    exit 1
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
    mapfile -t files < <(find src tests bench -name '*.cpp' -o -name '*.h' | sort)
fi
unformatted=()
for file in "${files[@]}"; do
    if ! "$format" --dry-run --Werror "$file" 2>/dev/null; then
        unformatted+=("$file")
    fi
done
if [[ ${#unformatted[@]} -gt 0 ]]; then
    for file in "${unformatted[@]}"; do
        echo "== $file"
        "$format" "$file" | diff -u "$file" - | head -40 || true
    done
    echo "FAILED: ${#unformatted[@]} file(s) not formatted; run: $format -i ${unformatted[*]}"
    exit 1
fi
echo "all ${#files[@]} C++ files are formatted"
