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
