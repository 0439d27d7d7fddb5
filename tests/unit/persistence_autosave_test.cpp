// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The automatic save's ground: a file replaced whole or not at all, the
// alarm of the game's clock, its paths, and a saves folder that cannot be
// written. What it keeps and when is played by tests/scripts/autosave.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/resource.h>

#include "persistence/autosave.h"
#include "script/driver.h"
#include "support/scratch_files.h"
#include "support/script_fixture.h"

namespace {

namespace fs = std::filesystem;
using vk::testing_files::contents;
fs::path freshFolder(const std::string &name) {
  return vk::testing_files::freshFolder("autosave-" + name);
}

std::set<std::string> names(const fs::path &folder) {
  std::set<std::string> out;
  for (const auto &e : fs::directory_iterator(folder))
    out.insert(e.path().filename().string());
  return out;
}

// The file-size limit of the process, for as long as it lives: a write past it
// fails halfway, as a full disk or a kill would leave it.
struct FileSizeLimit {
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit limit = before;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before); }
  rlimit before{};
};

TEST(ReplaceFile, WholeOrNotAtAll) {
  const std::string old = "la partida de antes\r\n", longer(20000, 'x');
  struct Case {
    const char *what;
    bool oldThere;
    rlim_t limit; // 0: none
    bool written;
  };
  // clang-format off
  const Case cases[] = {
    {"a new file",                      false, 0,    true},
    {"over the old one",                true,  0,    true},
    {"failing halfway, over the old",   true,  4096, false},
    {"failing halfway, where none was", false, 4096, false},
  };
  // clang-format on
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = freshFolder("replace");
    const fs::path file = folder / "autoguardado.sav";
    if (c.oldThere) std::ofstream(file, std::ios::binary) << old;
    vk::script::ScriptHost host;
    bool written;
    {
      std::optional<FileSizeLimit> limit;
      if (c.limit) limit.emplace(c.limit);
      written = host.replaceFile(file.string(), longer);
    }
    EXPECT_EQ(written, c.written);
    if (c.written) {
      EXPECT_EQ(contents(file), longer);
    } else if (c.oldThere) {
      EXPECT_EQ(contents(file), old);
    }
    // Nothing else is left in the folder.
    EXPECT_EQ(names(folder), (c.oldThere || c.written ? std::set<std::string>{"autoguardado.sav"}
                                                      : std::set<std::string>{}));
  }
}

TEST(ReplaceFile, NeverOverAFolder) {
  const fs::path folder = freshFolder("folder");
  fs::create_directory(folder / "autoguardado.sav");
  vk::script::ScriptHost host;
  EXPECT_FALSE(host.replaceFile((folder / "autoguardado.sav").string(), "bytes"));
  EXPECT_TRUE(fs::is_directory(folder / "autoguardado.sav"));
  EXPECT_EQ(names(folder), std::set<std::string>{"autoguardado.sav"});
}

// The alarm rings once when the clock reaches it, and is no timer of the game.
TEST(Scheduler, TheAlarmIsNoTimer) {
  vk::Scheduler s;
  int rang = 0;
  s.setAlarm(300000, [&rang] { ++rang; });
  EXPECT_TRUE(s.settle());
  EXPECT_TRUE(s.armed().empty());
  EXPECT_FALSE(s.nextDue());
  ASSERT_TRUE(s.advance(299999));
  EXPECT_EQ(rang, 0);
  ASSERT_TRUE(s.advance(1));
  EXPECT_EQ(rang, 1);
  ASSERT_TRUE(s.advance(600000));
  EXPECT_EQ(rang, 1);
  EXPECT_FALSE(s.alarm());
}

// It rings at its own moment, between the timers due before and after it.
TEST(Scheduler, TheAlarmRingsInTimersOrder) {
  vk::Scheduler s;
  std::vector<std::string> log;
  s.define(vk::Timer::MonsterTurn, 1000, [&] { log.push_back("Timer3"); });
  s.arm(vk::Timer::MonsterTurn);
  s.setAlarm(2500, [&] { log.push_back("alarm"); });
  ASSERT_TRUE(s.advance(3000));
  EXPECT_EQ(log, (std::vector<std::string>{"Timer3", "Timer3", "alarm", "Timer3"}));
}

class AutomaticSave : public vk::test::ScriptFixture {};

TEST_F(AutomaticSave, ItsFilesLieInTheSavesFolder) {
  d.host.saves = "/partidas/";
  EXPECT_EQ(vk::persistence::autosave::path(*d.game), "/partidas/autoguardado.sav");
  EXPECT_EQ(vk::persistence::autosave::path(*d.game, 1), "/partidas/autoguardado-1.sav");
  EXPECT_EQ(vk::persistence::autosave::path(*d.game, 2), "/partidas/autoguardado-2.sav");
}

// A saves folder that cannot be written (here, below a plain file): the
// five-minute save tells it in a notice; SALIR asks before the game is lost,
// goes back to it on "No" and ends on "Sí"; no file is touched.
TEST_F(AutomaticSave, AnUnwritableFolder) {
  const fs::path folder = freshFolder("unwritable");
  std::ofstream(folder / "archivo") << "no es una carpeta";
  d.host.saves = (folder / "archivo").string() + "/";
  play("new\ngo norte\nwait 300000\nexpect messages 0\n"
       "answer no\nclick sali\nexpect window Form2\n"
       "expect message No se pudo guardar la partida en curso. ¿Continuar de todos modos?\n"
       "expect message-icon question\n"
       "answer yes\nclick sali\nexpect ended\n");
  EXPECT_EQ(d.host.boxes.back().buttons, vk::MsgButtons::YesNoNoDefault);
  const std::string told = "No se pudo guardar la partida automáticamente en " + d.host.saves +
                           "autoguardado.sav.Compruebe que se pueda escribir en esa carpeta.";
  EXPECT_EQ(d.host.notices, (std::vector<std::string>{told}));
  EXPECT_EQ(names(folder), std::set<std::string>{"archivo"});
  EXPECT_EQ(contents(folder / "archivo"), "no es una carpeta");
}

} // namespace
