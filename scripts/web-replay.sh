#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the real game through its page in Debian's Chromium, headless
# (tests/web/replay.mjs): the site scripts/web.sh lays out in build-web/site,
# built first when it is missing, and the desktop's driver (build/bin, or
# VELMAROK_SCRIPT) for the bytes a saved game must have. Screenshots of the
# real game land in build-web/screens/.
set -eu
cd "$(dirname "$0")/.."
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
[ -f build-web/site/game/velmarok-web.wasm ] || scripts/web.sh
exec node --test --test-concurrency=1 tests/web/replay.mjs
