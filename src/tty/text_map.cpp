// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tty/text_map.h"

#include <algorithm>
#include <climits>

#include "core/text.h"

namespace vk::tty {

namespace {

// The caption box holds four characters, the player's "@" included, so `resize` below pads shorter
// captions with blanks and cuts longer ones.
constexpr int kCaption = 4;         // characters of a caption
constexpr int kCell = kCaption + 4; // "[" caption "]" and two marks
// Cells stand ten characters apart across (eight for the cell, two of gap) and two rows apart
// down, which leaves one free row between them for vertical exits.
constexpr int kStepX = kCell + 2, kStepY = 2;

} // namespace

TextMap textMap(const world::map::MapView &view, int level) {
  TextMap out;
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  for (const auto &c : view.cells)
    if (c.place.level == level) {
      minX = std::min(minX, c.place.x);
      minY = std::min(minY, c.place.y);
      maxX = std::max(maxX, c.place.x);
      maxY = std::max(maxY, c.place.y);
    }
  // No cell on this level: the map comes back with no lines and with row and column still at -1.
  if (minX == INT_MAX) return out;
  // Example: cells with x from 0 to 2 and y from 0 to 1 give a width of 2*10+8 = 28 and a height
  // of 1*2+1 = 3.
  const int width = (maxX - minX) * kStepX + kCell, height = (maxY - minY) * kStepY + 1;
  std::vector<std::u32string> grid(static_cast<size_t>(height),
                                   std::u32string(static_cast<size_t>(width), U' '));
  const auto at = [&](const world::map::Cell &c) {
    return std::pair{(c.place.y - minY) * kStepY, (c.place.x - minX) * kStepX};
  };
  // The exits first, so that the cells are drawn over them.
  for (const auto &l : view.links) {
    const auto &a = view.cells[static_cast<size_t>(l.from)];
    const auto &b = view.cells[static_cast<size_t>(l.to)];
    if (a.place.level != level) continue;
    auto [ra, ca] = at(a);
    auto [rb, cb] = at(b);
    if (ra == rb) {
      // Between cells at columns 0 and 10 the line fills columns 6 to 9, under the left cell's two
      // marks and across the gap. A link whose cells share neither a row nor a column draws
      // nothing.
      for (int x = std::min(ca, cb) + kCaption + 2; x < std::max(ca, cb); ++x)
        grid[static_cast<size_t>(ra)][static_cast<size_t>(x)] = U'─';
    } else if (ca == cb) {
      for (int y = std::min(ra, rb) + 1; y < std::max(ra, rb); ++y)
        grid[static_cast<size_t>(y)][static_cast<size_t>(ca + 3)] = U'│';
    }
  }
  for (const auto &c : view.cells) {
    if (c.place.level != level) continue;
    auto [r, col] = at(c);
    std::u32string caption = text::decode(c.caption);
    // Prepending before the resize means "12" becomes "@12 " and "1234" becomes "@123".
    if (c.current) caption = U"@" + caption;
    caption.resize(kCaption, U' ');
    std::u32string cell = U"[" + caption + U"]";
    cell += c.up && c.down ? U'↕' : c.up ? U'▲' : c.down ? U'▼' : U' ';
    cell += c.monster ? U'!' : U' ';
    // Marks stand over a line only where there is one.
    for (size_t i = 0; i < cell.size(); ++i)
      if (i < kCaption + 2 || cell[i] != U' ')
        grid[static_cast<size_t>(r)][static_cast<size_t>(col) + i] = cell[i];
    if (c.current) {
      out.row = r;
      out.column = col;
    }
  }
  // Trailing blanks are dropped line by line, so a row holding only blanks becomes an empty
  // string.
  for (std::u32string &line : grid) {
    while (!line.empty() && line.back() == U' ')
      line.pop_back();
    out.lines.push_back(text::encode(line));
  }
  return out;
}

std::string levelName(int level, Language language) {
  return world::map::levelName(level, language);
}

} // namespace vk::tty
