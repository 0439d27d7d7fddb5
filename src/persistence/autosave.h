// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The automatic save: the game in progress is never lost.
//
// A game is in progress from the moment it is started ("Comenzar nueva
// partida..."), loaded or continued until it ends (death, the ending) or another
// takes its place. Whenever such a game is about to go (the program ends
// through any of its ways of leaving or is told to end from outside; a new
// game, a load or a continue replaces it), and every five minutes of the
// game's clock, it is written to `autoguardado.sav` in the saves folder
// (Host::savesFolder), in the saved-game format, with its map beside it
// (`autoguardado.mapa`).
//
// - Nothing is written when `autoguardado.sav` already holds the game exactly
//   as it stands (a continue left at once, five quiet minutes): the older
//   copies do not move for a game that did not change.
// - The new save is first written whole and on the disk; only then does the
//   previous `autoguardado.sav` become `autoguardado-1.sav` and that one
//   `autoguardado-2.sav`, each with its map (files::rotateIn). A save that
//   fails moves nothing.
// - All of it happens under an exclusive lock on `autoguardado.bloqueo` in the
//   saves folder: two copies of the game ending at once keep both games, the
//   last one as `autoguardado.sav` and the other as `autoguardado-1.sav`.
// - A save the player names `autoguardado.sav` in that folder goes through the
//   same rotation. No other file is ever written: not the file the game was
//   loaded from, not one the player named.
// - During an encounter the game cannot be saved: the automatic save keeps the
//   game as it stood when the monster came at the player (its room, before the
//   encounter); loading it meets the monster again.
// - When the file cannot be written before a new game, a load, a continue or
//   the end the player asked for, a question box asks whether to go on all the
//   same ("No" is the default, and goes back to the game). The five-minute save
//   tells it in a notice (Host::notice). When the program is told to end from
//   outside, it is told on standard error only and the program ends.
#pragma once

#include <string>

namespace vk {
class Game;
namespace persistence::autosave {

inline constexpr const char *kFileName = "autoguardado.sav";
// Five minutes of the game's clock between two automatic saves.
inline constexpr int kEveryMs = 5 * 60 * 1000;
// The older copies kept behind the automatic save.
inline constexpr int kOlderCopies = 2;

// Installs the keeping of the game (Game::keepGame, Game::encounterBegins).
void install(Game &g);

// The automatic save in the saves folder (`age` 0), or its older copies
// (`autoguardado-1.sav`, `autoguardado-2.sav`).
std::string path(Game &g, int age = 0);
// The automatic save is there to continue from.
bool exists(Game &g);

// Whether `file` is the automatic save itself.
bool isItsFile(Game &g, const std::string &file);
// Writes `bytes` (and the game's map) as the newest automatic save, the older
// copies moved down; false when it could not be written (nothing moved).
bool writeNewest(Game &g, const std::string &bytes);
// The program starts: the new files that writes cut short (a kill, a power
// cut) left in the saves folder are removed.
void programStarts(Game &g);

// A game begins: a new game is started, or a load or a continue has read its
// file. From now on it is the game in progress.
void gameBegins(Game &g);
// The game that was loading did not load: no game is in progress.
void gameGone(Game &g);
// Whether a game is in progress.
bool inProgress(Game &g);
// A game that has ended (the player's death, the ending) is kept no more.
bool ended(const Game &g);

// "Continuar partida": loads the automatic save exactly as the load dialog
// loads a file picked from its list (errors included).
void continueGame(Game &g);

} // namespace persistence::autosave
} // namespace vk
