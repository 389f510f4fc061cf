#!/usr/bin/env bash
# Builds the Debian package from the sources (a release build of its own),
# unpacks it into a scratch root and checks that everything is where the
# desktop expects it.   package.sh SOURCE_DIR WORK_DIR
# Exits 77 (skipped) when dpkg's tools are not installed.
set -euo pipefail
source_dir=$1
work=$2
id=example.vendrake.Quindo
if ! command -v dpkg-shlibdeps >/dev/null || ! command -v dpkg-deb >/dev/null; then
    echo "SKIPPED: dpkg-dev is not installed (scripts/install-deps --test installs it)"
    exit 77
fi

fail() { echo "FAILED: $*" >&2; exit 1; }

cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$work/build" >/dev/null
rm -f "$work"/build/*.deb
(cd "$work/build" && cpack -G DEB >/dev/null)
deb=$(ls "$work"/build/quindo_*.deb)
echo "built $(basename "$deb")"

root="$work/root"
rm -rf "$root"
dpkg-deb -x "$deb" "$root"

expect() { [[ -e "$root/$1" ]] || fail "$1 is not in the package"; echo "found /$1"; }
expect usr/bin/quindo
[[ -x "$root/usr/bin/quindo" ]] || fail "usr/bin/quindo is not executable"
expect "usr/share/applications/$id.desktop"
expect "usr/share/metainfo/$id.metainfo.xml"
for size in 16 24 32 48 64 128 256; do
    expect "usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
expect "usr/share/icons/hicolor/scalable/apps/$id.svg"

# The entry names the installed program and icon.
grep -qx "Exec=quindo" "$root/usr/share/applications/$id.desktop" || fail "the entry does not start quindo"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "the entry does not name the icon"

# Library dependencies as dpkg-shlibdeps found them, and the run-time ones.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libc6 libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-dejavu-core; do
    [[ "$depends" == *"$package"* ]] || fail "Depends lacks $package"
done
[[ "$(dpkg-deb -f "$deb" Section)" == games ]] || fail "the package is not in the games section"
echo "package checks passed"
