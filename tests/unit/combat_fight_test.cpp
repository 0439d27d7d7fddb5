// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sstream>

#include <gtest/gtest.h>

#include "assembly/assemble.h"
#include "script/driver.h"
#include "support/play.h"

namespace {

// Notes what the game screen showed at the moment the box came up.
class WitnessHost : public vk::script::ScriptHost {
public:
  vk::MsgAnswer messageBox(const std::string &text, const std::string &title, vk::MsgIcon icon,
                           vk::MsgButtons buttons) override {
    answerSeen = game->answer();
    gameScreenShown = game->ui.win(vk::W::GameScreen).visible;
    return ScriptHost::messageBox(text, title, icon, buttons);
  }
  vk::Game *game = nullptr;
  std::string answerSeen;
  bool gameScreenShown = false;
};

TEST(CombatDeath, TheAnswerSaysSoBeforeTheBoxAndIsEmptiedAfter) {
  vk::Scheduler timers;
  vk::script::ScriptRandom dice;
  WitnessHost host;
  vk::Game g(timers, dice, host);
  vk::assembleGame(g);
  host.game = &g;
  g.createGameScreen();
  g.ui.showWindow(vk::W::GameScreen, true);
  timers.runDue();
  g.setAnswer("Caes en un foso.");

  g.setValue(vk::C::vidas, -3);

  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.answerSeen, "Caes en un foso.Has muerto.FIN.");
  EXPECT_TRUE(host.gameScreenShown);
  EXPECT_EQ(host.boxes[0].buttons, vk::MsgButtons::Ok);
  EXPECT_EQ(g.value(vk::C::vidas), 0);
  EXPECT_EQ(g.answer(), "");
  EXPECT_FALSE(g.ui.win(vk::W::GameScreen).visible);
  EXPECT_TRUE(g.ui.win(vk::W::MainMenu).visible);
}

// Starts the program in the driver and plays a set-up script.
int play(vk::script::Driver &d, const std::string &script) {
  std::istringstream in(script);
  std::ostringstream err;
  const int status = d.run(in, "set-up", err);
  EXPECT_EQ(err.str(), "");
  return status;
}

// Plays set-up lines through the driver, then lets a test step the event loop
// one timer at a time.
struct CombatDesert : ::testing::Test {
  vk::script::Driver d;
  void SetUp() override {
    ASSERT_EQ(play(d, "new\nset sala 300\nencounter 9\nset ataquearma 100\n"), 0);
  }
};

TEST_F(CombatDesert, AKillGivesABreatherInsteadOfADeadRoom) {
  d.line("set pvmonstruo(9) 1", 1);
  d.line("set enlucha 1", 2);
  d.line("choose a", 3);
  d.line("dice 1 1 1 1 1", 4);
  ASSERT_TRUE(d.game->click(vk::W::GameScreen, vk::el::RollButton));
  ASSERT_TRUE(d.timers.runOne()); // the attack resolution, before the display runs
  EXPECT_EQ(d.game->answer(), "Has eliminado al troll.");
  EXPECT_EQ(d.game->st.respiro, 1);
  EXPECT_EQ(d.game->st.salaestado[300], 0);
  EXPECT_TRUE(d.timers.isArmed(vk::Timer::DisplayStage1));
}

TEST_F(CombatDesert, AnEscapeGivesABreatherAndKeepsTheRoom) {
  d.line("choose es", 1);
  d.line("dice 6 1 1", 2);
  ASSERT_TRUE(d.game->click(vk::W::GameScreen, vk::el::RollButton));
  EXPECT_EQ(d.game->st.respiro, 1);
  EXPECT_EQ(d.game->st.sala, 300);
  EXPECT_TRUE(d.timers.isArmed(vk::Timer::DisplayStage1));
}

// Every text the die face showed, in order.
struct FaceWatcher : vk::ScreenObserver {
  vk::Game *game = nullptr;
  std::vector<std::string> faces;
  void changed(vk::W w, int element, vk::Prop prop) override {
    if (w == vk::W::GameScreen && element == vk::el::LastDie && prop == vk::Prop::Text)
      faces.push_back(game->text(vk::el::LastDie));
  }
};

