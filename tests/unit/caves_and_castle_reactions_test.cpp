// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reactions of the deep caves and of the castle door that share one shape
// across many cases: the inscriptions read by intelligence, the twelve altar
// buttons named by ordinal or number, the two trapped chests, and which Chaos
// lock takes a key.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "script/driver.h"
#include "support/script_fixture.h"

namespace {

class CavesAndCastle : public vk::test::ScriptFixture {};

TEST_F(CavesAndCastle, InscriptionsNeedTheirRoomsIntelligence) {
  struct Case {
    int room, intelligence; // the least intelligence that reads it
    const char *command, *reading;
  };
  // clang-format off
  const Case cases[] = {
    {162, 2,  "examinar la inscripción", "En la inscripción pone:´Di la palabra y entra.´"},
    {157, 5,  "ex muro",                 "Es una sola letra,la ´O´."},
    {180, 7,  "examinar la pared",       "Es una sola letra,la ´L´."},
    {186, 10, "ex inscripcion",          "Es una sola letra.Es la ´A´."},
  };
  // clang-format on
  play("new");
  for (const Case &c : cases) {
    const std::string room = "place " + std::to_string(c.room) + "\n";
    const std::string say = std::string("say ") + c.command + "\n";
    play(room + "set inteligencia " + std::to_string(c.intelligence - 1) + "\n" + say +
         "expect answer No logras comprender la inscripción.\n" + "set inteligencia " +
         std::to_string(c.intelligence) + "\n" + say + "expect answer " + c.reading);
  }
}

TEST_F(CavesAndCastle, EachAltarButtonAnswersToItsOrdinalAndItsNumber) {
  struct Case {
    int button;
    const char *ordinal, *number;
  };
  // clang-format off
  const Case cases[] = {
    {1,  "primer",    "uno"   }, {2,  "segundo",  "dos"  }, {3,  "tercer",    "tres" },
    {4,  "cuarto",    "cuatro"}, {5,  "quinto",   "cinco"}, {6,  "sexto",     "seis" },
    {7,  "septimo",   "siete" }, {8,  "octavo",   "ocho" }, {9,  "noveno",    "nueve"},
    {10, "decimo",    "diez"  }, {11, "undecimo", "once" }, {12, "duodecimo", "doce" },
  };
  // clang-format on
  play("new\nplace 163");
  for (const Case &c : cases) {
    // In by the ordinal, out by the number; no other button moves.
    const std::string var = "pulsado" + std::to_string(c.button);
    play(std::string("say pulsar el ") + c.ordinal + " botón\n" +
         "expect answer Empujas el botón y se mete hacia adrentro.\n" + "expect value " + var +
         " 1");
    for (int other = 1; other <= 12; ++other)
      if (other != c.button) play("expect value pulsado" + std::to_string(other) + " 0");
    play(std::string("say empujar el boton ") + c.number + "\n" +
         "expect answer Empujas el botón y sale hacia afuera de nuevo.\n" + "expect value " + var +
         " 0");
  }
}

TEST_F(CavesAndCastle, ChestTrapsFireOnceAndHurtOnlyTheUnobservant) {
  struct Case {
    int room, perception, loss; // the least perception that dodges; the blow
    const char *opened, *trap;
  };
  // clang-format off
  const Case cases[] = {
    {123, 3, 3, "cofreabierto",  "trampacofre" },
    {186, 5, 4, "cofre2abierto", "trampacofre2"},
  };
  // clang-format on
  const std::string dodged =
      "Al abrir el cofre se ha activado una trampa.Debido a tu percepción la has esquivado.";
  for (const Case &c : cases) {
    const std::string room = std::to_string(c.room);
    const std::string hit = "Al abrir el cofre se ha activado una trampa.Debido a tu poca "
                            "percepción te ha dado.Has perdido " +
                            std::to_string(c.loss) + " (P.V).";
    for (int perception : {c.perception - 1, c.perception}) {
      const bool dodges = perception >= c.perception;
      play("restart\nnew\nset Label17 10\nset vidas 10\nset percepcion " +
           std::to_string(perception) + "\nplace " + room + "\nsay abrir el cofre\nexpect answer " +
           (dodges ? dodged : hit) + "\nexpect value vidas " +
           std::to_string(dodges ? 10 : 10 - c.loss) + "\nexpect value " + c.opened +
           " 1\nexpect value " + c.trap + " 1\n" +
           // Closed and opened again: no second trap.
           "say cerrar el cofre\nexpect value " + c.opened + " 0\n" +
           "say abrir el cofre\nexpect answer Abres el cofre.\nexpect value vidas " +
           std::to_string(dodges ? 10 : 10 - c.loss));
    }
  }
}

TEST_F(CavesAndCastle, TheFirstLockWhoseKeyWasFoundAndIsEmptyTakesTheKey) {
  struct Case {
    const char *found;  // llavecaos1..4, as digits
    const char *filled; // cerradura1..4 before
    int takes;          // the lock that takes the key; 0 none
  };
  // clang-format off
  const Case cases[] = {
    {"0000", "0000", 0},
    {"0001", "0000", 4},
    {"0101", "0000", 2},
    {"0101", "0100", 4},
    {"1111", "1011", 2},
    {"1111", "1111", 0},
    {"0010", "1101", 3},
    {"1000", "1011", 0}, // lock 2 is the only empty one, and its key was never found
  };
  // clang-format on
  for (const Case &c : cases) {
    std::string setUp = "restart\nnew\ngive Llave del Caos\ngive Llave del Caos\n";
    for (int k = 0; k < 4; ++k)
      setUp += "set llavecaos" + std::to_string(k + 1) + " " + c.found[k] + "\nset cerradura" +
               std::to_string(k + 1) + " " + c.filled[k] + "\n";
    // Only a command that no row answers draws a default answer.
    play(setUp + "place 325\n" + (c.takes ? "" : "dice 10\n") +
         "say usar la llave en la cerradura");
    SCOPED_TRACE(std::string(c.found) + " " + c.filled);
    std::string expected =
        "expect answer " + std::string(c.takes ? "Metes la llave en la cerradura y gira bien."
                                               : "No parece que funcione.");
    expected += std::string("\nexpect inventory ") +
                (c.takes ? "Carne | Llave del Caos | Pan | Ropa(p)"
                         : "Carne | Llave del Caos | Llave del Caos | Pan | Ropa(p)");
    for (int k = 0; k < 4; ++k)
      expected += "\nexpect value cerradura" + std::to_string(k + 1) + " " +
                  (k + 1 == c.takes ? '1' : c.filled[k]);
    play(expected);
  }
}

} // namespace
