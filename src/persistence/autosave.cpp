// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The automatic save: when it writes, what and where (see autosave.h).
#include "persistence/autosave.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "core/catalog.h"
#include "core/game.h"
#include "persistence/map_file.h"
#include "persistence/save_format.h"
#include "persistence/savegame.h"

namespace vk::persistence::autosave {

namespace {

// What the automatic save keeps for each game (install starts it afresh).
struct Keeper {
  bool inProgress = false;
  // The saved game as it stood when the current encounter began.
  std::optional<std::string> beforeEncounter;
  // A failure of the five-minute save was told.
  bool failureTold = false;
};
Keeper &keeper(Game &g) { return g.part<Keeper>(); }

// How a failure is told: the five-minute save's notice (Host::notice), only
// once until one works again; nothing here when the player is asked what to do
// (the caller asks); only on standard error when the program is told to end
// from outside (no box may hold it up then).
enum class Tell { NoticeOnce, Asked, StandardError };

std::string cannotKeep(const Game &g, const std::string &file) {
  return g.tr(N_("No se pudo guardar la partida automáticamente en ")) + file +
         g.tr(N_(".Compruebe que se pueda escribir en esa carpeta."));
}

const char *const kGoOnWithout =
    N_("No se pudo guardar la partida en curso. ¿Continuar de todos modos?");

// The lock file that the programs sharing a saves folder take in turns.
std::string lockFile(Game &g) { return fullPath(g.host.savesFolder(), "autoguardado.bloqueo"); }

// Writes `bytes` as the automatic save; false when it could not be written.
bool write(Game &g, const std::string &bytes) {
  return writeSavedGame(g, path(g), bytes, WriteMode::Replace);
}

// False when the game in progress needed keeping and could not be kept.
bool keep(Game &g, Tell tell) {
  Keeper &k = keeper(g);
  if (!k.inProgress) return true;
  if (ended(g)) {
    k.inProgress = false;
    return true;
  }
  const bool inEncounter = g.st.encuentro != 0 && k.beforeEncounter;
  if (write(g, inEncounter ? *k.beforeEncounter : writeGame(g))) {
    k.failureTold = false;
    return true;
  }
  const std::string text = cannotKeep(g, path(g));
  if (tell == Tell::StandardError) std::fprintf(stderr, "velmarok: %s\n", text.c_str());
  if (tell != Tell::NoticeOnce || k.failureTold) return false;
  k.failureTold = true;
  g.narration.messageBox(text, g.tr(N_("El Velmarok")));
  g.host.notice(text);
  return false;
}

// Every five minutes of the game's clock while a game is in progress.
void setAlarm(Game &g) {
  g.timers.setAlarm(g.timers.now() + kEveryMs, [&g] {
    if (!keeper(g).inProgress) return;
    keep(g, Tell::NoticeOnce);
    if (keeper(g).inProgress) setAlarm(g);
  });
}

} // namespace

void install(Game &g) {
  keeper(g) = Keeper{};
  g.keepGame = [&g](Game::Going going) {
    if (going == Game::Going::Signal) {
      keep(g, Tell::StandardError); // no one to ask: the program ends all the same
      return true;
    }
    if (keep(g, Tell::Asked)) return true;
    // Nothing replaces the game or ends the program unless the player says so.
    return g.messageBox(kGoOnWithout, N_("El Velmarok"), MsgIcon::Question,
                        MsgButtons::YesNoNoDefault) == MsgAnswer::Yes;
  };
  g.encounterBegins = [&g] {
    // Only a game outside an encounter is worth keeping.
    Keeper &k = keeper(g);
    if (k.inProgress && g.st.encuentro == 0) k.beforeEncounter = writeGame(g);
  };
}

std::string path(Game &g, int age) {
  const std::string name = age == 0 ? kFileName : "autoguardado-" + std::to_string(age) + ".sav";
  return fullPath(g.host.savesFolder(), name);
}

bool exists(Game &g) { return g.host.readFileHead(path(g), 0).has_value(); }

bool isItsFile(Game &g, const std::string &file) {
  namespace fs = std::filesystem;
  const fs::path mine = path(g);
  std::error_code ec;
  return fs::path(file).lexically_normal() == mine.lexically_normal() ||
         fs::equivalent(file, mine, ec);
}

bool writeNewest(Game &g, const std::string &bytes) {
  std::vector<files::Copy> ages;
  for (int age = 0; age <= kOlderCopies; ++age)
    ages.push_back({path(g, age), mapFileName(path(g, age))});
  return g.host.rotateIn(ages, bytes, writeMap(g.st.visitedRooms), lockFile(g)) !=
         files::Rotation::Failed;
}

void programStarts(Game &g) { g.host.removeStaleTemporaries(g.host.savesFolder()); }

void gameBegins(Game &g) {
  Keeper &k = keeper(g);
  k.inProgress = true;
  k.beforeEncounter.reset();
  setAlarm(g);
}

void gameGone(Game &g) {
  keeper(g).inProgress = false;
  g.timers.clearAlarm();
}

bool inProgress(Game &g) { return keeper(g).inProgress; }

bool ended(const Game &g) { return g.over(); }

void continueGame(Game &g) { loadNamedFile(g, path(g)); }

} // namespace vk::persistence::autosave