TEST(CombatDice, EachDieTurnsThroughTheFacesAndStopsOnItsValue) {
  vk::script::Driver d;
  ASSERT_EQ(play(d, "new\nset sala 45\nencounter 1\nset percepcion 2\nchoose a\ndice 5 2 1 1\n"),
            0);
  FaceWatcher watcher;
  watcher.game = d.game.get();
  d.game->ui.addObserver(&watcher);
  EXPECT_TRUE(d.game->click(vk::W::GameScreen, vk::el::RollButton));
  d.game->ui.removeObserver(&watcher);
  const std::vector<std::string> turn = {"1", "2", "3", "4", "5", "6"};
  std::vector<std::string> want = turn;
  want.push_back("5");
  want.insert(want.end(), turn.begin(), turn.end());
  want.push_back("2");
  EXPECT_EQ(watcher.faces, want);
}

// The fight is against the monster that came at the player: pictures shown or
// hidden meanwhile do not change it.
TEST(CombatState, TheMonsterFoughtIsTheOneMetNotTheOneShown) {
  vk::script::Driver d;
  ASSERT_EQ(play(d, "new\nset sala 45\nencounter 1\nset inteligencia 1\n"), 0);
  vk::Game &g = *d.game;
  EXPECT_EQ(g.st.monsterKind, 1);
  g.hide(vk::el::Wolf);
  g.show(vk::el::Orc);
  d.line("choose v", 1);
  EXPECT_EQ(g.answer(), "El lobo tiene 5 puntos de vida (P.V).");
}

// What "Tirar" rolls follows the fight's phase, not the dice panel's caption:
// the dice counted, and what the roll leads to.
TEST(CombatState, TheRollFollowsThePhase) {
  using vk::FightPhase;
  struct Case {
    FightPhase phase;
    const char *dice; // the player's dice, then the wolf's
    int64_t counted;  // numdados after the roll
    bool results;     // the totals are written at once
    bool attackDue;   // the attack resolution is due
    FightPhase after; // the phase the roll leads to
  };
  // A won first strike goes on to the attack with the strength's dice.
  // clang-format off
  const Case cases[] = {
    {FightPhase::None,        "dice 6",           1, false, false, FightPhase::None},
    {FightPhase::FirstStrike, "dice 6 6 1 1",     3, true,  false, FightPhase::Attack},
    {FightPhase::Attack,      "dice 6 6 6",       3, false, true,  FightPhase::Attack},
    {FightPhase::Escape,      "dice 6 6 6 6 1 1", 4, true,  false, FightPhase::Escape},
    {FightPhase::MonsterTurn, "dice 6",           1, false, false, FightPhase::MonsterTurn},
  };
  // clang-format on
  for (const Case &c : cases) {
    SCOPED_TRACE(static_cast<int>(c.phase));
    vk::script::Driver d;
    ASSERT_EQ(play(d, "new\nset sala 45\nencounter 1\nset percepcion 2\nset fortaleza 3\n"
                      "set destreza 4\nchoose a\nset numdados 1\n" +
                          std::string(c.dice) + "\n"),
              0);
    vk::Game &g = *d.game;
    g.st.fightPhase = c.phase;
    g.setText(vk::el::RollKind, "Escapar (4D)"); // the caption is only a display
    g.setAnswer("");
    ASSERT_TRUE(g.click(vk::W::GameScreen, vk::el::RollButton));
    EXPECT_EQ(g.st.numdados, c.counted);
    EXPECT_EQ(g.answer().rfind("Tu resultado fue de ", 0) == 0, c.results) << g.answer();
    EXPECT_EQ(d.timers.isArmed(vk::Timer::PlayerAttack), c.attackDue);
    EXPECT_EQ(g.st.fightPhase, c.after);
  }
}

// Room 4's big stone stays unnamed once room 15 has drawn its stones, through
// new games, until the program starts again.
TEST(WorldRoom4, AfterRoom15TheBigStoneGoesUnnamedUntilTheProgramEnds) {
  const std::string stone = "Aquí hay una piedra enorme.";
  auto named = [&](vk::test::Play &p) {
    p.display(4);
    return p.g.text(vk::el::Description).find(stone) != std::string::npos;
  };
  {
    vk::test::Play p;
    EXPECT_TRUE(named(p));
    p.reset();
    EXPECT_TRUE(named(p));
    p.display(15);
    EXPECT_FALSE(named(p));
    p.reset();
    EXPECT_FALSE(named(p));
  }
  vk::test::Play again;
  EXPECT_TRUE(named(again));
}

} // namespace
