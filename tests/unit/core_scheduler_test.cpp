#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scheduler.h"

namespace {

// A four-stage chain that logs its stages and arms the next one.
void chain(vk::Scheduler &s, std::vector<std::string> &log, const std::vector<std::string> &names) {
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string name = names[i];
    const std::string next = i + 1 < names.size() ? names[i + 1] : "";
    s.define(name, 0, [&s, &log, name, next] {
      log.push_back(name);
      if (!next.empty()) s.arm(next);
      s.disarm(name);
    });
  }
}

TEST(Scheduler, TwoChainsAdvanceOneStageEachPerTurn) {
  vk::Scheduler s;
  std::vector<std::string> log;
  chain(s, log, {"Timer1", "Timer5", "Timer6", "Timer7"});
  chain(s, log, {"segundo", "tercero", "Timer9"});
  // The display is restarted first, then the interpreter's next stage is armed.
  s.arm("Timer1");
  s.arm("segundo");
  ASSERT_TRUE(s.runDue());
  const std::vector<std::string> want = {"Timer1", "segundo", "Timer5", "tercero",
                                         "Timer6", "Timer9",  "Timer7"};
  EXPECT_EQ(log, want);
}

TEST(Scheduler, RepeatingTimerFiresEveryIntervalUntilDisarmed) {
  vk::Scheduler s;
  int ticks = 0;
  s.define("Timer4", 1500, [&] {
    if (++ticks == 3) s.disarm("Timer4");
  });
  s.arm("Timer4");
  s.advance(1499);
  EXPECT_EQ(ticks, 0);
  s.advance(1);
  EXPECT_EQ(ticks, 1);
  s.advance(10000);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(s.isArmed("Timer4"));
}

TEST(Scheduler, ArmingAnArmedTimerKeepsItsWait) {
  vk::Scheduler s;
  int fired = 0;
  s.define("Timer3", 5000, [&] {
    ++fired;
    s.disarm("Timer3");
  });
  s.arm("Timer3");
  s.advance(4000);
  s.arm("Timer3");
  s.advance(1000);
  EXPECT_EQ(fired, 1);
}

TEST(Scheduler, DelaysFallDueInTimeOrder) {
  vk::Scheduler s;
  std::vector<std::string> log;
  for (auto [name, ms] : {
           std::pair{"late",  300},
           std::pair{"early", 100},
           std::pair{"mid",   200}
  }) {
    std::string n = name;
    s.define(n, ms, [&s, &log, n] {
      log.push_back(n);
      s.disarm(n);
    });
    s.arm(n);
  }
  EXPECT_TRUE(s.settle());
  EXPECT_EQ(log, (std::vector<std::string>{"early", "mid", "late"}));
  EXPECT_EQ(s.now(), 300);
}

TEST(Scheduler, SettleStopsAtTheCapForAStageThatNeverStops) {
  vk::Scheduler s;
  int n = 0;
  s.define("forever", 0, [&] { ++n; });
  s.arm("forever");
  EXPECT_FALSE(s.settle(50));
  EXPECT_EQ(n, 50);
  EXPECT_FALSE(s.runDue(20));
}

TEST(Scheduler, SetIntervalRestartsTheWait) {
  vk::Scheduler s;
  int fired = 0;
  s.define("Timer3", 5000, [&] {
    ++fired;
    s.disarm("Timer3");
  });
  s.arm("Timer3");
  s.advance(3000);
  s.setInterval("Timer3", 1000);
  s.advance(999);
  EXPECT_EQ(fired, 0);
  s.advance(1);
  EXPECT_EQ(fired, 1);
}

} // namespace
