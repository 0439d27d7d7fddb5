// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Exportar..." and "Importar..." of the save and load dialogs: hidden and
// idle on a host of the machine's own files, working on a host that hands
// files to the player (the web page).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "assembly/assemble.h"
#include "persistence/save_format.h"
#include "persistence/savegame.h"
#include "script/driver.h"

namespace {

using namespace vk;
namespace dlg = persistence::dialog;

// The script driver's host, handing files to the player as the page does.
struct ExchangingHost : script::ScriptHost {
  // Answering true makes the load dialog show its Export and Import buttons, which stay hidden and
  // take no click on the plain script host.
  bool exchangesFiles() override { return true; }
  // Records the file's bytes exactly as read; a path that cannot be read records nothing and
  // returns false.
  bool exportFile(const std::string &path) override {
    const auto bytes = readFile(path);
    if (bytes) exported.push_back(*bytes);
    return bytes.has_value();
  }
  // Returns whatever the test put in `picked`, so a test that sets nothing gets no file.
  std::optional<PickedFile> pickFile() override { return picked; }
  std::vector<std::string> exported;
  std::optional<PickedFile> picked;
};

// The same assembled game at its main menu for either host type `H`. Every member is declared
// before `g`, so the game is built on a finished scheduler, dice and host, and `folder` already
// holds its path when the constructor body uses it.
template <typename H> struct Program {
  Program() : g(timers, dice, host) {
    assembleGame(g);
    g.createGameScreen();
    g.ui.showWindow(W::MainMenu, true);
    timers.runDue();
    // The trailing slash matters: an imported file lands at `folder + "/uno.sav"`, as the import
    // test checks.
    host.saves = folder + "/";
    EXPECT_TRUE(script::makeFolder(folder));
  }
  // Removes every name these tests may leave behind, so the next run starts with an empty folder;
  // a name that is not there only makes std::remove fail, which is ignored.
  ~Program() {
    for (const char *f : {"/uno.sav", "/uno.mapa", "/roto.sav", "/autoguardado.sav",
                          "/autoguardado.mapa", "/autoguardado.bloqueo"})
      std::remove((folder + f).c_str());
  }
  std::string folder = testing::TempDir() + "velmarok_exchange";
  Scheduler timers;
  script::ScriptRandom dice;
  H host;
  Game g;
};

// A host that does not exchange files still builds both buttons under their names but never shows
// them, and a click on them does nothing and opens no box.
TEST(Exchange, TheDesktopNeitherShowsNorUsesTheButtons) {
  Program<script::ScriptHost> p;
  for (W w : {W::SaveDialog, W::LoadDialog}) {
    EXPECT_EQ(p.g.ui.el(w, dlg::Export).name, "Command3");
    EXPECT_EQ(p.g.ui.el(w, dlg::Import).name, "Command4");
  }
  persistence::openLoadDialog(p.g, W::MainMenu);
  p.timers.runDue();
  for (int e : {dlg::Export, dlg::Import}) {
    EXPECT_FALSE(p.g.ui.el(W::LoadDialog, e).visible);
    EXPECT_FALSE(p.g.click(W::LoadDialog, e)) << "a hidden button takes no click";
  }
  EXPECT_TRUE(p.host.boxes.empty());
}

TEST(Exchange, ExportHandsOverTheNamedFileByteForByte) {
  Program<ExchangingHost> p;
  const std::string bytes = persistence::writeGame(p.g);
  ASSERT_TRUE(p.host.writeFile(p.folder + "/uno.sav", bytes));
  persistence::openLoadDialog(p.g, W::MainMenu);
  p.timers.runDue();
  EXPECT_TRUE(p.g.ui.el(W::LoadDialog, dlg::Export).visible);
  EXPECT_TRUE(p.g.ui.el(W::LoadDialog, dlg::Import).visible);
  // Selecting the first entry puts its name in the dialog, so Export knows which file to hand
  // over.
  p.g.select(W::LoadDialog, dlg::Files, 0);
  ASSERT_TRUE(p.g.click(W::LoadDialog, dlg::Export));
  EXPECT_EQ(p.host.exported, std::vector<std::string>{bytes});
  // A name that is no file says so, as a load of it would.
  p.g.typeText(W::LoadDialog, dlg::NameBox, "no-existe.sav");
  ASSERT_TRUE(p.g.click(W::LoadDialog, dlg::Export));
  ASSERT_EQ(p.host.boxes.size(), 1u);
  EXPECT_EQ(p.host.boxes[0].title, "¡Atención!");
}

// The coins are 77 when the bytes are written and 0 afterwards, so reading 77 back proves the game
// came from the imported file; the picked path's folder part is dropped and only "uno.sav" is
// written into the saves folder.
TEST(Exchange, ImportListsTheFileAndLoadsItThroughTheReader) {
  Program<ExchangingHost> p;
  p.g.setValue(C::monedas, 77);
  p.host.picked = Host::PickedFile{"C:\\partidas\\uno.sav", persistence::writeGame(p.g)};
  p.g.setValue(C::monedas, 0);
  persistence::openLoadDialog(p.g, W::MainMenu);
  p.timers.runDue();
  ASSERT_TRUE(p.g.click(W::LoadDialog, dlg::Import));
  // The load itself runs on the timer, so nothing is loaded until the scheduler runs.
  p.timers.runDue();
  EXPECT_TRUE(p.host.boxes.empty());
  EXPECT_EQ(p.host.readFile(p.folder + "/uno.sav"), p.host.picked->bytes);
  EXPECT_TRUE(p.g.ui.win(W::GameScreen).visible);
  EXPECT_EQ(p.g.value(C::monedas), 77);
}

// The import accepts the bytes without checking them; only the reader, run later by the timer,
// finds the fault and puts up the same box a damaged load gets, leaving the main menu in front.
TEST(Exchange, ADamagedFileGetsTheLoadsErrorBox) {
  Program<ExchangingHost> p;
  persistence::openLoadDialog(p.g, W::MainMenu);
  p.timers.runDue();
  ASSERT_TRUE(
      persistence::importSavedGame(p.g, W::LoadDialog, "roto.sav", "no es una partida\r\n"));
  p.timers.runDue();
  ASSERT_EQ(p.host.boxes.size(), 1u);
  EXPECT_EQ(p.host.boxes[0].text,
            "Se ha producido un error mientras se cargaba el archivo.Asegurese "
            "que el archivo no esté dañado.");
  EXPECT_TRUE(p.g.ui.win(W::MainMenu).visible);
}

TEST(Exchange, AnExistingFileIsReplacedOnlyWhenThePlayerSaysSo) {
  Program<ExchangingHost> p;
  ASSERT_TRUE(p.host.writeFile(p.folder + "/uno.sav", "antes"));
  persistence::openSaveDialog(p.g);
  p.timers.runDue();
  // The host answers the overwrite question from this queue: No keeps the old bytes and makes the
  // import return false, Yes replaces them.
  p.host.answers = {MsgAnswer::No};
  EXPECT_FALSE(persistence::importSavedGame(p.g, W::SaveDialog, "uno.sav", "despues"));
  EXPECT_EQ(p.host.readFile(p.folder + "/uno.sav"), "antes");
  p.host.answers = {MsgAnswer::Yes};
  EXPECT_TRUE(persistence::importSavedGame(p.g, W::SaveDialog, "uno.sav", "despues"));
  EXPECT_EQ(p.host.readFile(p.folder + "/uno.sav"), "despues");
  EXPECT_TRUE(p.g.ui.win(W::SaveDialog).visible) << "the save dialog only lists it";
}

} // namespace
