// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The four passes of the room display: which rooms each one shows, and the
// exits that its rooms open held against the room graph, in every variant that
// the story's values choose, with the room's monster alive or dead.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <map>
#include <optional>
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

bool inMaze(int r) { return r >= 222 && r <= 241; }
bool inRandomDesert(int r) { return r >= 293 && r <= 313; }
// The maze and the random desert open buttons that lead nowhere: a click shows
// the room again.
bool hasButtonsWithoutMoves(int r) { return inMaze(r) || inRandomDesert(r); }

// A started game; an ending armed by an earlier witch room is disarmed by the
// reset, and in the desert no monster comes while `calm` holds (`respiro` = 1).
struct Play : test::Play {
  bool calm = false;
  void reset() {
    d.timers.disarm(Timer::EndingOpens);
    test::Play::reset();
  }
  void display(int room) {
    if (calm) g.st.respiro = 1;
    test::Play::display(room);
  }
};

// Values set together before a display.
using Setup = std::vector<std::pair<const char *, int>>;

// Each value that chooses a variant at 0, 1 and 2, then the set-ups listed.
std::vector<Setup> eachAt012(std::initializer_list<const char *> names,
                             std::initializer_list<Setup> more = {}) {
  std::vector<Setup> v;
  for (const char *name : names)
    for (int value = 0; value <= 2; ++value)
      v.push_back({
          {name, value}
      });
  v.insert(v.end(), more);
  return v;
}

struct DisplayStage {
  const char *name;
  void (*rows)(Game &);
  bool (*owns)(int room);
  // The set-ups that bring out every variant of the stage's rooms.
  std::vector<Setup> variants;
  // Meets the condition of every exit of `room` before it is shown (the
  // monster is dead already).
  void (*openTheWay)(Play &p, int room, Dir d);
  bool calm; // the desert sends no monster
};

// The deeper caves' rocks and skeleton, the inscription's word, the cloak and
// the sect's password.
void openTheMiddle(Play &p, int, Dir) {
  // clang-format off
  for (auto [name, value] : Setup{
           {"holadicho",       1},
           {"llaveazulmetida", 1},
           {"cabezapuesta",    1},
           {"piernapuesta",    1},
           {"llaveroja",       2},
           {"llaveblanca",     2},
           {"capa",            2},
           {"contrasenasecta", 1}})
    p.set(name, value);
  // clang-format on
}

const std::vector<DisplayStage> &stages() {
  static const std::vector<DisplayStage> all = [] {
    std::vector<DisplayStage> v;
    // The start caves, the forest, the town and the first caves.
    std::vector<Setup> first = eachAt012({
        "seta",         "palo",           "cuerda",       "hoguera",        "dagagrieta",
        "ladopuente",   "ladoprecipicio", "piedrachica1", "piedrachica2",   "piedrachica3",
        "piedrachica4", "maurk",          "nino",         "papelitos",      "cantimplora",
        "gnomo",        "tronco",         "damasalvada",  "aguafuente",     "armarioabierto",
        "adivino",      "anciano",        "palometido",   "llaveroja",      "pancogido",
        "carnecogida",  "monedas125",     "moneda133",    "entradasecreta",
    });
    // Room 15 computes its entrance from the stones: with the entrance open,
    // the stones that open it are in place.
    for (Setup &s : first)
      if (s.size() == 1 && std::string(s[0].first) == "entradasecreta" && s[0].second == 1)
        // clang-format off
        s.insert(s.end(), {{"piedrachica1", 1}, {"piedrachica3", 1}});
    // clang-format on
    v.push_back({
        "1",
        world::stage1Rooms,
        [](int r) {
          return (r >= 0 && r <= 6) || (r >= 8 && r <= 54) || (r >= 57 && r <= 71) ||
                 (r >= 73 && r <= 89) || (r >= 91 && r <= 106) || (r >= 109 && r <= 121) ||
                 (r >= 124 && r <= 126) || (r >= 128 && r <= 135) || r == 154 || r == 158 ||
                 r == 159 || r == 161 || r == 165 || r == 1000;
        },
        std::move(first),
        [](Play &p, int room, Dir d) {
          // clang-format off
          for (auto [name, value] : Setup{
                   {"dagagrieta",        1},
                   {"cuerda",            2},
                   {"antorchaencendida", 1},
                   {"piedrachica1",      1},
                   {"piedrachica3",      1},
                   {"entradasecreta",    1},
                   {"palometido",        1},
                   {"ladoprecipicio",    room == 59 && d == Dir::izquierda ? 1 : 0},
                   {"destreza",          5}})
            p.set(name, value);
          // clang-format on
        },
        false,
    });
    // The deeper caves, and the rooms of the story's second half: the well's
    // cave, the cemetery, the mountain, the maze and the far forest.
    // clang-format off
    const std::vector<Setup> middle = eachAt012(
        {"cofreabierto",  "llaveazulmetida", "setablanca",    "manzanacogida",
         "llaveblanca",   "monedasllave",    "cofre2abierto", "adivino",
         "llavecaos1",    "gnomo",           "holadicho",     "matadragones",
         "armaduracuero", "monedascueva",    "tesorodragon",  "arbolregado",
         "capa",          "contrasenasecta", "llavecaos3",    "cabezapuesta",
         "piernapuesta",  "llaveroja"},
        // the pairs that the computed rules need together
        {{{"cabezapuesta", 1}, {"piernapuesta", 1}},
         {{"llaveroja",    2}, {"llaveblanca",  2}}});
    // clang-format on
    v.push_back({
        "2",
        world::stage2Rooms,
        [](int r) {
          return r == 122 || r == 123 || r == 127 || (r >= 136 && r <= 152) ||
                 (r >= 155 && r <= 157) || r == 160 || r == 164 || (r >= 166 && r <= 186);
        },
        middle,
        openTheMiddle,
        false,
    });
    v.push_back({
        "3",
        world::stage3Rooms,
        [](int r) {
          return r == 7 || r == 90 || r == 107 || r == 153 || r == 162 || r == 163 ||
                 (r >= 187 && r <= 260);
        },
        middle,
        openTheMiddle,
        false,
    });
    // The forest edge, the house with the sofa, and everything beyond the
    // precipice: the desert, the troglodytes, the bear's cave and the castle.
    v.push_back({
        "4",
        world::stage4Rooms,
        [](int r) { return r == 55 || r == 56 || r == 72 || (r >= 261 && r <= 327); },
        // clang-format off
        eachAt012({"sofamovido", "anillodevuelto", "pieloso",    "llavecaos4",    "arbolhablo",
                   "pielcogida", "puertacaos",     "cerradura1", "monedasescudo", "escudofenix"}),
        // clang-format on
        [](Play &p, int, Dir) {
          // clang-format off
          for (auto [name, value] : Setup{
                   {"sofamovido", 1},
                   {"arbolhablo", 1},
                   {"pieloso",    2},
                   {"puertacaos", 2}})
            p.set(name, value);
          // clang-format on
        },
        true,
    });
    return v;
  }();
  return all;
}

