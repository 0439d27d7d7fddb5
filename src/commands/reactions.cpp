// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the reaction tables into matching form, and evaluating them.
#include <optional>
#include <utility>
#include <vector>

#include "commands/interpreter.h"
#include "commands/reactions.h"
#include "core/catalog.h"
#include "core/inventory_list.h"
#include "core/text.h"

namespace vk::commands {

// ---- the context -------------------------------------------------------------

const std::u32string &Ctx::folded() const {
  // The fold is redone whenever the command box no longer holds the text it was made from, so a
  // row that empties or rewrites the command is seen by every later row of the stage.
  if (!fresh_ || raw_ != g.command()) {
    raw_ = g.command();
    folded_ = text::foldCase(text::decode(raw_));
    fresh_ = true;
  }
  return folded_;
}

// The word list is cached against the folded text it came from and split again only when
// `folded()` returns something different.
const std::vector<std::u32string> &Ctx::words() const {
  const std::u32string &f = folded();
  if (wordsOf_ != f) {
    wordsOf_ = f;
    words_ = wholeWords(f);
  }
  return words_;
}

// Looks for the keyword's words as one unbroken run: {"pick","up"} against {"i","pick","up","it"}
// fails at i=0 and matches at i=1. An empty keyword, or one with more words than the command,
// never matches.
bool Ctx::saysWords(const std::vector<std::u32string> &keyword) const {
  const std::vector<std::u32string> &w = words();
  if (keyword.empty() || keyword.size() > w.size()) return false;
  for (std::size_t i = 0; i + keyword.size() <= w.size(); ++i)
    if (std::equal(keyword.begin(), keyword.end(), w.begin() + static_cast<std::ptrdiff_t>(i)))
      return true;
  return false;
}

// Example: "what's up?" gives "what", "s" and "up"; a text with no letters or digits gives an
// empty list.
std::vector<std::u32string> wholeWords(const std::u32string &text) {
  // A letter or digit: ASCII ones, and every letter of Latin-1 and beyond
  // (the signs of Latin-1, such as "¿", "¡" and "´", lie below U+00C0).
  auto inWord = [](char32_t c) {
    // U+00D7 and U+00F7 are the multiplication and division signs, the only non-letters at or
    // above U+00C0 in Latin-1, so they part words.
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7);
  };
  std::vector<std::u32string> out;
  std::u32string word;
  // Any character outside a word closes the current word; runs of such characters produce no empty
  // words.
  for (char32_t c : text) {
    if (inWord(c)) {
      word += c;
    } else if (!word.empty()) {
      out.push_back(std::move(word));
      word.clear();
    }
  }
  // The last word has no separator after it and is flushed here.
  if (!word.empty()) out.push_back(std::move(word));
  return out;
}

// In Spanish the catalog is never consulted; in English a keyword without an English group falls
// back to the substring test of `has`.
bool Ctx::says(const char *keyword) const {
  const char *group =
      g.language() == Language::English ? catalog::english(catalog::kKeyword, keyword) : nullptr;
  if (group == nullptr) return has(keyword);
  return saysOneOf(group);
}

// Reads the group as a sequence of double-quoted words and stops at the first quote without a
// partner, so text between pairs such as " / " is skipped.
bool Ctx::saysOneOf(std::string_view group) const {
  for (std::string_view rest = group; !rest.empty();) {
    const std::size_t open = rest.find('"');
    if (open == std::string_view::npos) break;
    const std::size_t close = rest.find('"', open + 1);
    if (close == std::string_view::npos) break;
    const std::string word(rest.substr(open + 1, close - open - 1));
    // Each quoted word is split into whole words, so "pick up" must occur as those two words in a
    // row, not as "pickup".
    if (saysWords(wholeWords(text::foldCase(text::decode(word))))) return true;
    rest = rest.substr(close + 1);
  }
  return false;
}

