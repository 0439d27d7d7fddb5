// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reaction tables: what typed commands do, room by room.
//
// Each interpreter stage has one table of rows, evaluated in order for every
// confirmed command. A row is written the way a designer reads it:
//
//   {"42", "gnomo = 1, tronco = 0", R"("coger")",
//    R"(add "Tronco de madera"; tronco := 1; display restarted)",
//    "Es un poco pesado,pero puedes con él."},
//
// and fires when its room, its condition and its keywords all hold. Every row
// that fires acts: its answer replaces the answer box (or is appended to it),
// its effects run in order, and the command counts as answered (`entendido`
// := 1) unless the row says "not answered". Later rows see what earlier ones
// did; the first match does not stop the stage.
//
// The five text columns are read once, when the game is built; a row that
// cannot be read stops the program at start with a message naming the row.
//
// rooms      "42" | "71, 88, 89" | "109-186" | "5-62, 70" | "any" | "any but 73, 250, 264".
//            Consecutive rows with the same rooms text form a block whose room
//            test is made once, at its first row: a row that moves the player
//            (`sala` := N) leaves the rest of its block running.
// condition  "" or "—" for none; otherwise tests joined by "," or ";", all
//            required:
//              NAME OP N   NAME a game variable (`tronco`, `sala`, ...) or a
//                          character value (`inteligencia`, `monedas`, `vidas`,
//                          ...; also written gold, life, Fortaleza, Destreza,
//                          Percepción, Inteligencia); OP one of = ≠ < > ≤ ≥
//                          (or != <= >=)
//              button only the command was confirmed with `Command11` / Enter
//              menu only   the command was confirmed with the menu item `va` / F3
//              else        the row is tried only when no row of its chain fired;
//                          a chain is a row without "else" and the "else" rows
//                          right after it (if / else-if).
// keywords   groups joined by " + ", every group must match; inside a group,
//            alternatives joined by " / ", one is enough. An alternative is a
//            keyword in double quotes, blanks included ("ex " has its trailing
//            blank), optionally followed by "(button only)" or "(menu only)";
//            or a bare word naming a keyword list of the stage (talk, look, ...).
//            A group that starts with `no` requires that none of its keywords
//            occurs. Empty: the row needs no keyword.
// effects    "" or "—" for none; otherwise effects joined by ";", in order:
//              NAME := N, NAME := max (life only), NAME +N, NAME -N (or −N)
//                          a variable or character value as in conditions, and
//                          also experience; character values change through
//                          their labels, so life, experience and gold run their
//                          change handling
//              add "item" / remove "item" / remove one "item"
//              display restarted   the room display starts again
//              command cleared     the command box is emptied
//              stage ends          (or "rest of stage skipped") the stage stops
//                                  here and starts the next one
//              jump to the end     (last stage only) straight to the storing
//                                  and clearing of the command
//              not answered        the row leaves `entendido` alone
//            An effect may carry a guard, "if removed:" (the last removal of
//            the row took an entry), "if alive:" or "if dead:" (life above 0,
//            or 0 and less, at that moment).
// answer     the text that replaces the answer box; a leading "+" appends the
//            rest instead; nullptr for none. It is written before the effects,
//            so a death caused by the row appends its message after it.
//
// Rows that need more carry a function: `when` is an extra condition, `then`
// runs after the listed effects (computed answers, hints). A conversation row
// lists its `cases`: rows (rooms unused) tried in order after the row's own
// effects; the first whose condition and keywords hold gives its answer and
// effects, and the others are not tried.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"

namespace vk::commands {

class Ctx;
using When = bool (*)(const Ctx &);
using Then = void (*)(Ctx &);

struct Row {
  const char *rooms;
  const char *condition;
  const char *keywords;
  const char *effects;
  const char *answer;
  When when = nullptr;
  Then then = nullptr;
  std::span<const Row> cases = {};
};

// A named keyword list that rows use as a bare word, e.g. {"talk", R"("hablar" / "decir")"}.
struct Words {
  const char *name;
  const char *alternatives;
};

// One stage's table and its keyword lists.
struct Stage {
  std::span<const Row> rows;
  std::span<const Words> words = {};
};

// What the end of the last stage answers when no row did.
struct Refusal {
  const char *keyword;
  const char *answer;
};

// Everything the interpreter answers with: the four stages' tables, then the
// refusals (tried in order; a later match replaces an earlier one) and the
// default answers (drawn 1..N).
struct ReactionTables {
  std::array<Stage, 4> stages;
  std::span<const Refusal> refusals;
  std::span<const char *const> defaultAnswers;
};

// What a row's functions see and do while a stage runs.
class Ctx {
public:
  Ctx(Game &game, bool viaMenu) : g(game), st(game.st), viaMenu_(viaMenu) {}
  Game &g;
  GameState &st;

  bool viaMenu() const { return viaMenu_; }
  // The keyword test: true when `keyword` occurs anywhere in the command box,
  // ignoring letter case (accented letters too) but not accents.
  bool has(std::string_view keyword) const;

  // The words of the command box, folded (letter case ignored): the maximal
  // runs of letters and digits. And whether `keyword`'s words (folded, see
  // wholeWords) occur in it in a row: the English edition's keyword test.
  const std::vector<std::u32string> &words() const;
  bool saysWords(const std::vector<std::u32string> &keyword) const;
  // A keyword a row's function tests by itself (an ordinal of the altar's
  // buttons): in Spanish as `has` tests it; in English one of the catalog's
  // English words for it (context "keyword"), as whole words.
  bool says(const char *keyword) const;
  // Whether one of a catalog group's quoted words (`"take" / "pick up"`)
  // occurs in the command as whole words.
  bool saysOneOf(std::string_view group) const;

  void answer(const std::string &text) { g.setAnswer(text); }
  void append(const std::string &text) { g.appendAnswer(text); }
  void add(const std::string &item);
  bool remove(const std::string &item);    // every copy the removal scan meets
  bool removeOne(const std::string &item); // the first copy only
  void restartDisplay() { g.startDisplay(); }
  void clearCommand() { g.setCommand(""); }
  void endStage() { ended_ = true; }
  void jumpToEnd() { jumped_ = ended_ = true; }
  void notAnswered() { notAnswered_ = true; }

  // ---- used by the interpreter ----
  bool ended() const { return ended_; }
  bool jumped() const { return jumped_; }
  bool takeNotAnswered() {
    const bool n = notAnswered_;
    notAnswered_ = false;
    return n;
  }
  bool lastRemoved = false;
  // The folded command, refreshed whenever the command box changed.
  const std::u32string &folded() const;

private:
  bool viaMenu_;
  bool ended_ = false, jumped_ = false, notAnswered_ = false;
  mutable std::string raw_;
  mutable std::u32string folded_;
  mutable bool fresh_ = false;
  mutable std::u32string wordsOf_;
  mutable std::vector<std::u32string> words_;
};

// The maximal runs of letters and digits of a text: blanks, signs,
// apostrophes and hyphens part the words ("what's" is "what" and "s").
std::vector<std::u32string> wholeWords(const std::u32string &text);

} // namespace vk::commands
