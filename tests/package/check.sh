#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package of a build, unpacks it into a scratch folder and
# checks what a player would get: both programs answer --version, the game
# starts on Qt's offscreen platform with its files found under the unpacked
# share/velmarok, the desktop entry and the metadata pass their validators, and
# lintian finds no error in the package. It also measures the package: what
# it installs and the .deb file itself must stay within their sizes.
#
#   tests/package/check.sh [BUILD]     (default: build; the scratch folder is BUILD/package-check)
set -eu

build=$(cd "${1:-build}" && pwd)
work=$build/package-check
rm -rf "$work"
mkdir -p "$work/out" "$work/root" "$work/home"

fail() {
  echo "package check: $*" >&2
  exit 1
}

# The most the package may install, and the most the .deb may weigh, in
# bytes: 25 MB and 12 MB. Most of both is the sixteen room strips, bitmaps
# kept byte for byte (15.2 MB installed, 7.7 MB of the .deb); the four other
# strips are bitmaps of 256 colours, and the pictures painted at twice the
# size are WebP pictures.
installed_limit=25000000
deb_limit=12000000

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
deb=$(find "$work/out" -maxdepth 1 -name 'velmarok_*.deb')
[ -n "$deb" ] || fail "cpack wrote no velmarok_*.deb into $work/out"
version=$(dpkg-deb -f "$deb" Version)

# The libraries come from the binaries.
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' ||
  fail "the package does not depend on Qt's widgets: $(dpkg-deb -f "$deb" Depends)"
# The pictures painted at twice the size are WebP pictures, read through Qt's
# image-format plugins, which no binary links.
dpkg-deb -f "$deb" Depends | grep -q 'qt6-image-formats-plugins' ||
  fail "the package does not depend on Qt's image-format plugins: $(dpkg-deb -f "$deb" Depends)"

dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr
for program in velmarok velmarok-script; do
  got=$("$usr/games/$program" --version) || fail "$program --version failed"
  [ "$got" = "$program $version" ] || fail "$program --version: '$got', expected '$program $version'"
done

# The files the game reads, where the unpacked program looks for them.
for file in inicio2.rtf Instrucciones.txt strip01.bmp 18g.bmp icons/velmarok.png 2x/18g.webp \
  2x/pictures/lobo.webp; do
  [ -f "$usr/share/velmarok/$file" ] || fail "share/velmarok/$file is not in the package"
done

# The unpacked game starts with nothing pointing at its files, and the player's
# folders in the scratch folder. The offscreen screen is not 800x600: the
# player has already told the screen-size warning not to come back.
mkdir -p "$work/home/config/velmarok"
printf '[aviso-pantalla]\nno-mostrar=1\n' >"$work/home/config/velmarok/velmarok.ini"
env -u VELMAROK_DATA_DIR HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" \
  XDG_DATA_HOME="$work/home/data" QT_QPA_PLATFORM=offscreen VELMAROK_EXIT_ON_MAIN_MENU=1 \
  timeout 60 "$usr/games/velmarok" >"$work/start.log" 2>&1 ||
  { cat "$work/start.log" >&2; fail "the unpacked game did not start"; }

desktop-file-validate "$usr/share/applications/velmarok.desktop" ||
  fail "desktop-file-validate"
appstreamcli validate --no-net "$usr/share/metainfo/io.github.velmarok.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log" >&2; fail "appstreamcli validate"; }

# Lintian's errors fail the check; its warnings are shown.
lintian --fail-on error "$deb" ||
  fail "lintian found errors in $deb"

# Its sizes (Installed-Size is in KiB).
installed_kib=$(dpkg-deb -f "$deb" Installed-Size)
deb_bytes=$(stat -c %s "$deb")
awk -v i="$installed_kib" -v d="$deb_bytes" 'BEGIN {
  printf "package check: installs %.2f MB, the .deb is %.2f MB\n", i * 1024 / 1e6, d / 1e6 }'
[ $((installed_kib * 1024)) -le $installed_limit ] ||
  fail "the package installs $installed_kib KiB, more than $installed_limit bytes"
[ "$deb_bytes" -le $deb_limit ] ||
  fail "the .deb is $deb_bytes bytes, more than $deb_limit bytes"
echo "package check: $(basename "$deb") passes"
