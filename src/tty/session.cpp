// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tty/session.h"

#include <algorithm>

#include "app/app.h"
#include "app/ending.h"
#include "assembly/assemble.h"
#include "persistence/savegame.h"

namespace vk::tty {

int TtyRandom::draw(int n) {
  if (queue.empty()) return fallback.draw(n);
  const int v = queue.front();
  queue.pop_front();
  return std::clamp(v, 1, std::max(1, n));
}

Session::Session(const Options &o) : options(o) {
  host.folder = o.dataDir;
  host.drawsPictures = o.pictures && !o.plain;
  random.queue.assign(o.dice.begin(), o.dice.end());
  game = assembledGame(timers, random, host);
}

void Session::start() {
  sync();
  game->startProgram();
}

void Session::sync() {
  const auto elapsed = std::chrono::steady_clock::now() - start_;
  timers.setNow(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

bool Session::runOne() {
  if (host.ended) return false;
  sync();
  return timers.runOne();
}

int Session::waitMs() const {
  const auto due = timers.nextDue();
  if (!due) return -1;
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - start_)
                           .count();
  return static_cast<int>(std::clamp<int64_t>(*due - elapsed, 0, 24 * 3600 * 1000));
}

bool Session::settled() {
  sync();
  if (timers.hasDue()) return false;
  for (Timer t : timers.armed())
    switch (t) {
    case Timer::DicePanelReset:
    case Timer::EndingWait:
    case Timer::EndingNextPage:
      break;
    default:
      return false;
    }
  return true;
}

bool Session::press(W w, const std::string &chord) {
  sync();
  Game &g = *game;
  if (g.pressKey(w, chord)) return true;
  // The game screen's keys are all the game's; the dialogs' Enter and Escape
  // press their default and cancel buttons, as their windows do.
  if (w == W::GameScreen) return false;
  const Window &win = g.ui.win(w);
  const char *shortcut = chord == "Return" ? "Enter" : chord == "Escape" ? "Escape" : nullptr;
  if (!shortcut) return false;
  for (int e = 0; e < static_cast<int>(win.elements.size()); ++e)
    if (win.elements[e].kind == Kind::Button && win.elements[e].shortcut == shortcut)
      return g.click(w, e);
  return false;
}

void Session::leaveAsSalir() {
  sync();
  Game &g = *game;
  switch (g.ui.topWindow()) {
  case W::MainMenu:
    if (g.click(W::MainMenu, app::mainmenu::Quit)) return;
    break;
  case W::GameScreen:
    if (g.click(W::GameScreen, el::QuitButton)) return;
    break;
  case W::Ending:
    if (g.click(W::Ending, app::ending::Quit)) return;
    break;
  default:
    break;
  }
  g.quit();
}

void Session::hangUp() {
  // The terminal went away: the game in progress goes to the automatic save
  // (no box can be answered now), then the program ends.
  sync();
  game->quitOnSignal();
}

} // namespace vk::tty
