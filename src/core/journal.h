// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal: the whole story of this run of the program as text, oldest
// first, built from the narration (the rooms on arrival, the commands and their
// answers, the encounters with their rolls and outcomes, the levels gained).
// A front end shows it; nothing here changes the game.
#pragma once

#include <string>

#include "core/language.h"
#include "core/narration.h"

namespace vk {

class Journal {
public:
  // The text so far: one line per entry, a blank line before each room and
  // each new or loaded game.
  const std::string &text() const { return text_; }
  // Adds a telling's parts; the journal's own markers in `language`.
  void add(const Tellings &t, Language language = Language::Spanish);

  // The text grew.
  Listeners<> changed;
  // The player asked to see it ("Diario", F2, Ctrl+L).
  Listeners<> showRequested;

private:
  void line(const std::string &s, bool spaced);
  std::string text_;
  bool afterMark_ = false;
};

} // namespace vk
