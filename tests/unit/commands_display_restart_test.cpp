// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Taking the log in room 42 restarts the room display from a stage-1 row: the
// interpreter's later stages, played here by marker tables, must each still
// read the typed command while the display has stages left to run.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "commands/interpreter.h"
#include "script/driver.h"
#include "world/stages.h"

namespace {

using vk::commands::Ctx;
using vk::commands::Row;
using vk::commands::Stage;

bool displayPending(const Ctx &c) {
  for (vk::Timer t : {vk::Timer::DisplayStage1, vk::Timer::DisplayStage2, vk::Timer::DisplayStage3,
                      vk::Timer::DisplayStage4})
    if (c.g.timers.isArmed(t)) return true;
  return false;
}

// clang-format off
const Row kStage2[] = {{"any", "", R"("tronco")", "", "+[2]", displayPending}};
const Row kStage3[] = {{"any", "", R"("tronco")", "", "+[3]", displayPending}};
const Row kStage4[] = {{"any", "", R"("tronco")", "", "+[4]", displayPending}};
// clang-format on

TEST(LogRow, LaterStagesReadTheCommandBeforeTheDisplayEmptiesIt) {
  vk::script::Driver d;
  std::istringstream none;
  std::ostringstream err;
  ASSERT_EQ(d.run(none, "-", err), 0) << err.str();
  vk::commands::ReactionTables tables = vk::world::reactionTables();
  tables.stages = {vk::world::reactionStage(1), Stage{kStage2}, Stage{kStage3}, Stage{kStage4}};
  vk::commands::install(*d.game, tables);
  int number = 0;
  for (const char *text : {"new", "set gnomo 1", "place 42", "say coger el tronco"}) {
    try {
      d.line(text, ++number);
    } catch (const vk::script::ScriptError &e) {
      FAIL() << text << ": " << e.message;
    }
  }
  vk::Game &g = *d.game;
  EXPECT_EQ(g.answer(), "Es un poco pesado,pero puedes con él.[2][3][4]");
  EXPECT_EQ(g.command(), "");
  EXPECT_EQ(g.text(vk::el::PreviousCommand), "coger el tronco");
  EXPECT_EQ(g.st.tronco, 1);
}

} // namespace
