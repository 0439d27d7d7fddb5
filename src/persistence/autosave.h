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
// (Host::savesFolder), in the saved-game format, through a new file renamed
// over the old one.
//
// - Nothing is written when `autoguardado.sav` already holds the game exactly
//   as it stands (a continue left at once, five quiet minutes): the older
//   copies do not move for a game that did not change.
// - Before a new automatic save, the previous `autoguardado.sav` becomes
//   `autoguardado-1.sav` and that one `autoguardado-2.sav`. No other file is
//   ever written: not the file the game was loaded from, not one the player
//   named.
// - During an encounter the game cannot be saved: the automatic save keeps the
//   game as it stood when the monster came at the player (its room, before the
//   encounter); loading it meets the monster again.
// - When the file cannot be written, a notice says so (Host::notice: a message
//   box in the window; only standard error when the program is told to end
//   from outside) and the program still ends when asked; no other file is
//   touched.
#pragma once

#include <string>

namespace vk {
class Game;
namespace persistence::autosave {

inline constexpr const char *kFileName = "autoguardado.sav";
// Five minutes of the game's clock between two automatic saves.
inline constexpr int kEveryMs = 5 * 60 * 1000;

// Installs the keeping of the game (Game::keepGame, Game::encounterBegins).
void install(Game &g);

// The automatic save in the saves folder (`age` 0), or its older copies
// (`autoguardado-1.sav`, `autoguardado-2.sav`).
std::string path(Game &g, int age = 0);
// The automatic save is there to continue from.
bool exists(Game &g);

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
