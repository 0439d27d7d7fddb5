// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A started game for the unit tests: the program starts as the script driver
// starts it, a new game is under way, and the tests show rooms and set
// variables directly.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "script/driver.h"
#include "world/display.h"

namespace vk::test {

// Every room of the world: 0 to 327 but 108, and 1000.
inline std::vector<int> allRooms() {
  std::vector<int> v;
  for (int r = 0; r <= 327; ++r)
    if (r != 108) v.push_back(r);
  v.push_back(1000);
  return v;
}

struct Play {
  script::Driver d;
  Game &g;
  Play() : g(*d.game) {
    std::istringstream in("new\nexpect window Form2\n");
    std::ostringstream err;
    EXPECT_EQ(d.run(in, "setup", err), 0) << err.str();
  }
  // The new-game reset, whatever window is in front.
  void reset() {
    g.newGameStage();
    d.timers.runDue();
  }
  // `sala` := room and a whole room display.
  void display(int room) {
    g.st.sala = static_cast<int16_t>(room);
    g.startDisplay();
    d.timers.runDue();
  }
  // Writes a variable or character value by name, as the driver's `set` does.
  void set(const std::string &name, long long n) {
    VarRef r = findVariable(g.st, name);
    ASSERT_TRUE(r) << name;
    g.write(r, n);
  }
  // The enabled exit buttons as bits, in the order of world::kExits.
  unsigned openExits() const {
    unsigned m = 0;
    for (int i = 0; i < 6; ++i)
      if (g.enabled(world::kExits[i])) m |= 1u << i;
    return m;
  }
};

} // namespace vk::test
