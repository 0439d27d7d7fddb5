// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The verbs of velmarok-script, one row each: the set-up verbs done to the game
// itself (the window replay does them too), then the driver's own verbs.
#include <algorithm>
#include <iterator>
#include <sstream>

#include "app/app.h"
#include "combat/monsters.h"
#include "core/catalog.h"
#include "core/game_screen_panels.h"
#include "core/inventory_list.h"
#include "persistence/savegame.h"
#include "script/driver.h"
#include "script/language.h"
#include "world/display.h"
#include "world/room_entry.h"

namespace vk::script {

namespace {

// ---- set-up verbs: no player's doing, done to the game ----

void setVariable(Game &g, const Words &w) {
  std::istringstream ss(w.rest);
  std::string name, value, extra;
  ss >> name >> value >> extra;
  auto n = parseNumber(value);
  if (name.empty() || !n || !extra.empty()) w.wrongArgument();
  VarRef r = findVariable(g.st, name);
  if (!r) malformed(w.number, "no variable named '" + name + "'");
  if (r.type == VarRef::I16 && (*n < -32768 || *n > 32767))
    malformed(w.number, "'" + name + "' is a 16-bit variable");
  g.write(r, *n);
}

// In English the entry is named by its English name.
void give(Game &g, const Words &w) {
  inventory::addItem(g, catalog::spanishOf(g.language(), w.rest, catalog::kInventory));
}

void place(Game &g, const Words &w) {
  auto n = parseNumber(w.rest);
  if (!n || *n < -32768 || *n > 32767) w.wrongArgument();
  g.st.sala = static_cast<int16_t>(*n);
  g.startDisplay();
}

// What a monster room's entry and the display's last stage do, without the
// rest of the display: the monster's life values stay as they are.
void encounter(Game &g, const Words &w) {
  auto n = parseNumber(w.rest);
  const monsters::Kind *row = n ? monsters::kind(static_cast<int>(*n)) : nullptr;
  if (!row) w.wrongArgument();
  g.exploringMode(); // hides every monster image
  g.st.enlucha = 0;
  g.enable(el::CommandBox);
  if (row->kind == 3) {
    g.copyPicture(el::BatHolder, el::CaveBat);
    g.show(el::CaveBat);
  } else {
    g.show(row->image);
  }
  world::rooms::applyEncounter(g, row->kind);
  g.encounterMode();
  g.setCommand("");
  g.focusCommandBox();
}

// One row per set-up verb. argument: what follows the verb (a missing argument
// is an error only for Arg::Some); action: what the verb does to the game;
// usage: what the argument must be, for "'VERB' takes USAGE" when it is not.
// clang-format off
const Row<Game> kSetUpVerbs[] = {
  // name         argument   action       usage
    {"set",       Arg::Text, setVariable, "a name and a number"},
    {"give",      Arg::Some, give,        nullptr},
    {"place",     Arg::Text, place,       "a room number"},
    {"encounter", Arg::Text, encounter,   "a monster kind (1 to 20, not 6)"},
};
// clang-format on

const Index<Row<Game>> &setUpVerbs() {
  static const Index<Row<Game>> index(kSetUpVerbs);
  return index;
}

} // namespace

bool performSetUp(Game &g, const ScriptLine &line, int number) {
  const Row<Game> *row = setUpVerbs().find(line.verb);
  if (!row) return false;
  const Words words{line.verb, line.rest, number, row->usage, ""};
  words.check(row->arg);
  row->act(g, words);
  return true;
}

// ---- the driver's own verbs ----

struct Driver::Verbs {
  // What the driver does once the verb's action is done.
  enum class Then {
    Settle, // runs the turns of the event loop until no stage of zero delay is pending
    Done,   // nothing: the verb only queues, moves the clock itself or starts afresh
  };
  struct Verb {
    const char *name;
    Arg arg;
    Then then;
    void (*act)(Driver &, const Words &);
    const char *usage; // what the argument must be, for "'NAME' takes ..." (nullptr: no such check)
  };

  // ---- the player's hands ----

  static void newGame(Driver &d, const Words &) {
    d.game->click(W::MainMenu, app::mainmenu::NewGame);
  }

