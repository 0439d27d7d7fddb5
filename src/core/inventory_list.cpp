// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/inventory_list.h"

#include <algorithm>

#include "core/game.h"
#include "core/text.h"

namespace vk::inventory {

namespace {

// The base letter of a lower-case Latin-1 letter, 0 when it is none.
char32_t baseLetter(char32_t c) {
  if (c >= 'a' && c <= 'z') return c;
  static const struct {
    char32_t from, to, base;
  } accented[] = {
      {0xE0, 0xE5, 'a'},
      {0xE7, 0xE7, 'c'},
      {0xE8, 0xEB, 'e'},
      {0xEC, 0xEF, 'i'},
      {0xF2, 0xF6, 'o'},
      {0xF8, 0xF8, 'o'},
      {0xF9, 0xFC, 'u'},
      {0xFD, 0xFD, 'y'},
      {0xFF, 0xFF, 'y'}
  };
  for (const auto &r : accented)
    if (c >= r.from && c <= r.to) return r.base;
  return 0;
}

// Sort weight of one (case-folded) character: blanks and signs, then digits,
// then letters in alphabetical order with ñ after n.
uint32_t primary(char32_t c) {
  if (c == 0xF1) return (3u << 24) | (('n' - 'a') * 2 + 1);
  if (char32_t b = baseLetter(c)) return (3u << 24) | ((b - 'a') * 2);
  if (c >= '0' && c <= '9') return (2u << 24) | c;
  if (c >= 0xC0 && c != 0xD7 && c != 0xF7) return (4u << 24) | c; // other letters
  return (1u << 24) | c;
}

} // namespace

int compareEntries(const std::string &a, const std::string &b) {
  const std::u32string x = text::foldCase(text::decode(a));
  const std::u32string y = text::foldCase(text::decode(b));
  const size_t n = std::min(x.size(), y.size());
  for (size_t i = 0; i < n; ++i) {
    const uint32_t p = primary(x[i]), q = primary(y[i]);
    if (p != q) return p < q ? -1 : 1;
  }
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  // Same letters: the unaccented spelling first.
  for (size_t i = 0; i < n; ++i)
    if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
  return 0;
}

void addItem(Game &g, const std::string &item) {
  auto &list = g.st.inventario;
  auto at = std::find_if(list.begin(), list.end(),
                         [&](const std::string &e) { return compareEntries(item, e) < 0; });
  list.insert(at, item);
  g.inventoryChanged();
}

bool removeItem(Game &g, const std::string &item, bool onlyFirst) {
  auto &list = g.st.inventario;
  bool removed = false;
  // After a removal the next entry moves into the current position, and the
  // scan goes on at the following one.
  for (size_t pos = 0; pos < static_cast<size_t>(kPositions) && pos < list.size(); ++pos) {
    if (list[pos] != item) continue;
    list.erase(list.begin() + static_cast<long>(pos));
    removed = true;
    if (onlyFirst) break;
  }
  if (removed) g.inventoryChanged();
  return removed;
}

bool replaceItem(Game &g, const std::string &from, const std::string &to) {
  if (!removeItem(g, from, true)) return false;
  addItem(g, to);
  return true;
}

bool hasItem(const Game &g, const std::string &item) {
  const auto &list = g.st.inventario;
  const auto end = list.begin() + std::min<long>(kPositions, static_cast<long>(list.size()));
  return std::find(list.begin(), end, item) != end;
}

std::vector<std::string> readAll(const Game &g) {
  std::vector<std::string> out(kPositions);
  const auto &list = g.st.inventario;
  for (size_t i = 0; i < out.size() && i < list.size(); ++i)
    out[i] = list[i];
  return out;
}

void clear(Game &g) {
  g.st.inventario.clear();
  g.inventoryChanged();
}

} // namespace vk::inventory
