#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds with the strict warnings (every warning
# stops the build), and runs every test; then the unit tests and scripts again
# under the address and undefined-behaviour sanitizers (in build-asan), and
# each fuzzer for half a minute (in build-fuzz).
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh -DVELMAROK_STRICT=ON
(cd build && ctest --output-on-failure -j "$(nproc)")

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMAROK_SANITIZE=ON -DVELMAROK_STRICT=ON \
  -DVELMAROK_GUI=OFF -DVELMAROK_BENCH=OFF >/dev/null
cmake --build build-asan -j "$(nproc)"
(cd build-asan && ctest --output-on-failure -j "$(nproc)")

./fuzz/run.sh 30
