#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# tests/web/scripts.sh [BUILD_DIR] [FILE.vks...]: plays every script under
# tests/scripts (or the ones named) through the driver compiled to
# WebAssembly, with the same command line as the native test run, and runs
# the driver's own checks (exit codes, failure lines) on it. Prints a line per
# failing script and ends with "N passed, M failed"; exits 0 only when all
# passed. BUILD_DIR is build-web unless given.
set -u
cd "$(dirname "$0")/../.."
build=build-web
case "${1:-}" in *.vks | "") ;; *) build=$1; shift ;; esac
driver="$PWD/$build/bin/velmarok-script.js"
[ -f "$driver" ] || { echo "$driver: not built (scripts/web.sh builds it)" >&2; exit 2; }
# Node 20's own fetch would take the .wasm for a URL; the module reads it from disk.
runner="$PWD/$build/velmarok-script-node"
printf '#!/bin/sh\nexec node --no-experimental-fetch "%s" "$@"\n' "$driver" >"$runner"
chmod +x "$runner"

whole=no
if [ $# -eq 0 ]; then
  whole=yes
  set -- $(find tests/scripts -name '*.vks' | LC_ALL=C sort)
fi
# The scripts leave their scratch files in the folder they run in, as under
# ctest: a folder of the build.
scratch="$PWD/$build/scripts-run"
mkdir -p "$scratch"
passed=0
failed=0
for script in "$@"; do
  case "$script" in /*) ;; *) script="$PWD/$script" ;; esac
  if out=$(cd "$scratch" && "$runner" "$script" 2>&1); then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL ${script#"$PWD"/}"
    printf '%s\n' "$out" | sed 's/^/  /'
  fi
done
if [ "$whole" = no ]; then
  :
elif cmake -DDRIVER="$runner" -DDIR="$PWD/tests/driver" -P tests/driver/check.cmake >/dev/null 2>&1; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
  echo "FAIL tests/driver/check.cmake"
  cmake -DDRIVER="$runner" -DDIR="$PWD/tests/driver" -P tests/driver/check.cmake 2>&1 | sed 's/^/  /'
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
