// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shops' counters. Every good a shop sells is one row of the shop's table;
// when the game is built, each good becomes the three "comprar" rows of its
// shop's room, in table order:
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
#include <vector>

#include "commands/reactions.h"

namespace vk::world::shops {

enum class Stock { Counted, Single };
inline constexpr Stock kCounted = Stock::Counted;
inline constexpr Stock kSingle = Stock::Single;

// keywords  what follows "comprar" in the rows' keywords, e.g. R"("carne")"
// stock     the variable that holds the shop's stock (a count or a flag)
// kind      kCounted or kSingle, as above
// owned     counted goods: the variable that counts the player's; else nullptr
// price     in gold
// entry     the inventory entry a purchase adds
// soldOut   what the sold-out answer says is gone, e.g. "panes"
struct Good {
  const char *keywords;
  const char *stock;
  Stock kind;
  const char *owned;
  int price;
  const char *entry;
  const char *soldOut;
};

// What every shopkeeper answers: nothing is taken, nothing is bought from the
// player, and (in the town) nothing is left to sell.
inline constexpr const char *kNothingTaken =
    "El vendedor te dice:´Aquí no se coge nada,amigo.Los productos se COMPRAN con Monedas de oro.";
inline constexpr const char *kNothingBought =
    "El vendedor te dice:´Yo no compro las cosas,las vendo.";
inline constexpr const char *kNothingLeft =
    "El vendedor te dice:´No me queda nada que venderte.Todo lo que me queda ya lo han apartado.´";

// room    the rooms text of the shop's rows
// thanks  what the purchase answer says after the price
struct Shop {
  const char *room;
  const char *thanks;
  std::span<const Good> goods;
};

// The shop's "comprar" rows, three per good in table order. Their texts are
// built once and kept for the whole run.
std::vector<commands::Row> counterRows(const Shop &shop);

// Segments laid end to end: the rows around a shop's counter and the counter.
std::vector<commands::Row> joined(std::initializer_list<std::span<const commands::Row>> segments);

} // namespace vk::world::shops
