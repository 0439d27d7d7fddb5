#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/web.sh [--serve]: builds the web edition with Debian's emscripten
# (in build-web) and lays out the whole site in build-web/site: the page from
# web/ (its TypeScript compiled), the game's module (.js and .wasm) and its
# glue under game/, the documents under docs/, the pictures as WebP under
# art/, and the service worker told every file and the site's version. The
# folder can be copied as it is to any static host. With --serve it is then
# served at http://127.0.0.1:8000/.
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

# The page: its TypeScript checked and compiled with the pinned compiler (into
# build-web/page), and its other files as they are.
if [ -f web/tsconfig.json ] && [ -f package.json ]; then
  [ -x node_modules/.bin/tsc ] || PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
  npx --no-install tsc -p web
fi
if [ -d web ]; then
  (cd web && find . -type f ! -name '*.ts' ! -name 'tsconfig*.json' ! -path './src/*' \
    ! -path './tests/*' -print) |
    while IFS= read -r f; do
      mkdir -p "$site/$(dirname "$f")"
      cp "web/$f" "$site/$f"
    done
fi
if [ -d build-web/page ]; then
  mkdir -p "$site/page"
  (cd build-web/page && find . -type f -name '*.js' -print) | while IFS= read -r f; do
    mkdir -p "$site/page/$(dirname "$f")"
    cp "build-web/page/$f" "$site/page/$f"
  done
fi

# The game: its module and the glue that makes it the page's Game.
mkdir -p "$site/game" "$site/docs"
cp build-web/bin/velmarok-web.js build-web/bin/velmarok-web.wasm src/web/engine.mjs \
  src/web/velmarok.js "$site/game/"
cp assets/inicio2.rtf assets/Instrucciones.txt "$site/docs/"

# The pictures, from the program's folder, as WebP (a browser only draws
# them; the desktop keeps its files byte for byte):
#   art/strips/NN.webp       the strips (strip01.bmp, 03.g.bmp, 05g.bmp, ...)
#   art/ending/N.webp        the ending's two (final1.bmp, final2.bmp)
#   art/pictures/ID.webp     the pictures over a room (pictures/ID.png)
#   art/icons/ID.webp        the picture buttons' icons (icons/ID.png)
# each also at twice the size under 2x/ (from the program's 2x/ folder), and
# the application's icon as PNG under art/app/ for the manifest.
pictures="${VELMAROK_PICTURES:-build/bin}"
webp() { # SOURCE TARGET: a picture as WebP (bitmaps through PPM)
  mkdir -p "$(dirname "$2")"
  case "$1" in
  *.bmp)
    node scripts/bmp-to-ppm.mjs "$1" "$scratch/picture.ppm"
    cwebp -quiet -q 85 "$scratch/picture.ppm" -o "$2"
    ;;
  *.webp) cp "$1" "$2" ;; # painted as WebP already (the twice-size ones)
  *) cwebp -quiet -q 85 "$1" -o "$2" ;;
  esac
}
# Where a picture of the program's folder goes ("" for none).
placeOf() {
  name=$(basename "$1")
  stem=${name%.*}
  case "$stem" in
  final[0-9]) echo "ending/${stem#final}" ;;
  strip[0-9]* | [0-9]*) echo "strips/$(echo "$stem" | sed 's/^strip//; s/^\([0-9]*\).*/\1/')" ;;
  *) echo "" ;;
  esac
}
if ls "$pictures"/*.bmp >/dev/null 2>&1; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  for f in "$pictures"/*.bmp "$pictures"/2x/*.webp "$pictures"/2x/*.jpg; do
    [ -f "$f" ] || continue
    place=$(placeOf "$f")
    [ -n "$place" ] || continue
    case "$f" in
    "$pictures"/2x/*) webp "$f" "$site/art/${place%/*}/2x/${place##*/}.webp" ;;
    *) webp "$f" "$site/art/$place.webp" ;;
    esac
  done
  for dir in pictures icons; do
    for f in "$pictures/$dir"/*.png; do
      [ -f "$f" ] && webp "$f" "$site/art/$dir/$(basename "$f" .png).webp"
    done
    for f in "$pictures/2x/$dir"/*.webp "$pictures/2x/$dir"/*.png; do
      [ -f "$f" ] && webp "$f" "$site/art/$dir/2x/$(basename "${f%.*}").webp"
    done
  done
  icons="$(dirname "$pictures")/hicolor"
  for size in 128 256 512; do
    f="$icons/${size}x${size}/apps/velmarok.png"
    [ -f "$f" ] && mkdir -p "$site/art/app" && cp "$f" "$site/art/app/velmarok-$size.png"
  done
  [ -f "$icons/scalable/apps/velmarok.svg" ] && cp "$icons/scalable/apps/velmarok.svg" "$site/art/app/"
else
  echo "web.sh: no pictures in $pictures (build the desktop game first: scripts/build.sh)" >&2
fi

# The service worker learns every file of the site and a version that
# changes with any of them (its placeholders __VERSION__ and ['__FILES__']).
node -e '
const { createHash } = require("node:crypto");
const fs = require("node:fs"), path = require("node:path");
const root = process.argv[1], files = [];
const walk = (dir) => {
  for (const e of fs.readdirSync(dir, { withFileTypes: true }).sort((a, b) => (a.name < b.name ? -1 : 1))) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) walk(p);
    else files.push(path.relative(root, p).split(path.sep).join("/"));
  }
};
walk(root);
const hash = createHash("sha256");
for (const f of files) hash.update(f + "\0").update(fs.readFileSync(path.join(root, f)));
const version = hash.digest("hex").slice(0, 16);
const worker = path.join(root, "sw.js");
if (fs.existsSync(worker)) {
  const listed = files.filter((f) => f !== "sw.js");
  const text = fs.readFileSync(worker, "utf8").replace("__VERSION__", version)
    .replace("[\x27__FILES__\x27]", JSON.stringify(listed));
  fs.writeFileSync(worker, text);
}
console.log(`web.sh: version ${version}, ${files.length} files`);
' "$site"
echo "web.sh: the site is in $site ($(du -sh "$site" | cut -f1))"

if [ "$serve" = yes ]; then
  exec node scripts/serve.mjs "$site" 8000
fi
