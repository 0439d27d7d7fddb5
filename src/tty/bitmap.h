// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of the terminal: the room strips are bitmap files (BMP) that
// this front end reads itself, and the pictures that stand over a room are PNG
// files (read when the build found libpng). A picture is drawn with half-block
// characters, two pixels to a character cell.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vk::tty {

// An image in 0xAARRGGBB pixels, rows top to bottom (alpha 0xFF: opaque).
struct Image {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  bool empty() const { return width <= 0 || height <= 0; }
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// An uncompressed 8-bit (palette) or 24-bit BMP; nothing for anything else or a
// file cut short.
std::optional<Image> decodeBmp(const std::string &bytes);
// A PNG file; nothing when it cannot be read (or the build has no PNG reader).
std::optional<Image> decodePng(const std::string &bytes);

// Cell 0..3 of a strip cut into 2 by 2 equal cells, left to right, top to bottom.
Image cutCell(const Image &strip, int cell);
// The image shrunk or stretched to `width` by `height` pixels (each pixel the
// mean of the pixels it covers).
Image scaled(const Image &image, int width, int height);
// `over` drawn on `base` inside the box (x, y, w, h), keeping its proportions,
// standing on the box's bottom edge; transparent pixels let `base` through.
void drawOver(Image &base, const Image &over, int x, int y, int w, int h);

} // namespace vk::tty
