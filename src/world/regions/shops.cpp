// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "world/regions/shops.h"

#include "core/catalog.h"

#include <cstdint>
#include <deque>
#include <string>

namespace vk::world::shops {

namespace {

// The row texts, built once and never moved.
const char *kept(std::string text) {
  // A deque never moves its elements when it grows, so each returned pointer stays valid for the
  // whole run. Every call stores a new copy, even of equal text.
  static std::deque<std::string> texts;
  return texts.emplace_back(std::move(text)).c_str();
}

// Each kind of stock, by Stock: the test that a good is in stock, as the rows
// write it and on the stock's value, and the rows' test that it is sold out.
struct Tests {
  const char *inStock;
  bool (*holds)(int64_t stock);
  const char *soldOut;
};
// clang-format off
constexpr Tests kTests[] = {
  /* kCounted */ {" > 0", [](int64_t n) { return n > 0; },  " ≤ 0"},
  /* kSingle  */ {" = 0", [](int64_t n) { return n == 0; }, " ≠ 0"},
};
// clang-format on

const Tests &tests(const Good &g) { return kTests[static_cast<int>(g.kind)]; }

// Reads the good's stock variable in s and applies its kind's test. A counted stock of 3 is in
// stock, and a single flag of 1 is not. kTests is indexed by the Stock value, so its order must
// follow the enum's.
bool inStock(const Good &g, const GameState &s) {
  return tests(g).holds(variableNamed(g.stock).get(s));
}
// Gives for example "nachopan > 0" or "tienepala = 0". soldOutTest gives the negation, "nachopan ≤
// 0" or "tienepala ≠ 0".
std::string inStockTest(const Good &g) { return g.stock + std::string(tests(g).inStock); }
std::string soldOutTest(const Good &g) { return g.stock + std::string(tests(g).soldOut); }

// The price as the shop's offer writes it.
std::string priceTag(const Shop &shop, int price, Language language) {
  std::string tag = catalog::inLanguage(language, shop.priceTag);
  const auto at = tag.find("{}");
  // Only the first "{}" is replaced. For example, " ({} Mon. oro)" with 2 gives " (2 Mon. oro)". A
  // tag without "{}" is used as it is.
  return at == std::string::npos ? tag : tag.replace(at, 2, std::to_string(price));
}

} // namespace

std::string described(const Shop &shop, const GameState &s, Language language) {
  std::string text = catalog::inLanguage(language, shop.looks);
  bool any = false;
  for (const Good &g : shop.goods)
    if (inStock(g, s)) {
      text += ",";
      catalog::appendIn(language, text, g.seen);
      any = true;
    }
  // With nothing in stock, both the looks text and looksEnd are dropped.
  if (!any) return catalog::inLanguage(language, N_("No le queda nada que vender."));
  catalog::appendIn(language, text, shop.looksEnd);
  return text;
}

std::string offered(const Shop &shop, const GameState &s, Language language) {
  std::string text = catalog::inLanguage(
      language, N_("Te dice:´Tengo unos productos muy buenos para vender.Está"));
  const auto name = [&](const Good &g) {
    if (!inStock(g, s)) return;
    text += ",";
    catalog::appendIn(language, text, g.seen);
    text += priceTag(shop, g.price, language);
  };
  // Only one of the two loops names goods, because the second does nothing when offerOrder is
  // empty. Its indices must lie inside goods. offerEnd is appended even when nothing is in stock.
  if (shop.offerOrder.empty())
    for (const Good &g : shop.goods)
      name(g);
  for (int i : shop.offerOrder)
    name(shop.goods[static_cast<size_t>(i)]);
  catalog::appendIn(language, text, shop.offerEnd);
  return text;
}

const char *soldOutCondition(const Shop &shop) {
  std::string tests;
  for (const Good &g : shop.goods)
    tests += (tests.empty() ? "" : ", ") + soldOutTest(g);
  return kept(tests);
}

std::vector<commands::Row> counterRows(const Shop &shop) {
  std::vector<commands::Row> rows;
  for (const Good &g : shop.goods) {
    const std::string stock = g.stock;
    const std::string price = std::to_string(g.price);
    const std::string added = "add \"" + std::string(g.entry) + "\"; gold −" + price;
    // Bread at 2 gives "pan +1; add …; gold −2; nachopan −1". A single good only sets its flag, so
    // owned is read only for counted goods.
    const std::string effects = g.kind == kCounted
                                    ? std::string(g.owned) + " +1; " + added + "; " + stock + " −1"
                                    : stock + " := 1; " + added;
    const char *keywords = kept("\"comprar\" + " + std::string(g.keywords));
    // The three conditions exclude each other: the stock test against its negation, and gold <
    // price against ≥. For any state, at most one row of a good holds.
    rows.push_back({shop.room, kept(inStockTest(g) + ", gold < " + price), keywords, "",
                    N_("No tienes suficiente oro,amigo.")});
    rows.push_back(
        {shop.room, kept(soldOutTest(g)), keywords, "",
         kept(N_("No me quedan ") + std::string(g.soldOut) + N_(".Compre otro producto."))});
    rows.push_back({shop.room, kept(inStockTest(g) + ", gold ≥ " + price), keywords, kept(effects),
                    kept(N_("Bien.Son ") + price + N_(" monedas de oro.") + shop.thanks)});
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
