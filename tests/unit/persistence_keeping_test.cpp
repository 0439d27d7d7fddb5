// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// No game is ever lost to a write that fails or is cut short: the one writer
// and the automatic save's rotation with a full disk at each step, killed at
// each step, and two programs rotating at once; "Continuar partida" then loads
// the newest game kept. Also: a saved game in a room that does not exist, and
// file names shown safely.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

#include "core/file_writer.h"
#include "core/text.h"
#include "persistence/autosave.h"
#include "persistence/map_file.h"
#include "persistence/save_format.h"
#include "persistence/savegame.h"
#include "support/scratch_files.h"
#include "support/script_fixture.h"

namespace {

namespace fs = std::filesystem;
using vk::testing_files::contents;
fs::path freshFolder(const std::string &name) {
  return vk::testing_files::freshFolder("keeping-" + name);
}
using vk::files::Step;

void put(const fs::path &p, const std::string &bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

std::set<std::string> names(const fs::path &folder) {
  std::set<std::string> out;
  for (const auto &e : fs::directory_iterator(folder))
    out.insert(e.path().filename().string());
  return out;
}

// How many steps a write takes when nothing goes wrong.
template <class Write> int stepsOf(Write write) {
  int steps = 0;
  write([&steps](Step, const std::string &) {
    ++steps;
    return true;
  });
  return steps;
}

// Runs `write` in a child process that is killed (ends at once, nothing
// cleaned) just before its step number `at`.
template <class Write> void killedAt(int at, Write write) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int step = 0;
    write([&step, at](Step, const std::string &) {
      if (step++ == at) _exit(0);
      return true;
    });
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
}

// A hook that fails step number `at` as a full disk would.
vk::files::StepHook failingAt(int at) {
  auto step = std::make_shared<int>(0);
  return [step, at](Step, const std::string &) { return (*step)++ != at; };
}

// ---- the one writer ---------------------------------------------------------------

TEST(WholeWrite, AFailureAtAnyStepLeavesTheOldFile) {
  const std::string old = "la partida de antes\r\n", fresh(20000, 'x');
  const fs::path folder = freshFolder("fail");
  const fs::path file = folder / "partida.sav";
  const int steps = stepsOf([&](const vk::files::StepHook &h) {
    put(file, old);
    ASSERT_TRUE(vk::files::writeWhole(file.string(), fresh, h));
  });
  ASSERT_EQ(steps, 5); // create, write, sync, rename, sync the folder
  for (int at = 0; at < steps; ++at) {
    SCOPED_TRACE(at);
    put(file, old);
    const bool written = vk::files::writeWhole(file.string(), fresh, failingAt(at));
    // Once renamed the file is there: only the folder's sync is left.
    EXPECT_EQ(written, at == steps - 1);
    EXPECT_EQ(contents(file), written ? fresh : old);
    EXPECT_EQ(names(folder), std::set<std::string>{"partida.sav"});
  }
}

TEST(WholeWrite, AKillAtAnyStepLeavesOneWholeFile) {
  const std::string old = "la partida de antes\r\n", fresh(20000, 'x');
  const fs::path folder = freshFolder("kill");
  const fs::path file = folder / "partida.sav";
  auto write = [&](const vk::files::StepHook &h) {
    vk::files::writeWhole(file.string(), fresh, h);
  };
  const int steps = stepsOf(write);
  for (int at = 0; at <= steps; ++at) {
    SCOPED_TRACE(at);
    put(file, old);
    killedAt(at, write);
    const std::string now = contents(file);
    EXPECT_TRUE(now == old || now == fresh);
    // What the kill left behind goes when the game next starts.
    vk::files::removeStaleTemporaries(folder.string());
    EXPECT_EQ(names(folder), std::set<std::string>{"partida.sav"});
  }
}

TEST(WholeWrite, StaleTemporaries) {
  const std::string alive = std::to_string(getpid());
  // clang-format off
  const struct { std::string name; bool stale; } cases[] = {
    {"autoguardado.sav.nuevo-1234",              true},  // the older form
    {"autoguardado.sav.nuevo-999999999-42",      true},  // a program that is gone
    {"autoguardado.sav.nuevo-" + alive + "-42",  false}, // this one, still writing
    {"autoguardado.sav",                         false},
    {"partida.nuevo-sav",                        false},
    {".nuevo-12",                                false},
    {"nota.nuevo-12-",                           false},
  };
  // clang-format on
  for (const auto &c : cases)
    EXPECT_EQ(vk::files::isStaleTemporary(c.name), c.stale) << c.name;
}

// ---- the automatic save's rotation ---------------------------------------------------

// Saved games of four different rooms, each one a whole game, and the game's
// automatic save files in a folder.
class Rotation : public vk::test::ScriptFixture {
protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    play("new\nsettle\n");
    for (int room : {5, 10, 15, 20}) {
      play("set sala " + std::to_string(room) + "\n");
      games.push_back(vk::persistence::writeGame(*d.game));
      maps.push_back("VELMAROK MAPA 1\r\n" + std::to_string(room) + "\r\n");
    }
  }
  // A0 current, A1 and A2 older; G the new game.
  enum { A0, A1, A2, G };
  std::vector<std::string> games, maps;

