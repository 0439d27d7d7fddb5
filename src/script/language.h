// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the driver's tables of verbs and expectations share: the words of a line
// as a row's action gets them, the lookup of a row by its name, and the
// driver's messages. Only the driver's own files include this.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vk::script {

// A line the driver cannot play (exit 2).
[[noreturn]] void malformed(int line, const std::string &message);
// An expectation that does not hold (exit 1): "expected EXPECTED, got GOT".
[[noreturn]] void failed(int line, const std::string &expected, const std::string &got);

// A whole number of a line ("+5" included); nothing when `s` is not one.
std::optional<long long> parseNumber(const std::string &s);
std::string quoted(const std::string &s);
// List entries as a script writes them: "E1 | E2 | ...".
std::string joinEntries(const std::vector<std::string> &v);
// Splits "verb rest": the rest is everything after the first blank, verbatim.
void splitVerb(const std::string &text, std::string &verb, std::string &rest, bool &hasRest);
// A file path of the saved-game verbs: "@/" stands for the script's own folder.
std::string resolvePath(const std::string &scriptFolder, const std::string &path);

// What a verb or an expectation takes after its name.
enum class Arg {
  Nothing, // no argument; whatever follows the name is not looked at
  Text,    // the rest of the line, verbatim, possibly empty
  Some,    // the rest of the line, verbatim, and not empty ("'go' needs an argument")
};

// The words of one line, as the action of its row gets them.
struct Words {
  const std::string &name; // the verb, or the expectation after "expect"
  const std::string &rest; // the text after the blank that ends the name, verbatim
  int number;              // the line's number
  const char *usage;       // the row's usage: what its argument must be
  const char *prefix;      // "expect " before an expectation's name in messages

  // "'NAME' needs an argument" when the row's argument is missing.
  void check(Arg arg) const;
  // "'NAME' takes USAGE": the argument is not what the row takes.
  [[noreturn]] void wrongArgument() const;
};

// One row of a table of verbs or expectations: its name, what it takes after
// the name, and what it does to `Target`.
template <typename Target> struct Row {
  const char *name;
  Arg arg;
  void (*act)(Target &, const Words &);
  const char *usage; // what the argument must be, for "'NAME' takes ..." (nullptr: no such check)
};

// A table's rows by name, looked up in a map built once.
template <typename R> class Index {
public:
  template <size_t N> explicit Index(const R (&rows)[N]) : rows_(rows) {
    for (const R &r : rows_)
      byName_.emplace(r.name, &r);
  }
  const R *find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
  }
  // Every row's name, in table order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const R &r : rows_)
      out.emplace_back(r.name);
    return out;
  }

private:
  std::span<const R> rows_;
  std::unordered_map<std::string_view, const R *> byName_;
};

} // namespace vk::script
