#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets (clang, into build-fuzz) and runs each with libFuzzer
# under the address and undefined-behaviour sanitizers: the saved-game reader,
# the command interpreter and the introduction's rich-text reader.
# Usage: fuzz/run.sh [SECONDS] (each; default 180). Needs Debian's clang and
# libclang-rt-14-dev (scripts/setup.sh installs them). The corpora stay in
# build-fuzz/corpus, and what crashes lands in build-fuzz/.
set -eu
cd "$(dirname "$0")/.."
SECONDS_TO_RUN="${1:-180}"
OUT=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$OUT" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMAROK_FUZZ=ON \
  -DVELMAROK_GUI=OFF -DVELMAROK_TESTS=OFF -DVELMAROK_BENCH=OFF >/dev/null
cmake --build "$OUT" -j "$(nproc)"

# Seeds: the saved-game fixtures of the tests, and the documents.
mkdir -p "$OUT/corpus/savegame" "$OUT/corpus/command" "$OUT/corpus/rtf"
find tests -name '*.sav' -exec cp {} "$OUT/corpus/savegame/" \;
find assets -name '*.rtf' -exec cp {} "$OUT/corpus/rtf/" \;

for target in savegame command rtf; do
  echo "fuzzing $target for $SECONDS_TO_RUN seconds"
  "$OUT/bin/velmarok-$target-fuzz" -max_total_time="$SECONDS_TO_RUN" -timeout=5 \
    -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$OUT/" \
    "$OUT/corpus/$target" 2>"$OUT/$target.log" || {
    tail -n 60 "$OUT/$target.log" >&2
    exit 1
  }
  grep -E '^(stat::number_of_executed_units|Done)' "$OUT/$target.log" || true
done
