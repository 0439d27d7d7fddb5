#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up benchmark, side by side in one run: the time from starting
# `velmarok` to its first window and to its main menu on the screen, against a
# bare Qt Widgets window program of the main menu's size that shows text
# (velmarok-bare-window), and the resident memory of each at that moment
# (VELMAROK_BENCH_RSS=1 has them report it). Every program is measured once
# its window has been painted.
#
#   bench/startup.sh [BIN_DIR] [RUNS]
#
# BIN_DIR holds both programs (default: build/bin); each runs RUNS times
# (default 15) and the medians are compared. Targets: the main menu within 1.4
# times the bare window's time, its memory within 1.25 times the bare window's.
# Without a display it runs under xvfb-run when there is one (an 800x600
# screen, the size the game asks no question about), else on the offscreen
# platform.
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
    VELMAROK_BENCH_INNER=1 exec xvfb-run -a -s "-screen 0 800x600x24" "$0" "$bin" "$runs"
  fi
  export QT_QPA_PLATFORM=offscreen
fi
# The player's settings stay out of the benchmark.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

# One start: "MICROSECONDS KILOBYTES", until the window the variable waits
# for; the kilobytes are the resident memory at that moment, as the program
# reports it (0 when it cannot).
once() {
  prog=$1 var=$2
  start=$(date +%s%N)
  out=$(env "$var=1" VELMAROK_BENCH_RSS=1 "$prog" 2>/dev/null) || true
  end=$(date +%s%N)
  kb=$(printf '%s\n' "$out" | sed -n 's/^rss-kb: //p' | tail -n 1)
  case $kb in '' | *[!0-9]*) kb=0 ;; esac
  echo "$(((end - start) / 1000)) $kb"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Runs the programs in turns, so that both see the same machine: one line per
# run with the bare window's, the first window's and the main menu's times and
# memories.
samples=$(mktemp)
trap 'rm -rf "$XDG_CONFIG_HOME" "$samples"' EXIT
once "$bare" VELMAROK_EXIT_ON_FIRST_WINDOW >/dev/null # warm the file cache
once "$game" VELMAROK_EXIT_ON_MAIN_MENU >/dev/null
i=0
while [ "$i" -lt "$runs" ]; do
  echo "$(once "$bare" VELMAROK_EXIT_ON_FIRST_WINDOW) $(once "$game" VELMAROK_EXIT_ON_FIRST_WINDOW) $(once "$game" VELMAROK_EXIT_ON_MAIN_MENU)" >>"$samples"
  i=$((i + 1))
done

col() { awk -v c="$1" '{ print $c }' "$samples" | median; }
bare_us=$(col 1) bare_kb=$(col 2)
first_us=$(col 3)
menu_us=$(col 5) menu_kb=$(col 6)
awk -v b="$bare_us" -v f="$first_us" -v m="$menu_us" -v bk="$bare_kb" -v mk="$menu_kb" -v n="$runs" 'BEGIN {
  printf "bare Qt window:                 %8.1f ms %8.1f MB (median of %d)\n", b / 1000, bk / 1024, n
  printf "velmarok to its first window:   %8.1f ms          ratio %5.2f\n", f / 1000, f / b
  printf "velmarok to its main menu:      %8.1f ms %8.1f MB ratio %5.2f (target: 1.4 or less)\n", m / 1000, mk / 1024, m / b
  if (bk > 0)
    printf "memory at the main menu:                          ratio %5.2f (target: 1.25 or less)\n", mk / bk
}'
