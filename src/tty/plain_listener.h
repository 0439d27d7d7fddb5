// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the plain screen reads of the game screen: what the game's narration
// tells, each text once and in order as it is told (the player's own commands
// are not read back), and what the narration leaves to the screen, read from
// the game: the exits in words after a room's description and whenever they
// change, the "+" choices when skill points appear, and on demand everything
// the screen shows.
#pragma once

#include <functional>
#include <string>

#include "core/game.h"

namespace vk::tty {

class PlainListener {
public:
  using Say = std::function<void(const std::string &)>;
  // Listens to `g`'s narration until it is destroyed; every line goes to `say`.
  PlainListener(Game &g, Say say);
  ~PlainListener();
  PlainListener(const PlainListener &) = delete;
  PlainListener &operator=(const PlainListener &) = delete;

  // Reads a telling's parts, then what of the exits and the "+" choices changed.
  void heard(const Tellings &t);
  // Reads what of the exits and the "+" choices changed since last read.
  void look();
  // Reads everything the game screen shows: the description, the exits, the
  // answer, the roll, the character panel with its "+" choices, the inventory.
  void readAll();

private:
  void exits(bool always);
  void raises();

  Game &g_;
  Say say_;
  int id_;
  std::string exits_, raises_; // as last read
};

// The slash command that clicks a game-screen element ("/fortaleza"), as it is
// named in `language`, from the plain screen's own table (plain.cpp); "" when
// none does.
const char *slashCommandFor(int element, Language language);

} // namespace vk::tty
