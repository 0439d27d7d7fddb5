#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/web.sh [--serve]: builds the web edition with Debian's emscripten
# (in build-web) and lays out the whole site in build-web/site: the page from
# web/ (its TypeScript compiled), the game's module (.js and .wasm) and its
# glue, the pictures (as WebP), the
# documents, and files.json, the list of the site's files with a version that
# changes with any of them (for the service worker). The folder can be copied
# as it is to any static host. With --serve it is then served at
# http://127.0.0.1:8000/.
#
# The pictures come from the desktop build's program folder (build/bin, where
# the painter leaves them; VELMAROK_PICTURES=DIR to take them elsewhere).
set -eu
cd "$(dirname "$0")/.."
serve=no
[ "${1:-}" = "--serve" ] && serve=yes
# The emscripten optimiser needs Debian's acorn.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export CCACHE_BASEDIR="$PWD"

emcmake cmake -S . -B build-web -DVELMAROK_WEB=ON -DVELMAROK_GUI=OFF -DVELMAROK_TESTS=OFF \
  -DVELMAROK_BENCH=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j "$(nproc)" --target velmarok-script velmarok-web

site=build-web/site
rm -rf "$site"
mkdir -p "$site"

# The page: its TypeScript checked and compiled with the pinned compiler.
if [ -f web/tsconfig.json ] && [ -f package.json ]; then
  [ -x node_modules/.bin/tsc ] || npm ci --no-audit --no-fund
  npx --no-install tsc -p web
fi
if [ -d web ]; then
  (cd web && find . -type f ! -name '*.ts' ! -name 'tsconfig*.json' ! -path './test*' -print) |
    while IFS= read -r f; do
      mkdir -p "$site/$(dirname "$f")"
      cp "web/$f" "$site/$f"
    done
fi

# The game.
cp build-web/bin/velmarok-web.js build-web/bin/velmarok-web.wasm src/web/engine.mjs "$site/"
cp assets/inicio2.rtf assets/Instrucciones.txt "$site/"

# The pictures, where the program's folder has them, under the same names:
# every picture as WebP (a browser only draws them; the desktop keeps its
# files byte for byte), "strip01.bmp" as "strip01.webp", "2x/03.g.jpg" as
# "2x/03.g.webp"; only the icons stay PNG (for the manifest).
pictures="${VELMAROK_PICTURES:-build/bin}"
if ls "$pictures"/*.bmp >/dev/null 2>&1; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  for bmp in "$pictures"/*.bmp; do
    name=$(basename "$bmp" .bmp)
    node scripts/bmp-to-ppm.mjs "$bmp" "$scratch/$name.ppm"
    cwebp -quiet -q 85 "$scratch/$name.ppm" -o "$site/$name.webp"
  done
  for dir in pictures icons 2x; do
    [ -d "$pictures/$dir" ] || continue
    (cd "$pictures" && find "$dir" -type f \( -name '*.png' -o -name '*.jpg' \) -print) |
      while IFS= read -r f; do
        mkdir -p "$site/$(dirname "$f")"
        case "$f" in
        icons/*) cp "$pictures/$f" "$site/$f" ;;
        *.jpg) cwebp -quiet -q 80 "$pictures/$f" -o "$site/${f%.jpg}.webp" ;;
        *.png) cwebp -quiet -q 85 "$pictures/$f" -o "$site/${f%.png}.webp" ;;
        esac
      done
  done
else
  echo "web.sh: no pictures in $pictures (build the desktop game first: scripts/build.sh)" >&2
fi

# Every file of the site, and a version that changes with any of them.
node -e '
const { createHash } = require("node:crypto");
const fs = require("node:fs"), path = require("node:path");
const root = process.argv[1], files = [];
const walk = (dir) => { for (const e of fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => a.name < b.name ? -1 : 1)) {
  const p = path.join(dir, e.name);
  if (e.isDirectory()) walk(p); else if (p !== path.join(root, "files.json")) files.push(path.relative(root, p).split(path.sep).join("/"));
} };
walk(root);
const hash = createHash("sha256");
for (const f of files) hash.update(f + "\0").update(fs.readFileSync(path.join(root, f)));
fs.writeFileSync(path.join(root, "files.json"), JSON.stringify({ version: hash.digest("hex").slice(0, 16), files }, null, 1) + "\n");
' "$site"
echo "web.sh: the site is in $site ($(du -sh "$site" | cut -f1))"

if [ "$serve" = yes ]; then
  exec node scripts/serve.mjs "$site" 8000
fi
