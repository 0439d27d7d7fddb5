// Speed of the room display and of a new game, on the virtual clock.
#include <benchmark/benchmark.h>

#include "script/driver.h"

namespace {

void BM_RoomDisplay(benchmark::State &state) {
  vk::script::Driver d;
  d.game->startProgram();
  d.timers.runDue();
  d.game->click(vk::W::Form1, "Command1");
  d.timers.runDue();
  for (auto _ : state) {
    d.game->startDisplay();
    d.timers.runDue();
  }
}
BENCHMARK(BM_RoomDisplay);

void BM_NewGame(benchmark::State &state) {
  vk::script::Driver d;
  d.game->startProgram();
  d.timers.runDue();
  for (auto _ : state) {
    d.game->timers.arm("Timer11");
    d.timers.runDue();
  }
}
BENCHMARK(BM_NewGame);

} // namespace

BENCHMARK_MAIN();
