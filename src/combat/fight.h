// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pieces of a fight that the choice, the roll and the monster's turn share.
#pragma once

#include "combat/monsters.h"

#include <cstdint>

namespace vk {
class Game;
}

namespace vk::combat {

// The monster being fought: the kind met last (meetMonster), 0 once it is
// dead or left behind, or when the screen is back in exploring mode.
int currentKind(const Game &g);

// Rolls `n` six-sided dice and returns their sum (no display).
int64_t rollDice(Game &g, int64_t n);

// Resolutions that follow the player's roll within the same action.
void resolveFirstStrike(Game &g);
void resolveEscape(Game &g);

// Installers of the three parts.
void installProgression(Game &g);
void installEncounter(Game &g);
void installFight(Game &g);
// Encounters, dice, fights and character progression: the three parts, with
// the lairs that say where each kind waits (the game's own are world::lairs()).
void install(Game &g, const monsters::Lairs &lairs);

} // namespace vk::combat
