// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The automatic save: when it writes, what and where (see autosave.h).
#include "persistence/autosave.h"

#include <cstdio>
#include <optional>

#include "core/game.h"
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

// How a failure is told: a notice (Host::notice), the five-minute save's only
// once until one works again, or only on standard error when the program is
// told to end from outside (no box may hold it up then).
enum class Tell { Notice, NoticeOnce, StandardError };

std::string cannotKeep(const std::string &file) {
  return "No se pudo guardar la partida automáticamente en " + file +
         ".Compruebe que se pueda escribir en esa carpeta.";
}

// The older copies move down one place, each as a whole: the previous
// automatic save becomes `-1`, and `-1` becomes `-2`. Best done: a copy that
// cannot move stays where it is.
void rotate(Game &g, const std::string &previous) {
  const std::string one = path(g, 1), two = path(g, 2);
  const bool hadOne = g.host.readFileHead(one, 0).has_value();
  if (hadOne && !g.host.renameFile(one, two)) return;
  if (!g.host.replaceFile(one, previous) && hadOne) g.host.renameFile(two, one);
}

// Writes `bytes` as the automatic save unless it already holds them; false
// when it could not be written.
bool write(Game &g, const std::string &bytes) {
  const std::string file = path(g);
  const std::optional<std::string> previous = g.host.readFileHead(file, kMaxFileBytes);
  if (previous && *previous == bytes) return true; // kept as it stands
  if (previous) rotate(g, *previous);
  return writeSavedGame(g, file, bytes, WriteMode::Replace);
}

void keep(Game &g, Tell tell) {
  Keeper &k = keeper(g);
  if (!k.inProgress) return;
  if (ended(g)) {
    k.inProgress = false;
    return;
  }
  const bool inEncounter = g.st.encuentro != 0 && k.beforeEncounter;
  if (write(g, inEncounter ? *k.beforeEncounter : writeGame(g))) {
    k.failureTold = false;
    return;
  }
  const std::string text = cannotKeep(path(g));
  if (tell == Tell::StandardError) {
    std::fprintf(stderr, "velmarok: %s\n", text.c_str());
    return;
  }
  if (tell == Tell::NoticeOnce && k.failureTold) return;
  k.failureTold = true;
  g.narration.messageBox(text, "El Velmarok");
  g.host.notice(text);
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
    keep(g, going == Game::Going::Signal ? Tell::StandardError : Tell::Notice);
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
