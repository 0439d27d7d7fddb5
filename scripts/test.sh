#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, checks that every file has its licence (reuse
# lint), builds with the strict warnings (every warning stops the build), runs
# every test and checks the Debian package (tests/package/check.sh); then the
# unit tests and scripts again under the address and undefined-behaviour
# sanitizers (in build-asan), and each fuzzer for half a minute (in build-fuzz).
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
reuse lint --quiet || { reuse lint; exit 1; }
./scripts/build.sh -DVELMAROK_STRICT=ON
(cd build && ctest --output-on-failure -j "$(nproc)")
./tests/package/check.sh build

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMAROK_SANITIZE=ON -DVELMAROK_STRICT=ON \
  -DVELMAROK_GUI=OFF -DVELMAROK_BENCH=OFF >/dev/null
cmake --build build-asan -j "$(nproc)"
(cd build-asan && ctest --output-on-failure -j "$(nproc)")

./fuzz/run.sh 30
