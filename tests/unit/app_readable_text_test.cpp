// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game screen's labels stand out from every background of the colour
// cycle, and the readable colour is the light text wherever that already does.
#include <gtest/gtest.h>

#include <set>

#include "app/app.h"

namespace {

using vk::app::contrastRatio;
using vk::app::nextBackground;
using vk::app::readableText;

constexpr uint32_t kLightText = 0xECE4C8; // the game screen's own text colour
constexpr uint32_t kStart = 0x000040;     // a new game's dark blue

TEST(ReadableText, ContrastRatio) {
  EXPECT_DOUBLE_EQ(contrastRatio(0x000000, 0xFFFFFF), 21.0);
  EXPECT_DOUBLE_EQ(contrastRatio(0xFFFFFF, 0x000000), 21.0);
  EXPECT_DOUBLE_EQ(contrastRatio(0x808080, 0x808080), 1.0);
  EXPECT_NEAR(contrastRatio(0x808080, 0xFFFFFF), 3.95, 0.01); // white on grey falls short
}

TEST(ReadableText, EveryBackgroundOfTheCycle) {
  std::set<uint32_t> seen;
  uint32_t bg = kStart;
  do {
    seen.insert(bg);
    const uint32_t text = readableText(bg, kLightText);
    EXPECT_GE(contrastRatio(bg, text), 4.5) << std::hex << bg;
    // The light text stays wherever it is readable.
    if (contrastRatio(bg, kLightText) >= 4.5) {
      EXPECT_EQ(text, kLightText) << std::hex << bg;
    }
    bg = nextBackground(bg);
  } while (bg != kStart && seen.size() < 64);
  EXPECT_EQ(seen.size(), 8u);
  EXPECT_EQ(readableText(0x808080, kLightText), 0x000000u);
}

TEST(ReadableText, ColoursOutsideTheCycle) {
  for (uint32_t bg : {0xFFFFFFu, 0xFFFF00u, 0x0000FFu, 0x777777u, 0xC0C0C0u})
    EXPECT_GE(contrastRatio(bg, readableText(bg, kLightText)), 4.5) << std::hex << bg;
}

} // namespace
