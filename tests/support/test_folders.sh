#!/usr/bin/env bash
# The folders in the build tree that CTest gives every test as its temporary
# folder (TMPDIR) and its home (HOME), so that nothing a test or a tool it
# runs writes lands in the user's.
#   test_folders.sh make DIR...    empties them (a killed run may have left things) and makes them
#   test_folders.sh check DIR...   after the tests: fails, naming what, when anything was left in them
set -euo pipefail
action=$1
shift
case $action in
make)
    rm -rf "$@"
    mkdir -p "$@"
    ;;
check)
    left=$(find "$@" -mindepth 1 -maxdepth 3 2>/dev/null || true)
    if [[ -n "$left" ]]; then
        echo "FAILED: the tests left these in their temporary folder or their home:"
        echo "$left"
        exit 1
    fi
    echo "the tests left nothing in $*"
    ;;
*)
    echo "usage: $0 make|check DIR..." >&2
    exit 2
    ;;
esac