  // `go norte`: the exit of that direction, as the exit table words it.
  static void go(Driver &d, const Words &w) {
    const panels::Exit *exit = nullptr;
    for (const panels::Exit &x : panels::kExits)
      if (w.rest == x.word) exit = &x;
    if (!exit) w.wrongArgument();
    d.game->click(W::GameScreen, exit->element);
  }

  // The text into the command box, then a press of `button`.
  static void typeAndPress(Driver &d, const Words &w, int button) {
    d.game->typeText(W::GameScreen, el::CommandBox, w.rest);
    d.game->click(W::GameScreen, button);
  }
  static void say(Driver &d, const Words &w) { typeAndPress(d, w, el::ConfirmButton); }
  static void sayMenu(Driver &d, const Words &w) { typeAndPress(d, w, el::ConfirmItem); }
  static void choose(Driver &d, const Words &w) { typeAndPress(d, w, el::ContinueButton); }

  static void roll(Driver &d, const Words &) { d.game->click(W::GameScreen, el::RollButton); }

  static void type(Driver &d, const Words &w) {
    d.game->typeText(W::GameScreen, el::CommandBox, w.rest);
  }

  static void use(Driver &d, const Words &w) {
    const auto &entries = d.game->ui.el(W::GameScreen, el::InventoryList).entries;
    const auto at = std::find(entries.begin(), entries.end(), w.rest);
    if (at == entries.end())
      failed(w.number, "inventory entry " + quoted(w.rest), quoted(joinEntries(entries)));
    d.game->doubleClick(W::GameScreen, el::InventoryList, static_cast<int>(at - entries.begin()));
  }

  // `language es|en`: the language from now on, and after a restart.
  static void language(Driver &d, const Words &w) {
    const std::optional<Language> l = languageOfCode(w.rest);
    if (!l) w.wrongArgument();
    d.language = *l;
    d.game->setLanguage(*l);
  }

  static void click(Driver &d, const Words &w) {
    W win;
    const int e = d.findElement(w.rest, win);
    if (e < 0) malformed(w.number, "no element named '" + w.rest + "'");
    d.game->click(win, e);
  }

  // `focus window`: the game screen itself.
  static void focus(Driver &d, const Words &w) {
    W win = W::GameScreen;
    const int e = w.rest == "window" ? -1 : d.findElement(w.rest, win);
    if (w.rest != "window" && e < 0) malformed(w.number, "no element named '" + w.rest + "'");
    d.game->focusGained(win, e);
  }

  static void key(Driver &d, const Words &) {
    const W top = d.game->ui.topWindow();
    if (top != W::Count) d.game->keyPressed(top);
  }

  // A key combination on the window in front, through the key handling the
  // window uses; then the window's look at every key, as the window does.
  static void press(Driver &d, const Words &w) {
    const W top = d.game->ui.topWindow();
    if (top == W::Count) return;
    const std::string chord = keyName(w.rest);
    d.game->pressKey(top, chord);
    if (d.host.ended) return;
    if (Game::previewSees(chord)) d.game->keyPressed(top);
  }
  // The key names as the window gives them: "Alt+PageUp" is "Alt+PgUp".
  static std::string keyName(const std::string &written) {
    // clang-format off
    static const std::pair<const char *, const char *> kAliases[] = {
      {"PageUp",   "PgUp"},
      {"PageDown", "PgDown"},
      {"Esc",      "Escape"},
      {"Control",  "Ctrl"},
    };
    // clang-format on
    std::string out;
    size_t from = 0;
    while (from <= written.size()) {
      size_t plus = written.find('+', from);
      // A "+" that ends the name is the key itself ("Ctrl++").
      if (plus == from) plus = written.find('+', from + 1);
      std::string part = written.substr(from, plus == std::string::npos ? plus : plus - from);
      for (const auto &[alias, name] : kAliases)
        if (part == alias) part = name;
      out += part;
      if (plus == std::string::npos) break;
      out += '+';
      from = plus + 1;
    }
    return out;
  }

  static void close(Driver &d, const Words &w) {
    bool found = false;
    for (int k = 0; k < static_cast<int>(W::Count); ++k)
      if (w.rest == windowName(static_cast<W>(k))) {
        d.game->closeWindow(static_cast<W>(k));
        found = true;
      }
    if (!found) malformed(w.number, "no window named '" + w.rest + "'");
  }

  // ---- what the script queues, and the clock ----

