// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The English texts of the game, looked up by their Spanish text. The build
// turns po/en.po into a table compiled into the program (catalog_table.cmake),
// so there is nothing to read at run time. An entry has a context when one
// Spanish text needs two English ones; the keyword groups of the reaction rows
// and the inventory entries have contexts of their own. A text without an
// English translation stays in Spanish.
//
// Texts that the code composes or keeps outside the tables are marked where
// they are written: N_("...") for a text, NC_("context", "...") for a text
// with a context. Both leave the text as it is; xgettext finds them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"

#define N_(text)           text
#define NC_(context, text) text

namespace vk::catalog {

// The context of a keyword group (`"usar" / "comer"`, as the rows write it)
// and of a named keyword list.
inline constexpr const char *kKeywords = "keywords";
// The context of a refusal's keyword: the English is a keyword group.
inline constexpr const char *kRefusalKeyword = "refusal keyword";
// The context of a keyword that code tests by itself (the altar's ordinals):
// the English is a keyword group.
inline constexpr const char *kKeyword = "keyword";
// The context of an inventory entry's name ("Ropa(p)").
inline constexpr const char *kInventory = "inventory entry";

// One row of the compiled table.
struct Entry {
  const char *context; // "" for none
  const char *spanish;
  const char *english;
};

// The English of `spanish` in `context`, or nullptr when it has none.
const char *english(std::string_view context, std::string_view spanish);
// The text in `language`: the Spanish itself, or its English when it has one.
std::string inLanguage(Language language, std::string_view spanish, std::string_view context = "");
const char *inLanguage(Language language, const char *spanish, const char *context = "");
// Joins a piece to a text the game composes from several catalog pieces. The
// Spanish edition writes no blank after a sentence's mark ("Bien.Son"), and
// joins its pieces exactly as they are; in English a piece that begins with a
// letter or a digit right after one of . , ! ? : ; gets one blank before it.
void append(Language language, std::string &text, std::string_view piece);
std::string joined(Language language, std::string_view left, std::string_view right);
// `spanish` in `language`, appended to `text` by the rule of append.
void appendIn(Language language, std::string &text, std::string_view spanish,
              std::string_view context = "");
// The Spanish text whose text in `language` is `shown` (an inventory entry's
// English name gives its Spanish name); `shown` itself when none is.
std::string spanishOf(Language language, std::string_view shown, std::string_view context = "");
// Every entry of the compiled English table.
std::vector<Entry> englishEntries();

// ---- what the template is made of ------------------------------------------------

// Whether a text is words rather than a number, a sign or a key ("3", "/", "+").
bool needsTranslation(std::string_view text);
// A text as a PO file quotes it: "..." with \", \\, \n, \r and \t escaped.
std::string poQuoted(std::string_view text);
// The groups of a row's keyword column, as written between the " + " (a
// leading "no " dropped): `"usar" / "comer" + "pan"` gives `"usar" / "comer"`
// and `"pan"`.
std::vector<std::string> keywordGroups(std::string_view keywords);
// The inventory entries an effect column names: `add "Pan"; remove one "Carne"`
// gives "Pan" and "Carne".
std::vector<std::string> entriesNamedIn(std::string_view effects);

} // namespace vk::catalog
