// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer harness for the command interpreter: a new game, a room, a few
// story variables and any typed text, confirmed; the game settles without a
// crash, a hang or a leak. The input reads as:
//
//   2 bytes  the room (among every room of the world)
//   1 byte   the answers to Yes/No boxes, one bit each
//   1 byte   how many story variables follow (0 to 3)
//   3 bytes  per variable: which one, and its value (0 to 255)
//   the rest the typed command
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "core/game_state.h"
#include "core/text.h"
#include "script/driver.h"

namespace {

struct Input {
  const uint8_t *data;
  size_t size;
  int byte() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
};

// Every room of the world: 0 to 327 but 108, and 1000.
int room(int n) {
  n %= 329;
  if (n == 328) return 1000;
  return n < 108 ? n : n + 1;
}

// One program for every input, with a new game started for each; a program
// that left the game screen (the ending, a dialog, the main menu) is replaced.
vk::script::Driver &freshGame() {
  static std::unique_ptr<vk::script::Driver> d;
  if (d) {
    vk::Game &g = *d->game;
    bool onlyTheGameScreen = !d->host.ended && g.ui.topWindow() == vk::W::GameScreen;
    if (onlyTheGameScreen) {
      g.newGameStage();
      onlyTheGameScreen = d->timers.runDue();
    }
    if (!onlyTheGameScreen) d.reset();
  }
  if (!d) {
    d = std::make_unique<vk::script::Driver>();
    std::istringstream setup("new\n");
    std::ostringstream err;
    if (d->run(setup, "setup", err) != 0) __builtin_trap();
  }
  d->host.boxes.clear();
  d->host.answers.clear();
  return *d;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Input in{data, size};
  vk::script::Driver &d = freshGame();
  vk::Game &g = *d.game;

  const int place = room(in.byte() | in.byte() << 8);
  const int answers = in.byte();
  for (int bit = 0; bit < 8; ++bit)
    d.host.answers.push_back(answers >> bit & 1 ? vk::MsgAnswer::Yes : vk::MsgAnswer::No);
  const auto &names = vk::storyVariableNames();
  for (int n = in.byte() % 4; n > 0; --n) {
    const std::string &name = names[static_cast<size_t>(in.byte()) % names.size()];
    g.write(vk::findVariable(g.st, name), in.byte());
  }
  // What a keyboard can type: valid UTF-8.
  const std::string typed = vk::text::encode(
      vk::text::decode(std::string(reinterpret_cast<const char *>(in.data), in.size)));

  try {
    d.line("place " + std::to_string(place), 1);
    g.typeText(vk::W::GameScreen, vk::el::CommandBox, typed);
    g.click(vk::W::GameScreen, vk::el::ConfirmButton);
    if (!d.timers.runDue()) __builtin_trap(); // a stage that re-arms itself for ever
    d.timers.settle();
  } catch (const vk::script::ScriptError &) {
    // More Yes/No boxes than answers: this input is spent.
  }
  return 0;
}
