// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/narration.h"

#include "core/game.h"

namespace vk {

namespace {

std::string trimmed(const std::string &s) {
  const size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// What a text box tells: the whole text, or only what was added to the end of
// the text told last; nothing when it is empty or unchanged (unless `whole`).
std::string newPart(const std::string &now, const std::string &seen, bool whole) {
  if (!whole) {
    if (now == seen) return {};
    if (!seen.empty() && now.size() > seen.size() && now.compare(0, seen.size(), seen) == 0)
      return trimmed(now.substr(seen.size()));
  }
  return trimmed(now);
}

// "1ºAtaque (2D): 3 + 5 = 8" from the dice panel; empty while it shows no roll.
std::string rollsText(const Game &g, const std::string &rollKind) {
  std::string dice = trimmed(g.text(el::DiceLog));
  if (dice.empty()) return {};
  if (dice.size() >= 2 && dice.compare(dice.size() - 2, 2, " +") == 0)
    dice = trimmed(dice.substr(0, dice.size() - 2));
  std::string total = g.text(el::DiceTotal);
  const size_t eq = total.find('=');
  if (eq != std::string::npos) total = total.substr(eq + 1);
  const std::string kind = trimmed(rollKind);
  return (kind.empty() ? "" : kind + ": ") + dice + " = " + total;
}

} // namespace

Narration::Narration(Game &g) : g_(g) {}

std::string Narration::spoken(const Tellings &t) {
  std::string out;
  for (const Telling &p : t)
    if ((p.what == Told::Description || p.what == Told::Answer || p.what == Told::Message) &&
        !p.text.empty())
      out += (out.empty() ? "" : " ") + p.text;
  return out;
}

void Narration::changed(W w, int e, Prop p) {
  if (w != W::GameScreen) return;
  if (e < 0) {
    if (p != Prop::Window) return;
    // The game screen comes up: it is told from the start.
    const bool shown = g_.ui.win(W::GameScreen).visible;
    if (shown && !screenShown_) description_ = answer_ = wholeDescription_ = wholeAnswer_ = true;
    screenShown_ = shown;
    return;
  }
  if (p != Prop::Text) return;
  switch (e) {
  case el::Description:
    description_ = true;
    break;
  case el::AnswerBox:
    answer_ = true;
    break;
  case el::DiceLog:
    // The roll being made: a first strike announces the attack that follows
    // before the telling.
    if (!rolls_) rollKind_ = g_.text(el::RollKind);
    rolls_ = true;
    break;
  case el::DiceTotal:
  case el::RollKind:
    if (!rolls_) rollKind_ = g_.text(el::RollKind);
    rolls_ = true;
    break;
  case el::Level:
    level_ = true;
    break;
  default:
    break;
  }
}

Tellings Narration::pending() {
  Tellings out;
  out.swap(marks_);
  // Arriving in a room tells its description, even one like the last.
  if (g_.st.sala != seenRoom_) {
    seenRoom_ = g_.st.sala;
    description_ = wholeDescription_ = true;
  }
  if (description_) {
    const std::string &now = g_.text(el::Description);
    const std::string part = newPart(now, seenDescription_, wholeDescription_);
    if (!part.empty()) out.push_back({Told::Description, part});
    seenDescription_ = now;
  }
  if (rolls_) {
    const std::string now = rollsText(g_, rollKind_);
    if (!now.empty() && now != seenRolls_) out.push_back({Told::Rolls, now});
    seenRolls_ = now;
  }
  if (answer_) {
    const std::string &now = g_.text(el::AnswerBox);
    const std::string part = newPart(now, seenAnswer_, wholeAnswer_);
    if (!part.empty()) out.push_back({Told::Answer, part});
    seenAnswer_ = now;
  }
  if (level_) {
    const int64_t now = g_.value(C::level);
    if (now > seenLevel_) out.push_back({Told::Level, numberText(now)});
    seenLevel_ = now;
  }
  description_ = answer_ = rolls_ = level_ = wholeDescription_ = wholeAnswer_ = false;
  // Nothing of the game screen is told while it is not shown.
  if (!g_.ui.win(W::GameScreen).visible) out.clear();
  return out;
}

void Narration::tell(Tellings extra) {
  Tellings t = pending();
  for (Telling &p : extra)
    t.push_back(std::move(p));
  if (t.empty()) return;
  if (std::string s = spoken(t); !s.empty()) lastSpoken_ = std::move(s);
  told(t);
}

void Narration::settled() {
  if (!g_.timers.hasDue()) tell({});
}

void Narration::confirmed(const std::string &command) {
  if (!command.empty()) marks_.push_back({Told::Command, command});
  // The answer is told even when it is the same as the last.
  wholeAnswer_ = answer_ = true;
}

void Narration::messageBox(const std::string &text, const std::string &title) {
  tell({
      {Told::Message, text, title}
  });
}

void Narration::turnEnded(Timer t) {
  const bool onScreen = g_.ui.win(W::GameScreen).visible;
  if (t == Timer::NewGame || (t == Timer::SaveReader && onScreen)) {
    marks_.push_back({t == Timer::NewGame ? Told::NewGame : Told::Loaded, ""});
    // A level read from a saved game or set by a new game is no level gained.
    seenLevel_ = g_.value(C::level);
    level_ = false;
    description_ = wholeDescription_ = true;
  }
  settled();
}

void Narration::setSpeechAvailable(bool available) {
  g_.ui.setEnabled(W::GameScreen, el::SpeechItem, available);
  g_.ui.setEnabled(W::GameScreen, el::VoiceItem, available);
}

std::string heardOf(const Game &g, const Telling &t) {
  switch (t.what) {
  case Told::Rolls:
    return g.text(el::RollCaption) + " " + t.text;
  case Told::Level:
    return g.text(el::LevelCaption) + " " + t.text;
  case Told::Description:
  case Told::Answer:
    return t.text;
  case Told::NewGame:
  case Told::Loaded:
  case Told::Command: // the player knows what they typed
  case Told::Message:
    break;
  }
  return "";
}

} // namespace vk
