// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plain screen, for screen readers and pipes: no drawing, every new text a
// line as the game's narration tells it, every choice a numbered line, one
// typed line at a time.
// Lines that start with "/" are the window's buttons and menus (see /ayuda);
// any other line is a command for the game, or the choice in an encounter.
#pragma once

#include <termios.h>

#include <cstdio>
#include <deque>
#include <memory>
#include <string>

#include "tty/line_editor.h"

#include "tty/plain_listener.h"
#include "tty/session.h"

namespace vk::tty {

class PlainScreen {
public:
  PlainScreen(Session &session, int input, std::FILE *output);
  PlainScreen(const PlainScreen &) = delete;
  PlainScreen &operator=(const PlainScreen &) = delete;
  ~PlainScreen();
  // Plays until the program ends; the exit status.
  int run();

  // One line as the player typed it (taken once the game has settled).
  void handleLine(const std::string &line);

private:
  void say(const std::string &text);
  void notice();
  void announce(W top);
  void listButtons(W w);
  void listFiles(W w);
  bool slash(const std::string &line);
  void dialogLine(W w, const std::string &line);
  void gameLine(const std::string &line);
  bool numbered(W w, const std::string &line);
  void runDue();
  void readMap();
  void runThenType(W w, const std::string &name);
  void save(const std::string &name);
  // A save dialog has taken `name`: "Partida guardada" follows once written.
  void saving(const std::string &name);
  void load(const std::string &name);
  void use(const std::string &what);
  void help();
  // A message box's choices, answered by the next typed line.
  MsgAnswer box(MsgButtons buttons);
  // Reads what standard input has, waiting at most `timeoutMs` (-1: without end).
  void readInput(int timeoutMs);

  Session &s_;
  // A text of the terminal's own, in the game's language.
  std::string tr(const char *spanish) const;
  Game &g_;
  int in_;
  std::FILE *out_;
  std::string partial_;
  std::deque<std::string> lines_;
  bool eof_ = false;
  W announced_ = W::Count;
  bool introRead_ = false;
  std::string endingPage_, buttonsShown_;
  PlainListener listener_;
  // Line editing, when both the input and the output are a terminal.
  std::unique_ptr<LineEditor> editor_;
  termios saved_{};
  int journalListener_ = 0;
  std::string savingAs_;
  bool boxWhileSaving_ = false;
};

} // namespace vk::tty
