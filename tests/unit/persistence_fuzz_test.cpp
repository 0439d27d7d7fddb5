// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "assembly/assemble.h"
#include "core/inventory_list.h"
#include "persistence/save_format.h"
#include "script/driver.h"

namespace {

using namespace vk;

// Damages a saved game the way a bad disk, an editor or a wrong file would.
std::string mutate(std::string bytes, std::mt19937 &rnd) {
  auto pick = [&rnd](size_t n) {
    return n == 0 ? size_t{0} : std::uniform_int_distribution<size_t>(0, n - 1)(rnd);
  };
  static const char kRaw[] = " ,-+0123456789\r\n\t\x00\x1a\x7f\x81\xff"
                             "Aa.";
  static const std::string kBytes(kRaw, sizeof kRaw - 1);
  const int edits = 1 + static_cast<int>(pick(4));
  for (int e = 0; e < edits; ++e) {
    const size_t at = pick(bytes.size() + 1);
    switch (pick(8)) {
    case 0: // flip a byte
      if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ (1 << pick(8)));
      break;
    case 1: // put in a byte the reader cares about
      bytes.insert(at, 1, kBytes[pick(kBytes.size())]);
      break;
    case 2: // cut a piece out
      bytes.erase(at, pick(200));
      break;
    case 3: // the file ends here
      bytes.resize(at);
      break;
    case 4: // a line twice
    {
      const size_t start = bytes.rfind('\n', at == 0 ? 0 : at - 1);
      const size_t from = start == std::string::npos ? 0 : start + 1;
      const size_t end = bytes.find('\n', from);
      if (end != std::string::npos) bytes.insert(from, bytes.substr(from, end - from + 1));
      break;
    }
    case 5: // a long run of one byte
      bytes.insert(at, pick(3000), kBytes[pick(kBytes.size())]);
      break;
    case 6: // a huge number
      bytes.insert(at, "99999999999999999999999");
      break;
    default: // random bytes
      for (size_t i = pick(40); i > 0; --i)
        bytes.insert(at, 1, static_cast<char>(pick(256)));
      break;
    }
  }
  return bytes;
}

// Many damaged files: the reader never crashes or hangs, and whatever it
// accepts it saves again into a file that it reads back to the same game.
TEST(SavedGameFuzz, DamagedFilesNeverBreakTheReader) {
  Scheduler timers;
  script::ScriptRandom dice;
  script::ScriptHost host;
  Game g(timers, dice, host);
  assembleGame(g);
  g.createGameScreen();
  timers.runDue();
  inventory::addItem(g, "Capa negra(n.p)");
  g.setValueQuietly(C::monedas, -250);
  const std::string good = persistence::writeGame(g);

  std::mt19937 rnd(20240611);
  int accepted = 0;
  for (int round = 0; round < 10000; ++round) {
    const std::string bad = mutate(good, rnd);
    const auto r = persistence::readGame(g, bad);
    ASSERT_GE(r.line, 1);
    ASSERT_LE(r.line, persistence::kLines);
    if (!r) continue;
    ++accepted;
    const std::string again = persistence::writeGame(g);
    ASSERT_TRUE(persistence::readGame(g, again)) << "round " << round;
    ASSERT_EQ(persistence::writeGame(g), again) << "round " << round;
  }
  // Some damage leaves a readable file (a changed digit, a line end without CR).
  EXPECT_GT(accepted, 0);
}

} // namespace
