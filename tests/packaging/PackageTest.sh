#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks it as a system would meet it: exactly the
# files an install needs (no test or benchmark program), the dependencies, a settings file, a menu
# entry and its AppStream description that their readers accept, the menu entry's icon in every
# size it is filed under, and no error from lintian.
# Usage: PackageTest.sh CPACK BUILD_DIR BUILT_FILE...
# Exits with 77 (skipped) when a built file the package takes is missing.
set -euo pipefail
cpack=$1
build=$2
shift 2
for input in "$@"; do
    if [ ! -e "$input" ]; then
        echo "SKIPPED: $input is not built in $build; the package needs every target built" >&2
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if ! "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack could not build the package"
fi
deb=$(find "$work" -maxdepth 1 -name '*.deb')
[ -n "$deb" ] || fail "cpack made no .deb"

# Mode, owner and path of every entry that is not a folder, links with their target.
dpkg-deb -c "$deb" | grep -v '^d' | awk '{ $3 = $4 = $5 = ""; print }' | tr -s ' ' | sort \
    >"$work/have"
sort >"$work/want" <<'LIST'
-rw-r--r-- root/root ./usr/share/applications/tvrsaver.desktop
-rw-r--r-- root/root ./usr/share/doc/tvrsaver/changelog.Debian.gz
-rw-r--r-- root/root ./usr/share/doc/tvrsaver/copyright
-rw-r--r-- root/root ./usr/share/icons/hicolor/128x128/apps/tvrsaver.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/16x16/apps/tvrsaver.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/22x22/apps/tvrsaver.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/24x24/apps/tvrsaver.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/256x256/apps/tvrsaver.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/32x32/apps/tvrsaver.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/48x48/apps/tvrsaver.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/64x64/apps/tvrsaver.png
-rw-r--r-- root/root ./usr/share/man/man1/tvrsaver-xscreensaver.1.gz
-rw-r--r-- root/root ./usr/share/man/man1/tvrsaver.1.gz
-rw-r--r-- root/root ./usr/share/metainfo/net.tavro.tvrsaver.metainfo.xml
-rw-r--r-- root/root ./usr/share/xscreensaver/config/tvrsaver.xml
-rwxr-xr-x root/root ./usr/bin/tvrsaver
-rwxr-xr-x root/root ./usr/bin/tvrsaver-xscreensaver
lrwxrwxrwx root/root ./usr/libexec/xscreensaver/tvrsaver -> ../../bin/tvrsaver
LIST
diff -u "$work/want" "$work/have" || fail "the package holds other files than these"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libc6 libqt6widgets6 libjpeg62-turbo libx11-6 libpugixml1v5 libwayland-client0 \
    libxss1 libqt6dbus6 fonts-liberation2 qt6-wayland; do
    grep -q "\b$package\b" <<<"$depends" || fail "Depends lacks $package: $depends"
done
[ "$(dpkg-deb -f "$deb" Recommends)" = xscreensaver ] || fail "the package does not recommend xscreensaver"

dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/tvrsaver.desktop" ||
    fail "the menu entry is not valid"
xmllint --noout "$work/root/usr/share/xscreensaver/config/tvrsaver.xml" ||
    fail "the settings file is not well-formed XML"
# The AppStream description with the menu entry it launches, checked without a network.
appstreamcli validate-tree --no-net --pedantic "$work/root" ||
    fail "the AppStream description is not valid"

# The icon the menu entry names is a PNG picture of the size of each folder it is filed under.
icon=$(sed -n 's/^Icon=//p' "$work/root/usr/share/applications/tvrsaver.desktop")
[ "$icon" = tvrsaver ] || fail "the menu entry names the icon '$icon', not tvrsaver"
# WIDTHxHEIGHT of a PNG file, from its header; fails for a file that is no PNG.
png_size() {
    [ "$(od -An -tx1 -N8 "$1" | tr -d ' ')" = 89504e470d0a1a0a ] || return 1
    od -An -tu1 -j16 -N8 "$1" | awk '{
        printf "%dx%d\n", (($1 * 256 + $2) * 256 + $3) * 256 + $4, (($5 * 256 + $6) * 256 + $7) * 256 + $8
    }'
}
for path in "$work"/root/usr/share/icons/hicolor/*/apps/"$icon".png; do
    folder=$(basename "$(dirname "$(dirname "$path")")")
    size=$(png_size "$path") || fail "$path is no PNG picture"
    [ "$size" = "$folder" ] || fail "the icon in $folder is $size pixels"
done

lintian --no-tag-display-limit "$deb" 2>&1 | tee "$work/lintian"
! grep -q '^E:' "$work/lintian" || fail "lintian reports errors"
echo "$(basename "$deb"): $(grep -c '^W:' "$work/lintian" || true) lintian warnings, no errors"
