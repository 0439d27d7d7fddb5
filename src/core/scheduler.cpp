#include "core/scheduler.h"

#include <algorithm>

namespace vk {

Scheduler::Timer &Scheduler::timer(const std::string &name) {
  auto it = timers_.find(name);
  if (it == timers_.end()) {
    order_.push_back(name);
    it = timers_.emplace(name, Timer{}).first;
  }
  return it->second;
}

void Scheduler::define(const std::string &name, int intervalMs, Handler handler) {
  Timer &t = timer(name);
  t.handler = std::move(handler);
  t.interval = std::max(0, intervalMs);
}

void Scheduler::arm(const std::string &name) {
  Timer &t = timer(name);
  if (t.armed) return;
  t.armed = true;
  t.due = now_ + t.interval;
  t.seq = ++seq_;
  changed();
}

void Scheduler::disarm(const std::string &name) {
  auto it = timers_.find(name);
  if (it == timers_.end() || !it->second.armed) return;
  it->second.armed = false;
  changed();
}

bool Scheduler::isArmed(const std::string &name) const {
  auto it = timers_.find(name);
  return it != timers_.end() && it->second.armed;
}

void Scheduler::setInterval(const std::string &name, int intervalMs) {
  Timer &t = timer(name);
  t.interval = std::max(0, intervalMs);
  if (t.armed) {
    t.due = now_ + t.interval;
    t.seq = ++seq_;
    changed();
  }
}

int Scheduler::interval(const std::string &name) const {
  auto it = timers_.find(name);
  return it == timers_.end() ? 0 : it->second.interval;
}

std::optional<int64_t> Scheduler::nextDue() const {
  std::optional<int64_t> best;
  for (const auto &[name, t] : timers_)
    if (t.armed && (!best || t.due < *best)) best = t.due;
  return best;
}

bool Scheduler::hasDue() const {
  auto due = nextDue();
  return due && *due <= now_;
}

bool Scheduler::runOne() {
  Timer *best = nullptr;
  for (auto &[name, t] : timers_) {
    if (!t.armed || t.due > now_) continue;
    if (!best || t.due < best->due || (t.due == best->due && t.seq < best->seq)) best = &t;
  }
  if (!best) return false;
  // A repeating timer waits its interval again from now; if the handler disarms
  // (or disarms and re-arms) it, that wins.
  best->due = now_ + best->interval;
  best->seq = ++seq_;
  if (best->handler) best->handler();
  changed();
  return true;
}

void Scheduler::setNow(int64_t t) {
  if (t > now_) now_ = t;
}

bool Scheduler::runDue(int maxTurns) {
  for (int i = 0; i < maxTurns; ++i)
    if (!runOne()) return true;
  return !hasDue();
}

bool Scheduler::advance(int64_t ms, int maxTurns) {
  const int64_t target = now_ + std::max<int64_t>(0, ms);
  int turns = 0;
  for (;;) {
    if (!runDue(maxTurns - turns)) return false;
    auto due = nextDue();
    if (!due || *due > target) break;
    now_ = std::max(now_, *due);
    if (++turns >= maxTurns) return false;
  }
  now_ = target;
  return true;
}

bool Scheduler::settle(int maxTurns) {
  for (int turns = 0; turns < maxTurns; ++turns) {
    auto due = nextDue();
    if (!due) return true;
    now_ = std::max(now_, *due);
    runOne();
  }
  return !nextDue();
}

std::vector<std::string> Scheduler::armedNames() const {
  std::vector<std::string> out;
  for (const auto &name : order_)
    if (timers_.at(name).armed) out.push_back(name);
  return out;
}

} // namespace vk
