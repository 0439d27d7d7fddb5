// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tty/signals.h"

#include <csignal>

namespace vk::tty {

namespace {
volatile std::sig_atomic_t gHungUp = 0;
extern "C" void onHangUp(int) { gHungUp = 1; }
} // namespace

void watchSignals() {
  struct sigaction sa {};
  sa.sa_handler = onHangUp;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0; // no restart: a wait on input ends at once
  sigaction(SIGHUP, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr); // Ctrl+C, where the terminal sends it
  // Writing to a terminal that is gone is not fatal.
  std::signal(SIGPIPE, SIG_IGN);
}

bool hungUp() { return gHungUp != 0; }

} // namespace vk::tty
