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

void Clock::attach(Game &g) {
  loop_ = std::make_unique<RealClock>(g, [this] { return now(); });
  rearm();
}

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
  // Inside a turn the game re-arms itself when the turn ends.
  if (!loop_ || loop_->running() || stopped_ || holds_ > 0) return;
  const std::optional<int64_t> wait = loop_->wait();
  // Virtual time moves only when the test moves it.
  if (!wait || (virtual_ && *wait > 0)) {
    wake_.stop();
    return;
  }
  wake_.start(static_cast<int>(*wait));
}

void Clock::fire() {
  if (!loop_ || loop_->running() || stopped_ || holds_ > 0) return;
  loop_->run(1); // one turn; the next turn comes after the input
  rearm();
}

} // namespace vk::shell
