#include "script/driver.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "assembly/assemble.h"
#include "combat/monsters.h"
#include "core/inventory_list.h"
#include "persistence/savegame.h"
#include "world/display.h"

namespace vk::script {

namespace {
[[noreturn]] void malformed(int line, const std::string &message) {
  throw ScriptError{line, message, true};
}
[[noreturn]] void failed(int line, const std::string &expected, const std::string &got) {
  throw ScriptError{line, "expected " + expected + ", got " + got, false};
}

// Splits "verb rest": the rest is everything after the first blank, verbatim.
void splitVerb(const std::string &text, std::string &verb, std::string &rest, bool &hasRest) {
  const size_t blank = text.find(' ');
  hasRest = blank != std::string::npos;
  verb = text.substr(0, blank);
  rest = hasRest ? text.substr(blank + 1) : std::string();
}

std::optional<long long> parseNumber(const std::string &s) {
  long long v = 0;
  const char *b = s.data(), *e = s.data() + s.size();
  if (b != e && *b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, v);
  if (ec != std::errc() || p != e || b == e) return std::nullopt;
  return v;
}

std::string quoted(const std::string &s) { return "\"" + s + "\""; }

std::string joinEntries(const std::vector<std::string> &v) {
  std::string out;
  for (size_t i = 0; i < v.size(); ++i)
    out += (i ? " | " : "") + v[i];
  return out;
}

// A file path of the saved-game verbs: "@/" stands for the script's own folder.
std::string resolvePath(const std::string &scriptFolder, const std::string &path) {
  if (path.rfind("@/", 0) != 0) return path;
  return (scriptFolder.empty() ? std::string("./") : scriptFolder) + path.substr(2);
}

std::optional<std::string> readWholeFile(const std::string &path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}
} // namespace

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
  if (int i = ui.win(W::Form2).find(name); i >= 0) {
    w = W::Form2;
    return i;
  }
  for (int k = 0; k < static_cast<int>(W::Count); ++k)
    if (int i = ui.win(static_cast<W>(k)).find(name); i >= 0) {
      w = static_cast<W>(k);
      return i;
    }
  return -1;
}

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

bool performSetUp(Game &g, const ScriptLine &line, int number) {
  const std::string &verb = line.verb, &rest = line.rest;
  if (verb == "set") {
    std::istringstream ss(rest);
    std::string name, value, extra;
    ss >> name >> value >> extra;
    auto n = parseNumber(value);
    if (name.empty() || !n || !extra.empty()) malformed(number, "'set' takes a name and a number");
    VarRef r = findVariable(g.st, name);
    if (!r) malformed(number, "no variable named '" + name + "'");
    if (r.type == VarRef::I16 && (*n < -32768 || *n > 32767))
      malformed(number, "'" + name + "' is a 16-bit variable");
    g.write(r, *n);
  } else if (verb == "give") {
    if (!line.hasRest || rest.empty()) malformed(number, "'give' needs an argument");
    inventory::addItem(g, rest);
  } else if (verb == "place") {
    auto n = parseNumber(rest);
    if (!n || *n < -32768 || *n > 32767) malformed(number, "'place' takes a room number");
    g.st.sala = static_cast<int16_t>(*n);
    g.startDisplay();
  } else if (verb == "encounter") {
    // What a monster room's entry and the display's last stage do, without the
    // rest of the display: the monster's life values stay as they are.
    auto n = parseNumber(rest);
    const monsters::Kind *row = n ? monsters::kind(static_cast<int>(*n)) : nullptr;
    if (!row) malformed(number, "'encounter' takes a monster kind (1 to 20, not 6)");
    g.exploringMode(); // hides every monster image
    g.st.enlucha = 0;
    g.enable(el::Text2);
    if (row->kind == 3) {
      g.copyPicture(el::murcielago, el::Image2);
      g.show(el::Image2);
    } else {
      g.show(row->image);
    }
    g.setAnswer(monsters::encounterPrompt(row->kind));
    g.st.encuentro = 1;
    g.encounterMode();
    g.setCommand("");
    g.focusCommandBox();
  } else {
    return false;
  }
  return true;
}

