#!/usr/bin/env bash
# Every C++ file of the tree is as clang-format (with the tree's .clang-format)
# leaves it. Lists the files that are not, with the changes it would make.
#   check_format.sh SOURCE_DIR
# The layout a clang-format gives changes from one major version to the next:
# the check runs with version 14, the one Debian 12 and Ubuntu 22.04 ship
# (scripts/install-deps --test installs it), and is skipped (77) without it.
set -euo pipefail
cd "$1"
format=""
for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null && "$candidate" --version | grep -q 'version 14\.'; then
        format=$candidate
        break
    fi
done
if [[ -z "$format" ]]; then
    echo "SKIPPED: clang-format 14 is not installed (scripts/install-deps --test installs it)"
    exit 77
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
