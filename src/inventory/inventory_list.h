// The inventory list: carried objects by their exact names, kept sorted the way
// a sorted list box sorts (alphabetically, ignoring letter case).
#pragma once

#include <string>

namespace vk {
class Game;
namespace inventory {

// Adds an entry at its sorted place.
void addItem(Game &g, const std::string &item);
// The removal scan over positions 0 to 100: every entry equal to `item` (letter
// case included) is removed, except that of two adjacent equal entries the
// second is passed over; with `onlyFirst` the scan stops after one removal.
void removeItem(Game &g, const std::string &item, bool onlyFirst = false);
// True when an entry equals `item` exactly.
bool hasItem(const Game &g, const std::string &item);
// Orders two entries as the list does: negative, 0 or positive.
int compareEntries(const std::string &a, const std::string &b);

} // namespace inventory
} // namespace vk