  std::vector<vk::files::Copy> ages(const fs::path &folder) const {
    std::vector<vk::files::Copy> out;
    for (const char *name : {"autoguardado", "autoguardado-1", "autoguardado-2"})
      out.push_back({(folder / (std::string(name) + ".sav")).string(),
                     (folder / (std::string(name) + ".mapa")).string()});
    return out;
  }
  void lay(const fs::path &folder) const {
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto a = ages(folder);
    for (int i : {A0, A1, A2}) {
      put(a[i].file, games[i]);
      put(a[i].companion, maps[i]);
    }
  }
  vk::files::Rotation rotate(const fs::path &folder, const std::string &bytes,
                             const std::string &map, const vk::files::StepHook &h = {}) const {
    return vk::files::rotateIn(ages(folder), bytes, map, (folder / "autoguardado.bloqueo").string(),
                               h);
  }
  // The games the three files hold (each must be one of the games whole).
  std::vector<int> held(const fs::path &folder) const {
    std::vector<int> out;
    for (const auto &c : ages(folder)) {
      if (!fs::exists(c.file)) {
        out.push_back(-1);
        continue;
      }
      const std::string now = contents(c.file);
      const auto it = std::find(games.begin(), games.end(), now);
      EXPECT_NE(it, games.end()) << c.file << " is no whole game";
      out.push_back(static_cast<int>(it - games.begin()));
    }
    return out;
  }
  static bool has(const std::vector<int> &v, int game) {
    return std::find(v.begin(), v.end(), game) != v.end();
  }
  // "Continuar partida" in a new run of the program loads the room of `game`.
  void continuesWith(const fs::path &folder, int game) {
    vk::script::Driver fresh;
    std::istringstream none;
    std::ostringstream err;
    ASSERT_EQ(fresh.run(none, "-", err), 0) << err.str();
    fresh.host.saves = folder.string() + "/";
    // (The main menu was shown before the folder was set: its button's handler.)
    vk::persistence::autosave::continueGame(*fresh.game);
    std::istringstream in("settle\nexpect window Form2\n");
    std::string text;
    try {
      for (int n = 1; std::getline(in, text); ++n)
        fresh.line(text, n);
    } catch (const vk::script::ScriptError &e) {
      FAIL() << text << ": " << e.message;
    }
    EXPECT_EQ(fresh.game->st.sala, (std::vector<int>{5, 10, 15, 20})[game]);
  }
};

TEST_F(Rotation, WritesTheNewestAndMovesTheOthersWithTheirMaps) {
  const fs::path folder = freshFolder("rotate");
  lay(folder);
  ASSERT_EQ(rotate(folder, games[G], maps[G]), vk::files::Rotation::Written);
  EXPECT_EQ(held(folder), (std::vector<int>{G, A0, A1}));
  const auto a = ages(folder);
  EXPECT_EQ(contents(a[0].companion), maps[G]);
  EXPECT_EQ(contents(a[1].companion), maps[A0]);
  EXPECT_EQ(contents(a[2].companion), maps[A1]);
  // The same game again moves nothing.
  EXPECT_EQ(rotate(folder, games[G], maps[G]), vk::files::Rotation::Unchanged);
  EXPECT_EQ(held(folder), (std::vector<int>{G, A0, A1}));
  EXPECT_EQ(names(folder).size(), 7u); // three games, three maps, the lock
}

