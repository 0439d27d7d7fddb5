// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shops. Every good a shop sells is one row of its shop's table, in the
// order the shopkeeper names them; the table gives what he says when looked at
// and when asked, and the "comprar" rows of the shop's room.
//
// Looked at, he names what he still has, or says that nothing is left:
//
//   "<looks>,<seen>,<seen>...<looksEnd>"          "No le queda nada que vender."
//
// Asked, he names it again with the prices (written as the shop's priceTag):
//
//   "Te dice:´Tengo unos productos muy buenos para vender.Está,<seen><price>...<offerEnd>"
//
// At the counter each good becomes three rows of the shop's room, in table order:
//
//   in stock, gold < price   "No tienes suficiente oro,amigo."
//   sold out                 "No me quedan <soldOut>.Compre otro producto."
//   in stock, gold ≥ price   the purchase: "Bien.Son <price> monedas de oro.<thanks>"
//
// A purchase adds the good's inventory entry and takes the price in gold. A
// counted good (`kCounted`) has a stock that counts what is left (in stock
// while above 0); a purchase takes one from it and adds one to the variable
// that counts the player's own. A single good (`kSingle`) is there while its
// flag is 0; a purchase sets the flag to 1.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "commands/reactions.h"
#include "core/catalog.h"
#include "core/game.h"

namespace vk::world::shops {

enum class Stock { Counted, Single };
inline constexpr Stock kCounted = Stock::Counted;
inline constexpr Stock kSingle = Stock::Single;

// seen      how the shopkeeper names it, e.g. "una pala"
// keywords  what follows "comprar" in the rows' keywords, e.g. R"("pala")"
// price     in gold
// stock     the variable that holds the shop's stock (a count or a flag)
// kind      kCounted or kSingle, as above
// owned     counted goods: the variable that counts the player's; else nullptr
// entry     the inventory entry a purchase adds
// soldOut   what the sold-out answer says is gone, e.g. "palas"
struct Good {
  const char *seen;
  const char *keywords;
  int price;
  const char *stock;
  Stock kind;
  const char *owned;
  const char *entry;
  const char *soldOut;
};

// What every shopkeeper answers: nothing is taken, nothing is bought from the
// player, and (in the town) nothing is left to sell.
inline constexpr const char *kNothingTaken = N_(
    "El vendedor te dice:´Aquí no se coge nada,amigo.Los productos se COMPRAN con Monedas de oro.");
inline constexpr const char *kNothingBought =
    N_("El vendedor te dice:´Yo no compro las cosas,las vendo.");
inline constexpr const char *kNothingLeft = N_(
    "El vendedor te dice:´No me queda nada que venderte.Todo lo que me queda ya lo han apartado.´");

// room        the rooms text of the shop's rows
// thanks      what the purchase answer says after the price
// looks       what the description says before the goods
// looksEnd    what it says after them
// priceTag    how the offer writes a price after a good, "{}" standing for it
// offerEnd    what the offer says after the goods
// goods       the shop's table
// offerOrder  the goods in the offer, as table indices, when not in table order
struct Shop {
  const char *room;
  const char *thanks;
  const char *looks;
  const char *looksEnd;
  const char *priceTag;
  const char *offerEnd;
  std::span<const Good> goods;
  std::span<const int> offerOrder = {};
};

// What the shopkeeper says when looked at, and when asked for his goods.
// Both in `language`, each piece from the catalog, joined by catalog::append.
std::string described(const Shop &shop, const GameState &s, Language language);
std::string offered(const Shop &shop, const GameState &s, Language language);

// The condition that holds when every good of the shop is sold out.
const char *soldOutCondition(const Shop &shop);

// The shop's "comprar" rows, three per good in table order. Their texts (and
// the sold-out condition's) are built once and kept for the whole run.
std::vector<commands::Row> counterRows(const Shop &shop);

// Segments laid end to end: the rows around a shop's counter and the counter.
std::vector<commands::Row> joined(std::initializer_list<std::span<const commands::Row>> segments);

} // namespace vk::world::shops
