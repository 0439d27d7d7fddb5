// The pieces of a fight that the choice, the roll and the monster's turn share.
#pragma once

#include <cstdint>

namespace vk {
class Game;
}

namespace vk::combat {

// The monster being fought: the kind whose image is visible, the small bat by
// the room (rooms 3 and 6); 0 when no monster shows.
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
// Encounters, dice, fights and character progression: the three parts.
void install(Game &g);

} // namespace vk::combat
