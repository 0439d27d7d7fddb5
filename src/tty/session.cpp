// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tty/session.h"

#include <algorithm>
#include <iterator>

#include "app/app.h"
#include "app/ending.h"
#include "assembly/assemble.h"
#include "persistence/savegame.h"

namespace vk::tty {

// Queued values are clamped into 1..max(1, n): a queued 9 with n = 6 draws 6, and any value with n
// = 0 draws 1. Once the queue is empty, every draw comes from the fallback.
int TtyRandom::draw(int n) {
  if (queue.empty()) return fallback.draw(n);
  const int v = queue.front();
  queue.pop_front();
  return std::clamp(v, 1, std::max(1, n));
}

Session::Session(const Options &o) : options(o) {
  host.folder = o.dataDir;
  // Pictures are drawn only when asked for and the screen is not plain.
  host.drawsPictures = o.pictures && !o.plain;
  random.queue.assign(o.dice.begin(), o.dice.end());
  game = assembledGame(timers, random, host);
  clock = std::make_unique<RealClock>(*game, o.clock);
}

void Session::start() {
  sync();
  game->startProgram();
}

bool Session::failedToStart() const { return host.ended && !host.missingPicture.empty(); }

// An empty optional means nothing is scheduled, so the caller waits on input alone.
int Session::runDue() {
  const std::optional<int64_t> wait = clock->run();
  return wait ? static_cast<int>(*wait) : -1;
}

std::vector<Session::NumberedButton> Session::buttonsShown(W w) const {
  const Window &win = game->ui.win(w);
  const auto shown = [&](int e) {
    return win.elements[e].kind == Kind::Button && win.elements[e].visible;
  };
  std::vector<int> table;
  for (int e = 0; e < static_cast<int>(win.elements.size()); ++e)
    if (shown(e)) table.push_back(e);
  std::vector<int> order = table;
  if (w == W::MainMenu) {
    order.clear();
    for (int e : app::mainmenu::kButtonsShown)
      if (shown(e)) order.push_back(e);
  }
  std::vector<NumberedButton> out;
  for (int e : order) {
    const int place =
        static_cast<int>(std::find(table.begin(), table.end(), e) - table.begin()) + 1;
    // Example: shown buttons in table order 3, 5, 7, with the main menu's order 7, 3, 5. Element 7
    // is third in the table but listed first, so it gets 0; then 3 gets 1 and 5 gets 2. Only the
    // first entry can get 0.
    out.push_back({out.empty() && place > 1 ? 0 : place, e});
  }
  return out;
}

bool Session::press(W w, const std::string &chord) {
  // The clock is synced first so that timers already due are handled before the key.
  sync();
  return game->pressKey(w, chord);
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
  // Reached when the top window is none of the three, or when its quit button does not take the
  // click.
  g.quit();
}

void Session::hangUp() {
  // The terminal went away: the game in progress goes to the automatic save
  // (no box can be answered now), then the program ends.
  sync();
  game->quitOnSignal();
}

} // namespace vk::tty