// The exits that each room of a stage opens in any variant, monster alive or dead.
const std::map<int, unsigned> &opened(size_t stage) {
  static std::array<std::optional<std::map<int, unsigned>>, 4> cache;
  if (!cache[stage]) {
    const DisplayStage &s = stages()[stage];
    std::map<int, unsigned> out;
    Play p;
    p.calm = s.calm;
    for (int r : test::allRooms()) {
      if (!s.owns(r)) continue;
      unsigned &mask = out[r];
      for (int dead = 0; dead <= 1; ++dead)
        for (const Setup &setup : s.variants) {
          p.reset();
          if (r >= 1 && r <= vk::kRoomStates) p.g.st.salaestado[r] = static_cast<int16_t>(dead);
          for (const auto &[name, value] : setup)
            p.set(name, value);
          p.display(r);
          mask |= p.openExits();
        }
    }
    cache[stage] = std::move(out);
  }
  return *cache[stage];
}

class DisplayStages : public testing::TestWithParam<size_t> {
protected:
  const DisplayStage &stage() const { return stages()[GetParam()]; }
};

// A stage's rows describe a room exactly when the display gives the room to
// that stage; outside its rooms a stage leaves the description, the picture,
// the exits and the encounter as they were.
TEST_P(DisplayStages, HandlesItsRoomsAndNoOther) {
  Play p;
  std::vector<int> rooms;
  for (int r = 0; r <= 330; ++r)
    rooms.push_back(r);
  rooms.push_back(1000);
  for (int r : rooms) {
    p.g.st.sala = static_cast<int16_t>(r);
    if (stage().calm) p.g.st.respiro = 1;
    p.g.setDescription("#");
    p.g.setRoomPicture(18, 0);
    for (int e : world::kExits)
      p.g.disable(e);
    p.g.st.encuentro = 7;
    const Picture before = p.g.ui.el(W::GameScreen, el::RoomPicture).picture;
    stage().rows(p.g);
    const bool described = p.g.text(el::Description) != "#";
    const bool touched = described ||
                         !(p.g.ui.el(W::GameScreen, el::RoomPicture).picture == before) ||
                         p.openExits() != 0 || p.g.st.encuentro != 7;
    if (stage().owns(r))
      EXPECT_TRUE(described) << "room " << r << " is not described";
    else
      EXPECT_FALSE(touched) << "room " << r << " is touched";
  }
}

