// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The inventory list: its order, the removal scan and the 101 positions.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/inventory_list.h"
#include "script/driver.h"

namespace {

using vk::inventory::compareEntries;
using List = std::vector<std::string>;

// Runs the script driver on empty input so each test starts with a game in d.game; a nonzero
// result stops SetUp with the driver's error text.
class Inventory : public ::testing::Test {
protected:
  void SetUp() override {
    std::istringstream none;
    std::ostringstream err;
    ASSERT_EQ(d.run(none, "-", err), 0) << err.str();
  }
  vk::Game &g() { return *d.game; }
  vk::script::Driver d;
};

TEST(InventoryOrder, AlphabeticalIgnoringCase) {
  struct Case {
    const char *before, *after;
  };
  // Each pair is checked both ways: the first sorts strictly ahead, and swapping the arguments
  // flips the sign.
  const Case cases[] = {
      {"Espada de Frio(n.p)",        "Espada Del Fenix(n.p)"}, // case ignored: "de " before "del"
      {"Daga Del Lobo(n.p)",         "Daga(n.p)"            }, // a blank before a sign
      {"Daga",                       "Daga(n.p)"            }, // a prefix first
      {"Armadura c.endurecido(n.p)", "Armadura cuero(n.p)"  },
      {"árbol",                     "arco"                 }, // accented letters sort with their letter
      {"arbol",                      "árbol"               }, // and after it when all else is equal
      {"nube",                       "ñu"                  }, // ñ after n
      {"ñu",                        "oso"                  },
      {"llave",                      "Llave roja"           },
  };
  for (const Case &c : cases) {
    EXPECT_LT(compareEntries(c.before, c.after), 0) << c.before << " / " << c.after;
    EXPECT_GT(compareEntries(c.after, c.before), 0) << c.after << " / " << c.before;
  }
  // Names that differ only in letter case compare equal.
  EXPECT_EQ(compareEntries("Pan", "pan"), 0);
}

TEST_F(Inventory, TheRemovalScanPassesOverTheSecondOfTwoEqualEntries) {
  struct Case {
    List list;
    bool onlyFirst;
    List left;
    bool removed;
  };
  // After removing position i the scan goes on at i+1, so the entry that slid into i is skipped.
  // For example, {"A","A","B","A"} loses positions 0 and 2 and keeps {"A","B"}. Matching is
  // case-sensitive, unlike the sort.
  const Case cases[] = {
      {{"A", "A"},           false, {"A"},      true },
      {{"A", "A", "A"},      false, {"A"},      true },
      {{"A", "B", "A"},      false, {"B"},      true },
      {{"A", "A", "B", "A"}, false, {"A", "B"}, true },
      {{"B", "A", "A"},      true,  {"B", "A"}, true },
      {{"a", "B"},           false, {"a", "B"}, false}, // letter case counts
  };
  for (const Case &c : cases) {
    g().st.inventario = c.list;
    EXPECT_EQ(vk::inventory::removeItem(g(), "A", c.onlyFirst), c.removed);
    EXPECT_EQ(g().st.inventario, c.left);
  }
}

TEST_F(Inventory, OnlyPositionsUpTo100AreSearched) {
  // The "Pan" entries fill every searchable position, so the key sits beyond them and none of the
  // three calls reaches it.
  List list(vk::inventory::kPositions, "Pan");
  list.push_back("Llave roja"); // position 101
  g().st.inventario = list;
  EXPECT_FALSE(vk::inventory::hasItem(g(), "Llave roja"));
  EXPECT_FALSE(vk::inventory::removeItem(g(), "Llave roja"));
  EXPECT_FALSE(vk::inventory::replaceItem(g(), "Llave roja", "Llave azul"));
  // readAll always gives 101 strings: a full list drops the key, and a short one is padded with
  // empty strings.
  const List all = vk::inventory::readAll(g());
  ASSERT_EQ(all.size(), 101u);
  EXPECT_EQ(all.back(), "Pan");

  g().st.inventario = {"Carne"};
  const List few = vk::inventory::readAll(g());
  ASSERT_EQ(few.size(), 101u);
  EXPECT_EQ(few[0], "Carne");
  EXPECT_EQ(few[1], "");
}

TEST_F(Inventory, ReplacedEntriesTakeTheirOwnPlace) {
  g().st.inventario = {"Capa negra(n.p)", "Carne", "Pan"};
  // The old entry goes and the new one is inserted in sorted order, so "Yelmo(p)" ends last. The
  // list control must mirror the inventory, and clear empties it.
  EXPECT_TRUE(vk::inventory::replaceItem(g(), "Capa negra(n.p)", "Yelmo(p)"));
  EXPECT_EQ(g().st.inventario, (List{"Carne", "Pan", "Yelmo(p)"}));
  EXPECT_EQ(g().ui.el(vk::W::GameScreen, vk::el::InventoryList).entries, g().st.inventario);
  vk::inventory::clear(g());
  EXPECT_TRUE(g().ui.el(vk::W::GameScreen, vk::el::InventoryList).entries.empty());
}

TEST_F(Inventory, DoubleClickWithNothingSelectedDoesNothing) {
  std::istringstream in("new\ngive Capa negra(n.p)");
  std::string line;
  for (int n = 1; std::getline(in, line); ++n)
    d.line(line, n);
  const std::string answer = g().answer();
  const List list = g().st.inventario;
  // Entry -1 means nothing is selected. The call is still taken, but the answer and the inventory
  // must not change.
  EXPECT_TRUE(g().doubleClick(vk::W::GameScreen, vk::el::InventoryList, -1));
  EXPECT_EQ(g().answer(), answer);
  EXPECT_EQ(g().st.inventario, list);
}

} // namespace
