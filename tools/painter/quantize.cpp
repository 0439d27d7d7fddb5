// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quantize.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace art {

namespace {

constexpr int kColours = 256;
// How much a difference in each channel counts (red, green, blue): the eye
// tells greens apart best and blues worst.
constexpr std::array<double, 3> kWeight = {3.0, 4.0, 2.0};
// Rounds of moving each palette colour to the mean of the colours it stands for.
constexpr int kRefinements = 6;
// The ordered dither: a 4 by 4 threshold matrix, and how far (in levels of 0
// to 255) it moves a pixel at most, either way.
constexpr std::array<int, 16> kBayer = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
constexpr double kDitherReach = 3.0;

// One colour the picture uses and how many pixels have it.
struct Used {
  std::array<int, 3> c;
  std::uint64_t count;
};

// A box of colours being cut: the entries [begin, end) of the used colours.
struct Box {
  std::size_t begin, end;
  double error; // weighted squared distance of its colours from their mean
};

struct Sums {
  double n = 0;
  std::array<double, 3> s{}, sq{};
  void add(const Used &u) {
    const auto k = static_cast<double>(u.count);
    n += k;
    for (int ch = 0; ch < 3; ++ch) {
      s[ch] += k * u.c[ch];
      sq[ch] += k * u.c[ch] * u.c[ch];
    }
  }
  double error() const {
    if (n == 0) return 0;
    double e = 0;
    for (int ch = 0; ch < 3; ++ch)
      e += kWeight[ch] * (sq[ch] - s[ch] * s[ch] / n);
    return e;
  }
  double variance(int ch) const {
    return n == 0 ? 0 : kWeight[ch] * (sq[ch] / n - (s[ch] / n) * (s[ch] / n));
  }
};

Sums sumsOf(const std::vector<Used> &used, std::size_t begin, std::size_t end) {
  Sums sums;
  for (std::size_t i = begin; i < end; ++i)
    sums.add(used[i]);
  return sums;
}

double distance(const std::array<double, 3> &a, const std::array<double, 3> &b) {
  double d = 0;
  for (int ch = 0; ch < 3; ++ch)
    d += kWeight[ch] * (a[ch] - b[ch]) * (a[ch] - b[ch]);
  return d;
}

int nearest(const std::vector<std::array<double, 3>> &palette, const std::array<double, 3> &c) {
  int best = 0;
  double bestDistance = std::numeric_limits<double>::max();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const double d = distance(palette[i], c);
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

// Cuts the box in two along the channel its colours spread most on, where the
// two halves together stray least from their means. False when it holds one colour.
bool cut(std::vector<Used> &used, const Box &box, Box &low, Box &high) {
  if (box.end - box.begin < 2) return false;
  const Sums all = sumsOf(used, box.begin, box.end);
  int axis = 0;
  for (int ch = 1; ch < 3; ++ch)
    if (all.variance(ch) > all.variance(axis)) axis = ch;
  std::sort(used.begin() + static_cast<std::ptrdiff_t>(box.begin),
            used.begin() + static_cast<std::ptrdiff_t>(box.end),
            [axis](const Used &a, const Used &b) {
              return a.c[axis] != b.c[axis] ? a.c[axis] < b.c[axis] : a.c < b.c;
            });
  Sums left;
  double best = std::numeric_limits<double>::max();
  std::size_t at = box.begin + 1;
  for (std::size_t i = box.begin; i + 1 < box.end; ++i) {
    left.add(used[i]);
    if (used[i].c[axis] == used[i + 1].c[axis]) continue; // cut only between values
    Sums right = all;
    right.n -= left.n;
    for (int ch = 0; ch < 3; ++ch) {
      right.s[ch] -= left.s[ch];
      right.sq[ch] -= left.sq[ch];
    }
    const double e = left.error() + right.error();
    if (e < best) {
      best = e;
      at = i + 1;
    }
  }
  low = {box.begin, at, sumsOf(used, box.begin, at).error()};
  high = {at, box.end, sumsOf(used, at, box.end).error()};
  return true;
}

} // namespace

QImage withPalette256(const QImage &img) {
  const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
  const int w = rgb.width(), h = rgb.height();

  // The colours used, each once with its count.
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
    pixels.insert(pixels.end(), line, line + w);
  }
  for (std::uint32_t &p : pixels)
    p &= 0xFFFFFFu;
  std::sort(pixels.begin(), pixels.end());
  std::vector<Used> used;
  for (std::size_t i = 0; i < pixels.size();) {
    std::size_t j = i;
    while (j < pixels.size() && pixels[j] == pixels[i])
      ++j;
    const std::uint32_t p = pixels[i];
    used.push_back({
        {static_cast<int>(p >> 16 & 0xFF), static_cast<int>(p >> 8 & 0xFF),
         static_cast<int>(p & 0xFF)},
        j - i
    });
    i = j;
  }

