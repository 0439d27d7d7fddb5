// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scheduler.h"
#include "core/timers.h"

namespace {

using vk::Timer;

// A chain of stages that logs its stages by name and arms the next one.
void chain(vk::Scheduler &s, std::vector<std::string> &log, const std::vector<Timer> &stages) {
  // Each zero-interval stage logs itself, arms the next and disarms itself. s and log are captured
  // by reference, so they must outlive the scheduler's calls.
  for (size_t i = 0; i < stages.size(); ++i) {
    const Timer stage = stages[i];
    const bool last = i + 1 == stages.size();
    // The last stage only fills the capture with itself. `last` keeps it from being armed.
    const Timer next = last ? stage : stages[i + 1];
    s.define(stage, 0, [&s, &log, stage, next, last] {
      log.push_back(vk::timerName(stage));
      if (!last) s.arm(next);
      s.disarm(stage);
    });
  }
}

TEST(Scheduler, TwoChainsAdvanceOneStageEachPerTurn) {
  vk::Scheduler s;
  std::vector<std::string> log;
  chain(s, log,
        {Timer::DisplayStage1, Timer::DisplayStage2, Timer::DisplayStage3, Timer::DisplayStage4});
  chain(s, log, {Timer::CommandStage2, Timer::CommandStage3, Timer::CommandStage4});
  // The display is restarted first, then the interpreter's next stage is armed.
  s.arm(Timer::DisplayStage1);
  s.arm(Timer::CommandStage2);
  ASSERT_TRUE(s.runDue());
  const std::vector<std::string> want = {"Timer1", "segundo", "Timer5", "tercero",
                                         "Timer6", "Timer9",  "Timer7"};
  EXPECT_EQ(log, want);
}

TEST(Scheduler, RepeatingTimerFiresEveryIntervalUntilDisarmed) {
  vk::Scheduler s;
  int ticks = 0;
  s.define(Timer::MonsterTurnPrompt, 1500, [&] {
    if (++ticks == 3) s.disarm(Timer::MonsterTurnPrompt);
  });
  s.arm(Timer::MonsterTurnPrompt);
  // Worked: 1499 ms is one short of 1500. The next 1 ms fires it, and the third call disarms it
  // before the 10000 ms are spent.
  s.advance(1499);
  EXPECT_EQ(ticks, 0);
  s.advance(1);
  EXPECT_EQ(ticks, 1);
  s.advance(10000);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(s.isArmed(Timer::MonsterTurnPrompt));
}

TEST(Scheduler, ArmingAnArmedTimerKeepsItsWait) {
  vk::Scheduler s;
  int fired = 0;
  s.define(Timer::MonsterTurn, 5000, [&] {
    ++fired;
    s.disarm(Timer::MonsterTurn);
  });
  s.arm(Timer::MonsterTurn);
  s.advance(4000);
  // Arming again at 4000 ms keeps the wait, so the timer fires at 5000 ms.
  s.arm(Timer::MonsterTurn);
  s.advance(1000);
  EXPECT_EQ(fired, 1);
}

TEST(Scheduler, DelaysFallDueInTimeOrder) {
  vk::Scheduler s;
  std::vector<std::string> log;
  for (auto [timer, ms] : {
           std::pair{Timer::MonsterTurn,       300},
           std::pair{Timer::DicePanelReset,    100},
           std::pair{Timer::MonsterTurnPrompt, 200}
  }) {
    // This is a plain copy, because a C++17 lambda cannot capture a structured binding.
    const Timer t = timer;
    s.define(t, ms, [&s, &log, t] {
      log.push_back(vk::timerName(t));
      s.disarm(t);
    });
    s.arm(t);
  }
  // settle steps the clock to each due time, 100, 200 then 300 ms, whatever the order of
  // definition.
  EXPECT_TRUE(s.settle());
  EXPECT_EQ(log, (std::vector<std::string>{"Timer2", "Timer4", "Timer3"}));
  EXPECT_EQ(s.now(), 300);
}

TEST(Scheduler, SettleStopsAtTheCapForAStageThatNeverStops) {
  vk::Scheduler s;
  int n = 0;
  s.define(Timer::DisplayStage1, 0, [&] { ++n; });
  s.arm(Timer::DisplayStage1);
  // The stage never disarms, so the 50-run cap stops settle and makes it return false.
  EXPECT_FALSE(s.settle(50));
  EXPECT_EQ(n, 50);
  EXPECT_FALSE(s.runDue(20));
}

TEST(Scheduler, SetIntervalRestartsTheWait) {
  vk::Scheduler s;
  int fired = 0;
  s.define(Timer::MonsterTurn, 5000, [&] {
    ++fired;
    s.disarm(Timer::MonsterTurn);
  });
  s.arm(Timer::MonsterTurn);
  s.advance(3000);
  // The new 1000 ms wait counts from 3000 ms, so the timer fires at 4000 ms.
  s.setInterval(Timer::MonsterTurn, 1000);
  s.advance(999);
  EXPECT_EQ(fired, 0);
  s.advance(1);
  EXPECT_EQ(fired, 1);
}

} // namespace

TEST(Scheduler, TimersAreFoundByTheirOwnNames) {
  EXPECT_EQ(vk::timerByName("Timer9"), Timer::CommandStage4);
  EXPECT_EQ(vk::timerByName("Form3.Timer4"), Timer::EndingButtons);
  EXPECT_EQ(vk::timerByName("Timer99"), std::nullopt);
  for (int i = 0; i < vk::kTimerCount; ++i)
    EXPECT_EQ(vk::timerByName(vk::timerName(static_cast<Timer>(i))), static_cast<Timer>(i));
}