// An empty keyword matches nothing; otherwise any occurrence counts, so "coger" also matches
// "recoger".
bool Ctx::has(std::string_view keyword) const {
  if (keyword.empty()) return false;
  const std::u32string k = text::foldCase(text::decode(std::string(keyword)));
  return folded().find(k) != std::u32string::npos;
}

void Ctx::add(const std::string &item) { inventory::addItem(g, item); }
// The result is kept in `lastRemoved` for the "if removed:" guard of the effects that follow.
bool Ctx::remove(const std::string &item) {
  lastRemoved = inventory::removeItem(g, item);
  return lastRemoved;
}
bool Ctx::removeOne(const std::string &item) {
  lastRemoved = inventory::removeItem(g, item, true);
  return lastRemoved;
}

// ---- the matching form ---------------------------------------------------------

namespace {

// A game variable or character value, by name: a name of the game's table of
// variables, or one of the names the rows also use for the character values.
struct Var {
  VarId id;

  int64_t get(const GameState &s) const { return id.get(s); }
  // Character values change through their labels and run their change handling.
  void set(Game &g, int64_t v) const { g.write(id.in(g.st), v); }
  // Life is the character value whose row is `C::vidas`; only it may be set to "max".
  bool isLife() const { return id.row && id.row->value == C::vidas; }
};

// The aliases let rows use English or capitalised names; any other name goes to `variableNamed` as
// written, and an empty `id` means no such variable.
Var varNamed(const std::string &name) {
  static const std::pair<const char *, const char *> aliases[] = {
      {"gold",         "monedas"     },
      {"life",         "vidas"       },
      {"experience",   "Label20"     },
      {"Fortaleza",    "fortaleza"   },
      {"Destreza",     "destreza"    },
      {"Percepción",  "percepcion"  },
      {"Percepcion",   "percepcion"  },
      {"Inteligencia", "inteligencia"}
  };
  for (const auto &[alias, known] : aliases)
    if (name == alias) return {variableNamed(known)};
  return {variableNamed(name)};
}

enum class Op { Eq, Ne, Lt, Gt, Le, Ge };
enum class Entry { Both, Button, Menu };

struct Test {
  Var var;
  Op op;
  int64_t value;
  // Compares the variable's value at the moment the row is tried, so effects of earlier rows are
  // already visible.
  bool holds(const GameState &s) const {
    const int64_t x = var.get(s);
    switch (op) {
    case Op::Eq:
      return x == value;
    case Op::Ne:
      return x != value;
    case Op::Lt:
      return x < value;
    case Op::Gt:
      return x > value;
    case Op::Le:
      return x <= value;
    case Op::Ge:
      return x >= value;
    }
    // Reached only for a value outside the six operators.
    return false;
  }
};

// `folded` is the case-folded keyword for the Spanish substring test; `words` is filled only when
// compiling in English and then replaces that test.
struct Alt {
  std::u32string folded;
  Entry entry = Entry::Both;
  std::vector<std::u32string> words; // English: the keyword's whole words, in a row
};
struct Group {
  bool none = false; // a "no" group
  std::vector<Alt> alts;
};

enum class Fx {
  Set,
  SetMax,
  Change,
  Add,
  Remove,
  RemoveOne,
  Display,
  ClearCommand,
  EndStage,
  Jump,
  NotAnswered
};
enum class Guard { Always, IfRemoved, IfAlive, IfDead };
struct Effect {
  Fx kind;
  Guard guard = Guard::Always;
  Var var;
  int64_t value = 0;
  std::string item;
};

struct Span {
  int from, to;
};
struct Rooms {
  bool any = false, except = false;
  std::vector<Span> spans;
  // Spans are inclusive. With "any but 73, 250", room 73 gives in = true and so false, room 74
  // gives true; `any` wins over both.
  bool holds(int room) const {
    bool in = false;
    for (const Span &s : spans)
      in = in || (room >= s.from && room <= s.to);
    return any || (except ? !in : in);
  }
};
} // namespace

