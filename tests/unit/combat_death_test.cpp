/*
 * Checks that setting life below zero ends the game through one message box with an Ok button.
 * When the box comes up, the game screen is still visible and its answer carries the death text.
 * Once the box returns, life reads zero, the answer is empty and the other window is shown.
 */
#include <gtest/gtest.h>

#include "script/driver.h"

namespace {

// Notes what the game screen showed at the moment the box came up.
class WitnessHost : public vk::script::ScriptHost {
public:
  vk::MsgAnswer messageBox(const std::string &text, const std::string &title, vk::MsgIcon icon,
                           vk::MsgButtons buttons) override {
    // Read inside the override, at the moment the box is asked for, because the test then checks
    // that the answer has been emptied.
    answerSeen = game->answer();
    gameScreenShown = game->ui.win(vk::W::Form2).visible;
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
  host.game = &g;
  g.createGameScreen();
  g.ui.showWindow(vk::W::Form2, true);
  timers.runDue();
  g.setAnswer("Caes en un foso.");

  g.setValue(vk::C::vidas, -3);

  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.answerSeen, "Caes en un foso.Has muerto.FIN.");
  EXPECT_TRUE(host.gameScreenShown);
  EXPECT_EQ(host.boxes[0].buttons, vk::MsgButtons::Ok);
  EXPECT_EQ(g.value(vk::C::vidas), 0);
  EXPECT_EQ(g.answer(), "");
  EXPECT_FALSE(g.ui.win(vk::W::Form2).visible);
  EXPECT_TRUE(g.ui.win(vk::W::Form1).visible);
}

} // namespace
