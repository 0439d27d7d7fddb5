// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// velmarok-script: plays the game from a script of verbs and expectations, on a
// virtual clock, with no window. See docs/script.md for the language.
#pragma once

#include <optional>

#include "core/language.h"

#include <deque>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/standard_files.h"

namespace vk::script {

// A message box as the game showed it.
struct ShownBox {
  std::string text, title;
  MsgIcon icon;
  MsgButtons buttons;
  std::string check; // the caption of its check box, if it had one
};

// A host without a screen: message boxes are recorded and answered from a queue.
class ScriptHost : public StandardFilesHost {
public:
  MsgAnswer messageBox(const std::string &text, const std::string &title, MsgIcon icon,
                       MsgButtons buttons) override;
  // The driver never ticks the box: it keeps no settings, so it always asks.
  MsgAnswer messageBoxWithCheck(const std::string &text, const std::string &title, MsgIcon icon,
                                MsgButtons buttons, Check &check) override {
    const MsgAnswer a = messageBox(text, title, icon, buttons);
    boxes.back().check = check.caption;
    check.ticked = false;
    return a;
  }
  void beep() override { ++beeps; }
  // Kept apart from the game's message boxes, and printed on standard error.
  void notice(const std::string &text) override;
  std::string programFolder() override { return folder; }
  // The script's own folder ("@/"): the dialogs open there and the automatic
  // save lies there, so that scripts stay self-contained. A host that plays no
  // script keeps them in the program's folder.
  std::string savesFolder() override { return saves.empty() ? programFolder() : saves; }
  std::optional<std::string> readFile(const std::string &path) override;
  int screenHeightPixels() override { return screenHeight; }
  // The picture files are looked at only once a script named their folder.
  bool loadStrip(int strip, const std::string &path) override {
    return !checkPictures || Host::loadStrip(strip, path);
  }
  void quit() override { ended = true; }

  std::string folder = "./";
  std::string saves; // the script's own folder, with a trailing '/' (Driver::run sets it)
  int screenHeight = 600;
  bool checkPictures = false;
  std::deque<MsgAnswer> answers; // for Yes/No boxes
  std::vector<ShownBox> boxes;
  std::vector<std::string> notices;
  int beeps = 0;
  bool ended = false;
};

// Test set-up of the saved-game verbs: creates a folder (and the folders above
// it) when missing; true when it is there.
bool makeFolder(const std::string &path);
// True when `path` is a regular file.
bool isFile(const std::string &path);
// Removes a file; true when it is gone (or was never there), false when it
// could not be removed or is not a file.
bool removeFile(const std::string &path);

// Draws that take queued values first, then the clock generator.
class ScriptRandom : public Random {
public:
  int draw(int n) override;
  struct Queued {
    int value;
    int line;
  };
  std::deque<Queued> queue;
  ClockRandom fallback;
};

// A failure of the script: malformed (exit 2) or an expectation not met (exit 1).
struct ScriptError {
  int line;
  std::string message;
  bool malformed;
};

// ---- The pieces of the language that other players of scripts share (the
// window replay plays the same files through the real widgets) ----

// A line split into its verb and the text after the first blank (verbatim).
struct ScriptLine {
  std::string verb, rest;
  bool hasRest = false;
};
// The verb and text of a line; nothing for a blank line or a comment.
std::optional<ScriptLine> parseLine(const std::string &text);
// The element named `name` of the window that is shown, then of the game
// screen, then of any window that has it; -1 when none has. Sets `w`.
int findElement(const Screen &ui, const std::string &name, W &w);
// The values of a `dice` line (a malformed one throws).
std::vector<int> diceValues(const std::string &rest, int number);
// Performs a set-up verb (`set`, `give`, `place`, `encounter`) on the game;
// false when the line's verb is none of them.
bool performSetUp(Game &g, const ScriptLine &line, int number);
// What the program's host went through, for the expectations about it.
struct HostRecord {
  const std::vector<ShownBox> &boxes;
  int beeps = 0;
  bool ended = false;
};
// Checks an expectation (the text after "expect") against the game and its
// host's record; throws ScriptError when it does not hold. `scriptFolder`
// stands for "@/" in file paths.
void checkExpectation(Game &g, const HostRecord &host, const std::string &text, int number,
                      const std::string &scriptFolder);
// The names of the language's verbs (the set-up verbs included) and of its
// expectations, in the order of their tables.
std::vector<std::string> verbNames();
std::vector<std::string> expectationNames();

class Driver {
public:
  Driver();
  // Runs a whole script; returns the exit status and writes failures to `err`.
  int run(std::istream &in, const std::string &fileName, std::ostream &err);
  // Runs one line (throws ScriptError).
  void line(const std::string &text, int number);

  Scheduler timers;
  ScriptRandom random;
  ScriptHost host;
  std::unique_ptr<Game> game;
  // The language of the game: Spanish whatever the locale, unless --lang or
  // the verb `language` says otherwise; a restart keeps it.
  std::optional<Language> language;

private:
  struct Verbs; // the table of the verbs (verbs.cpp)
  friend std::vector<std::string> verbNames();
  // Opens the program's first window and runs the loading window's work.
  void startUp(int number);
  // Ends the running program and starts it afresh (the `restart` verb).
  void restart(int number);
  void settleNow(int number);
  int findElement(const std::string &name, W &w) const;
  void expect(const std::string &rest, int number);
  std::string scriptFolder_; // relative `folder` paths start here
  // A file path of the saved-game verbs: "@/" stands for the script's own folder.
  std::string filePath(const std::string &path) const;
  // The file dialog in front, or a malformed-line error.
  W shownDialog(const std::string &verb, int number) const;
};

} // namespace vk::script
