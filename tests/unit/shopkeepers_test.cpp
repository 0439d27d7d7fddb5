// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the three shopkeepers say of their goods, as a table of cases: with
// everything in stock, with some goods gone, and sold out. Looked at, each
// names what he still has; asked, he names it again with its price.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "script/driver.h"
#include "support/script_fixture.h"

namespace {

class Shopkeepers : public vk::test::ScriptFixture {};

TEST_F(Shopkeepers, NameWhatIsLeftWithAndWithoutPrices) {
  struct Case {
    int room;
    const char *gone; // the `set` lines that empty some stocks of a new game
    const char *looked, *asked;
  };
  // clang-format off
  const Case cases[] = {
    // Nacho's shop.
    {101, "",
     "El vendedor parece contento.Los colmillos le sobresalen de la boca dándole un aire de hormiga atómica,pero en vampiro.Entre los productos que vende están,pan,fruta,un cubo con tinte negro,una pala.El resto ya lo tiene apartado.",
     "Te dice:´Tengo unos productos muy buenos para vender.Está,pan (2 Mon. oro),fruta (10 Mon. oro),un cubo con tinte negro (50 Mon. oro),una pala (70 Mon. oro).El resto está vendido.´"},
    {101, "set nachopan 0\nset tienecubo 1",
     "El vendedor parece contento.Los colmillos le sobresalen de la boca dándole un aire de hormiga atómica,pero en vampiro.Entre los productos que vende están,fruta,una pala.El resto ya lo tiene apartado.",
     "Te dice:´Tengo unos productos muy buenos para vender.Está,fruta (10 Mon. oro),una pala (70 Mon. oro).El resto está vendido.´"},
    {101, "set nachopan -1\nset nachofruta 0\nset tienecubo 1\nset tienepala 1",
     "No le queda nada que vender.",
     "El vendedor te dice:´No me queda nada que venderte.Todo lo que me queda ya lo han apartado.´"},
    // Ulok's armoury.
    {78,  "",
     "El vendedor parece temeroso.Entre los productos que vende están,una espada de filo(+3 ataque),un escudo corto(+2 defensa),un yelmo(+1 defensa),la Daga Del Lobo (+1 ataque,+2 percepción),una armadura de cuero(+1 defensa),una armadura de cuero endurecido(+3 defensa).El resto ya lo tiene apartado.",
     "Te dice:´Tengo unos productos muy buenos para vender.Está,una espada de filo(+3 ataque)[50 M.oro],un escudo corto(+2 defensa)[25 M.oro],un yelmo(+1 defensa)[15 M.oro],la Daga Del Lobo (+1 ataque,+2 percepción)[75 M.oro],una armadura de cuero(+1 defensa)[15 M.oro],una armadura de cuero endurecido(+3 defensa)[50 M.oro].El resto está vendido.´"},
    {78,  "set ulokespada 1\nset ulokyelmo 1\nset ulokdaga 1\nset armaduracuero 1",
     "El vendedor parece temeroso.Entre los productos que vende están,un escudo corto(+2 defensa),una armadura de cuero endurecido(+3 defensa).El resto ya lo tiene apartado.",
     "Te dice:´Tengo unos productos muy buenos para vender.Está,un escudo corto(+2 defensa)[25 M.oro],una armadura de cuero endurecido(+3 defensa)[50 M.oro].El resto está vendido.´"},
    {78,  "set ulokespada 1\nset ulokescudo 1\nset ulokyelmo 1\nset ulokdaga 1\nset armaduracuero 1\nset ulokendurecido 1",
     "No le queda nada que vender.",
     "El vendedor te dice:´No me queda nada que venderte.Todo lo que me queda ya lo han apartado.´"},
    // The travelling merchant: asked, he names the cloak before the torch.
    {44,  "",
     "El vendedor ambulante parece feliz.Entre los productos que vende están,carne,pan,una antorcha,una capa negra.",
     "Te dice:´Tengo unos productos muy buenos para vender.Está,carne (5 Mon. oro),pan (2 Mon. oro),una capa negra (1500 Mon. oro),una antorcha (1 Mon. oro).´"},
    {44,  "set carnetienda 0\nset capa 1",
     "El vendedor ambulante parece feliz.Entre los productos que vende están,pan,una antorcha.",
     "Te dice:´Tengo unos productos muy buenos para vender.Está,pan (2 Mon. oro),una antorcha (1 Mon. oro).´"},
    {44,  "set carnetienda 0\nset pantienda -1\nset antorcha 1\nset capa 1",
     "No le queda nada que vender.",
     "No me queda nada que venderte."},
  };
  // clang-format on
  for (const Case &c : cases) {
    std::ostringstream s;
    s << "new\nplace " << c.room << "\n"
      << c.gone << "\n"
      << "say examinar al vendedor\n"
      << "expect answer " << c.looked << "\n"
      << "say pedirle al vendedor el precio\n"
      << "expect answer " << c.asked << "\n";
    play(s.str(), "room " + std::to_string(c.room) + " with {" + c.gone + "}");
  }
}

} // namespace
