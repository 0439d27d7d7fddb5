// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The inventory list: carried objects by their exact names, kept sorted the way
// a sorted list box sorts (alphabetically, ignoring letter case).
#pragma once

#include <string>
#include <vector>

#include "core/game_state.h"

namespace vk {
class Game;
namespace inventory {

// Every search over the list covers positions 0 to 100.
constexpr int kPositions = kInventoryPositions;

// Adds an entry at its sorted place (after any entries that sort equal to it).
void addItem(Game &g, const std::string &item);
// The removal scan over positions 0 to 100: every entry equal to `item` (letter
// case included) is removed, except that of two adjacent equal entries the
// second is passed over; with `onlyFirst` the scan stops after one removal.
// True when an entry was removed.
bool removeItem(Game &g, const std::string &item, bool onlyFirst = false);
// Removes the entry `from` at its position and adds `to` at its own sorted
// place; nothing happens when no entry is `from`. True when it was replaced.
bool replaceItem(Game &g, const std::string &from, const std::string &to);
// True when an entry among positions 0 to 100 equals `item` exactly.
bool hasItem(const Game &g, const std::string &item);
// Positions 0 to 100 in order, an empty text past the end of the list.
std::vector<std::string> readAll(const Game &g);
// Removes every entry.
void clear(Game &g);
// Orders two entries as the list does: negative, 0 or positive. Letters
// compare by their base letter, ignoring case (ñ follows n); accents only
// break ties; blanks and signs come before digits, and digits before letters.
int compareEntries(const std::string &a, const std::string &b);

} // namespace inventory
} // namespace vk