  // Median cut: the box that strays most is cut next, until there are 256.
  std::vector<Box> boxes{
      {0, used.size(), sumsOf(used, 0, used.size()).error()}
  };
  while (boxes.size() < kColours) {
    std::size_t worst = 0;
    for (std::size_t i = 1; i < boxes.size(); ++i)
      if (boxes[i].error > boxes[worst].error) worst = i;
    Box low{}, high{};
    if (boxes[worst].error <= 0 || !cut(used, boxes[worst], low, high)) break;
    boxes[worst] = low;
    boxes.push_back(high);
  }
  std::vector<std::array<double, 3>> palette;
  for (const Box &box : boxes) {
    const Sums s = sumsOf(used, box.begin, box.end);
    palette.push_back({s.s[0] / s.n, s.s[1] / s.n, s.s[2] / s.n});
  }

  // Each palette colour moves to the mean of the colours nearest to it.
  for (int round = 0; round < kRefinements; ++round) {
    std::vector<Sums> groups(palette.size());
    for (const Used &u : used)
      groups[static_cast<std::size_t>(
                 nearest(palette, {double(u.c[0]), double(u.c[1]), double(u.c[2])}))]
          .add(u);
    for (std::size_t i = 0; i < palette.size(); ++i)
      if (groups[i].n > 0)
        palette[i] = {groups[i].s[0] / groups[i].n, groups[i].s[1] / groups[i].n,
                      groups[i].s[2] / groups[i].n};
  }

  // The palette in whole levels, darkest first.
  std::vector<QRgb> table;
  for (const auto &c : palette)
    table.push_back(qRgb(std::clamp(static_cast<int>(c[0] + 0.5), 0, 255),
                         std::clamp(static_cast<int>(c[1] + 0.5), 0, 255),
                         std::clamp(static_cast<int>(c[2] + 0.5), 0, 255)));
  std::sort(table.begin(), table.end(), [](QRgb a, QRgb b) {
    const int la = 3 * qRed(a) + 4 * qGreen(a) + 2 * qBlue(a);
    const int lb = 3 * qRed(b) + 4 * qGreen(b) + 2 * qBlue(b);
    return la != lb ? la < lb : a < b;
  });
  table.erase(std::unique(table.begin(), table.end()), table.end());
  std::vector<std::array<double, 3>> levels;
  for (QRgb c : table)
    levels.push_back({double(qRed(c)), double(qGreen(c)), double(qBlue(c))});

  QImage out(w, h, QImage::Format_Indexed8);
  out.setColorTable(QList<QRgb>(table.begin(), table.end()));
  // The padding at the end of each row too (fill() leaves it): a bitmap keeps it.
  std::memset(out.bits(), 0, static_cast<std::size_t>(out.sizeInBytes()));

  for (int y = 0; y < h; ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
    uchar *indices = out.scanLine(y);
    for (int x = 0; x < w; ++x) {
      const double nudge =
          kDitherReach *
          ((kBayer[static_cast<std::size_t>((y % 4) * 4 + x % 4)] + 0.5) / 8.0 - 1.0);
      const QRgb p = line[x];
      indices[x] = static_cast<uchar>(
          nearest(levels, {qRed(p) + nudge, qGreen(p) + nudge, qBlue(p) + nudge}));
    }
  }
  return out;
}

} // namespace art
