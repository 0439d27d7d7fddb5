// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game on the real clock: the one loop every front end that plays in real
// time runs (the window, the terminal). The front end asks it to run what is
// due and waits as long as it says, or until input comes; the timers of the
// game and the scheduler's alarm (the five-minute automatic save) both ring
// from here, so no front end keeps loop logic of its own. The script driver
// moves a virtual clock instead (Scheduler::advance).
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/game.h"

namespace vk {

class RealClock {
public:
  // Milliseconds since any fixed start; a source that goes back is held still.
  using Source = std::function<int64_t()>;
  // Without a source, the machine's steady clock from this moment on.
  explicit RealClock(Game &g, Source source = {});

  // Brings the game's clock to now and runs what is due: the alarm when its
  // moment has come, then the timers due, one turn at a time, at most
  // `maxTurns` turns (a front end that takes input between two turns passes
  // 1), the alarm again between turns. Returns how many milliseconds to wait
  // before the next call (0: more is due at once), or nothing when no timer
  // and no alarm is armed: then only input wakes the game. A call made from
  // inside a turn (a message box's own event loop) runs nothing, and nothing
  // runs once the program has ended.
  std::optional<int64_t> run(int maxTurns = INT_MAX);

  // A run() is under way (a call now comes from inside a turn).
  bool running() const { return running_; }
  // Whether the last run() ran a turn or rang the alarm (the screen may have changed).
  bool ran() const { return ran_; }

  // The clock's time now, and the game's clock brought to it.
  int64_t now() const;
  void sync();
  // Milliseconds until the next timer or the alarm is due (0: one is due
  // now), or nothing when none is armed.
  std::optional<int64_t> wait() const;
  // Nothing is due now and nothing the player waits on is armed (the room
  // display, the interpreter, the monster's turn, a save or a load): a front
  // end that reads input ahead may take its next line.
  bool idle();

private:
  Game &g_;
  Scheduler &timers_;
  Source source_;
  bool running_ = false;
  bool ran_ = false;
};

} // namespace vk
