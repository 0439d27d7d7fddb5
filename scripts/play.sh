#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and starts the game.
set -eu
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh -DVELMAROK_STRICT=OFF
exec ./build/bin/velmarok