// `row` points into the source table, which must outlive the compiled stage. `roomsText` is
// compared as text to find blocks of rows with the same rooms.
struct CompiledRow {
  const Row *row = nullptr;
  const char *roomsText = "";
  Rooms rooms;
  std::vector<Test> tests;
  Entry entry = Entry::Both;
  bool orElse = false;
  std::vector<Group> groups;
  std::vector<Effect> effects;
  std::vector<CompiledRow> cases;
};

struct CompiledStage {
  std::vector<CompiledRow> rows;
};

// ---- reading the columns -------------------------------------------------------

namespace {

// Only blanks and tabs are trimmed.
std::string trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t'))
    ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t'))
    --b;
  return std::string(s.substr(a, b - a));
}

bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// Splits at any of the separators, outside double quotes.
std::vector<std::string> split(std::string_view s, std::string_view seps) {
  std::vector<std::string> parts;
  std::string cur;
  bool quoted = false;
  for (char ch : s) {
    if (ch == '"') quoted = !quoted;
    if (!quoted && seps.find(ch) != std::string_view::npos) {
      parts.push_back(trim(cur));
      cur.clear();
      continue;
    }
    cur.push_back(ch);
  }
  parts.push_back(trim(cur));
  return parts;
}

// Splits at a multi-byte separator such as " + " or " / ", outside double quotes.
std::vector<std::string> splitOn(std::string_view s, std::string_view sep) {
  std::vector<std::string> parts;
  bool quoted = false;
  size_t start = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '"') quoted = !quoted;
    if (!quoted && s.substr(i, sep.size()) == sep) {
      parts.push_back(trim(s.substr(start, i - start)));
      start = i + sep.size();
      // After a match `i` is set so that the loop's increment resumes right after the separator.
      i = start - 1;
    }
  }
  parts.push_back(trim(s.substr(start)));
  return parts;
}

// An empty column, an em dash or a hyphen all mean "nothing".
bool none(const std::string &s) { return s.empty() || s == "—" || s == "-"; }

// Accepts a leading Unicode minus, an ASCII minus or plus, with blanks after the sign: "− 5" gives
// -5, "+3" gives 3. At most 12 digits keeps the value within int64.
std::optional<int64_t> number(std::string s) {
  s = trim(s);
  bool neg = false;
  if (startsWith(s, "−")) {
    neg = true;
    s = s.substr(std::string("−").size());
  } else if (!s.empty() && (s[0] == '-' || s[0] == '+')) {
    neg = s[0] == '-';
    s = s.substr(1);
  }
  s = trim(s);
  if (s.empty() || s.size() > 12) return std::nullopt;
  int64_t v = 0;
  for (char ch : s) {
    if (ch < '0' || ch > '9') return std::nullopt;
    v = v * 10 + (ch - '0');
  }
  return neg ? -v : v;
}

// "text" -> text; nullopt when not one quoted string.
std::optional<std::string> unquote(const std::string &s) {
  // A string with a quote inside, such as `"a" / "b"`, is not one quoted string and is refused.
  if (s.size() < 2 || s.front() != '"' || s.back() != '"') return std::nullopt;
  const std::string inner = s.substr(1, s.size() - 2);
  if (inner.find('"') != std::string::npos) return std::nullopt;
  return inner;
}

// `compile` makes a new Reader for each row, so `error` holds the first failure of that row only.
struct Reader {
  std::span<const Words> words;
  std::string error;
  Language language = Language::Spanish;

  // In English a keyword group (and a named list) is its English group, from
  // the catalog; a group without one stays as it is.
  std::string inLanguage(const std::string &group) const {
    return catalog::inLanguage(language, group, catalog::kKeywords);
  }

  // Keeps the first message, the one closest to the cause, and returns false so callers can return
  // it directly.
  bool fail(const std::string &what) {
    if (error.empty()) error = what;
    return false;
  }

