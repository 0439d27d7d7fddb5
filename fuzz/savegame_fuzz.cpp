// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer harness for the saved-game reader: any bytes must be read or
// rejected without a crash, a hang or a leak, and every file the reader accepts
// must save back to a file that reads and saves to the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "assembly/assemble.h"
#include "persistence/save_format.h"
#include "script/driver.h"

namespace {
struct Session {
  Session() : game(timers, dice, host) {
    vk::assembleGame(game);
    game.createGameScreen();
    timers.runDue();
  }
  vk::Scheduler timers;
  vk::script::ScriptRandom dice;
  vk::script::ScriptHost host;
  vk::Game game;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static Session *s = new Session();
  const std::string bytes(reinterpret_cast<const char *>(data), size);
  if (vk::persistence::readGame(s->game, bytes)) {
    const std::string again = vk::persistence::writeGame(s->game);
    if (!vk::persistence::readGame(s->game, again)) __builtin_trap();
    if (vk::persistence::writeGame(s->game) != again) __builtin_trap();
  }
  return 0;
}
