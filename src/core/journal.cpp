// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/journal.h"

#include "core/catalog.h"

namespace vk {

// Appends `s` and a newline. With `spaced`, a blank line goes first, unless the text is still
// empty or the last line was a game marker. Every line clears afterMark_.
void Journal::line(const std::string &s, bool spaced) {
  // A room right after a new or loaded game needs no blank line of its own.
  if (spaced && !text_.empty() && !afterMark_) text_ += '\n';
  text_ += s;
  text_ += '\n';
  afterMark_ = false;
}

// `tr` looks up the Spanish catalog text of the journal's own markers in `language`.
void Journal::add(const Tellings &t, Language language) {
  const auto tr = [language](const char *spanish) {
    return catalog::inLanguage(language, spanish);
  };
  // An empty telling returns before changed() fires, so listeners hear nothing.
  if (t.empty()) return;
  for (const Telling &p : t) {
    switch (p.what) {
    case Told::NewGame:
      line(tr(N_("--- Nueva partida ---")), true);
      // Set after line(), which clears it, so the room that follows the marker gets no blank line
      // of its own.
      afterMark_ = true;
      break;
    case Told::Loaded:
      line(tr(N_("--- Partida cargada ---")), true);
      afterMark_ = true;
      break;
    case Told::Command:
      line("> " + p.text, false);
      break;
    case Told::Description:
      line(p.text, true);
      break;
    case Told::Rolls:
      line(tr(N_("Tirada: ")) + p.text, false);
      break;
    case Told::Answer:
      line(p.text, false);
      break;
    case Told::Level:
      line(tr(N_("*** Subes al nivel ")) + p.text + " ***", false);
      break;
    case Told::Message:
      // With no title the line reads "[text]"; with a title it reads "[title] text".
      line(p.title.empty() ? "[" + p.text + "]" : "[" + p.title + "] " + p.text, false);
      break;
    }
  }
  // Fires once per telling, after all its parts.
  changed();
}

} // namespace vk
