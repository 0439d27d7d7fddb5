// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the game speaks: Spanish, its own, or English. The locale
// chooses at start (LANGUAGE, LC_ALL, LC_MESSAGES, LANG: the first one set;
// English when it begins with "en"), `--lang es|en` on the command line
// overrides it, and the setting "idioma" chosen under "Opciones" overrides
// both from then on. The game state never depends on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vk {

enum class Language { Spanish, English };

// "es" or "en".
const char *languageCode(Language language);
// The language of a code ("es", "en", case ignored); nothing for any other.
std::optional<Language> languageOfCode(std::string_view code);
// The language a locale variable's value asks for: English when it begins with
// "en" (LANGUAGE may list several, "en_GB:es": its first entry decides).
Language languageOfLocale(std::string_view value);
// The language of this process's environment, as above (Spanish when no
// variable is set).
Language languageOfEnvironment();

// The setting that keeps the language chosen under "Opciones".
inline constexpr const char *kLanguageSetting = "idioma";

} // namespace vk
