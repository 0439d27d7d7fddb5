// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/random.h"

#include <chrono>
#include <cstring>

namespace vk {

namespace {
double secondsSinceMidnight() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto day = floor<days>(now);
  return duration<double>(now - day).count();
}
} // namespace

ClockRandom::ClockRandom(std::function<double()> secondsOfDay)
    : clock_(secondsOfDay ? std::move(secondsOfDay) : secondsSinceMidnight) {}

void ClockRandom::reseed(double seconds) {
  // Mix the bits of the time into the middle of the current state.
  uint64_t bits = 0;
  std::memcpy(&bits, &seconds, sizeof bits);
  const uint32_t folded = static_cast<uint32_t>(bits ^ (bits >> 32));
  const uint32_t mixed = ((folded & 0xFFFF) ^ (folded >> 16)) << 8;
  state_ = (state_ & 0xFF0000FFu) | (mixed & 0x00FFFF00u);
  state_ ^= static_cast<uint32_t>(seconds * 1000.0) & 0xFFFFFFu;
}

double ClockRandom::next() {
  state_ = (state_ * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
  return static_cast<double>(state_) / 16777216.0;
}

int ClockRandom::draw(int n) {
  if (n < 1) return 1;
  reseed(clock_());
  const int v = 1 + static_cast<int>(next() * n);
  return v > n ? n : v;
}

} // namespace vk
