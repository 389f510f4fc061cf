#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metadata that an install for
# /usr writes, as the desktop's own tools read them.
#   validate.sh BUILD_DIR WORK_DIR APP_ID
# Exits 77 (skipped) when the validators are not installed.
set -euo pipefail
if ! command -v desktop-file-validate >/dev/null || ! command -v appstreamcli >/dev/null; then
    echo "SKIPPED: desktop-file-validate or appstreamcli is not installed (scripts/install-deps --test installs them)"
    exit 77
fi
build=$1
work=$2
id=$3
mkdir -p "$work"
rm -rf "$work/root"
trap 'rm -rf "$work/root"' EXIT
DESTDIR="$work/root" cmake --install "$build" --prefix /usr >"$work/install.log"
entry="$work/root/usr/share/applications/$id.desktop"
metainfo="$work/root/usr/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$entry"
grep -qx "Exec=/usr/games/quindo" "$entry" || { echo "FAILED: $entry does not start /usr/games/quindo" >&2; exit 1; }
echo "desktop entry valid: $entry"
appstreamcli validate --no-net --explain "$metainfo"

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
report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || true
echo "pedantic:"
echo "$report"
if grep -qE '^[EWP]: ' <<<"$report"; then
    echo "FAILED: AppStream reports errors, warnings or pedantic hints for $metainfo" >&2
    exit 1
fi
