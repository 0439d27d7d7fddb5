// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the terminal takes from the keyboard or a pipe, and how its texts are
// laid out on the screen. Texts are UTF-8 throughout.
#pragma once

#include <string>
#include <vector>

namespace vk::tty {

// The text with every invalid UTF-8 sequence and every control character
// (C0, DEL and C1) dropped: what may go into a text box.
std::string cleanInput(const std::string &bytes);
// Characters (code points) in a UTF-8 text.
int charCount(const std::string &utf8);
// The text without its last character.
std::string dropLastChar(const std::string &utf8);
// The first `count` characters of a text.
std::string firstChars(const std::string &utf8, int count);

// A text broken into lines of at most `width` characters, at blanks where it
// can; '\n' (and "\r\n") always breaks.
std::vector<std::string> wrap(const std::string &utf8, int width);

// A document for reading: the rich-text (RTF) introduction as paragraphs, or a
// plain-text file in UTF-8 (Windows-1252 when it is not valid UTF-8).
std::string documentText(const std::string &bytes);

} // namespace vk::tty
