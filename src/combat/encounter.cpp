// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The encounter choice ("Seguir"), the player's roll ("Tirar") and the dice panel.
#include "combat/fight.h"
#include "combat/monsters.h"
#include "core/catalog.h"
#include "core/game.h"
#include "core/text.h"

namespace vk::combat {

namespace {
using text::containsNoCase;

bool containsAny(const std::string &typed, std::initializer_list<const char *> words) {
  for (const char *w : words)
    if (containsNoCase(typed, w)) return true;
  return false;
}

// An accepted choice: the roll it announces, and the answer that opens it.
void acceptChoice(Game &g, FightPhase phase, const std::string &announcement, C attribute,
                  const char *answer) {
  // A reset of the dice panel still due from the last fight (a kill or an
  // escape less than two seconds ago) would wipe this announcement and leave
  // "Tirar" rolling for nothing: this fight's panel starts here.
  g.timers.disarm(Timer::DicePanelReset);
  g.st.fightPhase = phase;
  g.setText(el::RollKind, g.tr(announcement) + numberText(g.value(attribute)) + "D)");
  g.st.numdados = g.value(attribute);
  g.enable(el::RollButton);
  g.enable(el::RollItem);
  g.disable(el::ContinueButton);
  g.disable(el::ContinueItem);
  g.setCommand("");
  g.disable(el::CommandBox);
  g.setAnswer(answer);
}

void choose(Game &g) {
  GameState &s = g.st;
  // Each branch that acts empties the box, so the later ones find nothing.
  if (!containsAny(g.command(), {"atacar", "escapar", "a", "es", "ver", "v"}) && s.enlucha == 0) {
    g.setAnswer(N_("Debes elegir entre intentar atacar primero(a),escapar(es),o usando la "
                   "inteligencia ver las características del enemigo(v) >>>>"));
    g.setCommand("");
  }
  if (containsAny(g.command(), {"ver", "v"})) {
    const int kind = currentKind(g);
    if (auto look =
            monsters::lookText(kind, g.value(C::inteligencia), s.pvmonstruo[kind], g.language()))
      g.setAnswer(*look);
    g.setCommand("");
  }
  if (containsAny(g.command(), {"es", "escapar"}))
    acceptChoice(g, FightPhase::Escape, N_("Escapar ("), C::destreza, N_("Intentas escapar y ..."));
  if (containsAny(g.command(), {"a"}) && s.enlucha == 0)
    acceptChoice(g, FightPhase::FirstStrike, N_("1ºAtaque ("), C::percepcion,
                 N_("Intentas atacar primero y ..."));
  if (containsAny(g.command(), {"a"}) && s.enlucha == 1)
    acceptChoice(g, FightPhase::Attack, N_("Atacar ("), C::fortaleza,
                 N_("Atacas al enemigo y ..."));
  g.setCommand("");
  g.setText(el::DiceLog, "");
  g.setText(el::LastDie, "0");
  g.setText(el::DiceTotal, "Total=--");
}

// The die face. The face runs once through 1 to 6 before it stops on the
// drawn value: the turn of the die, condensed.
void showDie(Game &g, int value) {
  static const char *const kFaces[] = {"1", "2", "3", "4", "5", "6"};
  for (const char *face : kFaces)
    g.setText(el::LastDie, face);
  g.setText(el::LastDie, numberText(value));
}

void roll(Game &g) {
  GameState &s = g.st;
  s.totaljugador = 0;
  s.totalenemigo = 0;
  g.setText(el::DiceLog, "");
  // The chosen roll; the attribute counts as it is now.
  const bool firstStrike = s.fightPhase == FightPhase::FirstStrike;
  const bool attack = s.fightPhase == FightPhase::Attack;
  const bool escape = s.fightPhase == FightPhase::Escape;
  int64_t n = s.numdados;
  if (firstStrike) n = g.value(C::percepcion);
  if (attack) n = g.value(C::fortaleza);
  if (escape) n = g.value(C::destreza);
  s.numdados = n;
  for (int64_t i = 0; i < n; ++i) {
    const int die = g.dice.draw(6);
    showDie(g, die);
    s.totaljugador += die;
    g.ui.appendText(W::GameScreen, el::DiceLog, numberText(die) + " + ");
    g.setText(el::DiceTotal, "Total=" + numberText(s.totaljugador));
  }
  if (escape)
    resolveEscape(g);
  else if (attack)
    g.timers.arm(Timer::PlayerAttack);
  else if (firstStrike)
    resolveFirstStrike(g);
}

// Two seconds after a fight ends the dice panel is idle again.
void resetDicePanel(Game &g) {
  g.st.fightPhase = FightPhase::None;
  g.setText(el::RollKind, "");
  g.setText(el::LastDie, "0");
  g.setText(el::DiceLog, "");
  g.setText(el::DiceTotal, "Total=--");
  g.timers.disarm(Timer::DicePanelReset);
}
} // namespace

void installEncounter(Game &g) {
  g.onClick(W::GameScreen, el::ContinueButton, [&g] { choose(g); });
  g.onClick(W::GameScreen, el::ContinueItem, [&g] { choose(g); });
  g.onClick(W::GameScreen, el::RollButton, [&g] { roll(g); });
  g.onClick(W::GameScreen, el::RollItem, [&g] { roll(g); });
  g.timers.define(Timer::DicePanelReset, 2000, [&g] { resetDicePanel(g); });
}

} // namespace vk::combat
