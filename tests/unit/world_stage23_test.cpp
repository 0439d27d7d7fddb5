// The room catalogues of the display's second and third stages
// held against the display's room lists and the room graph.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "script/driver.h"
#include "support/play.h"
#include "world/display.h"
#include "world/room_graph.h"

namespace vk {
namespace {

using world::Dir;

// The rooms of the display's stages 2 and 3.
bool inStage2(int r) {
  return r == 122 || r == 123 || r == 127 || (r >= 136 && r <= 152) || (r >= 155 && r <= 157) ||
         r == 160 || r == 164 || (r >= 166 && r <= 186);
}
bool inStage3(int r) {
  return r == 7 || r == 90 || r == 107 || r == 153 || r == 162 || r == 163 ||
         (r >= 187 && r <= 260);
}
bool inMaze(int r) { return r >= 222 && r <= 241; }

using test::allRooms;
using test::Play;

// ---- Which stage shows which room ----------------------------------------------------

// A stage's entries touch a room exactly when the display gives the room to
// that stage: outside its rooms a stage leaves the description, the picture,
// the exits and the encounter as they were.
TEST(Stage23, EachStageHandlesItsRoomsAndNoOther) {
  Play p;
  struct Stage {
    const char *name;
    void (*run)(Game &);
    bool (*owns)(int);
  };
  for (const Stage &stage : {
           Stage{"2", world::stage2Rooms, inStage2},
           Stage{"3", world::stage3Rooms, inStage3}
  })
    for (int r : allRooms()) {
      p.g.st.sala = static_cast<int16_t>(r);
      p.g.setDescription("#");
      p.g.setRoomPicture(18, 0);
      for (int e : world::kExits)
        p.g.disable(e);
      p.g.st.encuentro = 7;
      const Picture before = p.g.ui.el(W::GameScreen, el::RoomPicture).picture;
      stage.run(p.g);
      const bool touched = p.g.text(el::Description) != "#" ||
                           !(p.g.ui.el(W::GameScreen, el::RoomPicture).picture == before) ||
                           p.openExits() != 0 || p.g.st.encuentro != 7;
      EXPECT_EQ(touched, stage.owns(r)) << "stage " << stage.name << ", room " << r;
    }
}

// ---- Exits against the graph ------------------------------------------------------------

// The set-ups that bring out every variant of the stage-2 and stage-3 rooms:
// each variable that chooses a variant at 0, 1 and 2, and the pairs that the
// computed rules need together.
using Setup = std::vector<std::pair<const char *, int>>;
std::vector<Setup> setups() {
  std::vector<Setup> v;
  for (const char *name : {"cofreabierto",  "llaveazulmetida", "setablanca",    "manzanacogida",
                           "llaveblanca",   "monedasllave",    "cofre2abierto", "adivino",
                           "llavecaos1",    "gnomo",           "holadicho",     "matadragones",
                           "armaduracuero", "monedascueva",    "tesorodragon",  "arbolregado",
                           "capa",          "contrasenasecta", "llavecaos3",    "cabezapuesta",
                           "piernapuesta",  "llaveroja"})
    for (int value = 0; value <= 2; ++value)
      v.push_back({
          {name, value}
      });
  v.push_back({
      {"cabezapuesta", 1},
      {"piernapuesta", 1}
  });
  v.push_back({
      {"llaveroja",   2},
      {"llaveblanca", 2}
  });
  return v;
}

// The exits that each stage-2 and stage-3 room opens in any variant, monster
// alive or dead.
const std::map<int, unsigned> &opened() {
  static const std::map<int, unsigned> m = [] {
    std::map<int, unsigned> out;
    Play p;
    const std::vector<Setup> all = setups();
    for (int r : allRooms()) {
      if (!inStage2(r) && !inStage3(r)) continue;
      unsigned &mask = out[r];
      for (int dead = 0; dead <= 1; ++dead)
        for (const Setup &setup : all) {
          p.reset();
          p.g.st.salaestado[r] = static_cast<int16_t>(dead);
          for (const auto &[name, value] : setup)
            p.set(name, value);
          p.display(r);
          mask |= p.openExits();
        }
    }
    return out;
  }();
  return m;
}

// Every exit that a stage-2 or stage-3 room opens is a move of the graph or one
// of its refusals; a button without a move is opened only in the maze, whose
// display enables all six.
TEST(Stage23, OpenExitsAreTheGraphs) {
  for (const auto &[room, mask] : opened())
    for (int i = 0; i < 6; ++i) {
      if (!(mask & (1u << i))) continue;
      const world::Cell c = world::graphCell(room, Dir(i));
      EXPECT_TRUE(!c.noMove() || inMaze(room))
          << "room " << room << " opens " << world::dirName(Dir(i))
          << " where the graph has no move";
    }
  for (int r = 222; r <= 241; ++r)
    EXPECT_EQ(opened().at(r), 0x3Fu) << "maze room " << r;
}

// And every way out of a stage-2 or stage-3 room in the graph is opened by
// some variant.
TEST(Stage23, EveryGraphExitOpensInSomeVariant) {
  for (const auto &[room, mask] : opened())
    for (int i = 0; i < 6; ++i) {
      const world::Cell c = world::graphCell(room, Dir(i));
      if (c.noMove()) continue;
      EXPECT_TRUE(mask & (1u << i)) << "room " << room << " never opens " << world::dirName(Dir(i));
    }
}

} // namespace
} // namespace vk
