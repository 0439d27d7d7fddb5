// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// For the start-up benchmark: the resident memory at this moment, printed as
// "rss-kb: N" on the standard output when VELMAROK_BENCH_RSS is set. The game
// and the bare window it is measured against report it the same way, and
// leave the same way: once the window just exposed has been painted.
#pragma once

#include <QTimer>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace vk::shell {

inline void reportResidentMemory() {
  if (!qEnvironmentVariableIsSet("VELMAROK_BENCH_RSS")) return;
  long pages = 0, resident = 0;
  if (FILE *f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  std::printf("rss-kb: %ld\n", resident * (sysconf(_SC_PAGESIZE) / 1024));
}

// Called when a window has just been exposed: a window paints itself in answer
// to its exposure, so the report waits until that is done, then the program
// ends at once.
inline void reportAndLeaveOncePainted() {
  QTimer::singleShot(0, [] {
    reportResidentMemory();
    std::fflush(stdout);
    std::_Exit(0);
  });
}

} // namespace vk::shell
