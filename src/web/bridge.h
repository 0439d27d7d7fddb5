// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as the web page sees it: a Game put together like every front
// end's, its screen model written out as JSON (everything, or only what
// changed since the last look), the narration's new texts, and the page's
// input passed to the game by the windows' and elements' own names. Plain
// C++: the browser's side of things is the host's (web/web_host.h).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/game.h"
#include "core/real_clock.h"

namespace vk::web {

class Bridge : public ScreenObserver {
public:
  // `random`: the draws of the dice (none: the clock's generator).
  Bridge(Host &host, RealClock::Source clock, Random *random = nullptr);
  ~Bridge() override;
  Bridge(const Bridge &) = delete;
  Bridge &operator=(const Bridge &) = delete;

  // What the game asks of the page beyond the host: the journal's window
  // and the voice's settings (set before start()).
  std::function<void()> showJournal = [] {};
  std::function<void()> voiceSettings = [] {};

  // Opens the program's first window; `canSpeak`: the browser reads aloud
  // (the speech items follow it).
  void start(bool canSpeak);

  // The whole screen model, or what changed since the last all() or changes(),
  // with what the narration told since then (web/src/game.ts: Changes).
  std::string all();
  std::string changes();

  // The page's input, by own names; an unknown window or element is ignored.
  void click(const std::string &window, const std::string &element);
  void doubleClick(const std::string &window, const std::string &element, int entry);
  void select(const std::string &window, const std::string &element, int entry);
  void typeText(const std::string &window, const std::string &element, const std::string &text);
  void focusGained(const std::string &window, const std::string &element); // "" the window
  bool pressKey(const std::string &window, const std::string &chord);
  void closeWindow(const std::string &window);
  void activated(const std::string &window);
  // One pass of the game's real-clock loop: milliseconds until the next call
  // is due, -1 when only input can wake the game.
  int run();
  // The page goes away or is hidden: the game in progress goes to the
  // automatic save, as when the program is told to end, but the program goes on.
  void leaving();

  std::string journal() const;
  std::string map() const; // world::map::mapView as JSON
  // A saved game in the saves folder, byte for byte; nothing when unreadable.
  std::optional<std::string> exportSave(const std::string &name);
  // Brings in a saved game and loads it, as "Importar..." on the load dialog.
  bool importSave(const std::string &name, const std::string &bytes);

  Game &game() { return *game_; }
  RealClock &clock() { return *clock_; }

  void changed(W window, int element, Prop prop) override;

private:
  std::string write(bool everything);
  // The window of an own name, or W::Count.
  W windowNamed(const std::string &name) const;
  int elementNamed(W w, const std::string &name) const;

  Scheduler timers_;
  ClockRandom random_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<RealClock> clock_;
  int listener_ = 0, journalListener_ = 0, voiceListener_ = 0;
  std::set<std::pair<int, int>> changedElements_;
  std::vector<std::string> told_;
};

// A document the game shows for reading (the introduction, the instructions),
// from its file's bytes, as the windows read it (core/rich_text.h): its
// paragraphs, each with its alignment and its runs of text in one format.
std::string documentJson(const std::string &name, const std::string &bytes);

// What the page reads aloud of a telling: each text once, never the player's
// own command.
std::vector<std::string> toldTexts(const Game &g, const Tellings &t);

} // namespace vk::web