TEST_F(Rotation, AFullDiskAtAnyStepLosesNoGame) {
  const fs::path folder = freshFolder("full");
  const int steps = stepsOf([&](const vk::files::StepHook &h) {
    lay(folder);
    rotate(folder, games[G], maps[G], h);
  });
  for (int at = 0; at < steps; ++at) {
    SCOPED_TRACE(at);
    lay(folder);
    const auto r = rotate(folder, games[G], maps[G], failingAt(at));
    const std::vector<int> now = held(folder);
    if (r == vk::files::Rotation::Written) {
      EXPECT_EQ(now, (std::vector<int>{G, A0, A1}));
    } else {
      // The current game stays, and no older one is lost to the new.
      EXPECT_EQ(now[0], A0);
      EXPECT_TRUE(has(now, A1));
    }
    vk::files::removeStaleTemporaries(folder.string());
    for (const std::string &n : names(folder))
      EXPECT_EQ(n.find(".nuevo-"), std::string::npos) << n;
  }
  // Where the disk fills (creating, writing or syncing a new file), nothing moved.
  lay(folder);
  for (Step full : {Step::Create, Step::Write, Step::Sync}) {
    const auto hook = [full](Step s, const std::string &) { return s != full; };
    EXPECT_EQ(rotate(folder, games[G], maps[G], hook), vk::files::Rotation::Failed);
    EXPECT_EQ(held(folder), (std::vector<int>{A0, A1, A2}));
  }
}

TEST_F(Rotation, AKillAtAnyStepLosesNoGameAndContinuesTheNewest) {
  const fs::path folder = freshFolder("killed");
  auto write = [&](const vk::files::StepHook &h) { rotate(folder, games[G], maps[G], h); };
  lay(folder);
  const int steps = stepsOf(write);
  for (int at = 0; at <= steps; ++at) {
    SCOPED_TRACE(at);
    lay(folder);
    killedAt(at, write);
    const std::vector<int> now = held(folder);
    // A0 and A1 are always kept; the newest game is the current one.
    EXPECT_TRUE(has(now, A0));
    EXPECT_TRUE(has(now, A1));
    EXPECT_TRUE(now[0] == A0 || now[0] == G);
    if (now[0] == A0) {
      EXPECT_FALSE(has(now, G));
    }
    continuesWith(folder, now[0]);
  }
}

TEST_F(Rotation, TwoProgramsEndingAtOnceKeepBothGames) {
  const fs::path folder = freshFolder("two");
  for (int run = 0; run < 20; ++run) {
    SCOPED_TRACE(run);
    lay(folder);
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
      children[i] = fork();
      ASSERT_GE(children[i], 0);
      if (children[i] == 0) {
        close(go[1]);
        char c;
        (void)!read(go[0], &c, 1); // both start when the pipe closes
        const int game = i == 0 ? G : A2;
        _exit(rotate(folder, games[game], maps[game]) == vk::files::Rotation::Written ? 0 : 1);
      }
    }
    close(go[0]);
    close(go[1]);
    for (pid_t c : children) {
      int status = 0;
      ASSERT_EQ(waitpid(c, &status, 0), c);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Both games are kept, one as the newest and the other next to it.
    const std::vector<int> now = held(folder);
    EXPECT_TRUE((now == std::vector<int>{G, A2, A0}) || (now == std::vector<int>{A2, G, A0}));
  }
}

// A save the player names "autoguardado" goes through the rotation.
TEST_F(Rotation, ANamedSaveOfTheAutomaticSaveRotates) {
  const fs::path folder = freshFolder("named");
  lay(folder);
  d.host.saves = folder.string() + "/";
  play("set sala 20\nsave " + (folder / "autoguardado.sav").string() + "\nsettle\n");
  EXPECT_EQ(held(folder), (std::vector<int>{G, A0, A1}));
  EXPECT_EQ(contents(folder / "autoguardado-1.mapa"), maps[A0]);
}

