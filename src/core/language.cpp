// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/language.h"

#include <cstdlib>

namespace vk {

const char *languageCode(Language language) { return language == Language::English ? "en" : "es"; }

// Only exactly two characters match. A to Z are lowered by hand, so "EN" gives English, while
// "eng" or "" give nothing.
std::optional<Language> languageOfCode(std::string_view code) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (code.size() != 2) return std::nullopt;
  const std::string c{lower(code[0]), lower(code[1])};
  if (c == "es") return Language::Spanish;
  if (c == "en") return Language::English;
  return std::nullopt;
}

Language languageOfLocale(std::string_view value) {
  // With no colon, find gives npos and substr keeps the whole value. So "en_GB:es" gives English
  // and "es:en" gives Spanish.
  const std::string_view first = value.substr(0, value.find(':'));
  return first.starts_with("en") ? Language::English : Language::Spanish;
}

Language languageOfEnvironment() {
  // The first non-empty variable decides, even one naming neither language. For example, with
  // LANGUAGE empty and LANG "en_US.UTF-8", the result is English.
  for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char *value = std::getenv(name);
    if (value != nullptr && *value != '\0') return languageOfLocale(value);
  }
  return Language::Spanish;
}

} // namespace vk
