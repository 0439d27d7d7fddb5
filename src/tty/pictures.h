// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures a terminal can show: the room picture with the monster over it,
// and the ending's pages, drawn with upper half blocks ("▀", two pixels to a
// cell) in 24-bit colour or in the 256-colour palette.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/game.h"
#include "tty/bitmap.h"

namespace vk::tty {

enum class ColourDepth { None, Palette256, TrueColour };
// What the terminal says it can show: 24-bit colour when COLORTERM is
// "truecolor" or "24bit", else the 256 colours when it has colours at all.
ColourDepth colourDepth(const char *colorterm, bool hasColours);

class PictureStore {
public:
  explicit PictureStore(Host &host) : host_(host) {}
  // The room picture of the game screen with the monster shown over it; empty
  // when there is none.
  Image room(const Game &g);
  // The picture of the ending's page.
  Image endingPage(const Game &g);

private:
  const Image &strip(const std::string &file);
  const Image &overlay(const std::string &id);
  Host &host_;
  std::map<std::string, Image> strips_, overlays_;
};

// The escape sequences that draw `image` in `cols` by `rows` cells at the
// 0-based cell (y, x), leaving the cursor and colours as they were.
std::string halfBlocks(const Image &image, int cols, int rows, int y, int x, ColourDepth depth);
// The nearest of the 256-colour palette's colour cube and grey ramp.
int paletteIndex(uint32_t rgb);

} // namespace vk::tty
