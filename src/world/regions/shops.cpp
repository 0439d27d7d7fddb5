// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "world/regions/shops.h"

#include <deque>
#include <string>

namespace vk::world::shops {

namespace {

// The row texts, built once and never moved.
const char *kept(std::string text) {
  static std::deque<std::string> texts;
  return texts.emplace_back(std::move(text)).c_str();
}

} // namespace

std::vector<commands::Row> counterRows(const Shop &shop) {
  std::vector<commands::Row> rows;
  for (const Good &g : shop.goods) {
    const std::string stock = g.stock;
    const std::string price = std::to_string(g.price);
    const bool counted = g.kind == kCounted;
    const std::string inStock = stock + (counted ? " > 0" : " = 0");
    const std::string soldOut = stock + (counted ? " ≤ 0" : " ≠ 0");
    const std::string added = "add \"" + std::string(g.entry) + "\"; gold −" + price;
    const std::string effects = counted
                                    ? std::string(g.owned) + " +1; " + added + "; " + stock + " −1"
                                    : stock + " := 1; " + added;
    const char *keywords = kept("\"comprar\" + " + std::string(g.keywords));
    rows.push_back({shop.room, kept(inStock + ", gold < " + price), keywords, "",
                    "No tienes suficiente oro,amigo."});
    rows.push_back({shop.room, kept(soldOut), keywords, "",
                    kept("No me quedan " + std::string(g.soldOut) + ".Compre otro producto.")});
    rows.push_back({shop.room, kept(inStock + ", gold ≥ " + price), keywords, kept(effects),
                    kept("Bien.Son " + price + " monedas de oro." + shop.thanks)});
  }
  return rows;
}

std::vector<commands::Row> joined(std::initializer_list<std::span<const commands::Row>> segments) {
  std::vector<commands::Row> rows;
  for (std::span<const commands::Row> segment : segments)
    rows.insert(rows.end(), segment.begin(), segment.end());
  return rows;
}

} // namespace vk::world::shops