  static void dice(Driver &d, const Words &w) {
    for (int v : diceValues(w.rest, w.number))
      d.random.queue.push_back({v, w.number});
  }

  static void answer(Driver &d, const Words &w) {
    if (w.rest == "yes")
      d.host.answers.push_back(MsgAnswer::Yes);
    else if (w.rest == "no")
      d.host.answers.push_back(MsgAnswer::No);
    else
      w.wrongArgument();
  }

  static void wait(Driver &d, const Words &w) {
    auto ms = parseNumber(w.rest);
    if (!ms || *ms < 0) w.wrongArgument();
    if (!d.timers.advance(*ms))
      throw ScriptError{w.number, "a stage keeps re-arming itself without end", false};
  }

  static void settle(Driver &d, const Words &) { d.timers.settle(); }

  // ---- saved games and their dialogs ----

  // `save PATH` and `load PATH`: straight to the file, as the dialogs start it.
  static void saveOrLoad(Driver &d, const Words &w, bool save) {
    if (!persistence::available()) malformed(w.number, "'" + w.name + "' is not available yet");
    const std::string path = d.filePath(w.rest);
    if (save ? !persistence::saveTo(*d.game, path) : !persistence::loadFrom(*d.game, path))
      malformed(w.number, "'" + path + "' cannot be " + (save ? "written" : "read"));
  }
  static void save(Driver &d, const Words &w) { saveOrLoad(d, w, true); }
  static void load(Driver &d, const Words &w) { saveOrLoad(d, w, false); }

  static void dialogName(Driver &d, const Words &w) {
    d.game->typeText(d.shownDialog(w.name, w.number), persistence::dialog::NameBox, w.rest);
  }

  // The entry named by the line in `list` of the file dialog in front.
  struct DialogEntry {
    W dialog;
    int list, entry;
  };
  static DialogEntry dialogEntry(Driver &d, const Words &w, int list) {
    const W dialog = d.shownDialog(w.name, w.number);
    const Element &e = d.game->ui.el(dialog, list);
    const auto at = std::find(e.entries.begin(), e.entries.end(), w.rest);
    if (at == e.entries.end())
      failed(w.number, e.name + " entry " + quoted(w.rest), quoted(joinEntries(e.entries)));
    return {dialog, list, static_cast<int>(at - e.entries.begin())};
  }
  static void dialogPick(Driver &d, const Words &w) {
    const DialogEntry e = dialogEntry(d, w, persistence::dialog::Files);
    d.game->select(e.dialog, e.list, e.entry);
  }
  static void dialogDoubleClick(Driver &d, const Words &w) {
    const DialogEntry e = dialogEntry(d, w, persistence::dialog::Files);
    d.game->doubleClick(e.dialog, e.list, e.entry);
  }
  static void dialogEnter(Driver &d, const Words &w) {
    const DialogEntry e = dialogEntry(d, w, persistence::dialog::Folders);
    d.game->doubleClick(e.dialog, e.list, e.entry);
  }
  static void dialogDrive(Driver &d, const Words &w) {
    const DialogEntry e = dialogEntry(d, w, persistence::dialog::Drives);
    d.game->select(e.dialog, e.list, e.entry);
  }

  // Where the dialog's folder list stands, as if the player had walked there.
  static void dialogFolder(Driver &d, const Words &w) {
    const std::string path = d.filePath(w.rest);
    if (!makeFolder(path)) malformed(w.number, "no folder '" + path + "'");
    persistence::goToFolder(*d.game, d.shownDialog(w.name, w.number), path);
  }

  // A file of an earlier run out of the way (`@/` as for `save`); nothing
  // when it is not there.
  static void remove(Driver &d, const Words &w) {
    const std::string path = d.filePath(w.rest);
    if (!removeFile(path)) malformed(w.number, "'" + path + "' cannot be removed");
  }

  // ---- the program's surroundings: they take effect at the next start ----

  static void folder(Driver &d, const Words &w) {
    std::string path = w.rest[0] == '/' ? w.rest : d.scriptFolder_ + w.rest;
    if (path.back() != '/') path += '/';
    d.host.folder = path;
    d.host.checkPictures = true;
  }

  static void screenHeight(Driver &d, const Words &w) {
    auto n = parseNumber(w.rest);
    if (!n || *n < 1 || *n > 100000) w.wrongArgument();
    d.host.screenHeight = static_cast<int>(*n);
  }

