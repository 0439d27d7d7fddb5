// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The driver's verbs and expectations are the ones docs/script.md describes.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "script/driver.h"

namespace {

struct Documented {
  std::set<std::string> verbs, expectations;
};

// The names in the first column of the tables of docs/script.md: the first
// word of each `code` there, and for `expect ...` the word after it, where
// `a\|b` names two.
Documented documented(std::istream &doc) {
  Documented out;
  auto addAlternatives = [](std::set<std::string> &to, const std::string &word) {
    for (size_t start = 0;;) {
      const size_t bar = word.find("\\|", start);
      to.insert(word.substr(start, bar == std::string::npos ? bar : bar - start));
      if (bar == std::string::npos) return;
      start = bar + 2;
    }
  };
  std::string line;
  while (std::getline(doc, line)) {
    if (line.rfind("| `", 0) != 0) continue;
    const std::string cell = line.substr(2, line.find(" | ", 2) - 2);
    for (size_t open = cell.find('`'); open != std::string::npos;) {
      const size_t close = cell.find('`', open + 1);
      std::istringstream code(cell.substr(open + 1, close - open - 1));
      std::string verb, what;
      code >> verb >> what;
      out.verbs.insert(verb);
      if (verb == "expect") addAlternatives(out.expectations, what);
      open = cell.find('`', close + 1);
    }
  }
  return out;
}

std::set<std::string> unique(const std::vector<std::string> &names) {
  const std::set<std::string> out(names.begin(), names.end());
  EXPECT_EQ(out.size(), names.size()) << "a name with two rows";
  return out;
}

TEST(ScriptLanguage, TablesAndDocumentAgree) {
  const std::string source = __FILE__;
  const std::string path = source.substr(0, source.find_last_of('/')) + "/../../docs/script.md";
  std::ifstream doc(path);
  ASSERT_TRUE(doc) << path;
  const Documented d = documented(doc);
  EXPECT_EQ(unique(vk::script::verbNames()), d.verbs);
  EXPECT_EQ(unique(vk::script::expectationNames()), d.expectations);
}

} // namespace
