// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/catalog.h"

#include <cstddef>
#include <string>
#include <unordered_map>

namespace vk::catalog {

// Generated from po/en.po by the build (catalog_table.cmake).
extern const Entry kEnglishTable[];
// Number of entries in kEnglishTable; englishIndex, spanishOf and englishEntries read exactly this
// many, so it must match the generated array.
extern const std::size_t kEnglishTableSize;

namespace {

// Builds the key as context, a 0x04 byte, then the Spanish text. Context "menu" with "Salir" gives
// "menu\x04Salir", so the same Spanish under two contexts keys two separate entries.
std::string keyOf(std::string_view context, std::string_view spanish) {
  std::string key(context);
  key += '\x04'; // as gettext joins a context to its text
  key += spanish;
  return key;
}

const std::unordered_map<std::string, const char *> &englishIndex() {
  // Built once, on the first call, from the whole table; a function-local static is initialised
  // only once even if first calls race. emplace keeps the first row when two rows share both
  // context and Spanish text.
  static const std::unordered_map<std::string, const char *> index = [] {
    std::unordered_map<std::string, const char *> m;
    for (std::size_t i = 0; i < kEnglishTableSize; ++i)
      m.emplace(keyOf(kEnglishTable[i].context, kEnglishTable[i].spanish),
                kEnglishTable[i].english);
    return m;
  }();
  return index;
}

} // namespace

const char *english(std::string_view context, std::string_view spanish) {
  const auto &index = englishIndex();
  const auto it = index.find(keyOf(context, spanish));
  // nullptr means no English entry; the inLanguage overloads then fall back to the Spanish.
  return it == index.end() ? nullptr : it->second;
}

std::string inLanguage(Language language, std::string_view spanish, std::string_view context) {
  if (language == Language::English)
    if (const char *e = english(context, spanish)) return e;
  return std::string(spanish);
}

const char *inLanguage(Language language, const char *spanish, const char *context) {
  // A null spanish skips the lookup and is returned as null.
  if (language == Language::English && spanish != nullptr)
    if (const char *e = english(context, spanish)) return e;
  return spanish;
}

namespace {

bool endsASentencePart(std::string_view text) {
  return !text.empty() && std::string_view(".,!?:;").find(text.back()) != std::string_view::npos;
}

// A letter or a digit, in UTF-8: an ASCII one, or a character from U+00C0 on
// (U+0080 to U+00BF are signs: ¡ ¿ ´ « »).
bool beginsAWord(std::string_view text) {
  if (text.empty()) return false;
  const auto c = static_cast<unsigned char>(text.front());
  // Lead bytes from 0xC3 up begin code points from U+00C0, so "É" (C3 89) starts a word and "¿"
  // (C2 BF) does not.
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC3;
}

} // namespace

void append(Language language, std::string &text, std::string_view piece) {
  // Spanish text runs sentences together with no space after the mark; English gets one inserted,
  // so "Closed." followed by "It is" becomes "Closed. It is". A piece starting with a quote or a
  // sign from U+0080 to U+00BF gets no space.
  if (language == Language::English && endsASentencePart(text) && beginsAWord(piece)) text += ' ';
  text += piece;
}

std::string joined(Language language, std::string_view left, std::string_view right) {
  std::string text(left);
  append(language, text, right);
  return text;
}

void appendIn(Language language, std::string &text, std::string_view spanish,
              std::string_view context) {
  append(language, text, inLanguage(language, spanish, context));
}

std::string spanishOf(Language language, std::string_view shown, std::string_view context) {
  // Reverse lookup by linear scan; the first row whose context and English match wins. Text with
  // no entry, and any text in Spanish mode, comes back unchanged.
  if (language == Language::English)
    for (std::size_t i = 0; i < kEnglishTableSize; ++i)
      if (context == kEnglishTable[i].context && shown == kEnglishTable[i].english)
        return kEnglishTable[i].spanish;
  return std::string(shown);
}

std::vector<Entry> englishEntries() {
  return std::vector<Entry>(kEnglishTable, kEnglishTable + kEnglishTableSize);
}

bool needsTranslation(std::string_view text) {
  for (const char c : text)
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80)
      return true;
  return false;
}

std::string poQuoted(std::string_view text) {
  // Wraps the text in quotes and escapes quote, backslash, newline, carriage return and tab as a
  // PO string needs, so a"b becomes "a\"b".
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
    case '"':
      out += "\\\"";
      break;
    case '\\':
      out += "\\\\";
      break;
    case '\n':
      out += "\\n";
      break;
    case '\r':
      out += "\\r";
      break;
    case '\t':
      out += "\\t";
      break;
    default:
      out += c;
    }
  }
  return out + "\"";
}

// Splits a keyword column at each + that stands between spaces outside quotes, trims the spaces
// and drops a leading "no ". For example, talk + guide + no "llama" + asking gives talk, guide,
// "llama" with its quotes, and asking.
std::vector<std::string> keywordGroups(std::string_view keywords) {
  std::vector<std::string> groups;
  std::string current;
  bool quoted = false;
  auto finish = [&] {
    std::string g = current;
    while (!g.empty() && g.back() == ' ')
      g.pop_back();
    std::size_t start = g.find_first_not_of(' ');
    g = start == std::string::npos ? "" : g.substr(start);
    if (g.starts_with("no ")) g = g.substr(3);
    if (!g.empty()) groups.push_back(g);
    current.clear();
  };
  for (std::size_t i = 0; i < keywords.size(); ++i) {
    const char c = keywords[i];
    // The quote toggles before the split test, so a + inside quotes stays in the group and the
    // quote character itself is kept.
    if (c == '"') quoted = !quoted;
    if (!quoted && c == '+' && (i == 0 || keywords[i - 1] == ' ') &&
        (i + 1 == keywords.size() || keywords[i + 1] == ' ')) {
      finish();
      continue;
    }
    current += c;
  }
  finish();
  return groups;
}

std::vector<std::string> entriesNamedIn(std::string_view effects) {
  std::vector<std::string> entries;
  // Scans one verb at a time, so every added name comes before every removed one: "pieloso := 2;
  // add "A"; remove "B"" gives A, then B. "remove \"" never matches inside "remove one \"",
  // because there the quote comes only after "one ".
  for (std::string_view verb : {"add \"", "remove \"", "remove one \""}) {
    for (std::size_t at = effects.find(verb); at != std::string_view::npos;
         at = effects.find(verb, at + 1)) {
      // A match counts only at the very start or after a space, ':' or ';', so a verb run into a
      // longer word is skipped.
      if (at > 0 && effects[at - 1] != ' ' && effects[at - 1] != ':' && effects[at - 1] != ';')
        continue;
      const std::size_t start = at + verb.size();
      const std::size_t end = effects.find('"', start);
      // Without a closing quote, the remaining matches of that verb are dropped and scanning moves
      // on to the next verb.
      if (end == std::string_view::npos) break;
      entries.emplace_back(effects.substr(start, end - start));
    }
  }
  return entries;
}

} // namespace vk::catalog
