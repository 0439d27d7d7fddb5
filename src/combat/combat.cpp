// Encounters, dice, fights and the character's progression.
#include "combat/fight.h"
#include "combat/monsters.h"
#include "core/game.h"

namespace vk::combat {

int currentKind(const Game &g) {
  if (g.st.sala == 3 || g.st.sala == 6) return 3;
  for (const monsters::Kind &row : monsters::all())
    if (row.image >= 0 && g.shown(row.image)) return row.kind;
  return 0;
}

int64_t rollDice(Game &g, int64_t n) {
  int64_t total = 0;
  for (int64_t i = 0; i < n; ++i)
    total += g.dice.draw(6);
  return total;
}

void install(Game &g) {
  installProgression(g);
  installEncounter(g);
  installFight(g);
}

} // namespace vk::combat
