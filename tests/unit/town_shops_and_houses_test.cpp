// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The town's shops and houses as tables of cases: every good of Nacho's shop and
// Ulok's armoury is refused for one coin short, sold at its price, and then
// refused as sold out; every poor house answers its rows and the street does not.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "script/driver.h"
#include "support/script_fixture.h"

namespace {

class Town : public vk::test::ScriptFixture {
protected:
  void SetUp() override {
    startProgram();
    play("new");
  }
};

struct Good {
  int room;
  const char *command;
  int price;
  const char *stock;  // the variable that counts or flags the good
  int afterOne;       // its value after one purchase
  const char *empty;  // the line that empties the stock ("" when one purchase does)
  const char *before; // an expectation before the purchase...
  const char *after;  // ...and after it
  const char *soldOutAnswer;
};

// clang-format off
const Good kGoods[] = {
  {101, "comprar pan",               2,  "nachopan",       4, "set nachopan 0",   "value pan 1",                      "value pan 2",                   "No me quedan panes.Compre otro producto."},
  {101, "comprar fruta",             10, "nachofruta",     4, "set nachofruta 0", "lacks Fruta",                      "has Fruta",                     "No me quedan frutas.Compre otro producto."},
  {101, "comprar el tinte negro",    50, "tienecubo",      1, "",                 "lacks Cubo con tinte negro",       "has Cubo con tinte negro",      "No me quedan tintes.Compre otro producto."},
  {101, "comprar una pala",          70, "tienepala",      1, "",                 "lacks Pala",                       "has Pala",                      "No me quedan palas.Compre otro producto."},
  {78,  "comprar la espada",         50, "ulokespada",     1, "",                 "lacks Espada filo(n.p)",           "has Espada filo(n.p)",          "No me quedan espadas.Compre otro producto."},
  {78,  "comprar un escudo",         25, "ulokescudo",     1, "",                 "lacks Escudo corto(n.p)",          "has Escudo corto(n.p)",         "No me quedan escudos.Compre otro producto."},
  {78,  "comprar el yelmo",          15, "ulokyelmo",      1, "",                 "lacks Yelmo(n.p)",                 "has Yelmo(n.p)",                "No me quedan yelmos.Compre otro producto."},
  {78,  "comprar la daga del lobo",  75, "ulokdaga",       1, "",                 "lacks Daga Del Lobo(n.p)",         "has Daga Del Lobo(n.p)",        "No me quedan Dagas Del Lobo.Compre otro producto."},
  {78,  "comprar cuero endurecido",  50, "ulokendurecido", 1, "",                 "lacks Armadura c.endurecido(n.p)", "has Armadura c.endurecido(n.p)", "No me quedan armaduras de c.endurecido.Compre otro producto."},
  {78,  "comprar armadura de cuero", 15, "armaduracuero",  1, "",                 "lacks Armadura cuero(n.p)",        "has Armadura cuero(n.p)",       "No me quedan armaduras.Compre otro producto."},
};
// clang-format on

TEST_F(Town, EveryGoodShortOfGoldSoldThenSoldOut) {
  for (const Good &g : kGoods) {
    const std::string price = std::to_string(g.price);
    const std::string what = std::string(g.command) + " in room " + std::to_string(g.room);
    std::ostringstream s;
    s << "place " << g.room
      << "\n"
      // One coin short.
      << "set monedas " << g.price - 1 << "\n"
      << "say " << g.command << "\n"
      << "expect answer No tienes suficiente oro,amigo.\n"
      << "expect value monedas " << g.price - 1 << "\n"
      << "expect " << g.before
      << "\n"
      // Exactly the price.
      << "set monedas " << price << "\n"
      << "say " << g.command << "\n"
      << "expect answer Bien.Son " << price << " monedas de oro.Gracias por comprar.Vuelva.\n"
      << "expect value monedas 0\n"
      << "expect value oro 0\n"
      << "expect value " << g.stock << " " << g.afterOne << "\n"
      << "expect " << g.after << "\n";
    if (*g.empty) s << g.empty << "\n";
    // Nothing left: the answer says so whatever the gold.
    s << "set monedas 1000\n"
      << "say " << g.command << "\n"
      << "expect answer " << g.soldOutAnswer << "\n"
      << "expect value monedas 1000\n";
    play(s.str(), what);
  }
  // Both shopkeepers are out of goods now.
  play("place 101\nsay examinar al vendedor\nexpect answer No le queda nada que vender.\n"
       "place 78\nsay examinar al vendedor\nexpect answer No le queda nada que vender.",
       "sold out");
}

// The poor houses of the town, and rooms next to them that are not houses.
const int kHouses[] = {67, 68, 69, 70, 71, 77, 80, 84, 88, 89, 94, 96, 99, 104};
const int kNotHouses[] = {66, 73, 76, 78, 83, 85, 92, 101, 105};

TEST_F(Town, EveryPoorHouseAndNoOtherRoom) {
  for (int room : kHouses)
    play("place " + std::to_string(room) +
             "\nsay examinar el cuadro\nexpect answer Es un cuadro pésimo."
             "\nsay robar la silla\nexpect answer Eso es delito.Te podrían meter en la carcel.",
         "house " + std::to_string(room));
  for (int room : kNotHouses)
    play("place " + std::to_string(room) +
             "\nsay examinar el cuadro\nexpect answer No puedes examinar eso.",
         "room " + std::to_string(room));
}

} // namespace