  // "109-186" gives 109 to 186 and "5" gives 5 to 5; a span whose end is below its start fails.
  // The dash is searched from index 1 so a leading minus is not taken for it.
  bool rooms(const char *text, Rooms &r) {
    std::string s = trim(text ? text : "");
    if (s == "any") return r.any = true;
    if (startsWith(s, "any but ")) {
      r.except = true;
      s = s.substr(8);
    }
    for (const std::string &part : split(s, ",")) {
      const size_t dash = part.find('-', 1);
      auto from = number(dash == std::string::npos ? part : part.substr(0, dash));
      auto to = dash == std::string::npos ? from : number(part.substr(dash + 1));
      if (!from || !to || *to < *from) return fail("rooms: cannot read '" + part + "'");
      r.spans.push_back({static_cast<int>(*from), static_cast<int>(*to)});
    }
    return true;
  }

  bool condition(const char *text, CompiledRow &row) {
    const std::string s = trim(text ? text : "");
    if (none(s)) return true;
    // Two-character operators come before "=", "<" and ">": for "tronco >= 2", ">=" is found first
    // and the name is "tronco"; with "=" first the name would be read as "tronco >".
    static const std::pair<const char *, Op> ops[] = {
        {"≠", Op::Ne},
        {"!=",  Op::Ne},
        {"≤", Op::Le},
        {"<=",  Op::Le},
        {"≥", Op::Ge},
        {">=",  Op::Ge},
        {"=",   Op::Eq},
        {"<",   Op::Lt},
        {">",   Op::Gt}
    };
    for (const std::string &t : split(s, ",;")) {
      if (t == "button only" || t == "menu only") {
        row.entry = t == "button only" ? Entry::Button : Entry::Menu;
        continue;
      }
      if (t == "else") {
        row.orElse = true;
        continue;
      }
      bool read = false;
      for (const auto &[sym, op] : ops) {
        const size_t at = t.find(sym);
        if (at == std::string::npos) continue;
        const std::string name = trim(t.substr(0, at));
        const Var v = varNamed(name);
        auto n = number(t.substr(at + std::string(sym).size()));
        // The variable is checked before the number, so an unknown name is the reported error even
        // when the number is also unreadable.
        if (!v.id) return fail("condition: no variable '" + name + "'");
        if (!n) return fail("condition: cannot read '" + t + "'");
        row.tests.push_back({v, op, *n});
        read = true;
        break;
      }
      if (!read) return fail("condition: cannot read '" + t + "'");
    }
    return true;
  }

  // Each " / " alternative is either a quoted keyword or the name of a keyword list; a list's
  // alternatives are read into this same group, with the depth count limiting lists that name
  // other lists.
  bool alternatives(const std::string &text, Group &group, int depth) {
    for (const std::string &a : splitOn(text, " / ")) {
      std::string kw = a;
      Entry entry = Entry::Both;
      for (auto [mark, e] : {
               std::pair{"(button only)", Entry::Button},
               std::pair{"(menu only)",   Entry::Menu  }
      }) {
        const std::string m = mark;
        if (kw.size() > m.size() && kw.compare(kw.size() - m.size(), m.size(), m) == 0) {
          kw = trim(kw.substr(0, kw.size() - m.size()));
          entry = e;
        }
      }
      if (auto q = unquote(kw)) {
        if (q->empty()) return fail("keywords: empty keyword");
        Alt alt{text::foldCase(text::decode(*q)), entry, {}};
        // In English a keyword with no letters or digits, such as "¿", has no words to match and
        // is refused.
        if (language == Language::English) alt.words = wholeWords(alt.folded);
        if (language == Language::English && alt.words.empty())
          return fail("keywords: no word in '" + *q + "'");
        group.alts.push_back(std::move(alt));
        continue;
      }
      const Words *list = nullptr;
      // No break: if two lists share a name, the last one is used.
      for (const Words &w : words)
        if (kw == w.name) list = &w;
      if (!list || depth > 4) return fail("keywords: no keyword list '" + kw + "'");
      if (!alternatives(inLanguage(list->alternatives), group, depth + 1)) return false;
    }
    return true;
  }

