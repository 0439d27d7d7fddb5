// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "script/driver.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "app/app.h"
#include "assembly/assemble.h"
#include "combat/monsters.h"
#include "core/inventory_list.h"
#include "persistence/savegame.h"
#include "script/language.h"
#include "world/display.h"

namespace vk::script {

// Ends the run with a malformed-script error: Driver::run prints it with "error: " in front and
// exits with status 2.
[[noreturn]] void malformed(int line, const std::string &message) {
  throw ScriptError{line, message, true};
}
// Ends the run with an expectation that did not hold, worded "expected X, got Y"; Driver::run
// prints it without "error: " and exits with status 1.
[[noreturn]] void failed(int line, const std::string &expected, const std::string &got) {
  throw ScriptError{line, "expected " + expected + ", got " + got, false};
}

// Only Arg::Some requires text after the name; Arg::Text accepts an empty argument. For example, a
// bare "expect journal-has" fails here with "'expect journal-has' needs an argument".
void Words::check(Arg arg) const {
  if (arg == Arg::Some && rest.empty())
    malformed(number, "'" + std::string(prefix) + name + "' needs an argument");
}

// The message takes its wording from the row's usage, as in "'expect room' takes a number", so
// only rows that have a usage should call this.
void Words::wrongArgument() const {
  malformed(number, "'" + std::string(prefix) + name + "' takes " + usage);
}

// Splits only at the first blank; the rest is kept verbatim, inner and trailing blanks included.
// "expect room 3" gives verb "expect" and rest "room 3". "look" gives rest "" with hasRest false,
// while "look " gives rest "" with hasRest true.
void splitVerb(const std::string &text, std::string &verb, std::string &rest, bool &hasRest) {
  const size_t blank = text.find(' ');
  hasRest = blank != std::string::npos;
  verb = text.substr(0, blank);
  rest = hasRest ? text.substr(blank + 1) : std::string();
}

// from_chars rejects a leading '+', so one is skipped here first. The text must then be digits to
// its very end and within long long. "+7" gives 7, "-2" gives -2, and "+", "", " 3" and "3x" give
// nothing.
std::optional<long long> parseNumber(const std::string &s) {
  long long v = 0;
  const char *b = s.data(), *e = s.data() + s.size();
  if (b != e && *b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || p != e || b == e) return std::nullopt;
  return v;
}

std::string quoted(const std::string &s) { return "\"" + s + "\""; }

// Uses the same " | " separator that the inventory expectation splits on, so a printed list can be
// pasted back into a script; an empty vector gives "".
std::string joinEntries(const std::vector<std::string> &v) {
  std::string out;
  for (size_t i = 0; i < v.size(); ++i)
    out += (i ? " | " : "") + v[i];
  return out;
}

// Only a leading "@/" is rewritten. "@/a.sav" with folder "tests/" gives "tests/a.sav", and with
// no folder "./a.sav". Any other path is returned unchanged.
std::string resolvePath(const std::string &scriptFolder, const std::string &path) {
  if (path.rfind("@/", 0) != 0) return path;
  return (scriptFolder.empty() ? std::string("./") : scriptFolder) + path.substr(2);
}

// A line is a comment only when '#' is its very first character; empty lines and lines of only
// blanks and tabs are skipped as well.
std::optional<ScriptLine> parseLine(const std::string &text) {
  if (text.empty() || text[0] == '#') return std::nullopt;
  if (text.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
  ScriptLine l;
  splitVerb(text, l.verb, l.rest, l.hasRest);
  return l;
}

int findElement(const Screen &ui, const std::string &name, W &w) {
  const W top = ui.topWindow();
  if (top != W::Count) {
    const int i = ui.win(top).find(name);
    if (i >= 0) {
      w = top;
      return i;
    }
  }
  // Not on the shown window: the game screen, then any window that has it.
  if (int i = ui.win(W::GameScreen).find(name); i >= 0) {
    w = W::GameScreen;
    return i;
  }
  // The first window in W order that has the name wins; the windows already searched above are
  // looked at again without harm.
  for (int k = 0; k < static_cast<int>(W::Count); ++k)
    if (int i = ui.win(static_cast<W>(k)).find(name); i >= 0) {
      w = static_cast<W>(k);
      return i;
    }
  return -1;
}

// Each blank-separated token must be a number within ±1,000,000, so it fits an int. A rest of only
// blanks passes the empty check and yields an empty list.
std::vector<int> diceValues(const std::string &rest, int number) {
  if (rest.empty()) malformed(number, "'dice' needs an argument");
  std::vector<int> out;
  std::istringstream ss(rest);
  std::string tok;
  while (ss >> tok) {
    auto v = parseNumber(tok);
    if (!v || *v < -1000000 || *v > 1000000) malformed(number, "'" + tok + "' is not a number");
    out.push_back(static_cast<int>(*v));
  }
  return out;
}

MsgAnswer ScriptHost::messageBox(const std::string &text, const std::string &title, MsgIcon icon,
                                 MsgButtons buttons) {
  boxes.push_back({text, title, icon, buttons, ""});
  if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
  if (answers.empty())
    throw ScriptError{0, "a Yes/No box asked \"" + text + "\" and no answer was queued", false};
  const MsgAnswer a = answers.front();
  answers.pop_front();
  return a;
}

void ScriptHost::notice(const std::string &text) {
  notices.push_back(text);
  Host::notice(text);
}

// Reads in binary, so the bytes come back unchanged; nothing is returned when the file cannot be
// opened.
std::optional<std::string> ScriptHost::readFile(const std::string &path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Queued values are consumed first, in order, and each must lie in 1..n of the draw that takes it.
// The error points at the line that queued the value, not the current one. Once the queue is
// empty, the clock generator draws.
int ScriptRandom::draw(int n) {
  if (queue.empty()) return fallback.draw(n);
  const Queued q = queue.front();
  queue.pop_front();
  if (q.value < 1 || q.value > n)
    throw ScriptError{q.line,
                      "queued value " + std::to_string(q.value) + " is outside 1.." +
                          std::to_string(n) + " of the draw that took it",
                      true};
  return q.value;
}

// The game is built over the driver's own scheduler, random source and host, so that scripts
// control time, draws and message boxes.
Driver::Driver() { game = assembledGame(timers, random, host); }

// Spanish is used only when no language was chosen. After the program starts, whatever is due now
// runs. The virtual clock then jumps to each next due time until the loading timer is disarmed or
// the program quits.
void Driver::startUp(int number) {
  app::startLanguage(*game, language, Language::Spanish);
  game->startProgram();
  settleNow(number);
  // The loading window does its work after its short delay.
  while (!host.ended && timers.isArmed(Timer::Loading)) {
    const auto due = timers.nextDue();
    // With nothing due, or a due time already past, it advances by 0; a false result means the
    // stages never settle.
    if (!timers.advance(due ? std::max<int64_t>(0, *due - timers.now()) : 0))
      throw ScriptError{number, "a stage keeps re-arming itself without end", false};
  }
  settleNow(number);
}

// The old game is destroyed before the scheduler it was built on is replaced. Recorded boxes,
// notices, beeps and the ended flag are cleared. The queued answers, the queued draws and the
// folders are kept.
void Driver::restart(int number) {
  game.reset();
  timers = Scheduler();
  host.boxes.clear();
  host.notices.clear();
  host.beeps = 0;
  host.ended = false;
  game = assembledGame(timers, random, host);
  startUp(number);
}

void Driver::settleNow(int number) {
  if (!timers.runDue())
    throw ScriptError{number, "a stage keeps re-arming itself without end", false};
}

std::string Driver::filePath(const std::string &path) const {
  return resolvePath(scriptFolder_, path);
}

W Driver::shownDialog(const std::string &verb, int number) const {
  const W top = game->ui.topWindow();
  if (top != W::SaveDialog && top != W::LoadDialog)
    malformed(number, "'" + verb + "' needs a file dialog in front");
  return top;
}

int Driver::findElement(const std::string &name, W &w) const {
  return script::findElement(game->ui, name, w);
}

int Driver::run(std::istream &in, const std::string &fileName, std::ostream &err) {
  std::string text;
  int number = 0;
  const size_t slash = fileName.find_last_of('/');
  scriptFolder_ = slash == std::string::npos ? "" : fileName.substr(0, slash + 1);
  host.saves = scriptFolder_.empty() ? "./" : scriptFolder_;
  try {
    startUp(0);
    while (std::getline(in, text)) {
      ++number;
      if (!text.empty() && text.back() == '\r') text.pop_back();
      line(text, number);
    }
  } catch (const ScriptError &e) {
    const int at = e.line > 0 ? e.line : number;
    err << fileName << ":" << at << ": " << (e.malformed ? "error: " : "") << e.message << "\n";
    return e.malformed ? 2 : 1;
  }
  return 0;
}

void Driver::expect(const std::string &text, int number) {
  checkExpectation(*game, {host.boxes, host.beeps, host.ended}, text, number, scriptFolder_);
}

} // namespace vk::script