MsgAnswer ScriptHost::messageBox(const std::string &text, const std::string &title, MsgIcon icon,
                                 MsgButtons buttons) {
  boxes.push_back({text, title, icon, buttons});
  if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
  if (answers.empty())
    throw ScriptError{0, "a Yes/No box asked \"" + text + "\" and no answer was queued", false};
  const MsgAnswer a = answers.front();
  answers.pop_front();
  return a;
}

std::optional<std::string> ScriptHost::readFile(const std::string &path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return std::nullopt;
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

bool ScriptHost::writeFile(const std::string &path, const std::string &bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f << bytes;
  return static_cast<bool>(f);
}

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

Driver::Driver() { game = assembledGame(timers, random, host); }

void Driver::startUp(int number) {
  game->startProgram();
  settleNow(number);
  // The loading window does its work after its short delay.
  while (!host.ended && timers.isArmed("Formpre.Timer1")) {
    const auto due = timers.nextDue();
    if (!timers.advance(due ? std::max<int64_t>(0, *due - timers.now()) : 0))
      throw ScriptError{number, "a stage keeps re-arming itself without end", false};
  }
  settleNow(number);
}

void Driver::restart(int number) {
  game.reset();
  timers = Scheduler();
  host.boxes.clear();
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
  if (top != W::Form5 && top != W::Form6)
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

void Driver::line(const std::string &text, int number) {
  current_ = number;
  const std::optional<ScriptLine> parsed = parseLine(text);
  if (!parsed) return;
  const std::string &verb = parsed->verb, &rest = parsed->rest;
  const bool hasRest = parsed->hasRest;
  Game &g = *game;
  auto needRest = [&] {
    if (!hasRest || rest.empty()) malformed(number, "'" + verb + "' needs an argument");
  };
  auto clickOn = [&](W w, int element) { g.click(w, element); };

  if (verb == "new") {
    g.click(W::Form1, "Command1");
  } else if (verb == "go") {
    needRest();
    const int e = g.ui.win(W::Form2).find(rest);
    bool isExit = false;
    for (int x : world::kExits)
      isExit = isExit || x == e;
    if (!isExit) malformed(number, "'go' takes norte, sur, izquierda, derecha, subir or bajar");
    clickOn(W::Form2, e);
  } else if (verb == "say" || verb == "say-menu") {
    needRest();
    g.typeText(W::Form2, el::Text2, rest);
    clickOn(W::Form2, verb == "say" ? el::Command11 : el::va);
  } else if (verb == "choose") {
    needRest();
    g.typeText(W::Form2, el::Text2, rest);
    clickOn(W::Form2, el::Command10);
  } else if (verb == "roll") {
    clickOn(W::Form2, el::tirada);
  } else if (verb == "type") {
    g.typeText(W::Form2, el::Text2, rest);
  } else if (verb == "use") {
    needRest();
    const auto &entries = g.ui.el(W::Form2, el::List1).entries;
    int at = -1;
    for (size_t i = 0; i < entries.size() && at < 0; ++i)
      if (entries[i] == rest) at = static_cast<int>(i);
    if (at < 0) failed(number, "inventory entry " + quoted(rest), quoted(joinEntries(entries)));
    g.doubleClick(W::Form2, el::List1, at);
  } else if (verb == "click") {
    needRest();
    W w;
    const int e = findElement(rest, w);
    if (e < 0) malformed(number, "no element named '" + rest + "'");
    clickOn(w, e);
  } else if (verb == "focus") {
    needRest();
    W w;
    const int e = rest == "window" ? -1 : findElement(rest, w);
    if (rest == "window")
      w = W::Form2;
    else if (e < 0)
      malformed(number, "no element named '" + rest + "'");
    g.focusGained(w, e);
  } else if (verb == "key") {
    const W top = g.ui.topWindow();
    if (top != W::Count) g.keyPressed(top);
  } else if (verb == "close") {
    needRest();
    bool found = false;
    for (int k = 0; k < static_cast<int>(W::Count); ++k)
      if (rest == windowName(static_cast<W>(k))) {
        g.closeWindow(static_cast<W>(k));
        found = true;
      }
    if (!found) malformed(number, "no window named '" + rest + "'");
  } else if (verb == "dice") {
    needRest();
    for (int v : diceValues(rest, number))
      random.queue.push_back({v, number});
    return; // queuing runs nothing
  } else if (verb == "answer") {
    if (rest == "yes")
      host.answers.push_back(MsgAnswer::Yes);
    else if (rest == "no")
      host.answers.push_back(MsgAnswer::No);
    else
      malformed(number, "'answer' takes yes or no");
    return;
  } else if (verb == "wait") {
    auto ms = parseNumber(rest);
    if (!ms || *ms < 0) malformed(number, "'wait' takes milliseconds");
    if (!timers.advance(*ms))
      throw ScriptError{number, "a stage keeps re-arming itself without end", false};
    return;
  } else if (verb == "settle") {
    timers.settle();
    return;
  } else if (performSetUp(g, *parsed, number)) {
    // set, give, place, encounter
  } else if (verb == "save" || verb == "load") {
    needRest();
    if (!persistence::available()) malformed(number, "'" + verb + "' is not available yet");
    const std::string path = filePath(rest);
    if (verb == "save" ? !persistence::saveTo(g, path) : !persistence::loadFrom(g, path))
      malformed(number, "'" + path + "' cannot be " + (verb == "save" ? "written" : "read"));
  } else if (verb == "dialog-name") {
    g.typeText(shownDialog(verb, number), persistence::dialog::Text1, rest);
  } else if (verb == "dialog-pick" || verb == "dialog-double-click" || verb == "dialog-enter" ||
             verb == "dialog-drive") {
    needRest();
    const W w = shownDialog(verb, number);
    const int list = verb == "dialog-enter"   ? persistence::dialog::Dir1
                     : verb == "dialog-drive" ? persistence::dialog::Drive1
                                              : persistence::dialog::File1;
    const auto &entries = g.ui.el(w, list).entries;
    const auto at = std::find(entries.begin(), entries.end(), rest);
    if (at == entries.end())
      failed(number, g.ui.el(w, list).name + " entry " + quoted(rest),
             quoted(joinEntries(entries)));
    const int entry = static_cast<int>(at - entries.begin());
    if (verb == "dialog-pick")
      persistence::clickFile(g, w, entry);
    else if (verb == "dialog-drive")
      persistence::chooseDrive(g, w, entry);
    else
      g.doubleClick(w, list, entry);
  } else if (verb == "dialog-folder") {
    needRest();
    const std::string path = filePath(rest);
    if (!makeFolder(path)) malformed(number, "no folder '" + path + "'");
    persistence::goToFolder(g, shownDialog(verb, number), path);
  } else if (verb == "folder") {
    needRest();
    std::string path = rest[0] == '/' ? rest : scriptFolder_ + rest;
    if (path.back() != '/') path += '/';
    host.folder = path;
    host.checkPictures = true;
    return; // takes effect at the next start
  } else if (verb == "screen-height") {
    auto n = parseNumber(rest);
    if (!n || *n < 1 || *n > 100000) malformed(number, "'screen-height' takes pixel rows");
    host.screenHeight = static_cast<int>(*n);
    return; // takes effect at the next start
  } else if (verb == "restart") {
    restart(number);
    return;
  } else if (verb == "expect") {
    expect(rest, number);
    return;
  } else {
    malformed(number, "unknown verb '" + verb + "'");
  }
  settleNow(number);
}

void Driver::expect(const std::string &text, int number) {
  checkExpectation(*game, {host.boxes, host.beeps, host.ended}, text, number, scriptFolder_);
}

void checkExpectation(Game &g, const HostRecord &host, const std::string &text, int number,
                      const std::string &scriptFolder) {
  std::string what, rest;
  bool hasRest = false;
  splitVerb(text, what, rest, hasRest);
  auto element = [&](const std::string &name, W &w) {
    const int e = findElement(g.ui, name, w);
    if (e < 0) malformed(number, "no element named '" + name + "'");
    return e;
  };
  const Element &answerBox = g.ui.el(W::Form2, el::Text1);
  const Element &description = g.ui.el(W::Form2, el::Label21);

  if (what == "room") {
    auto n = parseNumber(rest);
    if (!n) malformed(number, "'expect room' takes a number");
    if (g.st.sala != *n) failed(number, "room " + rest, "room " + std::to_string(g.st.sala));
  } else if (what == "answer" || what == "description") {
    const std::string &got = what == "answer" ? answerBox.text : description.text;
    if (got != rest) failed(number, what + " " + quoted(rest), quoted(got));
  } else if (what == "answer-has" || what == "description-has") {
    const std::string &got = what == "answer-has" ? answerBox.text : description.text;
    if (got.find(rest) == std::string::npos)
      failed(number, what.substr(0, what.size() - 4) + " containing " + quoted(rest), quoted(got));
  } else if (what == "inventory") {
    const auto &entries = g.ui.el(W::Form2, el::List1).entries;
    std::vector<std::string> want;
    if (!rest.empty()) {
      size_t start = 0;
      for (;;) {
        const size_t bar = rest.find(" | ", start);
        want.push_back(rest.substr(start, bar == std::string::npos ? bar : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 3;
      }
    }
    if (entries != want)
      failed(number, "inventory " + quoted(joinEntries(want)), quoted(joinEntries(entries)));
  } else if (what == "has" || what == "lacks") {
    const bool has = inventory::hasItem(g, rest);
    if (has != (what == "has"))
      failed(number, (what == "has" ? "inventory with " : "inventory without ") + quoted(rest),
             quoted(joinEntries(g.ui.el(W::Form2, el::List1).entries)));
  } else if (what == "value") {
    std::istringstream ss(rest);
    std::string name, value, extra;
    ss >> name >> value >> extra;
    auto n = parseNumber(value);
    if (name.empty() || !n || !extra.empty())
      malformed(number, "'expect value' takes a name and a number");
    VarRef r = findVariable(g.st, name);
    if (!r) malformed(number, "no variable named '" + name + "'");
    const long long got = r.get();
    if (got != *n) failed(number, name + " = " + value, name + " = " + std::to_string(got));
  } else if (what == "enabled" || what == "disabled" || what == "shown" || what == "hidden" ||
             what == "checked" || what == "unchecked") {
    W w;
    const int index = element(rest, w); // sets w
    const Element &e = g.ui.el(w, index);
    const bool on = what == "enabled" || what == "disabled" ? e.enabled
                    : what == "shown" || what == "hidden"   ? e.visible
                                                            : e.checked;
    const bool want = what == "enabled" || what == "shown" || what == "checked";
    static const std::pair<const char *, const char *> words[] = {
        {"enabled", "disabled" },
        {"shown",   "hidden"   },
        {"checked", "unchecked"}
    };
    const auto &pair = what == "enabled" || what == "disabled" ? words[0]
                       : what == "shown" || what == "hidden"   ? words[1]
                                                               : words[2];
    if (on != want)
      failed(number, rest + " " + (want ? pair.first : pair.second),
             rest + " " + (on ? pair.first : pair.second));
  } else if (what == "picture") {
    const std::string got = g.ui.el(W::Form2, el::Image1).picture.describe();
    if (got != rest) failed(number, "picture " + rest, "picture " + (got.empty() ? "none" : got));
  } else if (what == "element-picture") {
    std::string name, pic;
    splitVerb(rest, name, pic, hasRest);
    W w;
    const int index = element(name, w); // sets w
    const std::string got = g.ui.el(w, index).picture.describe();
    if (got != pic) failed(number, name + " picture " + quoted(pic), quoted(got));
  } else if (what == "text") {
    std::string name, want;
    bool some = false;
    splitVerb(rest, name, want, some);
    W w;
    const int index = element(name, w); // sets w
    const std::string &got = g.ui.el(w, index).text;
    if (got != want) failed(number, name + " text " + quoted(want), quoted(got));
  } else if (what == "focus") {
    const W top = g.ui.topWindow();
    const Window &win = g.ui.win(top == W::Count ? W::Form2 : top);
    const std::string got = win.focus >= 0 ? win.elements[win.focus].name : "nothing";
    if (got != rest) failed(number, "focus on " + rest, "focus on " + got);
  } else if (what == "message") {
    const std::string got = host.boxes.empty() ? "no message" : quoted(host.boxes.back().text);
    if (host.boxes.empty() || host.boxes.back().text != rest)
      failed(number, "message " + quoted(rest), got);
  } else if (what == "message-title") {
    const std::string got = host.boxes.empty() ? "no message" : quoted(host.boxes.back().title);
    if (host.boxes.empty() || host.boxes.back().title != rest)
      failed(number, "message titled " + quoted(rest), got);
  } else if (what == "message-has") {
    const std::string got = host.boxes.empty() ? "no message" : quoted(host.boxes.back().text);
    if (host.boxes.empty() || host.boxes.back().text.find(rest) == std::string::npos)
      failed(number, "message containing " + quoted(rest), got);
  } else if (what == "message-icon") {
    static const char *const icons[] = {"none", "exclamation", "question", "critical",
                                        "information"};
    const std::string got =
        host.boxes.empty() ? "no message" : icons[static_cast<int>(host.boxes.back().icon)];
    if (got != rest) failed(number, "message icon " + rest, got);
  } else if (what == "messages") {
    auto n = parseNumber(rest);
    if (!n) malformed(number, "'expect messages' takes a number");
    if (static_cast<long long>(host.boxes.size()) != *n)
      failed(number, rest + " message boxes", std::to_string(host.boxes.size()));
  } else if (what == "window") {
    const W top = g.ui.topWindow();
    const std::string got = host.ended        ? "none (program ended)"
                            : top == W::Count ? "none"
                                              : windowName(top);
    if (got != rest && !(rest == "none" && (host.ended || top == W::Count)))
      failed(number, "window " + rest, "window " + got);
  } else if (what == "windows") {
    // Every shown window in window order, "(disabled)" after one that takes no input.
    std::string got;
    for (int k = 0; k < static_cast<int>(W::Count); ++k) {
      const Window &win = g.ui.win(static_cast<W>(k));
      if (!win.visible) continue;
      got += (got.empty() ? "" : " ") + win.name + (win.enabled ? "" : "(disabled)");
    }
    if (got != rest) failed(number, "windows " + quoted(rest), quoted(got));
  } else if (what == "background") {
    const uint32_t c = g.ui.win(W::Form2).background;
    const std::string got = std::to_string(c >> 16) + "," + std::to_string((c >> 8) & 0xFF) + "," +
                            std::to_string(c & 0xFF);
    if (got != rest) failed(number, "background " + rest, "background " + got);
  } else if (what == "pointer") {
    static const char *const names[] = {"default", "cross", "up-arrow", "no-drop"};
    const std::string got = names[static_cast<int>(g.ui.win(W::Form2).pointer)];
    if (got != rest) failed(number, "pointer " + rest, "pointer " + got);
  } else if (what == "entries") {
    std::string name, list;
    bool some = false;
    splitVerb(rest, name, list, some);
    W w;
    const int e = element(name, w); // sets w
    const auto &entries = g.ui.el(w, e).entries;
    if (joinEntries(entries) != list)
      failed(number, name + " entries " + quoted(list), quoted(joinEntries(entries)));
  } else if (what == "file" || what == "no-file") {
    const bool exists = isFile(resolvePath(scriptFolder, rest));
    if (exists != (what == "file"))
      failed(number, (what == "file" ? "a file " : "no file ") + rest,
             exists ? "a file" : "no file");
  } else if (what == "same-file") {
    std::string a, b;
    bool some = false;
    splitVerb(rest, a, b, some);
    const auto x = readWholeFile(resolvePath(scriptFolder, a)),
               y = readWholeFile(resolvePath(scriptFolder, b));
    if (!x || !y) failed(number, "files " + a + " and " + b, "a file missing");
    if (*x != *y) {
      size_t at = 0;
      while (at < x->size() && at < y->size() && (*x)[at] == (*y)[at])
        ++at;
      failed(number, a + " and " + b + " byte for byte",
             "a difference at byte " + std::to_string(at));
    }
  } else if (what == "ended") {
    if (!host.ended) failed(number, "the program ended", "it still running");
  } else if (what == "armed" || what == "disarmed") {
    if (g.timers.isArmed(rest) != (what == "armed"))
      failed(number, rest + " " + what, rest + (what == "armed" ? " disarmed" : " armed"));
  } else if (what == "beeps") {
    auto n = parseNumber(rest);
    if (!n) malformed(number, "'expect beeps' takes a number");
    if (host.beeps != *n) failed(number, rest + " beeps", std::to_string(host.beeps));
  } else {
    malformed(number, "unknown expectation '" + what + "'");
  }
}

} // namespace vk::script
