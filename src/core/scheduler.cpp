// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/scheduler.h"

#include <algorithm>

namespace vk {

// Builds the names from the name column of the VK_TIMERS table, so each timer's position in that
// table is its index here; a value outside 0..kTimerCount-1 gets "".
const char *timerName(Timer t) {
  static const char *const names[] = {
#define VK_X(id, name, waited) name,
      VK_TIMERS(VK_X)
#undef VK_X
  };
  const int i = static_cast<int>(t);
  return i >= 0 && i < kTimerCount ? names[i] : "";
}

// A timer is one the player waits on when the third column of its VK_TIMERS row is nonzero; a
// value out of range answers false.
bool playerWaitsOn(Timer t) {
  static const bool waits[] = {
#define VK_X(id, name, waited) (waited) != 0,
      VK_TIMERS(VK_X)
#undef VK_X
  };
  const int i = static_cast<int>(t);
  return i >= 0 && i < kTimerCount && waits[i];
}

// Compares the name with every timer's name in enum order and returns the first match; nullopt
// when none matches.
std::optional<Timer> timerByName(std::string_view name) {
  for (int i = 0; i < kTimerCount; ++i)
    if (name == timerName(static_cast<Timer>(i))) return static_cast<Timer>(i);
  return std::nullopt;
}

// The first call for a timer marks it used and appends it to order_, which fixes its place in
// armed() and armedNames(). disarm, isArmed and interval index slots_ directly, so they never
// register a timer.
Scheduler::Slot &Scheduler::slot(Timer timer) {
  Slot &t = slots_[static_cast<std::size_t>(timer)];
  if (!t.used) {
    t.used = true;
    order_.push_back(timer);
  }
  return t;
}

void Scheduler::define(Timer timer, int intervalMs, Handler handler) {
  Slot &t = slot(timer);
  t.handler = std::move(handler);
  // A negative interval is clamped to 0, which makes the timer a stage that fires on the next
  // turn.
  t.interval = std::max(0, intervalMs);
}

void Scheduler::arm(Timer timer) {
  Slot &t = slot(timer);
  // Arming an armed timer keeps its due moment and its seq, so its wait is not restarted.
  if (t.armed) return;
  t.armed = true;
  t.due = now_ + t.interval;
  // seq breaks ties between timers due at the same moment: A armed with seq 5 and B with seq 6,
  // both due at 100, fire A first.
  t.seq = ++seq_;
  changed();
}

void Scheduler::disarm(Timer timer) {
  Slot &t = slots_[static_cast<std::size_t>(timer)];
  if (!t.armed) return;
  t.armed = false;
  changed();
}

bool Scheduler::isArmed(Timer timer) const { return slots_[static_cast<std::size_t>(timer)].armed; }

void Scheduler::setInterval(Timer timer, int intervalMs) {
  Slot &t = slot(timer);
  t.interval = std::max(0, intervalMs);
  if (t.armed) {
    t.due = now_ + t.interval;
    t.seq = ++seq_;
    changed();
  }
}

int Scheduler::interval(Timer timer) const {
  return slots_[static_cast<std::size_t>(timer)].interval;
}

// Looks only at armed timers; the alarm is left out here, and so it is left out of hasDue, runOne
// and settle's end too.
std::optional<int64_t> Scheduler::nextDue() const {
  std::optional<int64_t> best;
  for (const Slot &t : slots_)
    if (t.armed && (!best || t.due < *best)) best = t.due;
  return best;
}

bool Scheduler::hasDue() const {
  auto due = nextDue();
  return due && *due <= now_;
}

// Picks the armed timer with the smallest due moment at or before now_, and among equal moments
// the lowest seq.
bool Scheduler::runOne() {
  Slot *best = nullptr;
  for (Slot &t : slots_) {
    if (!t.armed || t.due > now_) continue;
    if (!best || t.due < best->due || (t.due == best->due && t.seq < best->seq)) best = &t;
  }
  if (!best) return false;
  // A repeating timer waits its interval again from now; if the handler disarms
  // (or disarms and re-arms) it, that wins.
  best->due = now_ + best->interval;
  // The fresh seq puts the timer that just ran behind every other timer due at the same moment: a
  // stage at now 50 is due at 50 again, after the other chain's stage.
  best->seq = ++seq_;
  // The slot's offset in slots_ is the timer's enum value.
  const Timer ran = static_cast<Timer>(best - slots_.data());
  if (best->handler) best->handler();
  if (afterTurn) afterTurn(ran);
  changed();
  return true;
}

// A moment earlier than now_ is ignored, so the clock never goes back.
void Scheduler::setNow(int64_t t) {
  if (t > now_) now_ = t;
}

void Scheduler::setAlarm(int64_t at, Handler handler) {
  alarmAt_ = at;
  alarmHandler_ = std::move(handler);
  changed();
}

void Scheduler::clearAlarm() {
  if (!alarmAt_) return;
  alarmAt_.reset();
  alarmHandler_ = nullptr;
  changed();
}

std::optional<int64_t> Scheduler::alarm() const { return alarmAt_; }

// The alarm is cleared before its handler runs, so an alarm the handler sets is not wiped
// afterwards.
bool Scheduler::ringAlarm() {
  if (!alarmAt_ || *alarmAt_ > now_) return false;
  Handler h = std::move(alarmHandler_);
  alarmAt_.reset();
  alarmHandler_ = nullptr;
  if (h) h(); // it may set the next alarm
  changed();
  return true;
}

// Returns true as soon as no timer is due. When the turns run out, the answer is whether nothing
// is left due.
bool Scheduler::runDue(int maxTurns) {
  for (int i = 0; i < maxTurns; ++i)
    if (!runOne()) return true;
  return !hasDue();
}

// Example: now 1000 with ms 500 gives target 1500. A timer due at 1200 and an alarm at 1300 move
// the clock to 1200 first, then to 1300, where the alarm rings. Each jump of the clock uses one of
// the maxTurns, and the turns already used shrink the budget handed to runDue.
bool Scheduler::advance(int64_t ms, int maxTurns) {
  const int64_t target = now_ + std::max<int64_t>(0, ms);
  int turns = 0;
  for (;;) {
    if (!runDue(maxTurns - turns)) return false;
    // The clock stops at the next timer due, or at the alarm when it comes first.
    auto due = nextDue();
    if (alarmAt_ && (!due || *alarmAt_ < *due)) due = alarmAt_;
    if (!due || *due > target) break;
    // The alarm can already be due at or before now_; taking the larger value keeps the clock from
    // going back.
    now_ = std::max(now_, *due);
    ringAlarm();
    if (++turns >= maxTurns) return false;
  }
  now_ = target;
  ringAlarm();
  return true;
}

// Each round moves the clock to the next due timer, rings the alarm if it is reached, and fires
// one timer. An alarm alone never keeps this loop going.
bool Scheduler::settle(int maxTurns) {
  for (int turns = 0; turns < maxTurns; ++turns) {
    auto due = nextDue();
    if (!due) return true;
    now_ = std::max(now_, *due);
    ringAlarm();
    runOne();
  }
  return !nextDue();
}

std::vector<Timer> Scheduler::armed() const {
  std::vector<Timer> out;
  for (Timer t : order_)
    if (slots_[static_cast<std::size_t>(t)].armed) out.push_back(t);
  return out;
}

std::vector<std::string> Scheduler::armedNames() const {
  std::vector<std::string> out;
  for (Timer t : order_)
    if (slots_[static_cast<std::size_t>(t)].armed) out.push_back(timerName(t));
  return out;
}

} // namespace vk
