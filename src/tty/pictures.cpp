// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tty/pictures.h"

#include <cstdio>
#include <cstring>

#include "app/ending.h"

namespace vk::tty {

namespace {

// The bitmap file of a game-screen strip (1 to 18).
std::string stripFile(int strip) {
  // Pads the number to two digits, so strip 7 becomes "07".
  const std::string number = (strip < 10 ? "0" : "") + std::to_string(strip);
  // Strips 1 and 2 are "strip01.bmp" and "strip02.bmp", 3 and 4 are "03.g.bmp" and "04.g.bmp", and
  // later ones look like "12g.bmp".
  if (strip <= 2) return "strip" + number + ".bmp";
  return number + (strip <= 4 ? ".g.bmp" : "g.bmp");
}

} // namespace

ColourDepth colourDepth(const char *colorterm, bool hasColours) {
  // Without colours nothing is drawn, whatever COLORTERM says.
  if (!hasColours) return ColourDepth::None;
  if (colorterm &&
      (std::strcmp(colorterm, "truecolor") == 0 || std::strcmp(colorterm, "24bit") == 0))
    return ColourDepth::TrueColour;
  return ColourDepth::Palette256;
}

const Image &PictureStore::strip(const std::string &file) {
  // Files are read once. A file that is missing or does not decode is cached as an empty Image, so
  // it is not looked for again. Returning a reference is sound because std::map elements stay in
  // place when others are added.
  auto it = strips_.find(file);
  if (it == strips_.end()) {
    Image img;
    if (auto bytes = host_.readFile(host_.programFolder() + file))
      if (auto decoded = decodeBmp(*bytes)) img = std::move(*decoded);
    it = strips_.emplace(file, std::move(img)).first;
  }
  return it->second;
}

const Image &PictureStore::overlay(const std::string &id) {
  auto it = overlays_.find(id);
  if (it == overlays_.end()) {
    Image img;
    // Overlays are PNG files named after the picture id, in the pictures folder under the program
    // folder.
    if (auto bytes = host_.readFile(host_.programFolder() + "pictures/" + id + ".png"))
      if (auto decoded = decodePng(*bytes)) img = std::move(*decoded);
    it = overlays_.emplace(id, std::move(img)).first;
  }
  return it->second;
}

Image PictureStore::room(const Game &g) {
  const Element &room = g.ui.el(W::GameScreen, el::RoomPicture);
  // Only strips 1 to 18 have files, so any other strip number gives no picture.
  if (!room.visible || room.picture.strip < 1 || room.picture.strip > 18) return {};
  Image img = cutCell(strip(stripFile(room.picture.strip)), room.picture.cell);
  if (img.empty()) return img;
  std::vector<int> monsters = g.monsterImages;
  // The cave bat is always checked alongside the game's monster images, and each one is drawn only
  // if its element is visible and has a picture id.
  monsters.push_back(el::CaveBat);
  for (int e : monsters) {
    const Element &m = g.ui.el(W::GameScreen, e);
    if (m.visible && !m.picture.id.empty())
      drawOver(img, overlay(m.picture.id), img.width * 3 / 10, img.height / 10, img.width * 4 / 10,
               img.height * 85 / 100);
  }
  return img;
}

Image PictureStore::endingPage(const Game &g) {
  const Picture &p = g.ui.el(W::Ending, app::ending::PagePicture).picture;
  // The ending pages come only from strips 1 and 2, that is "final1.bmp" and "final2.bmp".
  if (p.strip < 1 || p.strip > 2) return {};
  return cutCell(strip("final" + std::to_string(p.strip) + ".bmp"), p.cell);
}

int paletteIndex(uint32_t rgb) {
  const int r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  // Maps a channel to the palette cube's steps 0 to 5, whose values are 0, 95, 135, 175, 215 and
  // 255. For example, 128 gives (128−35)/40 = 2, which stands for 135.
  const auto level = [](int v) { return v < 48 ? 0 : v < 115 ? 1 : (v - 35) / 40; };
  const int cube = 16 + 36 * level(r) + 6 * level(g) + level(b);
  const auto value = [](int l) { return l == 0 ? 0 : 55 + 40 * l; };
  const int cr = value(level(r)), cg = value(level(g)), cb = value(level(b));
  const int mean = (r + g + b) / 3;
  // The grey ramp runs from 232 to 255 with values 8 + 10·level. A mean of 128 gives level 12,
  // which is grey 128.
  const int greyLevel = mean > 238 ? 23 : mean < 8 ? 0 : (mean - 8) / 10;
  const int grey = 8 + 10 * greyLevel;
  const auto dist = [&](int x, int y, int z) {
    return (x - r) * (x - r) + (y - g) * (y - g) + (z - b) * (z - b);
  };
  // The grey wins only when it is strictly closer. For 0x808080 the cube's 135 grey is at distance
  // 147 and the ramp's 128 at 0, so the result is 232 + 12 = 244 instead of cube index 102.
  return dist(grey, grey, grey) < dist(cr, cg, cb) ? 232 + greyLevel : cube;
}

std::string halfBlocks(const Image &image, int cols, int rows, int y, int x, ColourDepth depth) {
  if (image.empty() || cols <= 0 || rows <= 0 || depth == ColourDepth::None) return {};
  // Scales to twice as many pixel rows as cell rows, because each cell shows two pixels.
  const Image fit = scaled(image, cols, rows * 2);
  // ESC 7 and ESC 8 save and restore the cursor and its attributes, so the caller's drawing state
  // survives the picture.
  std::string out = "\0337"; // keep the cursor and colours
  char buf[64];
  for (int row = 0; row < rows; ++row) {
    // Cursor positioning is 1-based, while y and x are 0-based.
    std::snprintf(buf, sizeof buf, "\033[%d;%dH", y + row + 1, x + 1);
    out += buf;
    for (int col = 0; col < cols; ++col) {
      // Masking keeps only the RGB bits and drops the top byte.
      const uint32_t top = fit.at(col, row * 2) & 0xFFFFFF,
                     bottom = fit.at(col, row * 2 + 1) & 0xFFFFFF;
      if (depth == ColourDepth::TrueColour)
        std::snprintf(buf, sizeof buf, "\033[38;2;%u;%u;%um\033[48;2;%u;%u;%um", top >> 16,
                      (top >> 8) & 0xFF, top & 0xFF, bottom >> 16, (bottom >> 8) & 0xFF,
                      bottom & 0xFF);
      else
        std::snprintf(buf, sizeof buf, "\033[38;5;%dm\033[48;5;%dm", paletteIndex(top),
                      paletteIndex(bottom));
      out += buf;
      out += "\u2580";
    }
    // Attributes are reset at the end of each row, so the colours do not spill past the picture's
    // right edge.
    out += "\033[0m";
  }
  out += "\0338";
  return out;
}

} // namespace vk::tty
