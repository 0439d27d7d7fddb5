#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up benchmark: the time from starting `velmarok` to its first window on
# the screen, against a bare Qt window program (velmarok-bare-window), and the
# ratio of the two (target: within 1.5).
#
#   bench/startup.sh [BIN_DIR] [RUNS]
#
# BIN_DIR holds both programs (default: build/bin); each runs RUNS times
# (default 15) and the medians are compared. Without a display it runs under
# xvfb-run when there is one, else on the offscreen platform.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bin}
runs=${2:-15}
game=$bin/velmarok
bare=$bin/velmarok-bare-window
for p in "$game" "$bare"; do
  [ -x "$p" ] || { echo "startup.sh: $p is missing (build velmarok and velmarok-bare-window)" >&2; exit 2; }
done

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${VELMAROK_BENCH_INNER:-}" ]; then
  if command -v xvfb-run >/dev/null 2>&1; then
    VELMAROK_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$bin" "$runs"
  fi
  export QT_QPA_PLATFORM=offscreen
fi

# Milliseconds (with fractions) that one start takes, until the first window.
once() {
  start=$(date +%s%N)
  VELMAROK_EXIT_ON_FIRST_WINDOW=1 "$1" >/dev/null 2>&1 || true
  end=$(date +%s%N)
  echo $(( (end - start) / 1000 ))
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

measure() {
  once "$1" >/dev/null # warm the file cache
  i=0
  while [ "$i" -lt "$runs" ]; do
    once "$1"
    i=$((i + 1))
  done | median
}

game_us=$(measure "$game")
bare_us=$(measure "$bare")
awk -v g="$game_us" -v b="$bare_us" -v n="$runs" 'BEGIN {
  printf "velmarok to its first window:   %8.1f ms (median of %d)\n", g / 1000, n
  printf "bare Qt window:                 %8.1f ms (median of %d)\n", b / 1000, n
  printf "ratio:                          %8.2f (target: 1.5 or less)\n", g / b
}'
