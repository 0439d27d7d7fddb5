#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/web-replay.sh [FILE.vks...]: plays the real game through its page
# in Debian's Chromium, headless, from the site scripts/web.sh lays out in
# build-web/site (built first when it is missing):
#  - each script given, through the page's DOM on the virtual clock
#    (tests/web/replay-scripts.mjs): a line per failing script, then
#    "N passed, M failed";
#  - then the page's own cases on the real clock (tests/web/replay.mjs), with
#    the desktop's driver (build/bin, or VELMAROK_SCRIPT) for the bytes a saved
#    game must have. Screenshots of the real game land in build-web/screens/.
# Exits 0 only when everything passed.
set -eu
cd "$(dirname "$0")/.."
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
[ -f build-web/site/game/velmarok-web.wasm ] || scripts/web.sh
status=0
if [ $# -gt 0 ]; then
  node tests/web/replay-scripts.mjs "$@" || status=1
fi
node --test --test-concurrency=1 tests/web/replay.mjs || status=1
exit $status
