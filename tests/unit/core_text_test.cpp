// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "core/random.h"
#include "core/text.h"

namespace {

TEST(Text, KeywordsIgnoreCaseButNotAccents) {
  struct Case {
    const char *command, *keyword;
    bool match;
  };
  // A keyword matches anywhere in the command, as "dar" inside "guardar". Capitals fold, Á and Ñ
  // included, but á never matches a, and an empty keyword never matches.
  const Case cases[] = {
      {"EXAMINAR ROCA",     "examinar", true },
      {"Examinar",          "examinar", true },
      {"exámen",           "examinar", false},
      {"exámen",           "ex",       true },
      {"ÁRBOL",            "árbol",   true },
      {"árbol",            "arbol",    false},
      {"guardar la espada", "dar",      true },
      {"",                  "dar",      false},
      {"coger pan",         "",         false},
      {"SOFÁ",             "sofá",    true },
      {"ÑU",               "ñu",      true },
      {"pantalla",          "pan",      true },
  };
  for (const Case &c : cases)
    EXPECT_EQ(vk::text::containsNoCase(c.command, c.keyword), c.match)
        << c.command << " / " << c.keyword;
}

TEST(Text, Cp1252RoundTrip) {
  const std::string game = "¿Qué vas a hacer ahora? >>>> ´pesao´ año €";
  const std::string bytes = vk::text::toCp1252(game);
  EXPECT_EQ(bytes.size(), game.size() - 7); // five two-byte letters, one three-byte sign
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xBF);
  EXPECT_EQ(vk::text::fromCp1252(bytes), game);
  // A letter Windows-1252 lacks becomes "?".
  EXPECT_EQ(vk::text::toCp1252("日"), "?");
}

TEST(Random, DrawsStayInRangeAndReachEveryFace) {
  double t = 0;
  // The clock steps 0.001 per call, and 6000 draws must give every face over 600.
  vk::ClockRandom r([&t] { return t += 0.001; });
  int seen[7] = {};
  for (int i = 0; i < 6000; ++i) {
    const int d = r.draw(6);
    ASSERT_GE(d, 1);
    ASSERT_LE(d, 6);
    ++seen[d];
  }
  for (int face = 1; face <= 6; ++face)
    EXPECT_GT(seen[face], 600) << face;
  EXPECT_EQ(r.draw(1), 1);
}

} // namespace
