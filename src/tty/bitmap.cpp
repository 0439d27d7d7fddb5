// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tty/bitmap.h"

#include <algorithm>

#ifdef VELMAROK_TTY_PNG
#include <png.h>
#endif

namespace vk::tty {

namespace {

// Reads `bytes` bytes starting at `at` as a little-endian number, taking the last byte first so
// that it ends up most significant; the bytes 0x36 0x00 0x00 0x00 give 54. No bounds are checked
// here, so decodeBmp checks the sizes before it reads.
uint32_t le(const std::string &b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i)
    v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
  return v;
}

// BMP pixels carry no alpha, so every pixel decoded from one is given this top byte and counts as
// opaque.
constexpr uint32_t kOpaque = 0xFF000000u;

} // namespace

std::optional<Image> decodeBmp(const std::string &b) {
  // 54 bytes is the 14-byte file header plus a 40-byte info header, the smallest layout this
  // reader takes.
  if (b.size() < 54 || b.compare(0, 2, "BM") != 0) return std::nullopt;
  const uint32_t offset = le(b, 10, 4), header = le(b, 14, 4);
  const int32_t width = static_cast<int32_t>(le(b, 18, 4));
  const int32_t rawHeight = static_cast<int32_t>(le(b, 22, 4));
  const uint32_t bpp = le(b, 28, 2), compression = le(b, 30, 4);
  if (header < 40 || compression != 0 || (bpp != 8 && bpp != 24)) return std::nullopt;
  if (width <= 0 || width > 8192 || rawHeight == 0 || rawHeight < -8192 || rawHeight > 8192)
    return std::nullopt;
  // A negative height marks rows stored top to bottom; a positive one means the file stores the
  // bottom row first.
  const bool topDown = rawHeight < 0;
  const int height = topDown ? -rawHeight : rawHeight;
  // Each row is padded to a whole number of 4-byte words. At width 10 and 24 bpp that is 240 bits,
  // (240+31)/32 = 8 words, so the stride is 32 bytes.
  const size_t stride = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
  // The first test keeps the subtraction from wrapping, and the second requires every row to fit
  // after `offset`.
  if (offset > b.size() || b.size() - offset < stride * static_cast<size_t>(height))
    return std::nullopt;
  std::vector<uint32_t> palette;
  if (bpp == 8) {
    uint32_t colours = le(b, 46, 4);
    // A colour count of 0 in the header means the full 256, and any larger count is capped at 256.
    if (colours == 0 || colours > 256) colours = 256;
    // The palette starts after the 14-byte file header and the info header of `header` bytes, and
    // it must end before the pixel data.
    const size_t at = 14 + header;
    if (at + colours * 4 > offset) return std::nullopt;
    for (uint32_t i = 0; i < colours; ++i)
      palette.push_back(kOpaque | (le(b, at + i * 4, 4) & 0xFFFFFF));
  }
  Image img{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    // Output row y comes from file row y when the file is top-down, and otherwise from file row
    // height-1-y: with height 3, output row 0 reads file row 2.
    const size_t row = offset + stride * static_cast<size_t>(topDown ? y : height - 1 - y);
    for (int x = 0; x < width; ++x) {
      uint32_t px;
      if (bpp == 24) {
        // The three bytes, blue, green, red, read little-endian give 0xRRGGBB directly.
        px = kOpaque | le(b, row + static_cast<size_t>(x) * 3, 3);
      } else {
        const auto i = static_cast<unsigned char>(b[row + static_cast<size_t>(x)]);
        // An index past the end of the palette gives opaque black.
        px = i < palette.size() ? palette[i] : kOpaque;
      }
      img.pixels[static_cast<size_t>(y) * width + x] = px;
    }
  }
  return img;
}

