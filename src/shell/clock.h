// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the game's real-clock loop (core/real_clock.h) from Qt's event loop: one
// Qt timer wakes up when the game says and runs exactly one turn per turn of
// the event loop, so input is handled between the stages of a chain, in the
// same order as the script driver runs them.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>

#include "core/real_clock.h"

namespace vk::shell {

class Clock : public QObject {
  Q_OBJECT
public:
  explicit Clock(Scheduler &scheduler, QObject *parent = nullptr);
  ~Clock() override;
  // The game it runs (once, right after the game is built).
  void attach(Game &g);

  // While held, no game timer runs (a message box is up, the program has not
  // shown its first window yet, or it is ending). Holds nest.
  void hold();
  void release();
  // For good: nothing runs any more.
  void stop();
  // Brings the game's clock to now. Called before any input reaches the game,
  // so a delay armed by a click counts from the click.
  void sync();

  // For tests that replay scripts through the windows: the game's time stands
  // still and moves only by `setVirtualTime`, as the script driver's clock does.
  // Timers due at the current time still run one per turn of the event loop.
  void useVirtualTime();
  // Moves the virtual time forward to `ms` (never backwards).
  void setVirtualTime(int64_t ms);

private:
  int64_t now() const;

  void rearm();
  void fire();

  Scheduler &scheduler_;
  std::unique_ptr<RealClock> loop_;
  QTimer wake_;
  QElapsedTimer elapsed_;
  int holds_ = 0;
  bool stopped_ = false;
  bool virtual_ = false;
  int64_t virtualNow_ = 0;
};

} // namespace vk::shell
