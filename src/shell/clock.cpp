// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/clock.h"

#include <algorithm>

namespace vk::shell {

Clock::Clock(Scheduler &scheduler, QObject *parent) : QObject(parent), scheduler_(scheduler) {
  elapsed_.start();
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
  connect(&wake_, &QTimer::timeout, this, &Clock::fire);
  scheduler_.onChange = [this] { rearm(); };
  rearm();
}

Clock::~Clock() { scheduler_.onChange = nullptr; }

void Clock::hold() { ++holds_; }

void Clock::release() {
  if (holds_ > 0) --holds_;
  rearm();
}

void Clock::stop() {
  stopped_ = true;
  wake_.stop();
}

void Clock::sync() { scheduler_.setNow(now()); }

int64_t Clock::now() const { return virtual_ ? virtualNow_ : elapsed_.elapsed(); }

void Clock::useVirtualTime() {
  virtual_ = true;
  virtualNow_ = scheduler_.now();
  rearm();
}

void Clock::setVirtualTime(int64_t ms) {
  virtualNow_ = std::max(virtualNow_, ms);
  sync();
  rearm();
}

void Clock::rearm() {
  // Inside a handler the turn re-arms itself when it ends.
  if (running_ || stopped_ || holds_ > 0) return;
  // The next timer due, or the alarm when it comes first.
  auto due = scheduler_.nextDue();
  if (const auto alarm = scheduler_.alarm(); alarm && (!due || *alarm < *due)) due = alarm;
  if (!due) {
    wake_.stop();
    return;
  }
  if (virtual_ && *due > virtualNow_) {
    wake_.stop(); // virtual time moves only when the test moves it
    return;
  }
  const int64_t wait = std::max<int64_t>(0, *due - now());
  wake_.start(static_cast<int>(std::min<int64_t>(wait, 24 * 3600 * 1000)));
}

void Clock::fire() {
  if (running_ || stopped_ || holds_ > 0) return;
  sync();
  running_ = true;
  scheduler_.ringAlarm();
  scheduler_.runOne(); // one timer per turn; the next turn comes after the input
  running_ = false;
  rearm();
}

} // namespace vk::shell
