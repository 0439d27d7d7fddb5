// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dice of the game.
//
// Every random draw in the game is 1 + the whole part of (u * n) for a uniform u
// in [0, 1), after the generator has been re-seeded from the time of day: a die
// is n = 6, a coin n = 2, the default answers n = 10, and so on.
#pragma once

#include <cstdint>
#include <functional>

namespace vk {

class Random {
public:
  virtual ~Random() = default;
  // A whole number from 1 to n (n >= 1).
  virtual int draw(int n) = 0;
};

// The game's own generator: a 24-bit linear congruential generator whose state
// takes the time of day mixed in before each draw, so two draws in the same
// instant still differ.
class ClockRandom : public Random {
public:
  // `secondsOfDay` returns the seconds since midnight (with fractions).
  explicit ClockRandom(std::function<double()> secondsOfDay = nullptr);
  int draw(int n) override;

  // One step of the generator without re-seeding, for tests of its spread.
  double next();
  void reseed(double seconds);

private:
  std::function<double()> clock_;
  uint32_t state_ = 0x50000;
};

} // namespace vk
