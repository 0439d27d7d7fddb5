// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The character's progression: experience and levels, skill points and the
// "+" buttons, the life cap and death.
#include "combat/fight.h"
#include "core/catalog.h"
#include "core/game.h"

namespace vk::combat {

namespace {
// How much the threshold of the next level grows, by the level being left.
struct Step {
  int64_t fromLevel; // this row applies from this level on
  int64_t raise;
};
// clang-format off
const Step kThresholdSteps[] = {
  { 0,   800},
  { 3,  2500},
  { 5,  8000},
  {10, 15000},
};
// clang-format on

int64_t thresholdRaise(int64_t level) {
  int64_t raise = kThresholdSteps[0].raise;
  for (const Step &s : kThresholdSteps)
    if (level >= s.fromLevel) raise = s.raise;
  return raise;
}

// The spending buttons: the element, its price and the value it raises.
struct Spend {
  int button;
  int price;
  C value;
};
// clang-format off
const Spend kSpends[] = {
  {el::RaiseStrength, 3, C::fortaleza},
  {el::RaiseDexterity, 1, C::destreza},
  {el::RaisePerception, 1, C::percepcion},
  {el::RaiseIntelligence, 2, C::inteligencia},
  {el::RaiseMaxLife,       1, C::maxLife},      // maximum life; the current life stays
};
// clang-format on

const char *const kDeathBox = N_(
    "FIN DE LA PARTIDA.En el suelo,tu cuerpo sin vida espera a ser devorado por alguna bestia...");

void experienceChanged(Game &g) {
  const int64_t experience = g.value(C::experience);
  int64_t threshold = g.value(C::nextLevel);
  while (experience >= threshold) {
    const int64_t level = g.value(C::level);
    g.addValue(C::skillPoints, 5);
    g.setValue(C::level, level + 1);
    threshold += thresholdRaise(level);
    g.setValue(C::vidas, g.value(C::maxLife));
  }
  g.setValue(C::nextLevel, threshold);
}

void skillPointsChanged(Game &g) {
  // Only what the points can pay is on offer.
  const int64_t points = g.value(C::skillPoints);
  for (const Spend &s : kSpends)
    if (points >= s.price)
      g.enable(s.button);
    else
      g.disable(s.button);
}

void lifeChanged(Game &g) {
  // Writes here go to the label quietly: the handling runs once per change.
  const int64_t life = g.value(C::vidas);
  if (life > g.value(C::maxLife)) g.setValueQuietly(C::vidas, g.value(C::maxLife));
  if (life > 0) return;
  // Dead.
  g.setCommand("");
  g.setValueQuietly(C::vidas, 0);
  g.appendAnswer(N_("Has muerto.FIN."));
  g.messageBox(kDeathBox, N_("ESTÁS MUERTO"), MsgIcon::Critical, MsgButtons::Ok);
  g.timers.disarm(Timer::MonsterTurnPrompt);
  g.ui.showWindow(W::GameScreen, false);
  g.ui.showWindow(W::MainMenu, true);
  g.setAnswer("");
}
} // namespace

void installProgression(Game &g) {
  g.onExperienceChanged = [&g] { experienceChanged(g); };
  g.onSkillPointsChanged = [&g] { skillPointsChanged(g); };
  g.onLifeChanged = [&g] { lifeChanged(g); };
  for (const Spend &s : kSpends)
    g.onClick(W::GameScreen, s.button, [&g, s] {
      g.addValue(C::skillPoints, -s.price);
      g.addValue(s.value, 1);
    });
}

} // namespace vk::combat
