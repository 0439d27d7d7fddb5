#!/bin/sh
# Fuzzes the saved-game reader with libFuzzer under the address and
# undefined-behaviour sanitizers. Usage: fuzz/run.sh [SECONDS] (default 180).
# Needs clang (Debian: clang, libclang-rt-14-dev).
set -eu
cd "$(dirname "$0")/.."
SECONDS_TO_RUN="${1:-180}"
OUT=build-fuzz
mkdir -p "$OUT/corpus"
SOURCES=$(ls src/core/*.cpp src/world/*.cpp src/commands/*.cpp src/combat/*.cpp \
  src/inventory/*.cpp src/persistence/*.cpp src/script/*.cpp | grep -v 'src/script/main.cpp')
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Isrc $SOURCES fuzz/savegame_fuzz.cpp -o "$OUT/savegame_fuzz"
# Seed the corpus with the saved-game fixtures of the tests.
find tests -name '*.sav' -exec cp {} "$OUT/corpus/" \; 2>/dev/null || true
"$OUT/savegame_fuzz" -max_total_time="$SECONDS_TO_RUN" -timeout=5 -rss_limit_mb=2048 \
  -max_len=65536 "$OUT/corpus"
