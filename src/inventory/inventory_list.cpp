/*
 * Keeps g.st.inventario in case-folded order: addItem places entries with compareEntries,
 * removeItem and hasItem match exact bytes, and each edit ends with g.inventoryChanged().
 */
#include "inventory/inventory_list.h"

#include <algorithm>

#include "core/game.h"
#include "core/text.h"

namespace vk::inventory {

int compareEntries(const std::string &a, const std::string &b) {
  const std::u32string x = text::foldCase(text::decode(a));
  const std::u32string y = text::foldCase(text::decode(b));
  // Folded code points are compared, so "daga" equals "Daga" and "Éter" sorts after "Zapato".
  return x < y ? -1 : (y < x ? 1 : 0);
}

void addItem(Game &g, const std::string &item) {
  auto &list = g.st.inventario;
  auto at = std::find_if(list.begin(), list.end(),
                         [&](const std::string &e) { return compareEntries(item, e) < 0; });
  list.insert(at, item);
  g.inventoryChanged();
}

void removeItem(Game &g, const std::string &item, bool onlyFirst) {
  auto &list = g.st.inventario;
  // An erase shifts the next entry into pos, and ++pos then skips it.
  for (size_t pos = 0; pos <= 100 && pos < list.size(); ++pos) {
    if (list[pos] != item) continue;
    list.erase(list.begin() + static_cast<long>(pos));
    if (onlyFirst) break;
  }
  g.inventoryChanged();
}

bool hasItem(const Game &g, const std::string &item) {
  const auto &list = g.st.inventario;
  return std::find(list.begin(), list.end(), item) != list.end();
}

} // namespace vk::inventory
