// The event loop of the game: named timers that run once per turn of the loop.
//
// Every chain of the game (room display, command interpreter, combat, new game,
// saving and loading, the ending) is a set of named timers. A timer is armed and
// disarmed by name; while armed it fires every `interval` milliseconds, and a
// timer with interval 0 (a "stage") fires on the next turn of the loop. Handlers
// that should run once disarm themselves, exactly like the timers of the original
// windows. One timer fires per turn, the earliest due first and, among timers
// due at the same moment, the one armed first, so two chains armed side by side
// advance one stage each per turn.
//
// The scheduler has no clock of its own: the script driver advances a virtual
// clock, the Qt shell feeds it the real elapsed time. Both run the very same
// ordering code.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vk {

class Scheduler {
public:
  using Handler = std::function<void()>;

  // Declares a timer with its default interval and its handler. Declaring again
  // replaces the handler and the interval (not the armed state).
  void define(const std::string &name, int intervalMs, Handler handler);

  // Arms the timer (no change when it is already armed: the wait already running goes on).
  void arm(const std::string &name);
  void disarm(const std::string &name);
  bool isArmed(const std::string &name) const;

  // Changes the interval; an armed timer starts its wait again from now.
  void setInterval(const std::string &name, int intervalMs);
  int interval(const std::string &name) const;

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

  std::vector<std::string> armedNames() const;

private:
  struct Timer {
    Handler handler;
    int interval = 0;
    bool armed = false;
    int64_t due = 0;
    uint64_t seq = 0; // arming order among timers due at the same moment
  };
  Timer &timer(const std::string &name);
  void changed() {
    if (onChange) onChange();
  }

  std::unordered_map<std::string, Timer> timers_;
  std::vector<std::string> order_; // declaration order, for stable listings
  int64_t now_ = 0;
  uint64_t seq_ = 0;
};

} // namespace vk
