// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Encounters, dice, fights and the character's progression.
#include "combat/encounter.h"
#include "combat/fight.h"
#include "combat/monsters.h"
#include "core/game.h"

namespace vk::combat {

void meetMonster(Game &g, int kind) { g.st.monsterKind = kind; }

int currentKind(const Game &g) { return g.st.monsterKind; }

int64_t rollDice(Game &g, int64_t n) {
  int64_t total = 0;
  for (int64_t i = 0; i < n; ++i)
    total += g.dice.draw(6);
  return total;
}

void install(Game &g, const monsters::Lairs &lairs) {
  g.fillMonsterLife = [&g] { monsters::fillLife(g.st); };
  g.monsterImages = monsters::images();
  monsters::useLairs(g, lairs);
  installProgression(g);
  installEncounter(g);
  installFight(g);
}

} // namespace vk::combat
