// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text helpers. The game's text is UTF-8 everywhere inside the program; saved
// games are Windows-1252 and are converted only where they are read and
// written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vk::text {

std::u32string decode(const std::string &utf8); // invalid bytes become U+FFFD
std::string encode(const std::u32string &text);
// The length of the well-formed UTF-8 sequence at `i` of `s` (its character in
// `cp`), 0 when none starts there.
std::size_t utf8SequenceAt(std::string_view s, std::size_t i, char32_t &cp);
// True when `bytes` is well-formed UTF-8 from start to end.
bool validUtf8(std::string_view bytes);
// Lower case for the letters the game uses (ASCII and Latin-1, accented included).
char32_t foldChar(char32_t c);
std::u32string foldCase(std::u32string s);
// True when `needle` occurs in `haystack`, ignoring letter case but not accents.
bool containsNoCase(const std::string &haystack, const std::string &needle);

// A file name as it may be shown on any screen: valid UTF-8 as it is; every
// byte that is not, and every control character (an escape, a line end), as a
// visible "\xNN" of its bytes ("partida\x1b[2J.sav", "caf\xe9.sav").
std::string shownName(const std::string &bytes);

// Windows-1252 <-> UTF-8. `toCp1252` replaces what the code page lacks with '?'.
std::string toCp1252(const std::string &utf8);
std::string fromCp1252(const std::string &bytes);

} // namespace vk::text
