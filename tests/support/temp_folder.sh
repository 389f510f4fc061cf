#!/usr/bin/env bash
# The tests' temporary folder in the build tree, which CTest gives every test
# as TMPDIR.
#   temp_folder.sh make DIR    empties it (a killed run may have left things) and makes it
#   temp_folder.sh check DIR   after the tests: fails, naming them, when they left anything there
set -euo pipefail
dir=$2
case $1 in
make)
    rm -rf "$dir"
    mkdir -p "$dir"
    ;;
check)
    left=$(find "$dir" -mindepth 1 -maxdepth 2 2>/dev/null || true)
    if [[ -n "$left" ]]; then
        echo "FAILED: the tests left these in their temporary folder $dir:"
        echo "$left"
        exit 1
    fi
    echo "the tests left nothing in $dir"
    ;;
*)
    echo "usage: $0 make|check DIR" >&2
    exit 2
    ;;
esac