  // The "no " prefix is taken off before the group is translated, so the English group carries no
  // such prefix.
  bool keywords(const char *text, CompiledRow &row) {
    const std::string s = trim(text ? text : "");
    if (none(s)) return true;
    for (std::string g : splitOn(s, " + ")) {
      Group group;
      if (startsWith(g, "no ")) {
        group.none = true;
        g = trim(g.substr(3));
      }
      if (!alternatives(inLanguage(g), group, 0)) return false;
      row.groups.push_back(std::move(group));
    }
    return true;
  }

  bool effects(const char *text, CompiledRow &row) {
    const std::string s = trim(text ? text : "");
    if (none(s)) return true;
    static const std::pair<const char *, Fx> flags[] = {
        {"display restarted",     Fx::Display     },
        {"command cleared",       Fx::ClearCommand},
        {"stage ends",            Fx::EndStage    },
        {"rest of stage skipped", Fx::EndStage    },
        {"jump to the end",       Fx::Jump        },
        {"not answered",          Fx::NotAnswered }
    };
    static const std::pair<const char *, Guard> guards[] = {
        {"if removed:", Guard::IfRemoved},
        {"if alive:",   Guard::IfAlive  },
        {"if dead:",    Guard::IfDead   }
    };
    // Each guard found at the start is stripped, and the last one found is kept.
    for (std::string e : split(s, ";")) {
      Effect fx{Fx::Set, Guard::Always, {}, 0, {}};
      for (const auto &[g, guard] : guards)
        if (startsWith(e, g)) {
          fx.guard = guard;
          e = trim(e.substr(std::string(g).size()));
        }
      bool read = false;
      // Flags must match the whole effect exactly; "stage ends" and "rest of stage skipped" both
      // give `EndStage`.
      for (const auto &[f, kind] : flags)
        if (e == f) {
          fx.kind = kind;
          read = true;
        }
      for (auto [verb, kind] : {
               // "remove one " is tried before "remove ", and `read` stops later verbs once one
               // matched, so `remove one "x"` is never read as removing `one "x"`.
               std::pair{"remove one ", Fx::RemoveOne},
               std::pair{"remove ",     Fx::Remove   },
               std::pair{"add ",        Fx::Add      }
      }) {
        if (read || !startsWith(e, verb)) continue;
        auto item = unquote(trim(e.substr(std::string(verb).size())));
        if (!item || item->empty()) return fail("effects: cannot read '" + e + "'");
        fx.kind = kind;
        fx.item = *item;
        read = true;
      }
      if (!read) {
        // NAME := N | NAME := max | NAME +N | NAME -N | NAME −N
        size_t at = e.find(":=");
        std::string name, rest;
        if (at != std::string::npos) {
          name = trim(e.substr(0, at));
          rest = trim(e.substr(at + 2));
          fx.kind = rest == "max" ? Fx::SetMax : Fx::Set;
        } else {
          // For "monedas -5" the sign is at 8: name "monedas", rest "-5", a change by -5. The
          // earlier of an ASCII sign and a Unicode minus is used, and `rest` keeps the sign for
          // `number`.
          at = e.find_first_of("+-");
          const size_t minus = e.find("−");
          if (minus != std::string::npos && (at == std::string::npos || minus < at)) at = minus;
          if (at == std::string::npos) return fail("effects: cannot read '" + e + "'");
          name = trim(e.substr(0, at));
          rest = e.substr(at);
          fx.kind = Fx::Change;
        }
        fx.var = varNamed(name);
        if (!fx.var.id) return fail("effects: no variable '" + name + "'");
        // "max" takes no number; any other `:=` value must be read by `number`.
        if (fx.kind == Fx::SetMax) {
          if (!fx.var.isLife()) return fail("effects: only life can be set to max");
        } else {
          auto n = number(rest);
          if (!n) return fail("effects: cannot read '" + e + "'");
          fx.value = *n;
        }
      }
      row.effects.push_back(std::move(fx));
    }
    return true;
  }

