// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's table of variables: the lookup by name and the new-game values.
#include <gtest/gtest.h>

#include "assembly/assemble.h"
#include "combat/monsters.h"
#include "core/game.h"
#include "script/driver.h"

namespace {

using namespace vk;

// Each name goes through findVariable on one fresh GameState, and a hit must give both the
// expected type and the address of the exact member, so a name that reaches a neighbouring slot
// fails even with the right type. Indices run from 1 to kRoomStates or kMonsterKinds, the
// four-digit "0010" is found while the five-digit "00010" is not, and a bare indexed name, an
// index of 0 or past the end, or an unknown name all give None.
TEST(Variables, LookupByName) {
  GameState s;
  struct Case {
    const char *name;
    VarRef::Type type;
    const void *where; // the member the name reaches
  };
  // clang-format off
  const Case cases[] = {
    {"sala",              VarRef::I16,  &s.sala},
    {"aguafuente",        VarRef::I16,  &s.aguafuente},
    {"entendido",         VarRef::Num,  &s.entendido},
    {"tronco",            VarRef::I16,  &s.tronco},
    {"numdados",          VarRef::Num,  &s.numdados},
    {"salaestado(1)",     VarRef::I16,  &s.salaestado[1]},
    {"salaestado(350)",   VarRef::I16,  &s.salaestado[kRoomStates]},
    {"pvmonstruo(0010)",  VarRef::Num,  &s.pvmonstruo[10]},
    {"pvmonstruo(20)",    VarRef::Num,  &s.pvmonstruo[kMonsterKinds]},
    {"Label17",           VarRef::Char, &s.valor[static_cast<int>(C::maxLife)]},
    {"monedas",           VarRef::Char, &s.valor[static_cast<int>(C::monedas)]},
    // No variable.
    {"salaestado",        VarRef::None, nullptr},
    {"salaestado(0)",     VarRef::None, nullptr},
    {"salaestado(351)",   VarRef::None, nullptr},
    {"pvmonstruo(21)",    VarRef::None, nullptr},
    {"pvmonstruo(00010)", VarRef::None, nullptr},
    {"pvmonstruo(-1)",    VarRef::None, nullptr},
    {"Fortaleza",         VarRef::None, nullptr},
    {"gold",              VarRef::None, nullptr},
  };
  // clang-format on
  for (const Case &c : cases) {
    const VarRef r = findVariable(s, c.name);
    EXPECT_EQ(r.type, c.type) << c.name;
    // I16 results are read through i16, and Num and Char results through num, so a miss must leave
    // num null to match the expected nullptr.
    const void *where = r.type == VarRef::I16 ? static_cast<const void *>(r.i16) : r.num;
    EXPECT_EQ(where, c.where) << c.name;
  }
}

// Indexed rows are looked up with their last index in parentheses, so the top bound of every array
// is reached through the parser; the found reference must carry the very pointer the row holds.
TEST(Variables, EveryRowIsFoundByItsNameWithItsType) {
  GameState s;
  for (const Variable &v : variables()) {
    const std::string name =
        v.indexed() ? std::string(v.name) + "(" + std::to_string(v.lastIndex()) + ")" : v.name;
    const VarRef r = findVariable(s, name);
    EXPECT_EQ(r.type, v.type) << name;
    EXPECT_EQ(r.chr, v.value) << name;
  }
}

// A new game gives every variable its value of the table, whatever the game
// before it did, and leaves the fight's working totals alone.
TEST(Variables, NewGameGivesTheTablesValues) {
  Scheduler timers;
  script::ScriptRandom dice;
  script::ScriptHost host;
  Game g(timers, dice, host);
  assembleGame(g);
  g.createGameScreen();
  // Runs what the screen's creation left due before the slots are overwritten.
  timers.runDue();
  for (const Variable &v : variables())
    for (int i = v.indexed() ? 1 : 0; i <= v.lastIndex(); ++i)
      g.write(v.at(g.st, i), 7);
  g.newGameStage();
  for (const Variable &v : variables())
    for (int i = v.indexed() ? 1 : 0; i <= v.lastIndex(); ++i) {
      const int64_t got = v.at(g.st, i).get();
      // Rows that are neither kept nor set take the life of monster kind i, and stay 7 where i
      // names no kind.
      const monsters::Kind *kind = monsters::kind(i);
      const int64_t want = v.reset == Variable::Reset::keep  ? 7
                           : v.reset == Variable::Reset::set ? v.start
                           : kind                            ? kind->life
                                                             : 7;
      EXPECT_EQ(got, want) << v.name << " " << i;
    }
}

} // namespace
