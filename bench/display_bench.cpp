// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the game's chains on the virtual clock: a room display, a new game,
// a confirmed command through the interpreter's four stages, and one exchange
// of a fight (roll, resolution, the monster's turn and the prompt after it).
#include <benchmark/benchmark.h>

#include "script/driver.h"

namespace {

// A driver with the program started and a new game under way.
struct Session {
  vk::script::Driver d;
  int line = 0;
  Session() {
    d.game->startProgram();
    d.timers.settle();
    run("new");
  }
  void run(const std::string &text) { d.line(text, ++line); }
};

void BM_RoomDisplay(benchmark::State &state) {
  Session s;
  s.run("place 15");
  for (auto _ : state) {
    s.d.game->startDisplay();
    s.d.timers.runDue();
  }
}
BENCHMARK(BM_RoomDisplay);

void BM_NewGame(benchmark::State &state) {
  Session s;
  for (auto _ : state) {
    s.d.game->timers.arm(vk::Timer::NewGame);
    s.d.timers.runDue();
  }
}
BENCHMARK(BM_NewGame);

void BM_ConfirmedCommand(benchmark::State &state) {
  Session s;
  vk::Game &g = *s.d.game;
  for (auto _ : state) {
    // A command that no room answers: all four stages, the refusals and a default answer.
    g.typeText(vk::W::GameScreen, vk::el::CommandBox, "examinar la pared del fondo");
    g.click(vk::W::GameScreen, vk::el::ConfirmButton);
    s.d.timers.runDue();
  }
}
BENCHMARK(BM_ConfirmedCommand);

void BM_FightExchange(benchmark::State &state) {
  Session s;
  vk::Game &g = *s.d.game;
  s.run("set Label17 1000000000");
  s.run("set vidas 1000000000");
  s.run("encounter 9");
  g.st.enlucha = 1; // past the first strike: "a" is a plain attack
  for (auto _ : state) {
    g.st.pvmonstruo[9] = 1000000000;
    g.typeText(vk::W::GameScreen, vk::el::CommandBox, "a");
    g.click(vk::W::GameScreen, vk::el::ContinueButton);
    s.d.timers.runDue();
    g.click(vk::W::GameScreen, vk::el::RollButton);
    s.d.timers.settle();
  }
}
BENCHMARK(BM_FightExchange);

} // namespace

BENCHMARK_MAIN();
