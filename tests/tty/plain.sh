#!/bin/sh
# SPDX-FileCopyrightText: 2026 The El Velmarok developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The plain screen through a pipe: a new game, a command and its answer, a
# walk, a fight with queued dice, a game saved and loaded again, the saved
# games listed, a load that fails, --continue, Ctrl+C; a whole fight read as
# the narration tells it.
#   plain.sh VELMAROK_TTY WORK_FOLDER
set -eu
tty=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
export XDG_DATA_HOME="$work/data" HOME="$work"
out="$work/out.txt"

fail() {
  echo "FAIL: $1" >&2
  echo "---- output ----" >&2
  cat "$out" >&2
  exit 1
}
has() { grep -qF -- "$1" "$out" || fail "no line with: $1"; }
# The player's own command is never read back.
not_echoed() { ! grep -qxF -e "$1" -e "> $1" "$out" || fail "the command was echoed: $1"; }

# The first strike and the attack on the bat of room 6: the player's die 6
# beats the bat's 1s each time.
printf '%s\n' 1 /rapida /n 'hablar con el hombre, ¿qué haces?' /norte /n \
  a '' '' \
  '/guardar prueba' /sur '/cargar prueba' /inventario /salir \
  | "$tty" --plain --dice 6,1,1,1,6,1,1,1 >"$out" 2>&1 || fail "exit status $?"

has "1. Comenzar nueva partida..."
has "Te responde:´Estoy buscando setas."
not_echoed 'hablar con el hombre, ¿qué haces?'
has "Salidas:"
has "Has eliminado al murcielago."
[ -f "$work/data/velmarok/partidas/prueba.sav" ] || fail "prueba.sav was not saved"
has "1. Carne"

# A whole fight with the bat: the first strike won at 3 against 3, a blow
# parried, the bat's attack stopped, then a 6 that kills it. Each text is read
# once, in order, each roll where it is made, and the typed "a" never.
printf '%s\n' 1 /rapida /n /n /n a '' '' a '' /salir \
  | "$tty" --plain --dice 3,1,1,1,1,1,1,1,1,6,1,1,1,1,1,1,1,1 >"$out" 2>&1 || fail "exit status $?"
cat >"$work/fight.txt" <<'EOF'
El murcielago va hacia tí.Puedes intentar atacar primero (a)[Perc.],escapar (es)[Dest.],o usar la inteligencia para ver sus características (v)[Int.] >>>>
Intentas atacar primero y ...
Tirada: 1ºAtaque (1D): 3 = 3
Tu resultado fue de 3.El enemigo sacó 3.Consigues atacar el primero.Atacas al enemigo y ...
Tirada: Atacar (1D): 1 = 1
Con mucha dificultad,el murcielago ha detenido tu golpe.
Con mucha dificultad detienes el ataque.¿Qué vas a hacer ahora?,
Puedes atacar (a),intentar escapar (es),o ver sus caracter. (v) >>>>
Atacas al enemigo y ...
El bosque se está volviendo más oscuro.Escuchas ruidos extraños por todos lados.
Salidas: norte, sur.
Tirada: Atacar (1D): 6 = 6
Has eliminado al murcielago.
EOF
sed -n '/^El murcielago va hacia/,/^Has eliminado/p' "$out" | diff "$work/fight.txt" - >&2 ||
  fail "the fight was not read once and in order"
not_echoed a

# Bad input is dropped, not played: an invalid byte and a control character
# vanish from the command, and an unknown "/" command is answered.
printf '1\n/zzz\nexam\377inar\001 cartel\n' | "$tty" --plain >"$out" 2>&1 || fail "exit status $?"
has "Orden desconocida: /zzz."

# The English edition takes the commands' English names and lists them in its
# help, with the exits named as it names them; the Spanish names and the short
# forms still work. The Spanish edition knows nothing of the English names.
printf '%s\n' 1 /help /north /sur /n '/save english' /saves /inventory /zzz /quit |
  "$tty" --plain --lang en >"$out" 2>&1 || fail "exit status $?"
has "  /north (/n): go north"
has "  /save (/g): save the game as NAME"
has "  /help (/?): this list"
[ "$(grep -cF "Exits: north, south." "$out")" -ge 3 ] || fail "the walk in English did not go"
[ -f "$work/data/velmarok/partidas/english.sav" ] || fail "english.sav was not saved"
has ". english.sav"
has "1. Bread"
has "Unknown command: /zzz. Type /help to see the list."
printf '1\n/north\n' | "$tty" --plain >"$out" 2>&1 || fail "exit status $?"
has "Orden desconocida: /north. Escribe /ayuda para ver la lista."

# Saves cross over: the game saved above loads from the main menu.
printf '/cargar prueba\n/inventario\n' | "$tty" --plain >"$out" 2>&1 || fail "exit status $?"
has "1. Carne"

# The saved games are listed before any dialog has opened; a load that fails
# says so and closes its dialog, so the next line is a command again; a save
# says it was saved; the map and the journal are read. "Continuar partida" heads the main menu as the window
# shows it, numbered 0 so that the others keep their numbers.
printf '/partidas\n1\n/cargar nada\n/norte\n/guardar otra\n/mapa\n/diario\n' |
  "$tty" --plain >"$out" 2>&1 ||
  fail "exit status $?"
has ". prueba.sav"
[ "$(grep -n -e '^0\. Continuar partida$' -e '^1\. Comenzar nueva partida' "$out" | cut -d: -f2 |
  tr '\n' ' ')" = "0. Continuar partida 1. Comenzar nueva partida... " ] ||
  fail "the main menu is not in the window's order"
has "No se ha cargado «nada»."
has "Aquí hay una salida."
has "Partida guardada: otra."
# The map and the journal read as text.
has "[@2  ]"
has "--- Nueva partida ---"

# --continue goes straight into the automatic save, past the main menu.
printf '/mirar\n' | "$tty" --plain --continue >"$out" 2>&1 || fail "exit status $?"
! grep -qF "Comenzar nueva partida" "$out" || fail "--continue showed the main menu"
has "Salidas:"

# Ctrl+C (SIGINT) leaves as SIGTERM does: the game in progress is kept in the
# automatic save, and the program ends of its own accord.
saves="$work/data/velmarok/partidas"
rm -f "$saves/autoguardado.sav"
mkfifo "$work/in"
"$tty" --plain <"$work/in" >"$out" 2>&1 &
pid=$!
exec 3>"$work/in"
printf '1\n/norte\n' >&3
i=0
until [ "$(grep -cF "Salidas:" "$out")" -ge 2 ]; do
  i=$((i + 1))
  [ $i -lt 100 ] || fail "the game did not start"
  sleep 0.1
done
kill -INT "$pid"
status=0
wait "$pid" || status=$?
exec 3>&-
[ "$status" -eq 0 ] || fail "SIGINT ended the program with status $status"
[ -f "$saves/autoguardado.sav" ] || fail "SIGINT lost the game in progress"
[ "$(wc -l <"$saves/autoguardado.sav")" -eq 474 ] || fail "the automatic save is not whole"
echo "ok"
