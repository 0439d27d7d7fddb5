// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The expectations of velmarok-script (`expect WHAT ...`), one row each.
#include <fstream>
#include <sstream>

#include "core/catalog.h"
#include "core/inventory_list.h"
#include "script/driver.h"
#include "script/language.h"

namespace vk::script {

namespace {

// What an expectation looks at: the game, what its host went through, and the
// script's folder (for "@/" in file paths).
struct Subject {
  // Only references: a Subject lives just for one checkExpectation call.
  Game &g;
  const HostRecord &host;
  const std::string &scriptFolder;
};

// Binary, so files are compared byte for byte, line endings included.
std::optional<std::string> readWholeFile(const std::string &path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// The element named `name` (see findElement); sets `w`.
int element(const Subject &s, const Words &words, const std::string &name, W &w) {
  // An unknown element name makes the script malformed, not the expectation failed.
  const int e = findElement(s.g.ui, name, w);
  if (e < 0) malformed(words.number, "no element named '" + name + "'");
  return e;
}

// "NAME REST": the first word of the argument, and the text after its blank.
std::pair<std::string, std::string> nameAndText(const std::string &rest) {
  // "Name hello world" gives ("Name", "hello world"); without a blank the text is "".
  std::string name, text;
  bool some = false;
  splitVerb(rest, name, text, some);
  return {name, text};
}

// ---- the game screen's texts and the inventory ----

const std::string &answerBox(const Subject &s) {
  // These return references into the game screen's elements, so each check reads the current text.
  return s.g.ui.el(W::GameScreen, el::AnswerBox).text;
}
const std::string &description(const Subject &s) {
  return s.g.ui.el(W::GameScreen, el::Description).text;
}
const std::vector<std::string> &inventoryEntries(const Subject &s) {
  return s.g.ui.el(W::GameScreen, el::InventoryList).entries;
}

using Shown = const std::string &(const Subject &);

// `expect answer TEXT`, `expect description TEXT`.
template <Shown got> void textIs(const Subject &s, const Words &w) {
  // The whole argument must match exactly, including any trailing blanks.
  if (got(s) != w.rest)
    failed(w.number, w.name + " " + script::quoted(w.rest), script::quoted(got(s)));
}
// `expect answer-has TEXT`, `expect description-has TEXT`.
template <Shown got> void textHas(const Subject &s, const Words &w) {
  // Relies on the row name ending in "-has": "answer-has" becomes "answer". An empty argument
  // always holds, since find("") is 0.
  const std::string what = w.name.substr(0, w.name.size() - 4); // without "-has"
  if (got(s).find(w.rest) == std::string::npos)
    failed(w.number, what + " containing " + script::quoted(w.rest), script::quoted(got(s)));
}

void room(const Subject &s, const Words &w) {
  auto n = parseNumber(w.rest);
  if (!n) w.wrongArgument();
  // Compares against the game state's sala field.
  if (s.g.st.sala != *n) failed(w.number, "room " + w.rest, "room " + std::to_string(s.g.st.sala));
}

// `expect mapped N`, `expect unmapped N`: room N is on the map (visited) or not.
template <bool want> void mapped(const Subject &s, const Words &w) {
  auto n = parseNumber(w.rest);
  if (!n) w.wrongArgument();
  // The number is narrowed to int and looked up among the visited rooms.
  const bool got = s.g.st.visitedRooms.count(static_cast<int>(*n)) > 0;
  if (got != want)
    failed(w.number, std::string(want ? "mapped " : "unmapped ") + w.rest,
           std::string(got ? "mapped " : "unmapped ") + w.rest);
}

// Nothing after `inventory`: no entries.
void inventory(const Subject &s, const Words &w) {
  // The argument is split on " | " exactly, and order matters because whole vectors are compared.
  // "a | b" wants {"a", "b"}, and an empty argument wants no entries.
  std::vector<std::string> want;
  if (!w.rest.empty()) {
    size_t start = 0;
    for (;;) {
      const size_t bar = w.rest.find(" | ", start);
      // On the last piece, bar is npos, so substr takes everything to the end.
      want.push_back(w.rest.substr(start, bar == std::string::npos ? bar : bar - start));
      if (bar == std::string::npos) break;
      start = bar + 3;
    }
  }
  const auto &entries = inventoryEntries(s);
  if (entries != want)
    failed(w.number, "inventory " + script::quoted(joinEntries(want)),
           script::quoted(joinEntries(entries)));
}

// `expect has ENTRY` (want) and `expect lacks ENTRY`.
template <bool want> void holds(const Subject &s, const Words &w) {
  // In English the entry is named by its English name.
  if (inventory::hasItem(s.g, catalog::spanishOf(s.g.language(), w.rest, catalog::kInventory)) !=
      want)
    failed(w.number, (want ? "inventory with " : "inventory without ") + script::quoted(w.rest),
           script::quoted(joinEntries(inventoryEntries(s))));
}

void value(const Subject &s, const Words &w) {
  std::istringstream ss(w.rest);
  std::string name, value, extra;
  ss >> name >> value >> extra;
  auto n = parseNumber(value);
  // Exactly two words are allowed: a missing number, a non-number or a third word all give the
  // usage error.
  if (name.empty() || !n || !extra.empty()) w.wrongArgument();
  VarRef r = findVariable(s.g.st, name);
  // An unknown variable name makes the script malformed.
  if (!r) malformed(w.number, "no variable named '" + name + "'");
  const long long got = r.get();
  if (got != *n) failed(w.number, name + " = " + value, name + " = " + std::to_string(got));
}

// ---- elements ----

// The words for the two states of an element's flag.
constexpr std::pair<const char *, const char *> stateWords(bool Element::*flag) {
  // Any flag other than enabled and visible is worded checked/unchecked; being constexpr, it is
  // settled when state is instantiated.
  return flag == &Element::enabled   ? std::pair("enabled", "disabled")
         : flag == &Element::visible ? std::pair("shown", "hidden")
                                     : std::pair("checked", "unchecked");
}

// `expect enabled ELEMENT` and the like: the element's `flag` is `want`.
template <bool Element::*flag, bool want> void state(const Subject &s, const Words &w) {
  constexpr auto on = stateWords(flag).first, off = stateWords(flag).second;
  W win;
  const int index = element(s, w, w.rest, win); // sets win
  // Reads the flag through the member pointer on the element found in whichever window held it.
  const bool is = s.g.ui.el(win, index).*flag;
  if (is != want)
    failed(w.number, w.rest + " " + (want ? on : off), w.rest + " " + (is ? on : off));
}

void picture(const Subject &s, const Words &w) {
  // An empty description stands for no picture: an empty argument then holds, and the failure text
  // prints "none".
  const std::string got = s.g.ui.el(W::GameScreen, el::RoomPicture).picture.describe();
  if (got != w.rest)
    failed(w.number, "picture " + w.rest, "picture " + (got.empty() ? "none" : got));
}

void elementPicture(const Subject &s, const Words &w) {
  const auto [name, pic] = nameAndText(w.rest);
  W win;
  const int index = element(s, w, name, win); // sets win
  const std::string got = s.g.ui.el(win, index).picture.describe();
  if (got != pic) failed(w.number, name + " picture " + script::quoted(pic), script::quoted(got));
}

void text(const Subject &s, const Words &w) {
  // The first word names the element; everything after its blank is the text wanted, blanks
  // included.
  const auto [name, want] = nameAndText(w.rest);
  W win;
  const int index = element(s, w, name, win); // sets win
  const std::string &got = s.g.ui.el(win, index).text;
  if (got != want) failed(w.number, name + " text " + script::quoted(want), script::quoted(got));
}

// Nothing after the name: an empty list.
void entries(const Subject &s, const Words &w) {
  const auto [name, list] = nameAndText(w.rest);
  W win;
  const int index = element(s, w, name, win); // sets win
  // Joined with " | ", so the argument is written the way `expect inventory` writes it; an empty
  // list is "".
  const std::string got = joinEntries(s.g.ui.el(win, index).entries);
  if (got != list) failed(w.number, name + " entries " + script::quoted(list), script::quoted(got));
}

void focus(const Subject &s, const Words &w) {
  // With no window in front, the game screen's focus is read; an index below 0 reads as "nothing".
  const W top = s.g.ui.topWindow();
  const Window &win = s.g.ui.win(top == W::Count ? W::GameScreen : top);
  const std::string got = win.focus >= 0 ? win.elements[win.focus].name : "nothing";
  if (got != w.rest) failed(w.number, "focus on " + w.rest, "focus on " + got);
}

// ---- message boxes and beeps ----

// The last message box's `part` is `w.rest` (or contains it); `what` names
// the expectation in the failure.
void lastMessage(const Subject &s, const Words &w, std::string ShownBox::*part, bool whole,
                 const char *what) {
  // Only the most recent box counts. With none recorded, the check always fails with "no message".
  // whole chooses equality over containment.
  const auto &boxes = s.host.boxes;
  const std::string got = boxes.empty() ? "no message" : script::quoted(boxes.back().*part);
  if (boxes.empty() || (whole ? boxes.back().*part != w.rest
                              : (boxes.back().*part).find(w.rest) == std::string::npos))
    failed(w.number, what + script::quoted(w.rest), got);
}

void message(const Subject &s, const Words &w) {
  lastMessage(s, w, &ShownBox::text, true, "message ");
}
void messageTitle(const Subject &s, const Words &w) {
  lastMessage(s, w, &ShownBox::title, true, "message titled ");
}
void messageHas(const Subject &s, const Words &w) {
  lastMessage(s, w, &ShownBox::text, false, "message containing ");
}

void messageCheck(const Subject &s, const Words &w) {
  lastMessage(s, w, &ShownBox::check, true, "message with the check box ");
}

void messageIcon(const Subject &s, const Words &w) {
  // Indexed by MsgIcon's numeric value, so the names must follow that enum's order.
  static const char *const icons[] = {"none", "exclamation", "question", "critical", "information"};
  const auto &boxes = s.host.boxes;
  const std::string got = boxes.empty() ? "no message" : icons[static_cast<int>(boxes.back().icon)];
  if (got != w.rest) failed(w.number, "message icon " + w.rest, got);
}

void messages(const Subject &s, const Words &w) {
  // Counts every box since the start or the last restart, since only restart clears the record.
  auto n = parseNumber(w.rest);
  if (!n) w.wrongArgument();
  if (static_cast<long long>(s.host.boxes.size()) != *n)
    failed(w.number, w.rest + " message boxes", std::to_string(s.host.boxes.size()));
}

void beeps(const Subject &s, const Words &w) {
  auto n = parseNumber(w.rest);
  if (!n) w.wrongArgument();
  if (s.host.beeps != *n) failed(w.number, w.rest + " beeps", std::to_string(s.host.beeps));
}

// ---- windows ----

void window(const Subject &s, const Words &w) {
  // An ended program reads as "none (program ended)". An argument of "none" is accepted both then
  // and when no window is shown.
  const W top = s.g.ui.topWindow();
  const std::string got = s.host.ended      ? "none (program ended)"
                          : top == W::Count ? "none"
                                            : windowName(top);
  if (got != w.rest && !(w.rest == "none" && (s.host.ended || top == W::Count)))
    failed(w.number, "window " + w.rest, "window " + got);
}

// Every shown window in window order, "(disabled)" after one that takes no input.
void windows(const Subject &s, const Words &w) {
  // Names are joined by single blanks in W order, for example "A B(disabled)" when A is shown and
  // B is shown but disabled.
  std::string got;
  for (int k = 0; k < static_cast<int>(W::Count); ++k) {
    const Window &win = s.g.ui.win(static_cast<W>(k));
    if (!win.visible) continue;
    got += (got.empty() ? "" : " ") + win.name + (win.enabled ? "" : "(disabled)");
  }
  if (got != w.rest) failed(w.number, "windows " + script::quoted(w.rest), script::quoted(got));
}

void background(const Subject &s, const Words &w) {
  // The colour is read as packed 0xRRGGBB: 0x336699 prints as "51,102,153".
  const uint32_t c = s.g.ui.win(W::GameScreen).background;
  const std::string got = std::to_string(c >> 16) + "," + std::to_string((c >> 8) & 0xFF) + "," +
                          std::to_string(c & 0xFF);
  if (got != w.rest) failed(w.number, "background " + w.rest, "background " + got);
}

void pointer(const Subject &s, const Words &w) {
  static const char *const names[] = {"default", "cross", "up-arrow", "no-drop"};
  // Indexed by the pointer's numeric value, so the names must follow that enum's order.
  const std::string got = names[static_cast<int>(s.g.ui.win(W::GameScreen).pointer)];
  if (got != w.rest) failed(w.number, "pointer " + w.rest, "pointer " + got);
}

void ended(const Subject &s, const Words &w) {
  // The row takes no argument (Arg::Nothing).
  if (!s.host.ended) failed(w.number, "the program ended", "it still running");
}

// `expect armed TIMER` (want) and `expect disarmed TIMER`.
template <bool want> void timer(const Subject &s, const Words &w) {
  // A name that is no timer counts as disarmed: "disarmed" then holds and "armed" fails, rather
  // than the line being malformed.
  const std::optional<Timer> t = timerByName(w.rest);
  if ((t && s.g.timers.isArmed(*t)) != want)
    failed(w.number, w.rest + " " + w.name, w.rest + (want ? " disarmed" : " armed"));
}

// ---- files ----

// `expect file PATH` (want) and `expect no-file PATH`.
template <bool want> void file(const Subject &s, const Words &w) {
  // "@/" stands for the script's folder; a directory or a missing path both count as no file.
  const bool exists = isFile(resolvePath(s.scriptFolder, w.rest));
  if (exists != want)
    failed(w.number, (want ? "a file " : "no file ") + w.rest, exists ? "a file" : "no file");
}

void sameFile(const Subject &s, const Words &w) {
  // The first path ends at the first blank, and the second is everything after it.
  const auto [a, b] = nameAndText(w.rest);
  const auto x = readWholeFile(resolvePath(s.scriptFolder, a)),
             y = readWholeFile(resolvePath(s.scriptFolder, b));
  if (!x || !y) failed(w.number, "files " + a + " and " + b, "a file missing");
  if (*x != *y) {
    size_t at = 0;
    // Stops at the first differing byte. When one file is a prefix of the other, the reported byte
    // is the shorter file's length.
    while (at < x->size() && at < y->size() && (*x)[at] == (*y)[at])
      ++at;
    failed(w.number, a + " and " + b + " byte for byte",
           "a difference at byte " + std::to_string(at));
  }
}

// ---- the narration and the journal ----

// `expect spoken TEXT` (whole) and `expect spoken-has TEXT`: the last text
// given to speech.
template <bool whole> void spoken(const Subject &s, const Words &w) {
  // whole chooses equality over containment; an empty last text reads as "nothing spoken".
  const std::string &got = s.g.narration.lastSpoken();
  if (whole ? got != w.rest : got.find(w.rest) == std::string::npos)
    failed(w.number, (whole ? "spoken " : "spoken containing ") + script::quoted(w.rest),
           got.empty() ? "nothing spoken" : script::quoted(got));
}

void journalHas(const Subject &s, const Words &w) {
  // The row is Arg::Some, because an empty argument would always be found.
  const std::string &got = s.g.journal.text();
  if (got.find(w.rest) == std::string::npos) {
    // The end of the journal is what a failing script wants to see.
    const size_t from = got.size() > 300 ? got.size() - 300 : 0;
    failed(w.number, "journal containing " + script::quoted(w.rest),
           got.empty() ? "an empty journal"
                       : "a journal ending " + script::quoted(got.substr(from)));
  }
}

using Expectation = Row<const Subject>;

// One row per expectation (the word after "expect"). argument: what follows the
// name; check: throws when the expectation does not hold; usage: what the
// argument must be, for "'expect NAME' takes USAGE" when it is not.
// clang-format off
const Expectation kExpectations[] = {
  // name               argument      check                            usage
    {"room",            Arg::Text,    room,                            "a number"},
    {"answer",          Arg::Text,    textIs<answerBox>,               nullptr},
    {"answer-has",      Arg::Text,    textHas<answerBox>,              nullptr},
    {"description",     Arg::Text,    textIs<description>,             nullptr},
    {"description-has", Arg::Text,    textHas<description>,            nullptr},
    {"inventory",       Arg::Text,    inventory,                       nullptr},
    {"has",             Arg::Text,    holds<true>,                     nullptr},
    {"lacks",           Arg::Text,    holds<false>,                    nullptr},
    {"value",           Arg::Text,    value,                           "a name and a number"},
    {"enabled",         Arg::Text,    state<&Element::enabled, true>,  nullptr},
    {"disabled",        Arg::Text,    state<&Element::enabled, false>, nullptr},
    {"shown",           Arg::Text,    state<&Element::visible, true>,  nullptr},
    {"hidden",          Arg::Text,    state<&Element::visible, false>, nullptr},
    {"checked",         Arg::Text,    state<&Element::checked, true>,  nullptr},
    {"unchecked",       Arg::Text,    state<&Element::checked, false>, nullptr},
    {"picture",         Arg::Text,    picture,                         nullptr},
    {"element-picture", Arg::Text,    elementPicture,                  nullptr},
    {"text",            Arg::Text,    text,                            nullptr},
    {"focus",           Arg::Text,    focus,                           nullptr},
    {"message",         Arg::Text,    message,                         nullptr},
    {"message-title",   Arg::Text,    messageTitle,                    nullptr},
    {"message-has",     Arg::Text,    messageHas,                      nullptr},
    {"message-icon",    Arg::Text,    messageIcon,                     nullptr},
    {"message-check",   Arg::Text,    messageCheck,                    nullptr},
    {"messages",        Arg::Text,    messages,                        "a number"},
    {"window",          Arg::Text,    window,                          nullptr},
    {"windows",         Arg::Text,    windows,                         nullptr},
    {"background",      Arg::Text,    background,                      nullptr},
    {"pointer",         Arg::Text,    pointer,                         nullptr},
    {"entries",         Arg::Text,    entries,                         nullptr},
    {"file",            Arg::Text,    file<true>,                      nullptr},
    {"no-file",         Arg::Text,    file<false>,                     nullptr},
    {"same-file",       Arg::Text,    sameFile,                        nullptr},
    {"ended",           Arg::Nothing, ended,                           nullptr},
    {"armed",           Arg::Text,    timer<true>,                     nullptr},
    {"disarmed",        Arg::Text,    timer<false>,                    nullptr},
    {"beeps",           Arg::Text,    beeps,                           "a number"},
    {"mapped",          Arg::Text,    mapped<true>,                    "a number"},
    {"unmapped",        Arg::Text,    mapped<false>,                   "a number"},
    {"spoken",          Arg::Text,    spoken<true>,                    nullptr},
    {"spoken-has",      Arg::Text,    spoken<false>,                   nullptr},
    {"journal-has",     Arg::Some,    journalHas,                      nullptr},
};
// clang-format on

const Index<Expectation> &expectations() {
  // The index is built on the first call and shared after that.
  static const Index<Expectation> index(kExpectations);
  return index;
}

} // namespace

void checkExpectation(Game &g, const HostRecord &host, const std::string &text, int number,
                      const std::string &scriptFolder) {
  std::string what, rest;
  bool hasRest = false;
  splitVerb(text, what, rest, hasRest);
  const Expectation *row = expectations().find(what);
  if (!row) malformed(number, "unknown expectation '" + what + "'");
  // The "expect " prefix makes errors read as "'expect room' takes a number". The argument check
  // runs before the row acts.
  const Words words{what, rest, number, row->usage, "expect "};
  words.check(row->arg);
  row->act(Subject{g, host, scriptFolder}, words);
}

// The names come in the order of kExpectations.
std::vector<std::string> expectationNames() { return expectations().names(); }

} // namespace vk::script