std::optional<Image> decodePng(const std::string &bytes) {
#ifdef VELMAROK_TTY_PNG
  // Uses libpng's simplified reader: it reads the header first, then the output format is set and
  // the size checked, and finally the pixels are read into the buffer.
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  png.format = PNG_FORMAT_BGRA; // 0xAARRGGBB in a little-endian word
  // The 4096 limit on each side also keeps width*height well within int.
  if (png.width == 0 || png.width > 4096 || png.height == 0 || png.height > 4096) {
    png_image_free(&png);
    return std::nullopt;
  }
  Image img{static_cast<int>(png.width), static_cast<int>(png.height),
            std::vector<uint32_t>(static_cast<size_t>(png.width) * png.height)};
  // A row stride of 0 lets libpng work it out, so rows are packed with `width` pixels each.
  if (!png_image_finish_read(&png, nullptr, img.pixels.data(), 0, nullptr)) return std::nullopt;
  return img;
#else
  (void)bytes;
  return std::nullopt;
#endif
}

// Each cell is half the strip's width and height, rounded down. From a 200x100 strip, cell 3
// starts at (100,50) and is 100x50; an odd last column or row is never copied.
Image cutCell(const Image &strip, int cell) {
  if (strip.empty() || cell < 0 || cell > 3) return {};
  const int w = strip.width / 2, h = strip.height / 2;
  const int x0 = (cell % 2) * w, y0 = (cell / 2) * h;
  Image out{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      out.pixels[static_cast<size_t>(y) * w + x] = strip.at(x0 + x, y0 + y);
  return out;
}

Image scaled(const Image &image, int width, int height) {
  if (image.empty() || width <= 0 || height <= 0) return {};
  Image out{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  for (int y = 0; y < height; ++y) {
    // Output row y averages source rows y0 up to y1. Shrinking 10 rows to 4, row 1 covers rows
    // 2..4 (10/4=2, 20/4=5). The max keeps at least one row when stretching.
    const int y0 = y * image.height / height;
    const int y1 = std::max(y0 + 1, (y + 1) * image.height / height);
    for (int x = 0; x < width; ++x) {
      const int x0 = x * image.width / width;
      const int x1 = std::max(x0 + 1, (x + 1) * image.width / width);
      uint64_t sum[4] = {0, 0, 0, 0};
      uint64_t n = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx, ++n) {
          const uint32_t p = image.at(sx, sy);
          for (int c = 0; c < 4; ++c)
            sum[c] += (p >> (8 * c)) & 0xFF;
        }
      uint32_t px = 0;
      for (int c = 0; c < 4; ++c)
        px |= static_cast<uint32_t>(sum[c] / n) << (8 * c);
      out.pixels[static_cast<size_t>(y) * width + x] = px;
    }
  }
  return out;
}

void drawOver(Image &base, const Image &over, int x, int y, int w, int h) {
  if (over.empty() || w <= 0 || h <= 0) return;
  // Keep the proportions inside the box, standing on its bottom edge.
  int dw = w, dh = over.height * w / over.width;
  // The picture is fitted to the width first and to the height when that is too tall. A 100x50
  // picture in a 40x30 box becomes 40x20; in a 40x10 box it becomes 20x10.
  if (dh > h) {
    dh = h;
    dw = over.width * h / over.height;
  }
  const Image fit = scaled(over, std::max(1, dw), std::max(1, dh));
  const int left = x + (w - fit.width) / 2, top = y + h - fit.height;
  for (int j = 0; j < fit.height; ++j)
    for (int i = 0; i < fit.width; ++i) {
      const int bx = left + i, by = top + j;
      if (bx < 0 || by < 0 || bx >= base.width || by >= base.height) continue;
      const uint32_t p = fit.at(i, j);
      // Alpha of 0x80 or more is written as fully opaque, and lower alpha leaves `base` unchanged,
      // so nothing is blended.
      if ((p >> 24) >= 0x80) base.pixels[static_cast<size_t>(by) * base.width + bx] = p | kOpaque;
    }
}

} // namespace vk::tty