  // Cases take no rooms: their rooms column is not read and their test always holds. Cases are
  // read recursively and the first unreadable one fails the whole row.
  bool row(const Row &r, CompiledRow &out, bool isCase) {
    out.row = &r;
    out.roomsText = r.rooms ? r.rooms : "";
    if (!isCase && !rooms(r.rooms, out.rooms)) return false;
    if (isCase) out.rooms.any = true;
    if (!condition(r.condition, out) || !keywords(r.keywords, out) || !effects(r.effects, out))
      return false;
    for (const Row &c : r.cases) {
      CompiledRow cc;
      if (!row(c, cc, true)) return false;
      out.cases.push_back(std::move(cc));
    }
    return true;
  }
};

} // namespace

// Unreadable rows are left out of the stage but each adds one message with its 1-based position,
// rooms and keywords.
Compiled compile(const Stage &stage, const char *name, Language language) {
  auto out = std::make_shared<CompiledStage>();
  Compiled result;
  int index = 0;
  for (const Row &r : stage.rows) {
    ++index;
    Reader reader{stage.words, {}, language};
    CompiledRow row;
    if (!reader.row(r, row, false)) {
      result.errors.push_back(std::string(name) + ", row " + std::to_string(index) + " (rooms " +
                              (r.rooms ? r.rooms : "?") + ", keywords " +
                              (r.keywords ? r.keywords : "") + "): " + reader.error);
      continue;
    }
    out->rows.push_back(std::move(row));
  }
  result.stage = out;
  return result;
}

// ---- evaluation ------------------------------------------------------------------

