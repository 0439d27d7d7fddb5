// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/command_history.h"

namespace vk {

// Keeps confirmed commands newest first, at most kKept; at_ marks the one shown, reset to -1 by
// record, raised by older and lowered by newer.
void CommandHistory::record(const std::string &command) {
  at_ = -1;
  if (command.empty()) return;
  entries_.push_front(command);
  if (entries_.size() > kKept) entries_.pop_back();
}

std::optional<std::string> CommandHistory::older() {
  if (entries_.empty()) return std::nullopt;
  if (at_ + 1 < static_cast<int>(entries_.size())) ++at_;
  return entries_[static_cast<std::size_t>(at_)];
}

std::optional<std::string> CommandHistory::newer() {
  if (at_ < 0) return std::nullopt;
  --at_;
  // Past the newest: an empty box, and at_ stays -1 so the next Down gives nothing.
  if (at_ < 0) return std::string();
  return entries_[static_cast<std::size_t>(at_)];
}

} // namespace vk
