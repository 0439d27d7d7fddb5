// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Moving between rooms: what a click on an exit does, in what order, the
// refusals and their conditions, and the sides of the precipices that some
// moves record.
#include <gtest/gtest.h>

#include <string>

#include "core/game_state.h"
#include "script/driver.h"
#include "support/play.h"
#include "world/display.h"
#include "world/room_graph.h"

namespace vk {
namespace {

using test::Play;
using world::Dir;

// A new game's state, every exit condition as it starts.
const GameState &s0() {
  static const GameState s;
  return s;
}

// Every exit rule that can refuse: refused with its message while its
// condition does not hold, and leading on once it does.
TEST(Movement, EveryRefusalAndItsCondition) {
  struct Case {
    int room;
    Dir dir;
    void (*closed)(GameState &); // nullptr: a new game's state refuses
    void (*open)(GameState &);   // nullptr: always refused
    int to;
    const char *refusal;
  };
  const char *const precipice = "No puedes.Hay un precipicio que te lo impide.";
  const char *const dark = "No puedes entrar ahí.Está todo oscuro.Te matarías.";
  // clang-format off
  const Case cases[] = {
    {1,   Dir::sur,       nullptr, nullptr, -1,
     "No puedes pasar,hay una barrera de energía que te lo impide."},
    {12,  Dir::izquierda, [](GameState &s) { s.ladopuente = 1; },
                          [](GameState &s) { s.dagagrieta = 1; }, 13, precipice},
    {12,  Dir::derecha,   nullptr, [](GameState &s) { s.dagagrieta = 1; }, 11, precipice},
    {59,  Dir::izquierda, nullptr, [](GameState &s) { s.v(C::destreza) = 5; }, 261, precipice},
    {14,  Dir::norte,     nullptr, [](GameState &s) { s.pasoguarda = 1; }, 63,
     "No puedes entrar en la ciudad,el guarda te lo impide."},
    {15,  Dir::norte,     nullptr, [](GameState &s) { s.antorchaencendida = 1; }, 109, dark},
    {58,  Dir::bajar,     nullptr, [](GameState &s) { s.antorchaencendida = 1; }, 166, dark},
    {254, Dir::norte,     nullptr, [](GameState &s) { s.capa = 2; }, 259,
     "Los hermanos te dicen:´No puede pasar.Solo los hermanos de la secta pueden seguir´."},
    {254, Dir::norte,     [](GameState &s) { s.capa = 1; },
                          [](GameState &s) { s.capa = 2; }, 259,
     "Los hermanos te dicen:´No puede pasar.Solo los hermanos de la secta pueden seguir´."},
    {259, Dir::norte,     nullptr, [](GameState &s) { s.contrasenasecta = 1; }, 260,
     "El hermano que está junto a la puerta te dice:´No puedes entrar ahí,hermano.El Sacerdote "
     "Mayor solo atiende a aquellos hermanos que han hecho algo importante por nuestra secta´."},
    {259, Dir::izquierda, nullptr, nullptr, -1,
     "Será mejor que no andes por ahí.Te podrías perder o,peor todavía,te podrían descubrir."},
    {259, Dir::derecha,   nullptr, nullptr, -1,
     "Será mejor que no andes por ahí.Te podrías perder o,peor todavía,te podrían descubrir."},
    {264, Dir::norte,     nullptr, nullptr, -1,
     "No puedes pasar el rio.Es demasiado profundo y con mucha corriente."},
    {318, Dir::norte,     nullptr, [](GameState &s) { s.pieloso = 2; }, 319,
     "Los trogloditas te dicen:´UNGA un BUNGA TUNGA paso más y TUNGA BUNGA te freimos a palos "
     "extranjero CHUNGA´."},
    {325, Dir::norte,     nullptr, [](GameState &s) { s.puertacaos = 2; }, 326,
     "La puerta está cerrada."},
  };
  // clang-format on
  using K = world::Move::Kind;
  for (const Case &c : cases) {
    const std::string at = std::to_string(c.room) + " " + world::dirName(c.dir);
    GameState s;
    if (c.closed) c.closed(s);
    const world::Move refused = world::resolveMove(s, c.room, c.dir);
    EXPECT_EQ(refused.kind, K::Refused) << at;
    EXPECT_EQ(std::string(refused.refusal ? refused.refusal : ""), c.refusal) << at;
    if (!c.open) continue;
    c.open(s);
    const world::Move move = world::resolveMove(s, c.room, c.dir);
    EXPECT_EQ(move.kind, K::To) << at;
    EXPECT_EQ(move.room, c.to) << at;
  }
  // Buttons without a move: the castle's last room, the maze, the desert, and
  // a room outside the graph.
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(world::resolveMove(s0(), 326, Dir(i)).kind, K::NoMove);
  EXPECT_EQ(world::resolveMove(s0(), 230, Dir::sur).kind, K::NoMove);
  EXPECT_EQ(world::resolveMove(s0(), 300, Dir::sur).kind, K::NoMove);
  EXPECT_EQ(world::resolveMove(s0(), 328, Dir::norte).kind, K::NoMove);
}

// The go operation's steps: the room and the prompt change at once, the display
// runs on later turns (so a waiting monster's prompt wins).
TEST(Movement, StepOrder) {
  Play p;
  p.display(5);
  p.g.setAnswer("#");
  ASSERT_TRUE(p.g.click(W::GameScreen, el::ExitNorth));
  EXPECT_EQ(p.g.st.sala, 6);
  EXPECT_EQ(p.g.answer(), "¿Qué vas a hacer ahora? >>>>");
  EXPECT_TRUE(p.d.timers.isArmed(Timer::DisplayStage1));
  EXPECT_TRUE(p.g.enabled(el::ExitSouth)); // nothing of the display has run yet
  p.d.timers.runDue();
  EXPECT_EQ(p.g.answer().rfind("El murcielago va hacia tí.", 0), 0u);
  EXPECT_FALSE(p.g.enabled(el::ExitSouth));
}

// A refusal writes its message and nothing else: no display is started.
TEST(Movement, RefusalStartsNoDisplay) {
  Play p;
  p.display(1);
  ASSERT_TRUE(p.g.click(W::GameScreen, el::ExitSouth));
  EXPECT_EQ(p.g.st.sala, 1);
  EXPECT_EQ(p.g.answer(), "No puedes pasar,hay una barrera de energía que te lo impide.");
  EXPECT_FALSE(p.d.timers.isArmed(Timer::DisplayStage1));
}

// A button without a move (maze, desert) keeps the room and shows it again.
TEST(Movement, ButtonWithoutAMove) {
  Play p;
  for (int room : {230, 300}) {
    p.display(room);
    p.g.enable(el::ExitSouth); // the maze and desert displays enable all six
    p.g.setAnswer("#");
    ASSERT_TRUE(p.g.click(W::GameScreen, el::ExitSouth));
    EXPECT_EQ(p.g.st.sala, room);
    EXPECT_EQ(p.g.answer(), "¿Qué vas a hacer ahora? >>>>");
    EXPECT_TRUE(p.d.timers.isArmed(Timer::DisplayStage1));
    p.d.timers.runDue();
  }
}

// The moves into rooms 12 and 59 record the side of the precipice the player
// came from, whichever room shows the button.
TEST(Movement, SideRecords) {
  Play p;
  struct Case {
    int from;
    int button;
    int to;
    const char *var;
    int value;
  };
  for (const Case &c : {
           Case{11,  el::ExitLeft,  12, "ladopuente",     1},
           Case{13,  el::ExitRight, 12, "ladopuente",     0},
           Case{32,  el::ExitLeft,  59, "ladoprecipicio", 0},
           Case{261, el::ExitRight, 59, "ladoprecipicio", 1}
  }) {
    p.set(c.var, 1 - c.value);
    p.g.st.sala = static_cast<int16_t>(c.from);
    p.g.enable(c.button);
    ASSERT_TRUE(p.g.click(W::GameScreen, c.button));
    EXPECT_EQ(p.g.st.sala, c.to);
    VarRef r = findVariable(p.g.st, c.var);
    EXPECT_EQ(*r.num, c.value) << c.from;
    p.d.timers.runDue();
  }
  // A move from 12 back to 11 or 13 records nothing.
  p.set("dagagrieta", 1);
  p.set("ladopuente", 1);
  p.display(12);
  ASSERT_TRUE(p.g.click(W::GameScreen, el::ExitLeft));
  EXPECT_EQ(p.g.st.sala, 13);
  EXPECT_EQ(p.g.st.ladopuente, 1);
}

// Room 326 has no way back and no button leads anywhere from it.
TEST(Movement, NoWayBackFrom326) {
  Play p;
  p.g.st.sala = 326;
  for (int e : world::kExits) {
    p.g.enable(e);
    ASSERT_TRUE(p.g.click(W::GameScreen, e));
    EXPECT_EQ(p.g.st.sala, 326);
    p.d.timers.runDue();
  }
}

} // namespace
} // namespace vk
