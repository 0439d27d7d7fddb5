// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plain screen's line editing when its input is a terminal: a prompt mark,
// the cursor keys within the line, Home and End, Backspace and Delete, Ctrl+U
// and Ctrl+K, and the lines typed before with Up and Down. It takes the bytes
// the terminal sends (escape sequences read with tty/keys.h, never typed) and
// gives back the lines the player ends with Enter; what it draws is the
// prompt line, redrawn whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vk::tty {

class LineEditor {
public:
  explicit LineEditor(std::string prompt = "> ") : prompt_(std::move(prompt)) {}

  // Takes typed bytes; the lines ended with Enter go to `lines`. Ctrl+D on an
  // empty line is the end of the input (`eof`).
  void feed(std::string_view bytes, std::vector<std::string> &lines, bool &eof);
  // An escape sequence still waiting for its end is dropped (a lone Escape).
  void flush() { pending_.clear(); }
  bool waiting() const { return !pending_.empty(); }

  // The prompt line as the terminal draws it: back to the line's start, the
  // prompt and the text, the rest of the line cleared, the cursor in place.
  std::string render() const;
  const std::string &prompt() const { return prompt_; }
  // The text being typed.
  std::string text() const;

  std::vector<std::string> history;

private:
  void key(const std::string &chord, std::vector<std::string> &lines, bool &eof);
  void insert(char32_t c);

  std::string prompt_;
  std::u32string line_;
  size_t cursor_ = 0;
  size_t recalled_ = 0;  // history.size() while on the new line
  std::u32string draft_; // the new line, kept while walking the history
  std::string pending_;  // bytes of a sequence or a character not yet whole
};

} // namespace vk::tty
