// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The walk through the confirmed commands with Up and Down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/command_history.h"

namespace {

using vk::CommandHistory;

// Each key's result: the text the box gets, "-" when the key does nothing.
std::string press(CommandHistory &h, char key) {
  // Any key but 'U' calls newer(). An empty optional shows as "-".
  const auto text = key == 'U' ? h.older() : h.newer();
  return text ? *text : "-";
}

TEST(CommandHistory, UpAndDownWalkNewestFirst) {
  struct Case {
    std::vector<std::string> recorded;
    std::string keys;
    std::vector<std::string> want;
  };
  // Worked: with "a" and "b", Up gives b then a, Down returns to b, the next Down empties the box
  // and one more does nothing. Up at the oldest repeats it, and an empty command is not kept.
  const Case cases[] = {
      {{},              "UD",    {"-", "-"}                                },
      {{"coger palo"},  "DUUDD", {"-", "coger palo", "coger palo", "", "-"}},
      {{"a", "b", "c"}, "UUUUD", {"c", "b", "a", "a", "b"}                 },
      {{"a", "b"},      "UUDDD", {"b", "a", "b", "", "-"}                  },
      {{"a", "", "b"},  "UUU",   {"b", "a", "a"}                           },
  };
  for (const Case &c : cases) {
    CommandHistory h;
    for (const std::string &r : c.recorded)
      h.record(r);
    std::vector<std::string> got;
    for (char k : c.keys)
      got.push_back(press(h, k));
    EXPECT_EQ(got, c.want) << "keys " << c.keys;
  }
}

TEST(CommandHistory, RecordingStartsTheWalkAgainAndKeepsTheLastHundred) {
  CommandHistory h;
  for (int i = 1; i <= 105; ++i)
    h.record("orden " + std::to_string(i));
  // After 105 records, kKept remain, newest first: orden 105 down to orden 6.
  ASSERT_EQ(h.entries().size(), CommandHistory::kKept);
  EXPECT_EQ(h.entries().front(), "orden 105");
  EXPECT_EQ(h.entries().back(), "orden 6");
  EXPECT_EQ(*h.older(), "orden 105");
  EXPECT_EQ(*h.older(), "orden 104");
  // Recording restarts the walk, so Up shows the new command, not orden 103.
  h.record("mirar");
  EXPECT_EQ(*h.older(), "mirar");
}

} // namespace
