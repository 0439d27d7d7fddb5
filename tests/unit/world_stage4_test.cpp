// The stage-4 catalogue held against the room graph: the exits that its rooms
// open, and the guide's remarks in the desert.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "script/driver.h"
#include "support/play.h"
#include "world/display.h"
#include "world/room_graph.h"

namespace vk {
namespace {

using world::Dir;

bool inStage4(int r) { return r == 55 || r == 56 || r == 72 || (r >= 261 && r <= 327); }
bool inDesert(int r) { return r >= 293 && r <= 313; }

// A started game with every stage settled.
struct Play : test::Play {
  // The new-game reset; an ending armed by an earlier witch room is disarmed first.
  void reset() {
    d.timers.disarm(Timer::EndingOpens);
    test::Play::reset();
  }
  // Shows `room`; in the desert no monster comes (`respiro` = 1).
  void display(int room) {
    g.st.respiro = 1;
    test::Play::display(room);
  }
};

// The variables that choose the stage-4 variants.
const char *const kVariantVariables[] = {
    "sofamovido", "anillodevuelto", "pieloso",    "llavecaos4",    "arbolhablo",
    "pielcogida", "puertacaos",     "cerradura1", "monedasescudo", "escudofenix",
};

// The exits that each stage-4 room opens in any variant.
struct Variants {
  std::map<int, unsigned> opened;
  Variants() {
    Play p;
    for (int r = 0; r <= 1000; ++r) {
      if (!inStage4(r)) continue;
      unsigned &m = opened[r];
      for (int dead = 0; dead <= 1; ++dead)
        for (const char *v : kVariantVariables)
          for (int value = 0; value <= 2; ++value) {
            p.reset();
            p.g.st.salaestado[r] = static_cast<int16_t>(dead);
            p.set(v, value);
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

// Only the rooms of stage 4 are described by it.
TEST(Stage4, HandlesItsRoomsAndNoOther) {
  Play p;
  for (int r = 0; r <= 1000; ++r) {
    if (r > 330 && r != 1000) continue;
    p.g.st.sala = static_cast<int16_t>(r);
    p.g.st.respiro = 1;
    p.g.setDescription("#");
    world::stage4Rooms(p.g);
    EXPECT_EQ(p.g.text(el::Description) != "#", inStage4(r)) << "room " << r;
  }
}

// Every exit that a stage-4 room opens leads to the graph's room or is one of
// the graph's refusals; only the desert's random rooms open buttons without a
// move, and there the two moves are the two ways the guide names.
TEST(Stage4, OpenExitsAreTheGraphs) {
  for (const auto &[room, mask] : variants().opened)
    for (int i = 0; i < 6; ++i) {
      if (!(mask & (1u << i)) || inDesert(room)) continue; // the desert: below
      const world::Cell c = world::graphCell(room, Dir(i));
      EXPECT_FALSE(c.noMove()) << "room " << room << " opens " << world::dirName(Dir(i))
                               << " where the graph has no move";
    }
}

TEST(Stage4, EveryGraphExitOpensInSomeVariant) {
  for (const auto &[room, mask] : variants().opened)
    for (int i = 0; i < 6; ++i) {
      if (world::graphCell(room, Dir(i)).noMove()) continue;
      EXPECT_TRUE(mask & (1u << i)) << "room " << room << " never opens " << world::dirName(Dir(i));
    }
}

// The desert: the four level buttons open; the guide's remark names the two of
// them that lead on in the graph (este is `derecha`, oeste is `izquierda`).
TEST(Stage4, GuideNamesTheDesertsTwoWays) {
  const std::map<std::string, Dir> byWord = {
      {"norte", Dir::norte    },
      {"sur",   Dir::sur      },
      {"este",  Dir::derecha  },
      {"oeste", Dir::izquierda}
  };
  const std::string lead = "El guía te dice:´Podemos ir hacia el ";
  Play p;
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

// A click on each open exit moves to the graph's room, refuses with the
// rule's message, or (a desert button without a move) shows the room again.
TEST(Stage4, ClickOnEveryOpenExit) {
  Play p;
  for (const auto &[room, mask] : variants().opened)
    for (int i = 0; i < 6; ++i) {
      if (!(mask & (1u << i))) continue;
      const world::Cell c = world::graphCell(room, Dir(i));
      p.reset();
      p.g.st.salaestado[room] = 1;
      for (auto [name, value] : std::initializer_list<std::pair<const char *, int>>{
               {"sofamovido", 1},
               {"arbolhablo", 1},
               {"pieloso",    2},
               {"puertacaos", 2}
      })
        p.set(name, value);
      p.display(room);
      const std::string name = world::dirName(Dir(i));
      ASSERT_TRUE(p.g.enabled(world::kExits[i])) << room << " " << name;
      p.g.setAnswer("#");
      p.g.st.respiro = 1;
      p.d.line("go " + name, 1);
      if (c.noMove()) {
        EXPECT_EQ(p.g.st.sala, room) << room << " " << name;
        EXPECT_EQ(p.g.answer(), "¿Qué vas a hacer ahora? >>>>") << room << " " << name;
      } else if (c.to == world::kNoRoom) {
        EXPECT_EQ(p.g.st.sala, room) << room << " " << name;
        EXPECT_EQ(p.g.answer(), c.rule->refusal) << room << " " << name;
      } else {
        EXPECT_EQ(p.g.st.sala, c.to) << room << " " << name;
      }
    }
}

} // namespace
} // namespace vk
