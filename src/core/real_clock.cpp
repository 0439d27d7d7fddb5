// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/real_clock.h"

#include <algorithm>
#include <chrono>

namespace vk {

// Without a source, milliseconds count from this constructor's moment on the steady clock.
RealClock::RealClock(Game &g, Source source)
    : g_(g), timers_(g.timers), source_(std::move(source)) {
  if (!source_) {
    const auto start = std::chrono::steady_clock::now();
    source_ = [start] {
      return static_cast<int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now() - start)
                                      .count());
    };
  }
}

// Taking the larger value means the game's time never moves back, even when the source goes back.
int64_t RealClock::now() const { return std::max(source_(), timers_.now()); }

void RealClock::sync() { timers_.setNow(now()); }

std::optional<int64_t> RealClock::wait() const {
  if (g_.ended()) return std::nullopt;
  auto due = timers_.nextDue();
  if (const auto alarm = timers_.alarm(); alarm && (!due || *alarm < *due)) due = alarm;
  if (!due) return std::nullopt;
  // The earlier of the timer and the alarm wins. A moment already past gives 0, and the wait is
  // capped at one day.
  return std::clamp<int64_t>(*due - now(), 0, int64_t{24} * 3600 * 1000);
}

std::optional<int64_t> RealClock::run(int maxTurns) {
  // A nested call or an ended game runs nothing and only reports the wait.
  if (running_ || g_.ended()) return wait();
  running_ = true;
  ran_ = false;
  sync();
  // The alarm is rung before any timer; its ringing alone sets ran_.
  ran_ = timers_.ringAlarm();
  for (int turn = 0; turn < maxTurns && !g_.ended(); ++turn) {
    // runOne() returning false means nothing is due, which ends the loop early.
    if (!timers_.runOne()) break;
    ran_ = true;
    // A turn may take real time, so the clock is brought forward again before the alarm check.
    sync();
    timers_.ringAlarm();
  }
  running_ = false;
  return wait();
}

bool RealClock::idle() {
  // Syncing first makes timers that have just come due count as due.
  sync();
  if (timers_.hasDue()) return false;
  for (Timer t : timers_.armed())
    if (playerWaitsOn(t)) return false;
  return true;
}

} // namespace vk
