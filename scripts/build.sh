#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Configures and builds everything into ./build; extra arguments go to cmake
# (the test command adds the strict warnings).
set -eu
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build build -j "$(nproc)"
