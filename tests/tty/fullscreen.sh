#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The full-screen mode inside tmux: the main menu, a new game, a typed command
# and its answer, a walk with Alt+arrow, a terminal too small and made big
# again, the way out with Ctrl+S; at 80x24 the buttons, the menu, the journal
# and the map; escape sequences the terminal type does not describe; pictures
# missing; and the terminal going away (SIGHUP) or SIGINT.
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

# Waits until the pane shows TEXT (5 seconds at most); the pane is $pane, or
# the first window.
# The exit status that a program in a tmux window wrote to $work/status, once
# it has ended (waiting up to $1 tenths of a second; $2 says what failed). The
# file is taken, so the next program's status is never an old one.
exitStatus() {
  i=0
  until [ -s "$work/status" ]; do
    i=$((i + 1))
    [ $i -lt "$1" ] || { echo "FAIL: $2" >&2; return 1; }
    sleep 0.1
  done
  cat "$work/status"
  rm -f "$work/status"
}

waitfor() {
  i=0
  while [ $i -lt 50 ]; do
    t capture-pane -p -t "${pane:-$session}" >"$work/pane.txt"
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
status=$(exitStatus 100 "the game did not end after Ctrl+S") || exit 1
[ "$status" = 0 ] || { echo "FAIL: exit status $status" >&2; sanitizerReports; exit 1; }

# At 80x24 everything is there: the last buttons, the end of the F10 menu,
# the journal with its search, the map, walking from the exits panel, and the
# main menu in the window's
# order ("Continuar partida" first, as 0, now that a game was kept).
small="velmarok-tty-small-$$"
t new-session -d -s "$small" -x 80 -y 24 \
  "env TERM=xterm-256color LANG=C.UTF-8 XDG_DATA_HOME='$work/data' '$tty' --no-pictures; sleep 5"
pane=$small
waitfor "1. Comenzar nueva partida..."
grep -A1 -F "0. Continuar partida" "$work/pane.txt" | grep -qF "1. Comenzar nueva partida" || {
  echo "FAIL: the main menu is not in the window's order" >&2
  cat "$work/pane.txt" >&2
  exit 1
}
t send-keys -t "$small" 1
waitfor "[Instrucciones]"
waitfor "[SALIR]"
t send-keys -t "$small" F10
waitfor "Volver a menú"
for i in $(seq 30); do t send-keys -t "$small" Down; done
waitfor "Diario  (F2)"
! grep -qF "Pantalla completa" "$work/pane.txt" || { echo "FAIL: a menu item the terminal cannot do" >&2; exit 1; }
# (Escape alone: a key sent at once after it would be read as Alt with it.)
t send-keys -t "$small" Escape
sleep 0.2
t send-keys -t "$small" F2
waitfor "--- Nueva partida ---"
t send-keys -t "$small" / -l "grupo"
t send-keys -t "$small" Enter
t send-keys -t "$small" n
waitfor "No hay más."
t send-keys -t "$small" Escape
sleep 0.2
t send-keys -t "$small" F7
waitfor "Mapa: Nivel 0"
waitfor "[@0  ]"
t send-keys -t "$small" Escape
waitfor "Orden>"
# Walking from the exits panel, with keys a Linux console also sends.
t send-keys -t "$small" Tab Up
waitfor "Aquí hay una salida."
t kill-session -t "$small"

# Where the terminal type's description lacks Alt with the cursor keys, the
# sequences are read all the same: Alt+Up walks, and Home, End and the other
# keys the game does not take never reach the command line.
pane=$session:screen
t new-window -t "$session" -n screen \
  "env TERM=screen LANG=C.UTF-8 XDG_DATA_HOME='$work/data' '$tty' --no-pictures; sleep 5"
waitfor "1. Comenzar nueva partida..."
t send-keys -t "$pane" 1
waitfor "Salidas"
t send-keys -t "$pane" -l "ab"
t send-keys -t "$pane" Home End C-Left S-Right F12 M-Left
waitfor "Orden> ab"
grep -qxF "Orden> ab" "$work/pane.txt" || { echo "FAIL: a key was typed" >&2; cat "$work/pane.txt" >&2; exit 1; }
t send-keys -t "$pane" BSpace BSpace M-Up
waitfor "Aquí hay una salida."
t kill-window -t "$pane"

# Pictures missing: the box, then an exit status that is not 0 and the
# reason on standard error.
mkdir -p "$work/empty"
pane=$session:pictures
t new-window -t "$session" -n pictures \
  "env TERM=xterm-256color LANG=C.UTF-8 '$tty' --data-dir '$work/empty' 2>'$work/err'; echo \$? >'$work/status'; sleep 5"
waitfor "No se pudo cargar un archivo de imagen"
t send-keys -t "$pane" Enter
status=$(exitStatus 50 "the program did not end") || exit 1
[ "$status" != 0 ] || { echo "FAIL: exit status 0 with pictures missing" >&2; exit 1; }
grep -qF "No se pudo cargar un archivo de imagen" "$work/err" ||
  { echo "FAIL: nothing on standard error" >&2; exit 1; }
pane=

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
