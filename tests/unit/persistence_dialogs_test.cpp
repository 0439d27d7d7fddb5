// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "assembly/assemble.h"
#include "persistence/save_format.h"
#include "persistence/savegame.h"
#include "script/driver.h"

namespace {

using namespace vk;
namespace dlg = persistence::dialog;

// The program at its main menu, the game screen created behind it.
struct AtMainMenu {
  AtMainMenu() : g(timers, dice, host) {
    assembleGame(g);
    g.createGameScreen();
    g.ui.showWindow(W::MainMenu, true);
    timers.runDue();
  }
  Scheduler timers;
  script::ScriptRandom dice;
  script::ScriptHost host;
  Game g;
};

// "Cargar partida...": the main menu waits disabled behind the dialog; a load
// leaves it hidden and enabled, with the game screen in front.
TEST(LoadDialog, FromTheMainMenu) {
  AtMainMenu p;
  const std::string folder = testing::TempDir() + "velmarok_menu_load";
  ASSERT_TRUE(script::makeFolder(folder));
  ASSERT_TRUE(p.host.writeFile(folder + "/uno.sav", persistence::writeGame(p.g)));

  persistence::openLoadDialog(p.g, W::MainMenu);
  p.timers.runDue();
  EXPECT_TRUE(p.g.ui.win(W::LoadDialog).visible);
  EXPECT_FALSE(p.g.ui.win(W::MainMenu).enabled);
  persistence::goToFolder(p.g, W::LoadDialog, folder);
  ASSERT_EQ(p.g.ui.el(W::LoadDialog, dlg::Files).entries, std::vector<std::string>{"uno.sav"});

  // "Cancelar" gives the main menu back.
  ASSERT_TRUE(p.g.click(W::LoadDialog, dlg::Cancel));
  EXPECT_FALSE(p.g.ui.win(W::LoadDialog).visible);
  EXPECT_TRUE(p.g.ui.win(W::MainMenu).visible);
  EXPECT_TRUE(p.g.ui.win(W::MainMenu).enabled);

  persistence::openLoadDialog(p.g, W::MainMenu);
  p.timers.runDue();
  p.g.select(W::LoadDialog, persistence::dialog::Files, 0);
  ASSERT_TRUE(p.g.click(W::LoadDialog, dlg::Accept));
  EXPECT_TRUE(p.timers.isArmed(Timer::SaveReader));
  p.timers.runDue();
  EXPECT_FALSE(p.g.ui.win(W::LoadDialog).visible);
  EXPECT_FALSE(p.g.ui.win(W::MainMenu).visible);
  EXPECT_TRUE(p.g.ui.win(W::MainMenu).enabled);
  EXPECT_TRUE(p.g.ui.win(W::GameScreen).visible);
  EXPECT_TRUE(p.g.ui.win(W::GameScreen).enabled);
  EXPECT_TRUE(p.host.boxes.empty());
  std::remove((folder + "/uno.sav").c_str());
}

// A file listed a moment ago and gone by the double-click.
TEST(LoadDialog, APickedFileThatCannotBeOpened) {
  AtMainMenu p;
  persistence::openLoadDialog(p.g, W::MainMenu);
  p.timers.runDue();
  p.g.ui.setEntries(W::LoadDialog, dlg::Files, {"ya-no-esta.sav"});
  ASSERT_TRUE(p.g.doubleClick(W::LoadDialog, dlg::Files, 0));
  ASSERT_EQ(p.host.boxes.size(), 1u);
  EXPECT_EQ(p.host.boxes[0].text,
            "No se puede cargar el archivo.Comprueve que el archivo no está dañado.");
  EXPECT_EQ(p.host.boxes[0].title, "¡Atención!");
  EXPECT_TRUE(p.g.ui.win(W::LoadDialog).visible);
  EXPECT_EQ(p.g.ui.el(W::LoadDialog, dlg::NameBox).text, "");
  EXPECT_FALSE(p.timers.isArmed(Timer::SaveReader));
}

// The first showing puts the dialog in the program's folder, on its drive.
TEST(SaveDialog, FirstShowingStartsInTheProgramsFolder) {
  AtMainMenu p;
  p.host.folder = testing::TempDir();
  p.g.ui.showWindow(W::GameScreen, true);
  ASSERT_TRUE(p.g.click(W::GameScreen, el::SaveItem));
  EXPECT_TRUE(p.timers.isArmed(Timer::SaveDialogSetup));
  p.timers.runDue();
  EXPECT_FALSE(p.timers.isArmed(Timer::SaveDialogSetup));
  EXPECT_EQ(p.g.ui.el(W::SaveDialog, dlg::ProgramFolder).text, testing::TempDir());
  const std::string shown = p.g.ui.el(W::SaveDialog, dlg::Folders).text;
  EXPECT_EQ(shown + "/", testing::TempDir());
  EXPECT_EQ(p.g.ui.el(W::SaveDialog, dlg::Files).text, shown);
  EXPECT_EQ(p.g.ui.el(W::SaveDialog, dlg::Drives).text, "/");
  EXPECT_EQ(p.g.ui.win(W::SaveDialog).focus, dlg::NameBox);
  EXPECT_FALSE(p.g.ui.win(W::GameScreen).enabled);
}

} // namespace
