// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Joining a text the game composes from catalog pieces: English puts one blank
// between a sentence's mark and a word; Spanish joins the pieces as they are.

#include <gtest/gtest.h>

#include "core/catalog.h"

namespace {

struct Join {
  const char *left, *right, *english;
};

// clang-format off
const Join kJoins[] = {
  {"Very well.",        "That's 5 gold coins.", "Very well. That's 5 gold coins."},
  {"In stock",          ",",                    "In stock,"},
  {"In stock,",         "meat",                 "In stock, meat"},
  {"rolled 3.",         "You manage",           "rolled 3. You manage"},
  {"Wait!",             "5 steps",              "Wait! 5 steps"},
  {"Really?",           "Échale",               "Really? Échale"},
  {"The end:",          "\"Fire Sword\"",       "The end:\"Fire Sword\""},
  {"It is.",            " Already spaced",      "It is. Already spaced"},
  {"ends with a word",  "Next",                 "ends with a wordNext"},
  {"",                  "First",                "First"},
  {"Dos puntos;",       "¿y?",                  "Dos puntos;¿y?"},
};
// clang-format on

TEST(CatalogJoin, EnglishPutsABlankAfterASentencesMarkBeforeAWord) {
  for (const Join &j : kJoins) {
    EXPECT_EQ(vk::catalog::joined(vk::Language::English, j.left, j.right), j.english)
        << j.left << " + " << j.right;
    EXPECT_EQ(vk::catalog::joined(vk::Language::Spanish, j.left, j.right),
              std::string(j.left) + j.right)
        << j.left << " + " << j.right;
  }
}

TEST(CatalogJoin, AppendInTranslatesThePieceFirst) {
  std::string english = "The seer walks away.";
  vk::catalog::appendIn(vk::Language::English, english, "No me quedan ");
  EXPECT_EQ(english, "The seer walks away. I have no more ");
  std::string spanish = "El adivino se marcha.";
  vk::catalog::appendIn(vk::Language::Spanish, spanish, "No me quedan ");
  EXPECT_EQ(spanish, "El adivino se marcha.No me quedan ");
}

} // namespace