// ---- a room that does not exist ------------------------------------------------------

class NoRoom : public vk::test::ScriptFixture {
protected:
  // The game replaced by a load is kept in a folder of the test's own.
  void SetUp() override {
    ScriptFixture::SetUp();
    d.host.saves = freshFolder("noroom-saves").string() + "/";
  }
};

TEST_F(NoRoom, IsADamagedFileAndTheGameStaysAsItWas) {
  play("new\nsettle\nset sala 5\n");
  const std::string good = vk::persistence::writeGame(*d.game);
  play("set sala 10\nset Label17 3\n");
  const std::string before = vk::persistence::writeGame(*d.game);
  // The room is the first item of line 353.
  size_t at = 0;
  for (int line = 1; line < 353; ++line)
    at = good.find('\n', at) + 1;
  const size_t end = good.find(' ', good.find_first_not_of(' ', at));
  for (const char *room : {"-5", "-1", "108", "328", "400", "999", "9999", "30000"}) {
    SCOPED_TRACE(room);
    const std::string bad = good.substr(0, at) + room + good.substr(end);
    const auto r = vk::persistence::readGame(*d.game, bad);
    EXPECT_EQ(r.fault, vk::persistence::Fault::NoRoom);
    EXPECT_EQ(vk::persistence::writeGame(*d.game), before);
  }
  // Room 1000 exists, 327 too.
  for (const char *room : {"327", "1000"}) {
    const std::string fine = good.substr(0, at) + room + good.substr(end);
    EXPECT_TRUE(vk::persistence::readGame(*d.game, fine)) << room;
  }
  // Through the load dialog's reader: the message any damaged file gets.
  const fs::path folder = freshFolder("noroom");
  put(folder / "perdida.sav", good.substr(0, at) + "400" + good.substr(end));
  play("load " + (folder / "perdida.sav").string() +
       "\nsettle\n"
       "expect message Se ha producido un error mientras se cargaba el archivo.Asegurese que el "
       "archivo no esté dañado.\nexpect window Form1\n");
}

// ---- names shown safely ----------------------------------------------------------------

TEST(ShownName, ControlsAndBytesThatAreNoTextAreShownByTheirBytes) {
  // clang-format off
  const struct { std::string name, shown; } cases[] = {
    {"partida.sav",            "partida.sav"},
    {"año 2.sav",              "año 2.sav"},
    {"caf\xe9.sav",            "caf\\xe9.sav"},
    {"a\x1b[2Jb.sav",          "a\\x1b[2Jb.sav"},
    {"dos\nlineas.sav",        "dos\\x0alineas.sav"},
    {"c1\xc2\x85.sav",         "c1\\xc2\\x85.sav"},
    {"larga\xc0\xaf.sav",      "larga\\xc0\\xaf.sav"},  // no shortest form
    {"corta\xe2\x82",          "corta\\xe2\\x82"},
  };
  // clang-format on
  for (const auto &c : cases)
    EXPECT_EQ(vk::text::shownName(c.name), c.shown);
}

// A name that is not UTF-8 is listed by its bytes and loads.
TEST_F(NoRoom, ANameThatIsNoUtf8IsListedAndLoads) {
  play("new\nsettle\nset sala 15\n");
  const fs::path folder = freshFolder("latin1");
  put(folder / "caf\xe9.sav", vk::persistence::writeGame(*d.game));
  play("set sala 5\nclick cargar\n");
  vk::persistence::goToFolder(*d.game, vk::W::LoadDialog, folder.string());
  EXPECT_EQ(d.game->ui.el(vk::W::LoadDialog, vk::persistence::dialog::Files).entries,
            std::vector<std::string>{"caf\xe9.sav"});
  d.game->doubleClick(vk::W::LoadDialog, vk::persistence::dialog::Files, 0);
  play("settle\nexpect room 15\n");
}

} // namespace
