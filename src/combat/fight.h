// The pieces of a fight that the choice, the roll and the monster's turn share.
#pragma once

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

} // namespace vk::combat
