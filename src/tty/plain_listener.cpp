// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tty/plain_listener.h"

#include <utility>

#include "core/catalog.h"
#include "core/game_screen_panels.h"

namespace vk::tty {

namespace {

using panels::CharacterRow;
using panels::kCharacter;

// The "+" choices open now, "/fortaleza +, /vida +"; empty when none is.
std::string raisesInWords(const Game &g) {
  std::string out;
  for (const CharacterRow &r : kCharacter)
    if (r.raise >= 0 && g.usable(W::GameScreen, r.raise))
      out += std::string(out.empty() ? "" : ", ") + slashCommandFor(r.raise, g.language()) + " " +
             g.ui.el(W::GameScreen, r.raise).text;
  return out;
}

bool gameScreenShown(const Game &g) { return g.ui.win(W::GameScreen).visible; }

} // namespace

// Registers heard() on the narration and keeps the id so the destructor can remove it; the
// callback captures this, so the registration must not outlive the listener.
PlainListener::PlainListener(Game &g, Say say) : g_(g), say_(std::move(say)) {
  id_ = g_.narration.told.add([this](const Tellings &t) { heard(t); });
}

PlainListener::~PlainListener() { g_.narration.told.remove(id_); }

// Messages are read with their title in brackets. A description is always followed by the exits,
// even if they did not change. Only rolls, answers and levels among the other parts are read. Then
// look() reads what changed without being told; right after a description its exits are already
// current and stay silent.
void PlainListener::heard(const Tellings &t) {
  for (const Telling &p : t) {
    if (p.what == Told::Message) {
      say_("[" + p.title + "] " + p.text);
    } else if (p.what == Told::Description) {
      say_(p.text);
      exits(true);
    } else if (p.what == Told::Rolls || p.what == Told::Answer || p.what == Told::Level) {
      say_(heardOf(g_, p));
    }
  }
  look();
}

void PlainListener::look() {
  exits(false);
  raises();
}

// When the game screen is hidden, nothing is read and exits_ is left as it was, so the first look
// once it shows compares against the last exits read.
void PlainListener::exits(bool always) {
  if (!gameScreenShown(g_)) return;
  const std::string now = panels::exitsInWords(g_);
  if (!always && now == exits_) return;
  exits_ = now;
  say_(catalog::inLanguage(g_.language(), N_("Salidas: ")) + now + ".");
}

// An empty list still updates raises_ without saying anything, so the "+" choices are read again
// the next time points appear.
void PlainListener::raises() {
  if (!gameScreenShown(g_)) return;
  const std::string now = raisesInWords(g_);
  if (now == raises_) return;
  raises_ = now;
  if (!now.empty()) say_(catalog::inLanguage(g_.language(), N_("Puedes subir: ")) + now + ".");
}

void PlainListener::readAll() {
  const auto t = [&](int e) -> const std::string & { return g_.text(e); };
  if (!t(el::Description).empty()) say_(t(el::Description));
  exits(true);
  if (!t(el::AnswerBox).empty()) say_(t(el::AnswerBox));
  if (!t(el::RollKind).empty()) say_(t(el::RollCaption) + " " + t(el::RollKind));
  if (!t(el::DiceLog).empty()) say_(t(el::DiceLog) + "  " + t(el::DiceTotal));
  std::string sheet;
  for (const CharacterRow &r : kCharacter) {
    sheet += (sheet.empty() ? "" : "  ") + t(r.caption) + " " + t(r.value);
    if (r.slash >= 0) sheet += t(r.slash);
    if (r.maximum >= 0) sheet += t(r.maximum);
  }
  say_(sheet);
  // Storing the list here keeps the next look() from reading the same choices a second time.
  raises_ = raisesInWords(g_);
  if (!raises_.empty())
    say_(catalog::inLanguage(g_.language(), N_("Puedes subir: ")) + raises_ + ".");
  std::string items;
  for (const std::string &item : g_.ui.el(W::GameScreen, el::InventoryList).entries)
    items += (items.empty() ? "" : ", ") + item;
  // An empty inventory is read as "-" after the caption.
  say_(t(el::InventoryCaption) + " " + (items.empty() ? "-" : items));
}

} // namespace vk::tty
