#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Tests the web page alone, in Debian's Chromium, over a stand-in for the game
# (tests/web/fake-bridge.js): no WebAssembly build is needed. Installs the
# pinned npm tools when they are missing or older than the lock file, compiles
# the page's TypeScript (strict) into build-web/page, and runs
# tests/web/page.test.mjs. Screenshots land in build-web/screens/.
set -eu
cd "$(dirname "$0")/.."
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
fi
npx --no-install tsc -p web
exec node --test --test-concurrency=1 tests/web/page.test.mjs tests/web/offline.test.mjs