namespace {

// Whether the command meets the row's keyword groups (entry marks included).
bool keywordsHold(const Ctx &c, const CompiledRow &row) {
  // Alternatives whose entry mark does not fit the way the command was confirmed are ignored. An
  // empty command never matches a Spanish substring. A row without groups holds.
  const std::u32string &cmd = c.folded();
  for (const Group &g : row.groups) {
    bool any = false;
    for (const Alt &a : g.alts) {
      if (a.entry == Entry::Button && c.viaMenu()) continue;
      if (a.entry == Entry::Menu && !c.viaMenu()) continue;
      if (!a.words.empty() ? c.saysWords(a.words)
                           : !cmd.empty() && cmd.find(a.folded) != std::u32string::npos) {
        any = true;
        break;
      }
    }
    // An ordinary group needs a match and a "no" group needs none; when `any` equals `none` the
    // group fails.
    if (any == g.none) return false;
  }
  return true;
}

// Rooms are not tested here; `runRows` tests them per block, which is why cases, tested only here,
// ignore rooms.
bool matches(const Ctx &c, const CompiledRow &row) {
  if (row.entry == Entry::Button && c.viaMenu()) return false;
  if (row.entry == Entry::Menu && !c.viaMenu()) return false;
  for (const Test &t : row.tests)
    if (!t.holds(c.st)) return false;
  if (row.row->when && !row.row->when(c)) return false;
  return keywordsHold(c, row);
}

// Depth first, so each row comes right before its cases and their cases.
void collectKeywordsMet(const Ctx &c, const std::vector<CompiledRow> &rows,
                        std::vector<std::pair<const Row *, bool>> &out) {
  for (const CompiledRow &r : rows) {
    out.emplace_back(r.row, keywordsHold(c, r));
    collectKeywordsMet(c, r.cases, out);
  }
}

// Guards are evaluated at each effect, so "if dead:" after a life change sees the new value; a
// guard that fails skips only its own effect.
void applyEffects(Ctx &c, const CompiledRow &row) {
  Game &g = c.g;
  for (const Effect &fx : row.effects) {
    switch (fx.guard) {
    case Guard::IfRemoved:
      if (!c.lastRemoved) continue;
      break;
    case Guard::IfAlive:
      if (g.value(C::vidas) <= 0) continue;
      break;
    case Guard::IfDead:
      if (g.value(C::vidas) > 0) continue;
      break;
    case Guard::Always:
      break;
    }
    switch (fx.kind) {
    case Fx::Set:
      fx.var.set(g, fx.value);
      break;
    case Fx::SetMax:
      fx.var.set(g, g.value(C::maxLife));
      break;
    case Fx::Change:
      // A change reads the current value and writes the sum back through `set`, so change handling
      // runs.
      fx.var.set(g, fx.var.get(g.st) + fx.value);
      break;
    case Fx::Add:
      c.add(fx.item);
      break;
    case Fx::Remove:
      c.remove(fx.item);
      break;
    case Fx::RemoveOne:
      c.removeOne(fx.item);
      break;
    case Fx::Display:
      c.restartDisplay();
      break;
    case Fx::ClearCommand:
      c.clearCommand();
      break;
    case Fx::EndStage:
      c.endStage();
      break;
    case Fx::Jump:
      c.jumpToEnd();
      break;
    case Fx::NotAnswered:
      c.notAnswered();
      break;
    }
  }
}

// "+Ha muerto" appends "Ha muerto"; any other text replaces the answer.
void writeAnswer(Ctx &c, const char *answer) {
  if (!answer) return;
  if (answer[0] == '+')
    c.append(answer + 1);
  else
    c.answer(answer);
}

// One row that fired: answer, effects, special logic, then the first case that holds.
void fire(Ctx &c, const CompiledRow &row) {
  // Reset per fired row, so an "if removed:" guard refers to removals by this row or, within a
  // case, by the row and that case.
  c.lastRemoved = false;
  writeAnswer(c, row.row->answer);
  applyEffects(c, row);
  if (row.row->then) row.row->then(c);
  // Only the first case whose entry, condition, `when` and keywords hold acts; the rest are not
  // tried.
  for (const CompiledRow &k : row.cases) {
    if (!matches(c, k)) continue;
    writeAnswer(c, k.row->answer);
    applyEffects(c, k);
    if (k.row->then) k.row->then(c);
    break;
  }
  // `takeNotAnswered` also clears the flag, so "not answered" from the row or its case affects
  // only this row.
  if (!c.takeNotAnswered()) c.st.entendido = 1;
}

} // namespace

std::vector<std::pair<const Row *, bool>> keywordsMet(const Ctx &c, const CompiledStage &stage) {
  std::vector<std::pair<const Row *, bool>> out;
  collectKeywordsMet(c, stage.rows, out);
  return out;
}

// Every matching row fires, in order. In a chain A, B else, C else: if A fires, B and C are
// skipped; if A does not and B fires, C is skipped. A row that ends the stage stops it after its
// own effects and cases.
void runRows(Ctx &c, const CompiledStage &stage) {
  const char *blockRooms = nullptr;
  bool inRoom = false, chainFired = false;
  for (const CompiledRow &row : stage.rows) {
    // One room test per block of rows with the same rooms.
    if (!blockRooms || std::string_view(blockRooms) != row.roomsText) {
      blockRooms = row.roomsText;
      inRoom = row.rooms.holds(c.st.sala);
    }
    if (!row.orElse)
      chainFired = false;
    else if (chainFired)
      continue;
    // A row failing on rooms leaves `chainFired` false, so the "else" rows after it are still
    // tried.
    if (!inRoom || !matches(c, row)) continue;
    chainFired = true;
    fire(c, row);
    if (c.ended()) return;
  }
}

} // namespace vk::commands
