// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The English keyword groups over every reaction row of the game: a command
// made of one English keyword of each of a row's groups meets the row in
// English, as the same command in Spanish meets it in Spanish; and no other
// row of the same rooms is met in English where its Spanish was not, apart
// from the rows the English words widen on purpose (§0 of the glossary the
// renderings follow: room 250's "water", room 324's "skin").
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "commands/interpreter.h"
#include "core/catalog.h"
#include "script/driver.h"
#include "world/stages.h"

namespace {

using vk::Language;
using vk::commands::Ctx;
using vk::commands::Row;
using vk::commands::Stage;
using vk::commands::Words;

// The first alternative of a group (a named list gives its first one), in
// `language`, with the way the command must be confirmed for it.
struct Said {
  std::string keyword;
  bool viaMenu = false;
};

std::string groupIn(Language language, const std::string &group) {
  return vk::catalog::inLanguage(language, group, vk::catalog::kKeywords);
}

Said firstOf(const Stage &stage, Language language, const std::string &spanishGroup) {
  const std::string group = groupIn(language, spanishGroup);
  std::string first = group.substr(0, group.find(" / "));
  Said said;
  if (first.find("(menu only)") != std::string::npos) said.viaMenu = true;
  const std::size_t open = first.find('"');
  if (open == std::string::npos) {
    // A named list.
    while (!first.empty() && first.back() == ' ')
      first.pop_back();
    for (const Words &w : stage.words)
      if (first == w.name) return firstOf(stage, language, w.alternatives);
    return said;
  }
  said.keyword = first.substr(open + 1, first.find('"', open + 1) - open - 1);
  return said;
}

struct Command {
  std::string text;
  bool viaMenu = false;
};

// One keyword of each group that must be met (not the "no" groups).
Command commandFor(const Stage &stage, const Row &row, Language language) {
  Command c;
  c.viaMenu = row.condition && std::string(row.condition).find("menu only") != std::string::npos;
  const std::string keywords = row.keywords ? row.keywords : "";
  std::string rest = keywords;
  std::vector<std::string> positive;
  for (const std::string &g : vk::catalog::keywordGroups(keywords)) {
    // keywordGroups drops "no "; find whether this group was a "no" group.
    const std::size_t at = rest.find(g);
    const bool none = at != std::string::npos && at >= 3 && rest.compare(at - 3, 3, "no ") == 0;
    if (at != std::string::npos) rest = rest.substr(at + g.size());
    if (!none) positive.push_back(g);
  }
  for (const std::string &g : positive) {
    const Said s = firstOf(stage, language, g);
    c.text += (c.text.empty() ? "" : " ") + s.keyword;
    c.viaMenu = c.viaMenu || s.viaMenu;
  }
  return c;
}

std::vector<const Row *> flattened(std::span<const Row> rows) {
  std::vector<const Row *> out;
  for (const Row &r : rows) {
    out.push_back(&r);
    for (const Row *c : flattened(r.cases))
      out.push_back(c);
  }
  return out;
}

std::vector<bool> met(vk::Game &g, const vk::commands::Compiled &stage, const Command &command) {
  g.setCommand(command.text);
  const Ctx c(g, command.viaMenu);
  std::vector<bool> out;
  for (const auto &[row, holds] : vk::commands::keywordsMet(c, *stage.stage))
    out.push_back(holds);
  return out;
}

TEST(EnglishKeywords, EveryRowIsMetByItsEnglishKeywordsAndNoOtherRowNewly) {
  vk::script::Driver d;
  vk::Game &g = *d.game;
  // The rows the glossary widens on purpose: one English word meets two of
  // their groups, so a shorter command meets them too.
  const std::set<std::string> widened = {"250", "324"};
  const vk::commands::ReactionTables tables = vk::world::reactionTables();
  int checked = 0;
  for (int s = 0; s < 4; ++s) {
    const Stage &stage = tables.stages[static_cast<std::size_t>(s)];
    const auto spanish = vk::commands::compile(stage, "spanish", Language::Spanish);
    const auto english = vk::commands::compile(stage, "english", Language::English);
    ASSERT_TRUE(spanish.errors.empty() && english.errors.empty());
    const std::vector<const Row *> rows = flattened(stage.rows);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Row &row = *rows[i];
      if (vk::catalog::keywordGroups(row.keywords ? row.keywords : "").empty()) continue;
      const Command es = commandFor(stage, row, Language::Spanish);
      const Command en = commandFor(stage, row, Language::English);
      if (en.text.empty()) continue; // only "no" groups
      const std::vector<bool> metEs = met(g, spanish, es), metEn = met(g, english, en);
      ASSERT_EQ(metEs.size(), rows.size());
      ASSERT_EQ(metEn.size(), rows.size());
      const std::string where = "stage " + std::to_string(s + 1) + ", rooms " +
                                (row.rooms ? row.rooms : "(case)") + ", keywords " + row.keywords +
                                ": \"" + en.text + "\"";
      EXPECT_TRUE(metEs[i]) << "Spanish, " << where;
      EXPECT_TRUE(metEn[i]) << "English, " << where;
      ++checked;
      // Another row of the same rooms newly met by the English words.
      for (std::size_t j = 0; j < rows.size(); ++j) {
        const Row &other = *rows[j];
        if (j == i || !metEn[j] || metEs[j] || !row.rooms || !other.rooms) continue;
        if (std::string(row.rooms) != other.rooms || widened.count(other.rooms)) continue;
        if (vk::catalog::keywordGroups(other.keywords ? other.keywords : "").empty()) continue;
        ADD_FAILURE() << where << " also meets the row of keywords " << other.keywords;
      }
    }
  }
  EXPECT_GT(checked, 0); // the rows were read
}

} // namespace
