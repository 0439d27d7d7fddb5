// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The commands the player confirmed in this run of the program, newest first,
// for the Up and Down keys of the command box. A new game and a load keep them.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

namespace vk {

class CommandHistory {
public:
  // How many commands are kept; older ones are forgotten.
  static constexpr std::size_t kKept = 100;

  // A confirmed command becomes the newest (an empty one is not kept); the
  // walk through the history starts again from the box.
  void record(const std::string &command);
  // Up: the next older command (the oldest stays where it is); nothing when
  // there is no history.
  std::optional<std::string> older();
  // Down: the next newer command; past the newest an empty box; nothing when
  // the walk has not started.
  std::optional<std::string> newer();

  // Newest first.
  const std::deque<std::string> &entries() const { return entries_; }

private:
  std::deque<std::string> entries_;
  int at_ = -1; // the entry shown in the box, -1: none (the walk has not started)
};

} // namespace vk
