// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include "combat/monsters.h"
#include "core/game_state.h"

namespace {
using vk::monsters::lookText;

TEST(Monsters, EveryKindButSixHasItsRow) {
  int count = 0;
  // Kinds 1 to 20 are walked. Kind 6 must have no row, and each of the other nineteen must give
  // look text at its own life and a reward.
  for (int k = 1; k <= 20; ++k) {
    const auto *row = vk::monsters::kind(k);
    if (k == 6) {
      EXPECT_EQ(row, nullptr);
      continue;
    }
    ASSERT_NE(row, nullptr) << k;
    EXPECT_TRUE(lookText(k, 11, row->life).has_value()) << k;
    EXPECT_NE(vk::monsters::reward(k, false, true), nullptr) << k;
    ++count;
  }
  EXPECT_EQ(count, 19);
}

TEST(Monsters, ARoomDisplayHealsEveryKindButTheDragonAndTheWitch) {
  vk::GameState s;
  // Every kind starts at 1, so a healed kind shows its row's life while an unhealed one keeps the
  // 1.
  s.pvmonstruo.fill(1);
  vk::monsters::refillLife(s);
  for (int k = 1; k <= vk::kMonsterKinds; ++k) {
    const auto *row = vk::monsters::kind(k);
    // Kinds 10 and 20, and the rowless kind 6, must keep the 1; every other kind goes back to its
    // row's life.
    EXPECT_EQ(s.pvmonstruo[k], k == 10 || k == 20 || !row ? 1 : row->life) << k;
  }
}

TEST(Monsters, LookTexts) {
  EXPECT_EQ(*lookText(4, 2, 2), "El murcielago tiene 2 puntos de  vida (P.V).");
  EXPECT_EQ(*lookText(1, 3, 5),
            "El lobo tiene 5 puntos de vida (P.V).Su percepción es normalita (2D).");
  EXPECT_EQ(*lookText(3, 1, 0), "El murcielago tiene 1 punto de  vida (P.V).");
  EXPECT_EQ(*lookText(3, 9, 1),
            "El murcielago tiene 1 Punto de vida (P.V).Tiene buena percepción (3D).Su destreza es "
            "normalita (2D).Es de fortaleza muy débil (1D).");
  const std::string priest = *lookText(14, 11, 30);
  EXPECT_EQ(priest.substr(priest.size() - 6), "1d10 )");
  // A second argument of 0 gives no text at all.
  EXPECT_FALSE(lookText(1, 0, 5).has_value());
  EXPECT_EQ(*lookText(10, 8, 20), "El dragón tiene 20 puntos de vida (P.V).Su percepción es "
                                  "normalita (2D).Su destreza es normal (2D).");
}

TEST(Monsters, DesertDropsOnlyTheFirstTime) {
  using vk::monsters::Reward;
  // With the second flag set, kind 17 gives the shield only when the third flag is also set, and
  // five gold otherwise; with the second flag clear it gives nothing.
  EXPECT_EQ(vk::monsters::reward(17, true, true)->loot, Reward::FrostShield);
  EXPECT_EQ(vk::monsters::reward(17, true, false)->loot, Reward::Gold5);
  EXPECT_EQ(vk::monsters::reward(17, false, true)->loot, Reward::NoLoot);
  EXPECT_EQ(vk::monsters::reward(12, true, true)->loot, Reward::DesertMeat);
  EXPECT_EQ(vk::monsters::reward(12, false, true)->loot, Reward::GoldenRing);
  // A reward also carries experience: kind 9 under both flags gives 500.
  EXPECT_EQ(vk::monsters::reward(9, true, true)->experience, 500);
}

TEST(Monsters, EncounterPrompt) {
  EXPECT_EQ(vk::monsters::encounterPrompt(1),
            "El lobo va hacia tí.Puedes intentar atacar primero (a)[Perc.],escapar "
            "(es)[Dest.],o usar la inteligencia para ver sus características (v)[Int.] >>>>");
}

} // namespace
