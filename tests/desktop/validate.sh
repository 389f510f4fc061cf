#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metadata as the desktop's own
# tools read them.   validate.sh DESKTOP_FILE METAINFO_FILE
# Exits 77 (skipped) when the validators are not installed.
set -euo pipefail
if ! command -v desktop-file-validate >/dev/null || ! command -v appstreamcli >/dev/null; then
    echo "SKIPPED: desktop-file-validate or appstreamcli is not installed (scripts/install-deps --test installs them)"
    exit 77
fi
desktop-file-validate "$1"
echo "desktop entry valid: $1"
appstreamcli validate --no-net --explain "$2"

# AppStream's pedantic hints as well (an id with capitals is one). Its exit
# status counts errors and warnings only, so the report is read: an error, a
# warning or a pedantic hint fails; informational notes are shown. The one
# left, cid-maybe-not-rdns, says that the validator does not know the id's
# top-level domain: the id is the maker's address reversed, and that address
# is in the reserved "example" domain. Without the network, the validator does
# not try to reach the home page and screenshot addresses.
if ! appstreamcli validate --help 2>&1 | grep -q -- --pedantic; then
    echo "this appstreamcli has no pedantic validation: not checked"
    exit 0
fi
report=$(appstreamcli validate --pedantic --no-net "$2" 2>&1) || true
echo "pedantic:"
echo "$report"
if grep -qE '^[EWP]: ' <<<"$report"; then
    echo "FAILED: AppStream reports errors, warnings or pedantic hints for $2" >&2
    exit 1
fi
