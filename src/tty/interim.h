// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The terminal's own command history and its own way of noticing new texts on
// the game screen. Both are kept here, apart from the rest, so that the game's
// history and narration can take their place when the core offers them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/game.h"

namespace vk::tty {

// The commands confirmed so far, walked with Up and Down in the command line.
class CommandHistory {
public:
  void add(const std::string &command);
  // The older command (Up) or the newer one (Down); `current` is kept as the
  // line being typed when the walk starts, and given back at the newest end.
  std::string older(const std::string &current);
  std::string newer(const std::string &current);

private:
  std::vector<std::string> items_;
  size_t at_ = 0; // items_.size(): not walking
  std::string typed_;
};

// What changed on the game screen since the last look, as lines to read: the
// room description, the exits in words, the answer, the roll and the dice, the
// character panel with its "+" choices, the inventory.
class Narration {
public:
  std::vector<std::string> news(const Game &g);
  // The text of `what` ("answer", "description", ...) is read again next time
  // even when unchanged.
  void again(const std::string &what) { last_.erase(what); }
  // Everything is read again next time.
  void reset() { last_.clear(); }

private:
  std::map<std::string, std::string> last_;
};

// The exits open now, in words ("norte, sur"), or "ninguna".
std::string exitsInWords(const Game &g);

} // namespace vk::tty
