#!/usr/bin/env bash
# Builds the Debian package from the sources (a release build of its own),
# unpacks it into a scratch root, checks that everything is where Debian and
# the desktop expect it and that the program is hardened, and has lintian
# judge the package; then installs the same build from source into a scratch
# prefix and removes it again.   package.sh SOURCE_DIR WORK_DIR
# Exits 77 (skipped) when dpkg's tools are not installed.
set -euo pipefail
source_dir=$1
work=$2
id=example.vendrake.quindo
if ! command -v dpkg-shlibdeps >/dev/null || ! command -v dpkg-deb >/dev/null || ! command -v lintian >/dev/null \
    || ! command -v desktop-file-validate >/dev/null; then
    echo "SKIPPED: dpkg-dev, lintian or desktop-file-utils is not installed (scripts/install-deps --test installs them)"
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
# Debian's games layout: the program in /usr/games, its manual page in section 6.
expect usr/games/quindo
[[ -x "$root/usr/games/quindo" ]] || fail "usr/games/quindo is not executable"
[[ ! -e "$root/usr/bin/quindo" ]] || fail "the program is also in /usr/bin"
expect "usr/share/applications/$id.desktop"
expect "usr/share/metainfo/$id.metainfo.xml"
for size in 16 24 32 48 64 128 256; do
    expect "usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
done
expect "usr/share/icons/hicolor/scalable/apps/$id.svg"
expect usr/share/man/man6/quindo.6.gz
expect usr/share/doc/quindo/copyright
expect usr/share/doc/quindo/changelog.gz
grep -q '^\.TH QUINDO 6' <<<"$(zcat "$root/usr/share/man/man6/quindo.6.gz")" || fail "the manual page is not quindo(6)"

# The entry starts the installed program by its path and names the icon.
grep -qx "Exec=/usr/games/quindo" "$root/usr/share/applications/$id.desktop" || fail "the entry does not start /usr/games/quindo"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "the entry does not name the icon"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "the installed entry is not valid"

# Library dependencies as dpkg-shlibdeps found them, and the run-time ones.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libc6 libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins qt6-wayland qt6-translations-l10n fonts-dejavu-core; do
    [[ "$depends" == *"$package"* ]] || fail "Depends lacks $package"
done
[[ "$(dpkg-deb -f "$deb" Section)" == games ]] || fail "the package is not in the games section"

# A hardened, stripped program: immediate binding under full RELRO, PIE, the
# stack protector, no run path and no compiler notes.
program="$root/usr/games/quindo"
dynamic=$(readelf -dW "$program")
grep -q 'BIND_NOW' <<<"$dynamic" || fail "the program is not bound at once (BIND_NOW)"
grep -q 'PIE' <<<"$dynamic" || fail "the program is not position-independent"
! grep -qE 'RUNPATH|RPATH' <<<"$dynamic" || fail "the program has a run path"
grep -q GNU_RELRO <<<"$(readelf -lW "$program")" || fail "the program has no RELRO segment"
grep -q __stack_chk_fail <<<"$(readelf -sW --dyn-syms "$program")" || fail "the program has no stack protector"
sections=$(readelf -SW "$program")
! grep -qE '\.comment|\.symtab|\.debug' <<<"$sections" || fail "the program is not stripped"

# Debian's own judge. Informational tags are shown; an error or a warning fails.
# Lintian leaves a cache file (mldbm-elf-*) in its temporary folder: give it
# one of our own and remove it afterwards.
lintian_tmp="$work/lintian-tmp"
rm -rf "$lintian_tmp"
mkdir -p "$lintian_tmp"
report=$(TMPDIR="$lintian_tmp" lintian --info --display-info "$deb" 2>&1 | grep -v '^running with root privileges' || true)
rm -rf "$lintian_tmp"
echo "lintian:"
echo "${report:-  (nothing to report)}"
if grep -qE '^[EW]: ' <<<"$report"; then
    fail "lintian reports errors or warnings"
fi

# A source install from the same build, into a scratch prefix laid out as a
# Debian machine's /usr/local can be (an empty games folder, a manual folder,
# an applications folder holding another program's entry): the program is
# stripped, a package built afterwards changes nothing of it, and
# uninstall.cmake leaves the prefix exactly as it found it.
scratch="$work/source-install"
prefix="$scratch/usr/local"
rm -rf "$scratch" "$work"/build/install_{files,folders}.txt
mkdir -p "$prefix/games" "$prefix/share/man" "$prefix/share/applications"
touch "$prefix/share/applications/other.desktop"
before=$(cd "$scratch" && find . | sort)
cmake --install "$work/build" --prefix "$prefix" --strip >/dev/null
for file in games/quindo "share/applications/$id.desktop" "share/icons/hicolor/48x48/apps/$id.png" \
            share/man/man6/quindo.6.gz share/doc/quindo/copyright; do
    [[ -f "$prefix/$file" ]] || fail "the source install has no $file"
done
! grep -qE '\.comment|\.symtab|\.debug' <<<"$(readelf -SW "$prefix/games/quindo")" \
    || fail "the source install's program is not stripped"
echo "source install: $(du -b "$prefix/games/quindo" | cut -f1) bytes of program, stripped"
(cd "$work/build" && cpack -G DEB >/dev/null)
cmake -P "$work/build/uninstall.cmake" >/dev/null
after=$(cd "$scratch" && find . | sort)
[[ "$after" == "$before" ]] \
    || fail "the uninstall did not leave the prefix as it was: $(diff <(echo "$before") <(echo "$after") || true)"
echo "the uninstall left the prefix as it was before the install"
echo "package checks passed"
