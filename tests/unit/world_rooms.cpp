// The room graph and the stage-1 catalogue held against
// each other and against the display's room lists.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "script/driver.h"
#include "support/play.h"
#include "world/display.h"
#include "world/room_graph.h"

namespace vk {
namespace {

using world::Dir;

// The rooms of the display's stage 1.
bool inStage1(int r) {
  return (r >= 0 && r <= 6) || (r >= 8 && r <= 54) || (r >= 57 && r <= 71) ||
         (r >= 73 && r <= 89) || (r >= 91 && r <= 106) || (r >= 109 && r <= 121) ||
         (r >= 124 && r <= 126) || (r >= 128 && r <= 135) || r == 154 || r == 158 || r == 159 ||
         r == 161 || r == 165 || r == 1000;
}

constexpr Dir kOpposite[] = {Dir::sur,       Dir::norte, Dir::derecha,
                             Dir::izquierda, Dir::bajar, Dir::subir};

using test::allRooms;
using test::Play;

// ---- The graph ------------------------------------------------------------------------

TEST(RoomGraph, HasEveryRoomOnce) {
  std::vector<int> got;
  for (const world::GraphRow &row : world::roomGraph())
    got.push_back(row.room);
  EXPECT_EQ(got, allRooms());
  EXPECT_EQ(world::graphRow(108), nullptr);
  EXPECT_EQ(world::graphRow(328), nullptr);
  ASSERT_NE(world::graphRow(1000), nullptr);
}

TEST(RoomGraph, LeadsOnlyIntoTheGraph) {
  for (const world::GraphRow &row : world::roomGraph())
    for (const world::Cell &c : row.exits)
      if (c.to != world::kNoRoom) {
        EXPECT_NE(world::graphRow(c.to), nullptr) << row.room;
      }
}

TEST(RoomGraph, EveryMoveHasItsWayBackBut325To326) {
  for (const world::GraphRow &row : world::roomGraph())
    for (int i = 0; i < 6; ++i) {
      const world::Cell c = row.exits[i];
      if (c.to == world::kNoRoom) continue;
      const world::Cell back = world::graphCell(c.to, kOpposite[i]);
      if (row.room == 325 && c.to == 326) {
        EXPECT_EQ(back.to, world::kNoRoom);
        continue;
      }
      EXPECT_EQ(back.to, row.room) << row.room << " " << world::dirName(Dir(i)) << " " << c.to;
    }
}

TEST(RoomGraph, ExitRulesSitWhereTheGraphPutsThem) {
  std::map<std::string, std::set<std::string>> at;
  for (const world::GraphRow &row : world::roomGraph())
    for (int i = 0; i < 6; ++i)
      if (row.exits[i].rule)
        at[row.exits[i].rule->name].insert(std::to_string(row.room) + " " + world::dirName(Dir(i)));
  const std::map<std::string, std::set<std::string>> want = {
      {"bridge west",      {"12 izquierda"}                },
      {"bridge east",      {"12 derecha"}                  },
      {"desert jump",      {"59 izquierda"}                },
      {"town gate",        {"14 norte"}                    },
      {"lit torch caves",  {"15 norte", "58 bajar"}        },
      {"sect house door",  {"254 norte"}                   },
      {"high priest door", {"259 norte"}                   },
      {"troglodyte cave",  {"318 norte"}                   },
      {"castle door",      {"325 norte"}                   },
      {"barred exit",      {"1 sur"}                       },
      {"sect corridors",   {"259 izquierda", "259 derecha"}},
      {"deep river",       {"264 norte"}                   },
      {"bridge side",      {"11 izquierda", "13 derecha"}  },
      {"precipice side",   {"32 izquierda", "261 derecha"} },
  };
  EXPECT_EQ(at, want);
}

// ---- Stages -------------------------------------------------------------------------------

// Every room is described by stage 1 exactly when the display gives it to stage 1.
TEST(Stage1, HandlesItsRoomsAndNoOther) {
  Play p;
  for (int r : allRooms()) {
    p.g.st.sala = static_cast<int16_t>(r);
    p.g.setDescription("#");
    world::stage1Rooms(p.g);
    EXPECT_EQ(p.g.text(el::Description) != "#", inStage1(r)) << "room " << r;
  }
}

// The variables that choose the stage-1 variants.
const char *const kVariantVariables[] = {
    "seta",         "palo",           "cuerda",       "hoguera",        "dagagrieta",
    "ladopuente",   "ladoprecipicio", "piedrachica1", "piedrachica2",   "piedrachica3",
    "piedrachica4", "maurk",          "nino",         "papelitos",      "cantimplora",
    "gnomo",        "tronco",         "damasalvada",  "aguafuente",     "armarioabierto",
    "adivino",      "anciano",        "palometido",   "llaveroja",      "pancogido",
    "carnecogida",  "monedas125",     "moneda133",    "entradasecreta",
};

// The exits that each stage-1 room opens in any variant, and the graph's exits.
struct Variants {
  std::map<int, unsigned> opened;
  Variants() {
    Play p;
    for (int r : allRooms()) {
      if (!inStage1(r)) continue;
      unsigned &m = opened[r];
      for (int dead = 0; dead <= 1; ++dead)
        for (const char *v : kVariantVariables)
          for (int value = 0; value <= 2; ++value) {
            p.reset();
            if (r >= 1 && r <= kRoomStates) p.g.st.salaestado[r] = static_cast<int16_t>(dead);
            p.set(v, value);
            // Room 15 computes its entrance from the stones: the code opens it.
            if (std::string(v) == "entradasecreta" && value == 1)
              for (const char *stone : {"piedrachica1", "piedrachica3"})
                p.set(stone, 1);
            p.display(r);
            m |= p.openExits();
          }
    }
  }
};
const Variants &variants() {
  static const Variants v;
  return v;
}

// Every exit that a stage-1 room opens leads to the graph's room or is a
// refusal of the graph; stage 1 has no button without a move.
TEST(Stage1, OpenExitsAreTheGraphs) {
  for (const auto &[room, mask] : variants().opened)
    for (int i = 0; i < 6; ++i) {
      if (!(mask & (1u << i))) continue;
      const world::Cell c = world::graphCell(room, Dir(i));
      EXPECT_FALSE(c.noMove()) << "room " << room << " opens " << world::dirName(Dir(i))
                               << " where the graph has no move";
    }
}

// And every way out of a stage-1 room in the graph is opened by some variant.
TEST(Stage1, EveryGraphExitOpensInSomeVariant) {
  for (const auto &[room, mask] : variants().opened)
    for (int i = 0; i < 6; ++i) {
      const world::Cell c = world::graphCell(room, Dir(i));
      if (c.noMove()) continue;
      EXPECT_TRUE(mask & (1u << i)) << "room " << room << " never opens " << world::dirName(Dir(i));
    }
}

// A click on each open exit moves to the graph's room, or refuses with the
// rule's message and leaves everything else as it was.
TEST(Movement, ClickOnEveryOpenExitOfStage1) {
  Play p;
  for (const auto &[room, mask] : variants().opened)
    for (int i = 0; i < 6; ++i) {
      if (!(mask & (1u << i))) continue;
      const world::Cell c = world::graphCell(room, Dir(i));
      // Open the way: every condition of the notes met, the monster dead.
      p.reset();
      if (room >= 1 && room <= kRoomStates) p.g.st.salaestado[room] = 1;
      for (auto [name, value] : std::initializer_list<std::pair<const char *, int>>{
               {"dagagrieta",        1                                             },
               {"cuerda",            2                                             },
               {"antorchaencendida", 1                                             },
               {"piedrachica1",      1                                             },
               {"piedrachica3",      1                                             },
               {"entradasecreta",    1                                             },
               {"palometido",        1                                             },
               {"ladoprecipicio",    room == 59 && Dir(i) == Dir::izquierda ? 1 : 0},
               {"destreza",          5                                             }
      })
        p.set(name, value);
      p.display(room);
      const std::string name = world::dirName(Dir(i));
      if (room == 14 && i == 0) p.g.st.pasoguarda = 1; // the guard's permission
      ASSERT_TRUE(p.g.enabled(world::kExits[i])) << room << " " << name;
      p.g.setAnswer("#");
      p.d.line("go " + name, 1);
      if (c.to == world::kNoRoom) {
        EXPECT_EQ(p.g.st.sala, room) << room << " " << name;
        EXPECT_EQ(p.g.answer(), c.rule->refusal) << room << " " << name;
      } else {
        EXPECT_EQ(p.g.st.sala, c.to) << room << " " << name;
        EXPECT_NE(p.g.answer(), "#") << room << " " << name;
      }
    }
}

// Refusals and conditions, straight from resolveMove.
TEST(Movement, ConditionsOfTheNotes) {
  GameState s;
  using K = world::Move::Kind;
  EXPECT_EQ(world::resolveMove(s, 1, Dir::sur).kind, K::Refused);
  EXPECT_EQ(world::resolveMove(s, 264, Dir::norte).kind, K::Refused);
  EXPECT_EQ(world::resolveMove(s, 259, Dir::izquierda).kind, K::Refused);
  EXPECT_EQ(world::resolveMove(s, 259, Dir::derecha).kind, K::Refused);
  EXPECT_EQ(world::resolveMove(s, 259, Dir::norte).kind, K::Refused);
  s.contrasenasecta = 1;
  EXPECT_EQ(world::resolveMove(s, 259, Dir::norte).room, 260);
  EXPECT_EQ(world::resolveMove(s, 254, Dir::norte).kind, K::Refused);
  s.capa = 1;
  EXPECT_EQ(world::resolveMove(s, 254, Dir::norte).kind, K::Refused);
  s.capa = 2;
  EXPECT_EQ(world::resolveMove(s, 254, Dir::norte).room, 259);
  EXPECT_EQ(world::resolveMove(s, 318, Dir::norte).kind, K::Refused);
  s.pieloso = 2;
  EXPECT_EQ(world::resolveMove(s, 318, Dir::norte).room, 319);
  EXPECT_EQ(world::resolveMove(s, 325, Dir::norte).refusal, std::string("La puerta está cerrada."));
  s.puertacaos = 2;
  EXPECT_EQ(world::resolveMove(s, 325, Dir::norte).room, 326);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(world::resolveMove(s, 326, Dir(i)).kind, K::NoMove);
  EXPECT_EQ(world::resolveMove(s, 59, Dir::izquierda).kind, K::Refused);
  s.v(C::destreza) = 5;
  EXPECT_EQ(world::resolveMove(s, 59, Dir::izquierda).room, 261);
  EXPECT_EQ(world::resolveMove(s, 230, Dir::sur).kind, K::NoMove);
  EXPECT_EQ(world::resolveMove(s, 300, Dir::sur).kind, K::NoMove);
  EXPECT_EQ(world::resolveMove(s, 328, Dir::norte).kind, K::NoMove);
}

// The go operation's steps: the room and the prompt change at once, the display
// runs on later turns (so a waiting monster's prompt wins).
TEST(Movement, StepOrder) {
  Play p;
  p.display(5);
  p.g.setAnswer("#");
  ASSERT_TRUE(p.g.click(W::GameScreen, el::norte));
  EXPECT_EQ(p.g.st.sala, 6);
  EXPECT_EQ(p.g.answer(), "¿Qué vas a hacer ahora? >>>>");
  EXPECT_TRUE(p.d.timers.isArmed(Timer::DisplayStage1));
  EXPECT_TRUE(p.g.enabled(el::sur)); // nothing of the display has run yet
  p.d.timers.runDue();
  EXPECT_EQ(p.g.answer().rfind("El murcielago va hacia tí.", 0), 0u);
  EXPECT_FALSE(p.g.enabled(el::sur));
}

// A refusal writes its message and nothing else: no display is started.
TEST(Movement, RefusalStartsNoDisplay) {
  Play p;
  p.display(1);
  ASSERT_TRUE(p.g.click(W::GameScreen, el::sur));
  EXPECT_EQ(p.g.st.sala, 1);
  EXPECT_EQ(p.g.answer(), "No puedes pasar,hay una barrera de energía que te lo impide.");
  EXPECT_FALSE(p.d.timers.isArmed(Timer::DisplayStage1));
}

// A button without a move (maze, desert) keeps the room and shows it again.
TEST(Movement, ButtonWithoutAMove) {
  Play p;
  for (int room : {230, 300}) {
    p.display(room);
    p.g.enable(el::sur); // the maze and desert displays enable all six
    p.g.setAnswer("#");
    ASSERT_TRUE(p.g.click(W::GameScreen, el::sur));
    EXPECT_EQ(p.g.st.sala, room);
    EXPECT_EQ(p.g.answer(), "¿Qué vas a hacer ahora? >>>>");
    EXPECT_TRUE(p.d.timers.isArmed(Timer::DisplayStage1));
    p.d.timers.runDue();
  }
}

// The side records of notes (m) and (n), whichever room shows the button.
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
           Case{11,  el::izquierda, 12, "ladopuente",     1},
           Case{13,  el::derecha,   12, "ladopuente",     0},
           Case{32,  el::izquierda, 59, "ladoprecipicio", 0},
           Case{261, el::derecha,   59, "ladoprecipicio", 1}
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
  ASSERT_TRUE(p.g.click(W::GameScreen, el::izquierda));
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
