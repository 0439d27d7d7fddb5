// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The event loop of the game: the timers of core/timers.h, run once per turn of
// the loop.
//
// Every chain of the game (room display, command interpreter, combat, new game,
// saving and loading, the ending) is a set of timers. While armed, a timer fires
// every `interval` milliseconds, and a timer with interval 0 (a "stage") fires
// on the next turn of the loop; handlers that should run once disarm
// themselves. One timer fires per turn, the earliest due first and, among
// timers due at the same moment, the one armed first, so two chains armed side
// by side advance one stage each per turn.
//
// The scheduler has no clock of its own: the script driver advances a virtual
// clock, the Qt shell feeds it the real elapsed time. Both run the very same
// ordering code.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/timers.h"

namespace vk {

class Scheduler {
public:
  using Handler = std::function<void()>;

  // Declares a timer with its default interval and its handler. Declaring again
  // replaces the handler and the interval (not the armed state).
  void define(Timer timer, int intervalMs, Handler handler);

  // Arms the timer (no change when it is already armed: the wait already running goes on).
  void arm(Timer timer);
  void disarm(Timer timer);
  bool isArmed(Timer timer) const;

  // Changes the interval; an armed timer starts its wait again from now.
  void setInterval(Timer timer, int intervalMs);
  int interval(Timer timer) const;

  // The clock.
  int64_t now() const { return now_; }
  // The moment the next timer falls due, if any is armed.
  std::optional<int64_t> nextDue() const;
  // True when a timer is due at the current moment.
  bool hasDue() const;
  // Fires the earliest timer due at or before `now()`; false when none is due.
  bool runOne();
  // Moves the clock forward to `t` (never backwards) without firing anything.
  void setNow(int64_t t);

  // Runs every timer due now, including stages armed on the way. Returns false
  // when `maxTurns` turns were not enough (a stage that keeps re-arming itself).
  bool runDue(int maxTurns = 100000);
  // Advances the clock by `ms`, firing in order everything that falls due.
  bool advance(int64_t ms, int maxTurns = 100000);
  // Runs until nothing is armed, jumping the clock from one due moment to the next.
  // Returns false when it stopped at the cap.
  bool settle(int maxTurns = 10000);

  // Called whenever the next due moment may have changed (the Qt shell re-times its wake-up).
  std::function<void()> onChange;
  // Called after each turn with the timer that ran (the narration listens).
  std::function<void(Timer)> afterTurn;

  // ---- the alarm -----------------------------------------------------------
  // One alarm that is no timer of the game: it rings once, between two turns,
  // when the clock has reached `at`, and takes no turn of the timers. nextDue,
  // settle's end, armed() and the timers' order never see it (the automatic
  // save rings it every five minutes; a script's `wait 300000` reaches it).
  void setAlarm(int64_t at, Handler handler);
  void clearAlarm();
  std::optional<int64_t> alarm() const;
  // Rings the alarm when the clock has reached it; true when it rang. advance
  // and settle call it as they move the clock; the window's clock calls it
  // when it wakes up (never from inside a turn).
  bool ringAlarm();

  // The armed timers, and their names, in the order they were first used.
  std::vector<Timer> armed() const;
  std::vector<std::string> armedNames() const;

private:
  struct Slot {
    Handler handler;
    int interval = 0;
    bool armed = false;
    int64_t due = 0;
    uint64_t seq = 0; // arming order among timers due at the same moment
    bool used = false;
  };
  Slot &slot(Timer timer);
  void changed() {
    if (onChange) onChange();
  }

  std::array<Slot, kTimerCount> slots_{};
  std::optional<int64_t> alarmAt_;
  Handler alarmHandler_;
  std::vector<Timer> order_; // order of first use, for stable listings
  int64_t now_ = 0;
  uint64_t seq_ = 0;
};

} // namespace vk