  static void restart(Driver &d, const Words &w) { d.restart(w.number); }

  static void expect(Driver &d, const Words &w) { d.expect(w.rest, w.number); }

  static const Index<Verb> &index() {
    // One row per verb. argument: what follows the verb (a missing argument is
    // an error only for Arg::Some); then: what runs after the action; action:
    // what the verb does; usage: what the argument must be, for "'VERB' takes
    // USAGE" when it is not.
    // clang-format off
    static const Verb rows[] = {
      // name                   argument      then          action             usage
        {"new",                 Arg::Nothing, Then::Settle, newGame,           nullptr},
        {"go",                  Arg::Some,    Then::Settle, go,                "norte, sur, izquierda, derecha, subir or bajar"},
        {"say",                 Arg::Some,    Then::Settle, say,               nullptr},
        {"say-menu",            Arg::Some,    Then::Settle, sayMenu,           nullptr},
        {"choose",              Arg::Some,    Then::Settle, choose,            nullptr},
        {"roll",                Arg::Nothing, Then::Settle, roll,              nullptr},
        {"type",                Arg::Text,    Then::Settle, type,              nullptr},
        {"use",                 Arg::Some,    Then::Settle, use,               nullptr},
        {"click",               Arg::Some,    Then::Settle, click,             nullptr},
        {"focus",               Arg::Some,    Then::Settle, focus,             nullptr},
        {"key",                 Arg::Nothing, Then::Settle, key,               nullptr},
        {"press",               Arg::Some,    Then::Settle, press,             nullptr},
        {"close",               Arg::Some,    Then::Settle, close,             nullptr},
        {"dice",                Arg::Some,    Then::Done,   dice,              nullptr},
        {"answer",              Arg::Text,    Then::Done,   answer,            "yes or no"},
        {"wait",                Arg::Text,    Then::Done,   wait,              "milliseconds"},
        {"settle",              Arg::Nothing, Then::Done,   settle,            nullptr},
        {"save",                Arg::Some,    Then::Settle, save,              nullptr},
        {"load",                Arg::Some,    Then::Settle, load,              nullptr},
        {"dialog-name",         Arg::Text,    Then::Settle, dialogName,        nullptr},
        {"dialog-pick",         Arg::Some,    Then::Settle, dialogPick,        nullptr},
        {"dialog-double-click", Arg::Some,    Then::Settle, dialogDoubleClick, nullptr},
        {"dialog-enter",        Arg::Some,    Then::Settle, dialogEnter,       nullptr},
        {"dialog-drive",        Arg::Some,    Then::Settle, dialogDrive,       nullptr},
        {"dialog-folder",       Arg::Some,    Then::Settle, dialogFolder,      nullptr},
        {"remove",              Arg::Some,    Then::Done,   remove,            nullptr},
        {"folder",              Arg::Some,    Then::Done,   folder,            nullptr},
        {"screen-height",       Arg::Text,    Then::Done,   screenHeight,      "pixel rows"},
        {"restart",             Arg::Nothing, Then::Done,   restart,           nullptr},
        {"expect",              Arg::Text,    Then::Done,   expect,            nullptr},
        {"language",            Arg::Text,    Then::Settle, language,          "es or en"},
    };
    // clang-format on
    static const Index<Verb> index(rows);
    return index;
  }
};

// The driver's verbs first, then the set-up verbs; every action but the
// queuing and clock verbs ends with the turns of the event loop.
void Driver::line(const std::string &text, int number) {
  const std::optional<ScriptLine> parsed = parseLine(text);
  if (!parsed) return;
  if (const Verbs::Verb *verb = Verbs::index().find(parsed->verb)) {
    const Words words{parsed->verb, parsed->rest, number, verb->usage, ""};
    words.check(verb->arg);
    verb->act(*this, words);
    if (verb->then == Verbs::Then::Done) return;
  } else if (!performSetUp(*game, *parsed, number)) {
    malformed(number, "unknown verb '" + parsed->verb + "'");
  }
  settleNow(number);
  // What a set-up verb wrote without a turn of the loop is told now.
  game->narration.settled();
}

std::vector<std::string> verbNames() {
  std::vector<std::string> out = Driver::Verbs::index().names();
  for (const std::string &name : setUpVerbs().names())
    out.push_back(name);
  return out;
}

} // namespace vk::script
