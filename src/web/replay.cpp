// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/replay.h"

#include <algorithm>

#include "persistence/savegame.h"

namespace vk::web {

using script::ScriptError;

namespace {

[[noreturn]] void cannot(int number, const std::string &what) {
  // These errors are flagged as malformed, so told() prefixes their message with "error: ".
  throw ScriptError{number, "the replay cannot " + what, true};
}

std::string told(const ScriptError &e, int number) {
  return std::to_string(e.line > 0 ? e.line : number) + ": " + (e.malformed ? "error: " : "") +
         e.message;
}

} // namespace

int ReplayDice::draw(int n) {
  // A failed draw is recorded instead of thrown through the game's code, and the die shows 1 so
  // play can go on. The error surfaces later from runDue or line().
  try {
    return queued.draw(n);
  } catch (const ScriptError &e) {
    problems.push_back(e);
    return 1;
  }
}

void Replay::runDue(int number) {
  Scheduler &timers = bridge_.game().timers;
  // runDue reports false when timers keep re-arming without end. This check is made before the
  // dice problems.
  if (!timers.runDue())
    throw ScriptError{number, "a stage keeps re-arming itself without end", false};
  if (!dice_.problems.empty()) {
    // Only the first dice problem is reported; the rest are discarded with it.
    const ScriptError e = dice_.problems.front();
    dice_.problems.clear();
    throw e;
  }
}

std::string Replay::startUp() {
  try {
    Scheduler &timers = bridge_.game().timers;
    runDue(0);
    // The loading window does its work after its short delay.
    while (!host_.record.ended && timers.isArmed(Timer::Loading)) {
      // Each step advances virtual time by the wait until the next timer is due, never less than
      // 0, or by 0 when none is due. The loop stops when the loading timer is no longer armed or
      // the host records that the program ended.
      const auto due = timers.nextDue();
      if (!timers.advance(due ? std::max<int64_t>(0, *due - timers.now()) : 0))
        throw ScriptError{0, "a stage keeps re-arming itself without end", false};
    }
    runDue(0);
  } catch (const ScriptError &e) {
    return told(e, 0);
  }
  return "";
}

std::string Replay::settleNow(int number) {
  try {
    runDue(number);
    bridge_.game().narration.settled();
  } catch (const ScriptError &e) {
    return told(e, number);
  }
  return "";
}

std::string Replay::path(const std::string &written) const {
  // A path starting with "@/" is taken inside the saves folder: "@/a.sav" becomes savesFolder() +
  // "a.sav". Any other path is used as written.
  return written.rfind("@/", 0) == 0 ? host_.savesFolder() + written.substr(2) : written;
}

std::string Replay::windowOf(const std::string &name) const {
  W w = W::Count;
  // An element name found in no window gives an empty string.
  if (script::findElement(bridge_.game().ui, name, w) < 0) return "";
  return bridge_.game().ui.win(w).name;
}

std::string Replay::topWindow() const {
  const W top = bridge_.game().ui.topWindow();
  return top == W::Count ? "" : bridge_.game().ui.win(top).name;
}

void Replay::perform(const script::ScriptLine &l, int number) {
  Game &g = bridge_.game();
  const std::string &verb = l.verb, &rest = l.rest;
  // "expect", "dice", "wait", "settle" and "remove" return early, without running due timers or
  // settling the narration afterwards.
  if (verb == "expect") {
    std::vector<script::ShownBox> boxes;
    for (const WebHost::Record::Box &b : host_.record.boxes)
      boxes.push_back({b.text, b.title, b.icon, b.buttons, b.check});
    script::checkExpectation(g, {boxes, host_.record.beeps, host_.record.ended}, rest, number,
                             host_.savesFolder());
    return;
  }
  if (verb == "dice") {
    for (int v : script::diceValues(rest, number))
      dice_.queued.queue.push_back({v, number});
    return;
  }
  if (verb == "wait") {
    // Only plain digits are accepted: "250" waits 250 ms, while "", "-5" or "1.5" become -1 and
    // are rejected.
    const auto ms = rest.empty() || rest.find_first_not_of("0123456789") != std::string::npos
                        ? -1
                        : std::stoll(rest);
    if (ms < 0) throw ScriptError{number, "'wait' takes milliseconds", true};
    if (!g.timers.advance(ms))
      throw ScriptError{number, "a stage keeps re-arming itself without end", false};
    return;
  }
  if (verb == "settle") {
    g.timers.settle();
    return;
  }
  // Set-up lines handled by the script module are followed by the same running of due timers and
  // settling as the verbs below.
  if (script::performSetUp(g, l, number)) {
    runDue(number);
    g.narration.settled();
    return;
  }
  if (verb == "save" || verb == "load") {
    if (!persistence::available()) cannot(number, "'" + verb + "' before saved games exist");
    const std::string p = path(rest);
    if (verb == "save" ? !persistence::saveTo(g, p) : !persistence::loadFrom(g, p))
      throw ScriptError{number, "'" + p + "' cannot be used", true};
  } else if (verb == "remove") {
    if (!script::removeFile(path(rest)))
      throw ScriptError{number, "'" + path(rest) + "' cannot be removed", true};
    host_.keep();
    return;
  } else if (verb == "dialog-folder") {
    const std::string p = path(rest);
    const W top = g.ui.topWindow();
    if (top != W::SaveDialog && top != W::LoadDialog)
      throw ScriptError{number, "'dialog-folder' needs a file dialog in front", true};
    if (!script::makeFolder(p)) throw ScriptError{number, "no folder '" + p + "'", true};
    host_.keep();
    persistence::goToFolder(g, top, p);
  } else if (verb == "language") {
    const std::optional<Language> lang = languageOfCode(rest);
    if (!lang) throw ScriptError{number, "'language' takes es or en", true};
    g.setLanguage(*lang);
  } else {
    cannot(number, "perform '" + verb + "'");
  }
  runDue(number);
  g.narration.settled();
}

std::string Replay::line(const std::string &text, int number) {
  const std::optional<script::ScriptLine> l = script::parseLine(text);
  // A line that does not parse does nothing and reports nothing.
  if (!l) return "";
  try {
    perform(*l, number);
    // Dice problems raised during a verb that never ran due timers are caught here, so every
    // failed draw is reported on the line that caused it.
    if (!dice_.problems.empty()) {
      const ScriptError e = dice_.problems.front();
      dice_.problems.clear();
      throw e;
    }
  } catch (const ScriptError &e) {
    return told(e, number);
  }
  return "";
}

} // namespace vk::web
