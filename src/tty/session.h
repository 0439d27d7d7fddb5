// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One run of the game in a terminal: the game on the real clock, its host and
// dice, and what both screens (full-screen and plain) share: when the game has
// settled, the keys, and the ways out.
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "tty/host.h"

namespace vk::tty {

struct Options {
  bool plain = false;    // --plain, or standard input or output not a terminal
  bool pictures = true;  // --no-pictures turns them off
  std::string dataDir;   // the pictures and documents, with a trailing '/'
  std::vector<int> dice; // --dice: the first draws, for tests
};

// Queued values first (each kept inside the draw's range), then the game's
// own generator.
class TtyRandom : public Random {
public:
  int draw(int n) override;
  std::deque<int> queue;
  ClockRandom fallback;
};

class Session {
public:
  explicit Session(const Options &options);
  Session(const Session &) = delete;
  Session &operator=(const Session &) = delete;

  Options options;
  Scheduler timers;
  TtyRandom random;
  TtyHost host;
  std::unique_ptr<Game> game;

  // Opens the program's first window (the loading window's work follows on the clock).
  void start();
  bool ended() const { return host.ended; }

  // ---- the real clock ----
  // Brings the game's clock to the real time.
  void sync();
  // Fires one timer that is due by now; false when none is.
  bool runOne();
  // Milliseconds until the next timer falls due (0: one is due), or -1 when none is armed.
  int waitMs() const;
  // No stage is due and nothing the player waits on is still to come (the
  // room display, the interpreter, the monster's turn, a save or a load): the
  // next input may be taken. Timers the player does not wait on (the dice
  // panel's reset, the ending's pages) may still be armed.
  bool settled();

  // ---- keys and buttons ----
  // A key combination on window `w` ("Return", "F5", "Alt+Up"...): the game's
  // own keys first, then a dialog's Enter and Escape.
  bool press(W w, const std::string &chord);

  // ---- ways out ----
  // Leaves as the shown window's "SALIR" would.
  void leaveAsSalir();
  // The terminal went away: the game's automatic save, then the way out.
  void hangUp();

private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace vk::tty
