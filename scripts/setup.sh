#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what the build needs from Debian's packages (as root or with sudo).
set -eu
PACKAGES="build-essential cmake ccache qt6-base-dev qt6-base-dev-tools libgl-dev libgtest-dev googletest
clang libclang-rt-14-dev
libbenchmark-dev xvfb xauth clang-format fonts-dejavu-core
qt6-svg-dev desktop-file-utils appstream
libncurses-dev libpng-dev tmux
emscripten node-acorn webp
qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin speech-dispatcher-espeak-ng espeak-ng-data
reuse dpkg-dev lintian
libwebp-dev qt6-image-formats-plugins
chromium gettext"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
