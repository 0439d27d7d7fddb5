#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The full-screen mode inside tmux: the main menu, a new game, a typed command
# and its answer, a walk with Alt+arrow, a terminal too small and made big
# again, the way out with Ctrl+S, and the terminal going away (SIGHUP) or
# SIGINT.
# Skipped (77) without tmux.
#   fullscreen.sh VELMAROK_TTY WORK_FOLDER
set -eu
tty=$1
work=$2
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed"; exit 77; }
rm -rf "$work"
mkdir -p "$work"
export XDG_DATA_HOME="$work/data" HOME="$work"
session="velmarok-tty-test-$$"
sock="$work/tmux.sock"
t() { tmux -S "$sock" "$@"; }
cleanup() { t kill-server >/dev/null 2>&1 || true; }
trap cleanup EXIT
# What the sanitizers report (in the sanitizer build) goes to files in the
# work folder, since the screen inside tmux goes away with the game; any
# report fails the test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}log_path=$work/sanitizer"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=$work/sanitizer"
sanitizerReports() {
  for report in "$work"/sanitizer.*; do
    [ -e "$report" ] || continue
    echo "FAIL: a sanitizer report" >&2
    cat "$report" >&2
    exit 1
  done
}

t -f /dev/null new-session -d -s "$session" -x 100 -y 30 \
  "env TERM=xterm-256color LANG=C.UTF-8 XDG_DATA_HOME='$work/data' '$tty' --no-pictures; echo \$? >'$work/status'; sleep 5"

# Waits until the pane shows TEXT (5 seconds at most).
waitfor() {
  i=0
  while [ $i -lt 50 ]; do
    t capture-pane -p -t "$session" >"$work/pane.txt"
    grep -qF -- "$1" "$work/pane.txt" && return 0
    sleep 0.1
    i=$((i + 1))
  done
  echo "FAIL: the screen never showed: $1" >&2
  cat "$work/pane.txt" >&2
  exit 1
}

waitfor "Comenzar nueva partida..."
t send-keys -t "$session" 1
waitfor "Orden>"
waitfor "Salidas"
t send-keys -t "$session" -l "examinar"
waitfor "Orden> examinar"
t send-keys -t "$session" Enter
waitfor "Respuesta"
# A walk north with Alt+Up; room 2 holds Eru.
t send-keys -t "$session" M-Up
sleep 0.5
t send-keys -t "$session" -l "hablar con el hombre, ¿qué haces?"
t send-keys -t "$session" Enter
waitfor "Estoy buscando setas"
# Up walks back through the commands confirmed.
t send-keys -t "$session" Up Up
waitfor "Orden> examinar"
t send-keys -t "$session" Down Down
# Too small, then big again.
t resize-window -t "$session" -x 60 -y 20
waitfor "demasiado pequeña"
t resize-window -t "$session" -x 100 -y 30
waitfor "Orden>"
# Ctrl+S: "Salir".
t send-keys -t "$session" C-s
sleep 0.5
t capture-pane -p -t "$session" >"$work/pane.txt"
if grep -qF "Orden>" "$work/pane.txt"; then
  echo "FAIL: Ctrl+S did not leave" >&2
  cat "$work/pane.txt" >&2
  exit 1
fi
i=0
until [ -s "$work/status" ]; do
  i=$((i + 1))
  [ $i -lt 100 ] || { echo "FAIL: the game did not end after Ctrl+S" >&2; exit 1; }
  sleep 0.1
done
[ "$(cat "$work/status")" = 0 ] || { echo "FAIL: exit status $(cat "$work/status")" >&2; sanitizerReports; exit 1; }

# SIGHUP, and SIGINT alike: the game leaves at once.
t set-option -g remain-on-exit on
for sig in HUP INT; do
  t new-window -t "$session" -n "$sig" "exec env TERM=xterm-256color LANG=C.UTF-8 '$tty' --no-pictures"
  waitfor "Comenzar nueva partida..."
  kill -"$sig" "$(t display-message -p -t "$session:$sig" '#{pane_pid}')"
  i=0
  until [ "$(t display-message -p -t "$session:$sig" '#{pane_dead}')" = 1 ]; do
    i=$((i + 1))
    [ $i -lt 50 ] || { echo "FAIL: SIG$sig did not end the game" >&2; exit 1; }
    sleep 0.1
  done
done
sanitizerReports
echo "ok"
