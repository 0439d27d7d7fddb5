// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What answers in every room, whatever region the player is in: the clothes,
// food and the canteen, the mushroom dyed black, the bear skin that sticks;
// then each interpreter stage's keyword lists (the bare words its rows name),
// and what the end of the last stage answers when no row did.
#include <span>
#include <vector>

#include "commands/reactions.h"
#include "core/catalog.h"
#include "world/regions/regions.h"

namespace vk::world::everywhere {

namespace {
using namespace commands;

// clang-format off
const std::vector<Row> kStage2 = {
// ===== Every room: the clothes, food and the canteen ======================================
  {"any", "",                                R"("quitar" + "ropa")",                             "",
   "No seas puerco,hombre."},
  {"any", "pan > 0",                         R"("usar" / "comer" / "tomar" + "pan")",            R"(life +2; pan −1; remove one "Pan"; if removed: stage ends)",
   "Te tomas un poco de pan."},
  {"any", "carne > 0",                       R"("usar" / "comer" / "tomar" + "carne")",          R"(life +4; carne −1; remove one "Carne"; if removed: stage ends)",
   "Te comes un poco de carne."},
  {"any", "fruta > 0",                       R"("usar" / "comer" / "tomar" + "fruta")",          R"(life := max; fruta −1; remove one "Fruta"; if removed: stage ends)",
   "Te comes un poco de fruta."},
  // Not at the fountain, the old tree or the river, which have water of their own.
  {"any but 73, 250, 264", "cantimplora = 2", R"("beber" / "tomar" / "usar" + "agua" / "cantimplora" + no "arbol" / "viejo")",
                                                                                                 R"x(cantimplora := 1; add "Cantimplora(vacía)"; remove one "Cantimplora(agua)"; if removed: life +2; if removed: stage ends)x",
   "Te tomas el agua de la cantimplora.Te sientes mejor."},
  {"any but 73, 250, 264", "cantimplora = 3", R"("beber" / "tomar" / "usar" + "agua" / "cantimplora" + no "arbol" / "viejo")",
                                                                                                 R"x(cantimplora := 1; add "Cantimplora(vacía)"; remove one "Cantimplora(agua)"; if removed: stage ends)x",
   "Te tomas el agua de la cantimplora.No sientes nungún efecto."},

};
const std::vector<Row> kStage3 = {
// ===== Any room: the white mushroom dyed black ============================================
  {"any", "setablanca = 1, tienecubo = 1, seta = 0", R"("usar" / "poner" / "meter" + "seta" + "tinte" / "cubo")",
                                                                                                            R"(seta := 1; add "Seta negra"; remove "Seta blanca"; remove "Cubo con tinte negro"; display restarted)",
   "Metes la seta blanca en el tinte negro y,cuando vuelves a sacar la seta,está negra."},

};
const std::vector<Row> kStage4 = {
// ===== Any room: the bear skin stuck to the clothes =======================================
  {"any", "pieloso = 1",                           R"("usar" / "poner" / "unir" + "piel" + "ropa")",          R"x(pieloso := 2; add "Ropa con piel de oso(p)"; remove "Ropa(p)"; display restarted; remove "Piel con resina")x",
   "Pegas la piel de oso con resina a tu ropa.Pareces un troglodita."},

};

// ---- Keyword lists of each stage ------------------------------------------------------

const std::vector<Words> kWords1 = {
  {"talk",     R"("hablar" / "decir")"},
  {"look",     R"("examinar" / "ex ")"},                 // rooms 1 and 4
  {"greeting", R"("hola" / "buenos" / "buenas")"},
  {"name",     R"("nombre" / "llamas")"},
  {"doing",    R"("haces" / "haciendo")"},
  {"help",     R"("ayuda" / "ayudame")"},
  {"insult",   R"("mamón" / "mamon" / "cabezón" / "cabeza" / "cabezon" / "cabron" / "hijo de" / "mariqu" / "maricon" / "maricón")"},
  {"farewell", R"("adiós" / "adios" / "nos vemos" / "hasta luego")"},
  {"solution", R"("acedías" / "acedía" / "acedias" / "acedia")"},          // the gnome's riddle
  {"seller",   R"("vendedor" / "hombre" (menu only))"},                   // room 44
  {"asking",   R"("que" / "qué" / "producto" / "precio" / "cuanto" / "está" / "esta")"},
  {"maurk",    R"("maurk" / "hombre" / "amigo")"},                        // room 38
  {"eru",      R"("eru" / "hombre")"},                                    // room 2
  {"guard",    R"("guarda" / "guardia" (button only))"},                  // room 14
};

const std::vector<Words> kWords2 = {
  {"talk",     R"("hablar" / "decir")"},
  {"look",     R"("ex" / "examinar")"},
  {"greeting", R"("hola" / "buenos" / "buenas")"},
  {"name",     R"("nombre" / "llamas")"},
  {"doing",    R"("haces" / "haciendo")"},
  {"insult",   R"("mamón" / "mamon" / "cabezón" / "cabeza" / "cabezon" / "cabron" / "hijo de" / "mariqu" / "maricon" / "maricón")"},
  {"farewell", R"("adiós" / "adios" / "nos vemos" / "hasta luego")"},
  {"lott",     R"("hombre" / "viejo" / "adivino" / "Lott")"},            // room 92
  {"nacho",    R"("vendedor" / "nacho" / "dependiente")"},               // room 101
  {"ulok",     R"("vendedor" / "ulok" / "dependiente")"},                // room 78
  {"asking",   R"("que" / "qué" / "producto" / "precio" / "cuanto" / "está" / "esta")"},
  {"sage",     R"("sabio" / "viejo" / "anciano" / "hombre")"},            // room 105
  {"placing",  R"("poner" / "meter" / "usar" / "colocar")"},              // room 122
};

const std::vector<Words> kWords3 = {
  {"look",        R"("ex" / "examinar")"},
  {"lookAt",      R"("examinar" / "ex ")"},                               // the forest and the first caves
  {"talk",        R"("hablar" / "decir")"},
  {"inscription", R"("pared" / "muro" / "inscripcion" / "inscripción")"},
  {"button",      R"("boton" / "botón")"},                                 // the altar, room 163
  {"brother",     R"("hermano" / "hombre" / "guarda")"},                  // the sect, rooms 254 and 259
  {"tree",        R"("arbol" / "árbol")"},                                // room 250
};

const std::vector<Words> kWords4 = {
  {"look",       R"("ex" / "examinar")"},
  {"talk",       R"("hablar" / "decir")"},
  {"guide",      R"("hombre" / "guia" / "guía" / "lune")"},      // Lune, rooms 292 and 314
  {"asking",     R"("que" / "anillo" / "pasa" / "qué" / "llora")"},
  {"troglodyte", R"("troglodita" / "hombre" / "guarda")"},       // rooms 318 and 319
  {"tree",       R"("árbol" / "arbol")"},                         // room 50
  {"sofa",       R"("sofá" / "sofa")"},                           // room 72
};

// When no row answered: the verbs the game refuses, tried in this order (a
// later match replaces an earlier one).
const Refusal kRefusals[] = {
  {"coger",    "No puedes coger eso."},
  {"abrir",    "No puedes abrir eso."},
  {"cerrar",   "No puedes cerrar eso."},
  {"examinar", "No puedes examinar eso."},
  {"mover",    "No puedes mover eso."},
  {"empujar",  "No puedes empujar eso."},
  {"golpear",  "No puedes golpear eso."},
  {"dar",      "No puedes dar eso."},
};

// When not even a verb was refused: one of these, each as likely (draw 1..10).
const char *const kDefaultAnswers[] = {
  N_("No puedes hacer eso."),
  N_("Tú estás loco.No puedes hacer eso."),
  N_("De eso ni hablar."),
  N_("Vamos,hombre.Tú no estás bien del coco."),
  N_("Tú le das al vino,¿verdad?..."),
  N_("No puedes."),
  N_("No sé de que me hablas."),
  N_("No seas ´pesao´."),
  N_("No creo que sea así."),
  N_("No parece que funcione."),
};
// clang-format on
} // namespace

ReactionRows reactions2() { return kStage2; }
ReactionRows reactions3() { return kStage3; }
ReactionRows reactions4() { return kStage4; }

std::span<const Words> words(int stage) {
  switch (stage) {
  case 1:
    return kWords1;
  case 2:
    return kWords2;
  case 3:
    return kWords3;
  default:
    return kWords4;
  }
}

std::span<const Refusal> refusals() { return kRefusals; }
std::span<const char *const> defaultAnswers() { return kDefaultAnswers; }

} // namespace vk::world::everywhere
