#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, checks that every file has its licence (reuse
# lint), builds with the strict warnings (every warning stops the build), runs
# every test, the web page's in Chromium (scripts/web-test.sh, and the real
# game through it: scripts/web-replay.sh), and checks the
# Debian package (tests/package/check.sh); then every
# test again, the window's and the terminal's included, under the address and
# undefined-behaviour sanitizers (in build-asan), and each fuzzer for half a
# minute (in build-fuzz).
set -eu
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="$PWD"
./scripts/setup.sh
reuse lint --quiet || { reuse lint; exit 1; }
./scripts/build.sh -DVELMAROK_STRICT=ON
(cd build && ctest --output-on-failure -j "$(nproc)")
# The web page alone, in Chromium (its npm tools installed from the lock file).
./scripts/web-test.sh
./tests/package/check.sh build

# The web edition (scripts/web.sh, in build-web, with the pictures painted
# above): the driver in WebAssembly plays every script as the native one
# does, and the web module answers a page of hooks as the game does.
./scripts/web.sh
./tests/web/scripts.sh
node --no-experimental-fetch tests/web/bridge.mjs build-web build/bin/velmarok-script
# The real game played through its page in Chromium (the site just built):
# the scripts of whole games, of keys, of the dialogs and of saved games
# through the page's DOM, then the page's own cases. Left out: keys/tab.vks
# (the page's Tab order is not the game's yet) and persistence/save_dialog.vks
# (it walks to the drive "/", and the browser has only its saves folder).
./scripts/web-replay.sh tests/scripts/playthrough/*.vks \
  $(ls tests/scripts/keys/*.vks | grep -v '/tab\.vks$') \
  $(ls tests/scripts/persistence/*.vks | grep -v '/save_dialog\.vks$') \
  tests/scripts/app/main_menu.vks

# The sanitizer build optimises less (-O1: quicker to build, whole stacks in
# its reports), takes the pictures the build above painted, and leaves out the
# benchmarks; ccache (from scripts/setup.sh) keeps its rebuilds short.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMAROK_SANITIZE=ON -DVELMAROK_STRICT=ON \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g -DNDEBUG" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
  -DVELMAROK_PAINTED_FROM="$PWD/build" -DVELMAROK_BENCH=OFF >/dev/null
cmake --build build-asan -j "$(nproc)"
(cd build-asan && ctest --output-on-failure -j "$(nproc)")

./fuzz/run.sh 30
