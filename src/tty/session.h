// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One run of the game in a terminal: the game on the real clock, its host and
// dice, and what both screens (full-screen and plain) share: when the game has
// settled, the keys, and the ways out.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/real_clock.h"
#include "tty/host.h"

namespace vk::tty {

struct Options {
  bool plain = false;      // --plain, or standard input or output not a terminal
  bool pictures = true;    // --no-pictures turns them off
  std::string dataDir;     // the pictures and documents, with a trailing '/'
  std::vector<int> dice;   // --dice: the first draws, for tests
  RealClock::Source clock; // the clock's source (tests); the steady clock when empty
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
  // The game on the real clock: run() runs what is due and says how long to wait.
  std::unique_ptr<RealClock> clock;

  // Opens the program's first window (the loading window's work follows on the clock).
  void start();
  bool ended() const { return host.ended; }
  // The program ended before its main menu opened (a picture file missing).
  bool failedToStart() const;

  // ---- the real clock ----
  // Brings the game's clock to the real time.
  void sync() { clock->sync(); }
  // Runs what is due by now (the timers and the alarm); returns the
  // milliseconds to wait for input before the next call (-1: only input).
  int runDue();
  // Nothing is due and nothing the player waits on is still to come: the
  // next input may be taken (RealClock::idle).
  bool settled() { return clock->idle(); }

  // ---- keys and buttons ----
  // The shown buttons of window `w`, in the order the window shows them
  // (the main menu's "Continuar partida" first), each with the number both
  // screens give it: its place among the shown buttons of the window's
  // table, so that the numbers never move; a button shown ahead of the rest
  // while later in the table (the main menu's "Continuar partida") is 0.
  struct NumberedButton {
    int number, element;
  };
  std::vector<NumberedButton> buttonsShown(W w) const;
  // A key combination on window `w` ("Return", "F5", "Alt+Up"...), as the game takes it.
  bool press(W w, const std::string &chord);

  // ---- ways out ----
  // Leaves as the shown window's "SALIR" would.
  void leaveAsSalir();
  // The terminal went away: the game's automatic save, then the way out.
  void hangUp();
};

} // namespace vk::tty
