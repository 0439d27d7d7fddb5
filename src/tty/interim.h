// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the plain screen notices new texts on the game screen: more than the
// game's narration tells (the exits in words, the character panel, the
// inventory), each as a line of its own.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/game.h"

namespace vk::tty {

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