// Every exit that a room opens leads to the graph's room or is one of the
// graph's refusals; only the maze and the random desert open buttons without a
// move, and a maze room enables all six.
TEST_P(DisplayStages, OpenExitsAreTheGraphs) {
  for (const auto &[room, mask] : opened(GetParam())) {
    if (inMaze(room)) {
      EXPECT_EQ(mask, 0x3Fu) << "maze room " << room;
    }
    if (hasButtonsWithoutMoves(room)) continue; // the desert: Desert.GuideNamesTheTwoWaysOn
    for (int i = 0; i < 6; ++i) {
      if (!(mask & (1u << i))) continue;
      EXPECT_FALSE(world::graphCell(room, Dir(i)).noMove())
          << "room " << room << " opens " << world::dirName(Dir(i))
          << " where the graph has no move";
    }
  }
}

// And every way out of a room in the graph is opened by some variant.
TEST_P(DisplayStages, EveryGraphExitOpensInSomeVariant) {
  for (const auto &[room, mask] : opened(GetParam()))
    for (int i = 0; i < 6; ++i) {
      if (world::graphCell(room, Dir(i)).noMove()) continue;
      EXPECT_TRUE(mask & (1u << i)) << "room " << room << " never opens " << world::dirName(Dir(i));
    }
}

// A click on each open exit moves to the graph's room, refuses with the rule's
// message and stays, or (a button without a move) shows the room again.
TEST_P(DisplayStages, ClickOnEveryOpenExit) {
  Play p;
  p.calm = stage().calm;
  for (const auto &[room, mask] : opened(GetParam()))
    for (int i = 0; i < 6; ++i) {
      if (!(mask & (1u << i))) continue;
      const world::Cell c = world::graphCell(room, Dir(i));
      p.reset();
      if (room >= 1 && room <= vk::kRoomStates) p.g.st.salaestado[room] = 1;
      stage().openTheWay(p, room, Dir(i));
      p.display(room);
      const std::string name = world::dirName(Dir(i));
      if (room == 14 && Dir(i) == Dir::norte) p.g.st.pasoguarda = 1; // the guard's permission
      ASSERT_TRUE(p.g.enabled(world::kExits[i])) << room << " " << name;
      p.g.setAnswer("#");
      if (stage().calm) p.g.st.respiro = 1;
      p.d.line("go " + name, 1);
      if (c.noMove()) {
        EXPECT_EQ(p.g.st.sala, room) << room << " " << name;
        EXPECT_EQ(p.g.answer(), "¿Qué vas a hacer ahora? >>>>") << room << " " << name;
      } else if (c.to == world::kNoRoom) {
        EXPECT_EQ(p.g.st.sala, room) << room << " " << name;
        EXPECT_EQ(p.g.answer(), c.rule->refusal) << room << " " << name;
      } else {
        EXPECT_EQ(p.g.st.sala, c.to) << room << " " << name;
        EXPECT_NE(p.g.answer(), "#") << room << " " << name;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Pass, DisplayStages, testing::Range<size_t>(0, 4),
                         [](const testing::TestParamInfo<size_t> &param) {
                           return std::string("Stage") + stages()[param.param].name;
                         });

// Every maze room is shown by one of the stages.
TEST(DisplayStagesTogether, EveryMazeRoomIsShown) {
  for (int r = 222; r <= 241; ++r) {
    int shownBy = 0;
    for (size_t s = 0; s < stages().size(); ++s)
      shownBy += opened(s).count(r) ? 1 : 0;
    EXPECT_EQ(shownBy, 1) << "maze room " << r;
  }
}

// The random desert: the four level buttons open; the guide's remark names the
// two of them that lead on in the graph (este is `derecha`, oeste is `izquierda`).
TEST(Desert, GuideNamesTheTwoWaysOn) {
  const std::map<std::string, Dir> byWord = {
      {"norte", Dir::norte    },
      {"sur",   Dir::sur      },
      {"este",  Dir::derecha  },
      {"oeste", Dir::izquierda}
  };
  const std::string lead = "El guía te dice:´Podemos ir hacia el ";
  Play p;
  p.calm = true;
  for (int room = 293; room <= 313; ++room) {
    p.reset();
    p.g.st.anillodevuelto = 1;
    p.display(room);
    EXPECT_EQ(p.openExits(), 0b1111u) << room;
    const std::string &text = p.g.text(el::Description);
    const size_t at = text.find(lead);
    ASSERT_NE(at, std::string::npos) << room << ": " << text;
    const std::string remark = text.substr(at + lead.size());
    const size_t join = remark.find(",o hacia el ");
    ASSERT_NE(join, std::string::npos) << room;
    ASSERT_EQ(remark.back(), '.') << room;
    const std::string first = remark.substr(0, join);
    const std::string second = remark.substr(join + 12, remark.size() - join - 13);
    ASSERT_TRUE(byWord.count(first) && byWord.count(second)) << room << ": " << remark;
    for (int i = 0; i < 4; ++i) {
      const bool named = Dir(i) == byWord.at(first) || Dir(i) == byWord.at(second);
      EXPECT_EQ(!world::graphCell(room, Dir(i)).noMove(), named)
          << room << " " << world::dirName(Dir(i));
    }
  }
}

} // namespace
} // namespace vk
