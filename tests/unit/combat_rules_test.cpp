// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <deque>
#include <initializer_list>

#include <gtest/gtest.h>

#include "combat/monsters.h"
#include "core/random.h"
#include "world/stages.h"

namespace {
using namespace vk::monsters;

// Hands out exactly the draws a case expects, and checks their ranges.
class Draws : public vk::Random {
public:
  // The values are handed out front to back, in the order a case lists them, one per draw call.
  Draws(std::initializer_list<int> values) : queue_(values) {}
  int draw(int n) override {
    if (queue_.empty()) {
      // Returning 1 after the failure lets the code under test run to its end, so the rest of the
      // case still reports.
      ADD_FAILURE() << "one draw too many (1.." << n << ")";
      return 1;
    }
    const int v = queue_.front();
    queue_.pop_front();
    // Each value must lie in 1..n, so a case that lists a number outside the range asked for fails
    // at that draw.
    EXPECT_TRUE(v >= 1 && v <= n) << v << " drawn from 1.." << n;
    return v;
  }
  // Checked after each case, so a draw the code skipped, which leaves a value queued, fails the
  // case.
  bool allUsed() const { return queue_.empty(); }

private:
  std::deque<int> queue_;
};

// Odd totals land on a half and round to the even neighbour: 7 gives 3.5 and rounds up to 4, 9
// gives 4.5 and rounds down to 4, and -3 gives -1.5 and goes to -2.
TEST(CombatRules, HalvingRoundsHalvesToTheEvenNeighbour) {
  const struct {
    int64_t total, half;
  } cases[] = {
      {7,  4 },
      {9,  4 },
      {11, 6 },
      {5,  2 },
      {8,  4 },
      {1,  0 },
      {3,  2 },
      {0,  0 },
      {-3, -2}
  };
  for (const auto &c : cases)
    EXPECT_EQ(halfToEven(c.total), c.half) << c.total;
}

// The d100 roll falls into bands: 1 to 5 multiplies by 5, 6 to 20 by 4, 21 to 60 by 3, and 61 to
// 100 by 2. Both edges of each band are tested.
TEST(CombatRules, WitchMultiplier) {
  const struct {
    int d100, times;
  } cases[] = {
      {1,   5},
      {5,   5},
      {6,   4},
      {20,  4},
      {21,  3},
      {60,  3},
      {61,  2},
      {100, 2}
  };
  for (const auto &c : cases)
    EXPECT_EQ(witchMultiplier(c.d100), c.times) << c.d100;
}

// Traced examples: kind 10 attacking adds 10 to 12 for 22, and bonodragon is subtracted, so 30
// gives -8. Kind 15 with a draw of 25 or less halves defence with halfToEven (9 to 4, 11 to 6) and
// doubles attack, while 26 leaves both alone. Kind 20 multiplies by the witchMultiplier of its
// draw, so 18 times 5 gives 90.
TEST(CombatRules, ModifiersOfEveryKind) {
  enum Side { Defence, Attack };
  const struct {
    int kind;
    Side side;
    int64_t dice; // the dice total before the modifiers
    int64_t bono; // bonodragon
    std::initializer_list<int> draws;
    int64_t total;
  } cases[] = {
      {1,  Defence, 7,  0,  {},       7  },
      {1,  Attack,  7,  0,  {},       7  },
      {3,  Attack,  1,  0,  {},       1  },
      {4,  Defence, 5,  0,  {},       7  },
      {5,  Attack,  5,  0,  {},       6  },
      {7,  Defence, 5,  0,  {},       7  },
      {7,  Attack,  5,  0,  {},       6  },
      {8,  Defence, 5,  0,  {},       7  },
      {8,  Attack,  5,  0,  {},       7  },
      {9,  Attack,  5,  0,  {},       9  },
      {10, Defence, 12, 0,  {},       12 },
      {10, Attack,  12, 0,  {},       22 },
      {10, Defence, 12, 30, {},       -18},
      {10, Attack,  12, 30, {},       -8 },
      {11, Defence, 5,  0,  {},       9  },
      {11, Attack,  5,  0,  {},       7  },
      {12, Defence, 6,  0,  {},       6  },
      {12, Attack,  6,  0,  {},       8  },
      {13, Attack,  5,  0,  {},       23 },
      {14, Defence, 7,  0,  {25, 10}, 17 },
      {14, Defence, 7,  0,  {26},     7  },
      {14, Attack,  7,  0,  {25, 20}, 27 },
      {14, Attack,  7,  0,  {26},     7  },
      {15, Defence, 7,  0,  {25},     4  },
      {15, Defence, 9,  0,  {1},      4  },
      {15, Defence, 11, 0,  {25},     6  },
      {15, Defence, 7,  0,  {26},     7  },
      {15, Attack,  7,  0,  {25},     14 },
      {15, Attack,  7,  0,  {26},     7  },
      {16, Defence, 6,  0,  {},       11 },
      {16, Attack,  6,  0,  {},       11 },
      {17, Defence, 9,  0,  {20},     29 },
      {17, Attack,  9,  0,  {1},      10 },
      {18, Defence, 8,  0,  {35, 20}, 28 },
      {18, Defence, 8,  0,  {36},     8  },
      {18, Attack,  8,  0,  {15},     16 },
      {18, Attack,  8,  0,  {16},     8  },
      {19, Attack,  6,  0,  {},       16 },
      {20, Defence, 18, 0,  {5},      90 },
      {20, Defence, 3,  0,  {61},     6  },
      {20, Attack,  18, 0,  {5},      90 },
      {20, Attack,  3,  0,  {21},     9  },
  };
  for (const auto &c : cases) {
    Draws draws(c.draws);
    const Kind *k = kind(c.kind);
    ASSERT_NE(k, nullptr);
    // The case's side picks the kind's defence or attack table, and the same Draws object supplies
    // every random step.
    EXPECT_EQ(applyModifiers(c.side == Defence ? k->defence : k->attack, c.dice, draws, c.bono),
              c.total)
        << "kind " << c.kind << (c.side == Defence ? " defending" : " attacking");
    EXPECT_TRUE(draws.allUsed()) << "kind " << c.kind;
  }
}

TEST(CombatRules, RecoveryAtTheEndOfTheMonstersTurn) {
  const struct {
    int kind;
    int64_t life;
    std::initializer_list<int> draws;
    int64_t after;
  } cases[] = {
      {1,  3,  {},            3 }, // most kinds never recover
      {12, 8,  {},            9 },
      {12, 9,  {},            9 }, // the demon: +1, never above 9
      {14, 28, {50, 6},       30}, // the priest: half the time 1d6, up to 30
      {14, 20, {51},          20},
      {15, 22, {50},          25}, // the vampire: half the time +5, up to 25
      {15, 10, {51},          10},
      {18, 10, {45, 3, 6},    13}, // the infernal demon: 1d6, then a rare full heal
      {18, 10, {46, 5},       20},
      {20, 10, {26, 4, 26},   14}, // the witch: 1d20 on 26..75, then a chance of all
      {20, 10, {25, 25},      20},
      {20, 10, {75, 20, 100}, 20},
      {20, 10, {76, 26},      10},
  };
  for (const auto &c : cases) {
    Draws draws(c.draws);
    // recover takes the kind's recovery table and the current life; each case's draws must all be
    // used, so an extra or missing roll fails the case.
    EXPECT_EQ(recover(kind(c.kind)->recovery, c.life, draws), c.after) << "kind " << c.kind;
    EXPECT_TRUE(draws.allUsed()) << "kind " << c.kind;
  }
}

TEST(CombatRules, EscapeRooms) {
  // The lairs come from the world's stage tables, so these expected rooms follow that data.
  const Lairs lairs = vk::world::lairs();
  EXPECT_EQ(escapeRoom(lairs, 1, 56), 57);
  EXPECT_EQ(escapeRoom(lairs, 13, 320), 270); // a room with a monster of its own
  EXPECT_EQ(escapeRoom(lairs, 17, 270), 271);
  EXPECT_EQ(escapeRoom(lairs, 7, 187), 5);
  EXPECT_EQ(escapeRoom(lairs, 9, 300), -1); // the desert has no row: the player stays
}

} // namespace
