// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Resolving the rolls of a fight, the monster's turn, the prompt that follows
// it, and the fight-speed menu.
#include "combat/fight.h"

#include <initializer_list>

#include "combat/monsters.h"
#include "core/catalog.h"
#include "core/game.h"
#include "core/inventory_list.h"
#include "core/text.h"

namespace vk::combat {

namespace {
// What the answer box says when the player's attack fails or hurts, by kind.
struct AttackTexts {
  // Several kinds can share one row: kinds 3, 4 and 8 all use the bat's texts.
  std::initializer_list<int> kinds;
  const char *dodge;  // the monster dodges (replaces the answer)
  const char *stop;   // equal totals: it stops the blow (replaces the answer)
  const char *suffix; // after "Has dañado al enemigo quitándole " and the damage
};
// clang-format off
const AttackTexts kAttackTexts[] = {
  {{1},       N_("El lobo ha esquivado tu ataque.Ahora te va a atacar él..."),
              N_("Con mucha dificultad,el lobo ha detenido tu golpe."),                N_(" de vida.")},
  {{2},       N_("La araña ha esquivado tu ataque.Ahora te va a atacar ella..."),
              N_("Con mucha dificultad,la araña ha detenido tu golpe."),               N_(" de vida.")},
  {{3, 4, 8}, N_("El murcielago ha esquivado tu ataque.Ahora te va a atacar él..."),
              N_("Con mucha dificultad,el murcielago ha detenido tu golpe."),          N_(" puntos de vida (P.V).")},
  {{5},       N_("El orco ha esquivado tu ataque.Ahora te va a atacar él..."),
              N_("Con mucha dificultad,el orco ha detenido tu golpe."),                N_(" de vida.")},
  {{7},       N_("El enano ha esquivado tu ataque.Ahora te va a atacar él..."),
              N_("Con mucha dificultad,el enano ha detenido tu golpe."),               N_(" de vida.")},
  {{9},       N_("El troll ha esquivado tu ataque.Ahora te va a atacar él..."),
              N_("Con mucha dificultad,el troll ha detenido tu golpe."),               N_(" puntos de vida (P.V).")},
  {{10},      N_("El dragón ha esquivado tu ataque.Ahora te va a atacar él..."),
              N_("Con mucha dificultad,el dragón ha detenido tu golpe."),              N_(" puntos de vida (P.V).")},
  {{11},      N_("El fantasma ha esquivado tu ataque.Ahora te va a atacar él..."),
              N_("Con mucha dificultad,el fantasma ha detenido tu golpe."),            N_(" puntos de vida (P.V).")},
  {{12},      N_("El demonio ha esquivado tu ataque.Ahora te va a atacar él..."),
              N_("Con mucha dificultad,el demonio ha detenido tu golpe."),             N_(" puntos de vida (P.V).")},
  {{13},      N_("El troll de guerra ha esquivado tu ataque.Ahora te va a atacar él..."),
              N_("Con mucha dificultad,el troll de guerra ha detenido tu golpe."),     N_(" puntos de vida (P.V).")},
  {{14},      N_("El Sacerdote Mayor ha esquivado tu ataque.Ahora te va a atacar él..."),
              N_("Con mucha dificultad,el Sacerdote Mayor ha detenido tu golpe."),     N_(" puntos de vida (P.V).")},
  {{15},      N_("El vampiro ha esquivado tu ataque.Ahora te va a atacar él..."),
              N_("Con mucha dificultad,el vampiro ha detenido tu golpe."),             N_(" puntos de vida (P.V).")},
  {{16},      N_("El licantropo ha esquivado tu ataque.Ahora te va a atacar él..."),
              N_("Con mucha dificultad,el licantropo ha detenido tu golpe."),          N_(" puntos de vida (P.V).")},
  {{17},      N_("El elemental de aire ha esquivado tu ataque.Ahora te va a atacar él..."),
              N_("Con mucha dificultad,el elemental de aire ha detenido tu golpe."),   N_(" puntos de vida (P.V).")},
  {{18},      N_("El demonio infernal ha esquivado tu ataque.Ahora te va a atacar él..."),
              N_("Con mucha dificultad,el demonio infernal ha detenido tu golpe."),    N_(" puntos de vida (P.V).")},
  {{19},      N_("El oso ha esquivado tu ataque.Ahora te va a atacar él..."),
              N_("Con mucha dificultad,el oso ha detenido tu golpe."),                 N_(" puntos de vida (P.V).")},
  {{20},      N_("La bruja ha esquivado tu ataque.Ahora te va a atacar él..."),
              N_("Con mucha dificultad,la bruja ha detenido tu golpe."),               N_(" puntos de vida (P.V).")},
};

// The fight-speed menu: the item, the speed, the monster's-turn and prompt delays.
struct SpeedItem {
  // The menu element, the speed it selects, and the two delays in milliseconds passed to
  // setFightSpeed.
  int item;
  Speed speed;
  int monsterTurnMs, promptMs;
};
// Slow through fast: the delay before the monster's turn drops from 8 s to 1 s, and the delay
// before the prompt drops from 5 s to 0.5 s.
const SpeedItem kSpeeds[] = {
  {el::SlowItem, Speed::Lenta,  8000, 5000},
  {el::NormalItem,  Speed::Normal, 5000, 1500},
  {el::FastItem,  Speed::Rapida, 1000,  500},
};
// clang-format on

const AttackTexts *attackTexts(int kind) {
  // Returns the first row whose list holds `kind`, or nullptr when no row lists it.
  for (const AttackTexts &t : kAttackTexts)
    for (int k : t.kinds)
      if (k == kind) return &t;
  return nullptr;
}

// The monster's dice for one purpose; nothing when no monster shows.
const monsters::Kind *fought(const Game &g) { return monsters::kind(currentKind(g)); }

void disableRoll(Game &g) {
  g.disable(el::RollButton);
  g.disable(el::RollItem);
}

// The monster's turn comes after its delay.
void monsterTurnDue(Game &g) {
  // The phase is set before the timer is armed, so any attack stage that runs first sees
  // MonsterTurn and only closes the roll controls.
  g.st.fightPhase = FightPhase::MonsterTurn;
  g.timers.arm(Timer::MonsterTurn);
}

// The monster acts after its delay; the attack stage runs first, only to close
// the roll controls.
void monsterActsFirst(Game &g) {
  // The attack stage is armed after the phase change, so it skips resolution, disables the roll
  // controls and disarms itself.
  monsterTurnDue(g);
  g.timers.arm(Timer::PlayerAttack);
  disableRoll(g);
}

void writeResults(Game &g) {
  g.setAnswer(g.tr(N_("Tu resultado fue de ")) + numberText(g.st.totaljugador) +
              g.tr(N_(".El enemigo sacó ")) + numberText(g.st.totalenemigo) + ".");
}

// Greater total wins; equal totals go to a coin, 1 for the player.
bool playerWins(Game &g, bool &byCoin) {
  // A tie, say 9 against 9, is settled by draw(2): the player wins on 1. byCoin lets callers word
  // the outcome differently.
  byCoin = g.st.totaljugador == g.st.totalenemigo;
  if (byCoin) return g.dice.draw(2) == 1;
  return g.st.totaljugador > g.st.totalenemigo;
}

bool killCounts(const Game &g, const monsters::Kind &row, int room) {
  // A kill counts only when the lairs place this kind in the current room.
  return monsters::waitsIn(monsters::lairsOf(g), row.kind, room);
}

void grantLoot(Game &g, monsters::Reward::Loot loot) {
  using R = monsters::Reward;
  GameState &s = g.st;
  switch (loot) {
  case R::GoldenRing:
    inventory::addItem(g, NC_("inventory entry", "Anillo dorado"));
    // Each loot item pairs its inventory entry with the state flag or counter the rest of the game
    // reads.
    s.anillodorado = 1;
    break;
  case R::DesertMeat:
    inventory::addItem(g, NC_("inventory entry", "Carne"));
    s.carne += 1;
    break;
  case R::Gold1:
    g.addValue(C::monedas, 1);
    break;
  case R::Gold5:
    g.addValue(C::monedas, 5);
    break;
  case R::FrostShield:
    g.addValue(C::monedas, 5);
    inventory::addItem(g, NC_("inventory entry", "Escudo de Frio(n.p)"));
    s.escudofrio = 1;
    break;
  case R::FrostSword:
    g.addValue(C::monedas, 5);
    inventory::addItem(g, NC_("inventory entry", "Espada de Frio(n.p)"));
    s.espadafrio = 1;
    break;
  case R::NoLoot:
  case R::Ending:   // the room display plays the ending
  case R::ChaosKey: // the room's dead state stands for the key
    break;
  }
}

void kill(Game &g, int kind) {
  GameState &s = g.st;
  const bool desert = monsters::isDesert(s.sala);
  // Kind 17 drops the frost shield and kind 18 the frost sword only while the player does not
  // already hold it; every other kind counts as a first drop.
  const bool firstDrop = kind == 17 ? s.escudofrio == 0 : kind == 18 ? s.espadafrio == 0 : true;
  if (const monsters::Reward *r = monsters::reward(kind, desert, firstDrop)) {
    g.setAnswer(r->message);
    g.addValue(C::experience, r->experience);
    grantLoot(g, r->loot);
  }
  // Desert rooms record a respite; other rooms record the room as dead, but only inside the
  // salaestado range 1 to kRoomStates.
  if (desert)
    s.respiro = 1;
  else if (s.sala >= 1 && s.sala <= kRoomStates)
    s.salaestado[s.sala] = 1;
  // No monster is current after this, so fought() returns nothing until the next encounter.
  s.monsterKind = 0;
  // The room is redrawn at once, and the dice panel goes idle two seconds later.
  g.timers.arm(Timer::DisplayStage1);
  g.timers.arm(Timer::DicePanelReset);
}

// Attack resolution (`Timer8`), on the turn after the attack roll.
void attackStage(Game &g) {
  GameState &s = g.st;
  const monsters::Kind *row = fought(g);
  if (s.fightPhase == FightPhase::Attack && row) {
    // The weapon bonus is added to the roll already made with fortaleza.
    s.totaljugador += s.ataquearma;
    s.totalenemigo = static_cast<int16_t>(
        monsters::applyModifiers(row->defence, rollDice(g, row->f), g.dice, s.bonodragon));
    // Until the sword has shown itself on the altar, no blow reaches the dragon.
    if (row->kind == 10 && s.matadragones == 0) s.totaljugador = 0;
    const AttackTexts *texts = attackTexts(row->kind);
    if (s.totaljugador > s.totalenemigo) {
      // Player 14 against enemy 9 takes 5 from the monster's life; if life stays above 0 the
      // monster answers.
      const int64_t damage = s.totaljugador - s.totalenemigo;
      s.pvmonstruo[row->kind] -= damage;
      if (s.pvmonstruo[row->kind] > 0) {
        g.appendAnswer(g.tr(N_("Has dañado al enemigo quitándole ")) + numberText(damage) +
                       g.tr(texts->suffix));
        monsterTurnDue(g);
      } else if (killCounts(g, *row, s.sala)) {
        kill(g, row->kind);
      }
    } else {
      // The lower total is a dodge; an equal total is a stop, with no coin toss here.
      g.setAnswer(s.totaljugador < s.totalenemigo ? texts->dodge : texts->stop);
      monsterTurnDue(g);
    }
  }
  // Runs on every path, so the stage fires once per arming and the roll controls stay closed until
  // the prompt reopens them.
  disableRoll(g);
  g.timers.disarm(Timer::PlayerAttack);
}

// The monster's turn (`Timer3`): it attacks, the player defends.
void monsterTurn(Game &g) {
  GameState &s = g.st;
  // Both totals restart, because the attack stage left the player's roll and bonus in them.
  s.totaljugador = 0;
  s.totalenemigo = 0;
  const monsters::Kind *row = fought(g);
  if (row)
    s.totalenemigo = static_cast<int16_t>(
        monsters::applyModifiers(row->attack, rollDice(g, row->f), g.dice, s.bonodragon));
  // The player's defence roll uses fortaleza dice, and the equipment bonus is added below.
  s.totaljugador = rollDice(g, g.value(C::fortaleza));
  if (row)
    s.pvmonstruo[row->kind] = monsters::recover(row->recovery, s.pvmonstruo[row->kind], g.dice);
  s.totaljugador += s.defensaequipo;
  if (s.totaljugador > s.totalenemigo) {
    g.appendAnswer(N_("Has detenido el ataque del enemigo.¿Qué haces ahora?,"));
  } else if (s.totaljugador == s.totalenemigo) {
    g.appendAnswer(N_("Con mucha dificultad detienes el ataque.¿Qué vas a hacer ahora?,"));
  } else {
    // Enemy 12 against player 8 costs 4 life: 10 lives become 6.
    const int64_t damage = s.totalenemigo - s.totaljugador;
    const int64_t life = g.value(C::vidas) - damage;
    if (life <= 0) {
      // The turn ends with the game: the life handling takes over, and no
      // further turn of a monster may follow.
      g.timers.disarm(Timer::MonsterTurn);
      // Lives are clamped to 0, and the prompt timer is not armed.
      g.setValue(C::vidas, 0);
      return;
    }
    g.appendAnswer(g.tr(N_("El enemigo te dañó.Has perdido ")) + numberText(damage) +
                   g.tr(N_(" puntos de vida.¿Qué harás ahora?,")));
    g.setValue(C::vidas, life);
  }
  // The prompt is armed before this timer disarms itself, so each monster turn leads to exactly
  // one prompt.
  g.timers.arm(Timer::MonsterTurnPrompt);
  g.timers.disarm(Timer::MonsterTurn);
}

// The prompt (`Timer4`): the player chooses again. It waits while no
// encounter is on.
void promptStage(Game &g) {
  // Returns without disarming, so the timer keeps firing until an encounter is on.
  if (g.st.encuentro == 0) return;
  g.enable(el::CommandBox);
  if (g.ui.win(W::GameScreen).visible) g.focusCommandBox();
  disableRoll(g);
  g.enable(el::ContinueButton);
  g.enable(el::ContinueItem);
  // enlucha set to 1 makes choose() treat "a" as an ordinary attack rather than a first strike.
  g.st.enlucha = 1;
  g.appendAnswer(N_(" Puedes atacar (a),intentar escapar (es),o ver sus caracter. (v) >>>>"));
  g.timers.disarm(Timer::MonsterTurnPrompt);
}
} // namespace

void resolveFirstStrike(Game &g) {
  GameState &s = g.st;
  const monsters::Kind *row = fought(g);
  // With no current monster the enemy rolls no dice and totals 0.
  s.totalenemigo = static_cast<int16_t>(rollDice(g, row ? row->p : 0));
  writeResults(g);
  bool byCoin = false;
  if (!playerWins(g, byCoin)) {
    g.appendAnswer(N_("No lo consigues y tu enemigo te atacará primero."));
    monsterActsFirst(g);
    return;
  }
  g.appendAnswer(byCoin ? N_("Consigues atacar el primero.") : N_("Consigues atacar primero."));
  g.appendAnswer(N_("Atacas al enemigo y ..."));
  // The roll controls opened by acceptChoice stay enabled, so the next "Tirar" rolls fortaleza
  // dice for the attack.
  s.fightPhase = FightPhase::Attack;
  g.setText(el::RollKind, g.tr(N_("Atacar (")) + numberText(g.value(C::fortaleza)) + "D)");
  s.numdados = g.value(C::fortaleza);
}

void resolveEscape(Game &g) {
  GameState &s = g.st;
  const monsters::Kind *row = fought(g);
  s.totalenemigo = static_cast<int16_t>(rollDice(g, row ? row->d : 0));
  writeResults(g);
  bool byCoin = false;
  if (!playerWins(g, byCoin)) {
    g.appendAnswer(N_("No logras escapar y tu enemigo te atacará primero."));
    monsterActsFirst(g);
    return;
  }
  g.appendAnswer(N_("Consigues escapar del enemigo."));
  // Clearing the kind here means later stages find no monster to fight.
  s.monsterKind = 0; // left behind
  if (monsters::isDesert(s.sala)) {
    s.respiro = 1;
  } else {
    if (row) {
      // A negative room from escapeRoom leaves the player where they are.
      const int to = monsters::escapeRoom(monsters::lairsOf(g), row->kind, s.sala);
      if (to >= 0) s.sala = static_cast<int16_t>(to);
      // A fleeing bat of kind 3 is drawn by the cave bat element, not by its row's image.
      g.hide(row->kind == 3 ? el::CaveBat : row->image);
    }
  }
  g.timers.arm(Timer::DisplayStage1);
  g.timers.arm(Timer::DicePanelReset);
  disableRoll(g);
}

void installFight(Game &g) {
  g.timers.define(Timer::PlayerAttack, 0, [&g] { attackStage(g); });
  // Both delays start as retardo1 and retardo2 hold at install time.
  g.timers.define(Timer::MonsterTurn, g.st.retardo1, [&g] { monsterTurn(g); });
  g.timers.define(Timer::MonsterTurnPrompt, g.st.retardo2, [&g] { promptStage(g); });
  for (const SpeedItem &item : kSpeeds)
    g.onClick(W::GameScreen, item.item, [&g, item] {
      // Clicking the speed already checked changes nothing.
      if (g.ui.el(W::GameScreen, item.item).checked) return;
      g.setFightSpeed(item.speed, item.monsterTurnMs, item.promptMs);
    });
}

} // namespace vk::combat
