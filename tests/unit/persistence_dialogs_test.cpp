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
    g.ui.showWindow(W::Form1, true);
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

  persistence::openLoadDialog(p.g, W::Form1);
  p.timers.runDue();
  EXPECT_TRUE(p.g.ui.win(W::Form6).visible);
  EXPECT_FALSE(p.g.ui.win(W::Form1).enabled);
  persistence::goToFolder(p.g, W::Form6, folder);
  ASSERT_EQ(p.g.ui.el(W::Form6, dlg::File1).entries, std::vector<std::string>{"uno.sav"});

  // "Cancelar" gives the main menu back.
  ASSERT_TRUE(p.g.click(W::Form6, dlg::Command2));
  EXPECT_FALSE(p.g.ui.win(W::Form6).visible);
  EXPECT_TRUE(p.g.ui.win(W::Form1).visible);
  EXPECT_TRUE(p.g.ui.win(W::Form1).enabled);

  persistence::openLoadDialog(p.g, W::Form1);
  p.timers.runDue();
  persistence::clickFile(p.g, W::Form6, 0);
  ASSERT_TRUE(p.g.click(W::Form6, dlg::Command1));
  EXPECT_TRUE(p.timers.isArmed("Timer13"));
  p.timers.runDue();
  EXPECT_FALSE(p.g.ui.win(W::Form6).visible);
  EXPECT_FALSE(p.g.ui.win(W::Form1).visible);
  EXPECT_TRUE(p.g.ui.win(W::Form1).enabled);
  EXPECT_TRUE(p.g.ui.win(W::Form2).visible);
  EXPECT_TRUE(p.g.ui.win(W::Form2).enabled);
  EXPECT_TRUE(p.host.boxes.empty());
  std::remove((folder + "/uno.sav").c_str());
}

// A file listed a moment ago and gone by the double-click.
TEST(LoadDialog, APickedFileThatCannotBeOpened) {
  AtMainMenu p;
  persistence::openLoadDialog(p.g, W::Form1);
  p.timers.runDue();
  p.g.ui.setEntries(W::Form6, dlg::File1, {"ya-no-esta.sav"});
  ASSERT_TRUE(p.g.doubleClick(W::Form6, dlg::File1, 0));
  ASSERT_EQ(p.host.boxes.size(), 1u);
  EXPECT_EQ(p.host.boxes[0].text,
            "No se puede cargar el archivo.Comprueve que el archivo no está dañado.");
  EXPECT_EQ(p.host.boxes[0].title, "¡Atención!");
  EXPECT_TRUE(p.g.ui.win(W::Form6).visible);
  EXPECT_EQ(p.g.ui.el(W::Form6, dlg::Text1).text, "");
  EXPECT_FALSE(p.timers.isArmed("Timer13"));
}

// The first showing puts the dialog in the program's folder, on its drive.
TEST(SaveDialog, FirstShowingStartsInTheProgramsFolder) {
  AtMainMenu p;
  p.host.folder = testing::TempDir();
  p.g.ui.showWindow(W::Form2, true);
  ASSERT_TRUE(p.g.click(W::Form2, el::salvar));
  EXPECT_TRUE(p.timers.isArmed("Form5.Timer1"));
  p.timers.runDue();
  EXPECT_FALSE(p.timers.isArmed("Form5.Timer1"));
  EXPECT_EQ(p.g.ui.el(W::Form5, dlg::Text2).text, testing::TempDir());
  const std::string shown = p.g.ui.el(W::Form5, dlg::Dir1).text;
  EXPECT_EQ(shown + "/", testing::TempDir());
  EXPECT_EQ(p.g.ui.el(W::Form5, dlg::File1).text, shown);
  EXPECT_EQ(p.g.ui.el(W::Form5, dlg::Drive1).text, "/");
  EXPECT_EQ(p.g.ui.win(W::Form5).focus, dlg::Text1);
  EXPECT_FALSE(p.g.ui.win(W::Form2).enabled);
}

} // namespace
