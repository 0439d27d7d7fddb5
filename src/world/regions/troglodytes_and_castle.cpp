// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The troglodytes' village and cave (rooms 318, 319), the way to the castle
// (320 to 322) and the witch's castle (325, 326).
//
// The display rows (columns in world/room_entry.h) and the reaction rows
// (columns in commands/reactions.h) are kept per stage, in the order in which
// they run; world/stages.cpp places them among the other regions' rows.
#include <span>
#include <string>
#include <vector>

#include "commands/reactions.h"
#include "core/catalog.h"
#include "core/game.h"
#include "core/inventory_list.h"
#include "world/regions/regions.h"
#include "world/regions/texts.h"
#include "world/room_entry.h"

namespace vk::world::troglodytes_and_castle {

namespace {

namespace display {
using namespace rooms;
using namespace texts;

constexpr const char *kCaveOfFolk =
    N_("Estás en la cueva.Hay varios trogloditas.Parece que creen que eres uno de ellos.");

// ---- Cells that a row cannot say ------------------------------------------------------

// Room 325, before its rows: the four Chaos locks filled open the great door for good.
void openTheGreatDoor(Game &g) {
  GameState &s = g.st;
  if (s.cerradura1 == 1 && s.cerradura2 == 1 && s.cerradura3 == 1 && s.cerradura4 == 1)
    s.puertacaos = 2;
}

// Room 326 with the witch dead: the castle stays on screen, the way back closes,
// the game is over (the last room) and the ending opens 10 ms later.
void theEnd(Game &g) {
  g.disable(el::ExitSouth);
  g.st.sala = kLastRoom;
  g.timers.arm(Timer::EndingOpens);
}

// clang-format off
constexpr Row kStage4Troglodytes[] = {
// ===== The troglodytes ====================================================================
{{318},  WHEN(s.pieloso != 2),
         "Aquí hay varios trogloditas.Al norte está la entrada de su cueva.Al verte te dicen con sus gruñidos:´UNGA BUNGA extranjero irse o morir TUNGA CHUNGA´.",
                                                                                                           pic(17, 1), norte | derecha,                   {on(el::Troglodyte1), on(el::Troglodyte2), on(el::Troglodyte3)}, quiet},
{{318},  WHEN(s.pieloso == 2),
         "Aquí hay varios trogloditas.Creen que eres uno de ellos y te invitan a entrar en su cueva:´UNGA BUNGA pasa hermano,comida TUNGA ya lista´.",
                                                                                                           pic(17, 1), norte | derecha,                   {on(el::Troglodyte1), on(el::Troglodyte2), on(el::Troglodyte3)}, quiet},
{{319},  WHEN(s.llavecaos4 == 0),    "Estás en la cueva.Hay varios trogloditas.Parece que creen que eres uno de ellos.¡Una llave!,en el suelo hay una llave.",
                                                                                                           pic(14, 0), sur,                               {on(el::Key), on(el::Troglodyte1), on(el::Troglodyte2), on(el::Troglodyte3)}, quiet},
{{319},  WHEN(s.llavecaos4 != 0),    kCaveOfFolk,                                                          pic(14, 0), sur,                               {off(el::Key), on(el::Troglodyte1), on(el::Troglodyte2), on(el::Troglodyte3)}, quiet},

// ===== The way to the castle ==============================================================
{{320},  WHEN(alive(s)),             kWarTroll,                                                            pic(15, 3), 0,                                 {on(el::WarTroll)},            meets(13)},
{{320},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), izquierda | derecha,               {off(el::WarTroll)},           quiet},
{{321},  WHEN(alive(s)),             "Estás en un desierto.Un demonio infernal te ha visto.El demonio infernal va a por ti.",
                                                                                                           pic(15, 3), 0,                                 {on(el::HellDemon)},                meets(18)},
{{321},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | derecha,                   {off(el::HellDemon)},               quiet},
{{322},  WHEN(s.arbolhablo == 0),    "Estás en el desierto.",                                              pic(17, 2), sur,                               {},                          quiet},
{{322},  WHEN(s.arbolhablo == 1),    "Estás en el desierto.Al norte puedes ver un castillo.",              pic(17, 3), norte | sur,                       {},                          quiet},

};
constexpr Row kStage4Castle[] = {
// ===== The witch's castle =================================================================
// room 325: the four locks filled open the door for good (openTheGreatDoor), then its rows
{{325},  ALWAYS,                     {},                                                                   {},         0,                                 {},                          keep,  openTheGreatDoor},
{{325},  WHEN(s.puertacaos == 0),    "Estás frente a un castillo.La puerta está cerrada.En el muro hay cuatro cerraduras.",
                                                                                                           pic(18, 1), sur,                               {},                          quiet},
{{325},  WHEN(s.puertacaos != 0),    "Estás frente a un castillo.La puerta está abierta.",                 pic(18, 2), norte | sur,                       {},                          quiet},
{{326},  WHEN(alive(s)),
         "Estás en el castillo de la bruja que os obligó a entrar a todos aquí.Oyes los lamentos de tus compañeros de viaje;al menos están vivos.La bruja,aturdida,te pregunta:´¿Cómo has encontrado mi castillo?´.Luego añade:´Da igual.¡Te voy a MATAR!´.",
                                                                                                           pic(18, 0), 0,                                 {on(el::Witch)},                 meets(20)},
// the witch dead: description, picture and encounter as they were; `sur` disabled, room 328, the ending (theEnd)
{{326},  WHEN(dead(s)),              {},                                                                   {},         0,                                 {off(el::Witch)},                keep,  theEnd},

};
// clang-format on
} // namespace display

namespace reactions {
using namespace commands;

const char *const kTroglodytesHit = N_(
    "No creo que sea esa la solución.Tiene que haber más trogloditas por todas partes.Además,son "
    "muy brutos.");

// clang-format off
const std::vector<Row> kStage4 = {
// ===== Room 318: the troglodytes' village =================================================
  {"318", "",                                      R"("ex" + troglodyte)",                                    "",
   "Son unos trogloditas.Parecen muy brutotes."},
  {"318", "",                                      R"("ex" + "cueva")",                                       "",
   "Es donde viven los trogloditas."},
  {"318", "contrasenasecta = 0",                   R"("golpear" + troglodyte)",                               "",
   kTroglodytesHit},
  {"318", "",                                      R"(talk + troglodyte)",                                    "",
   "Te dice:´UMGA BUNGA TUNGA CHUNGA LA POCHUNGA´."},

// ===== Room 319: the troglodytes' Chaos key ===============================================
  {"319", "llavecaos4 = 0",                        R"("ex" + "llave")",                                       "",
   "Es una de las cuatro llaves del caos."},
  {"319", "",                                      R"("ex" + troglodyte)",                                    "",
   "Parecen muy brutotes."},
  {"319", "",                                      R"("ex" + "cueva")",                                       "",
   "Es donde viven los trogloditas."},
  {"319", "contrasenasecta = 0",                   R"("golpear" + troglodyte)",                               "",
   kTroglodytesHit},
  {"319", "",                                      R"(talk + troglodyte)",                                    "",
   "Te dice:´UMGA BUNGA TUNGA CHUNGA LA POCHUNGA´."},
  {"319", "llavecaos4 = 0",                        R"("coger" + "llave")",                                    R"(llavecaos4 := 1; add "Llave del Caos"; display restarted)",
   "Coges la llave.Parece que es una de las cuatro llaves del caos."},

// ===== Room 325: the great door and its four Chaos locks ==================================
  {"325", "",                                      R"("ex" + "cerradura" / "muro")",                          "",
   "Hay cuatro cerraduras.Aquí hay una pequeña inscripción que dice:´Cerraduras del Caos´."},
  {"325", "puertacaos = 0",                        R"("ex" + "puerta")",                                      "",
   "Está cerrada."},
  {"325", "puertacaos ≠ 0",                        R"("ex" + "puerta")",                                      "",
   "Está abierta."},
  {"325", "puertacaos = 0",                        R"("abrir" + "puerta")",                                   "",
   "No puedes abrirla así,la puerta es enorme."},
  {"325", "puertacaos ≠ 0",                        R"("cerrar" + "puerta")",                                  "",
   "No puedes cerrarla así,la puerta es enorme."},
  // Lock k takes a key only once key k was found; the first such lock, in the
  // order 1 to 4, takes whichever Chaos key comes first in the inventory.
  {"325", "llavecaos1 ≠ 0, cerradura1 = 0",        R"("usar" / "introducir" + "llave" + "cerradura")",        R"(cerradura1 := 1; remove one "Llave del Caos"; display restarted; jump to the end)",
   "Metes la llave en la cerradura y gira bien."},
  {"325", "else, llavecaos2 ≠ 0, cerradura2 = 0",  R"("usar" / "introducir" + "llave" + "cerradura")",        R"(cerradura2 := 1; remove one "Llave del Caos"; display restarted; jump to the end)",
   "Metes la llave en la cerradura y gira bien."},
  {"325", "else, llavecaos3 ≠ 0, cerradura3 = 0",  R"("usar" / "introducir" + "llave" + "cerradura")",        R"(cerradura3 := 1; remove one "Llave del Caos"; display restarted; jump to the end)",
   "Metes la llave en la cerradura y gira bien."},
  {"325", "else, llavecaos4 ≠ 0, cerradura4 = 0",  R"("usar" / "introducir" + "llave" + "cerradura")",        R"(cerradura4 := 1; remove one "Llave del Caos"; display restarted; jump to the end)",
   "Metes la llave en la cerradura y gira bien."},

};
// clang-format on
} // namespace reactions
} // namespace

// The pictures that belong to these rooms only: {elements}, {the rooms they belong to}.
// clang-format off
const rooms::BoundPictures kPictures[] = {
  {{el::Key},                                      {319}},
  {{el::Troglodyte1, el::Troglodyte2, el::Troglodyte3},              {318, 319}},
  {{el::Witch},                                        {326}},
};
// clang-format on

// The monsters that wait here: {room, kind, the room an escape leads to}.
// clang-format off
const monsters::Lair kLairs[] = {
//  room kind escape
  {320, 13, 270},
  {321, 18, 320},
  {326, 20, 325},
};
// clang-format on

Lairs lairs() { return kLairs; }

DisplayRows display4Troglodytes() { return display::kStage4Troglodytes; }
DisplayRows display4Castle() { return display::kStage4Castle; }
ReactionRows reactions4() { return reactions::kStage4; }

RoomPictures pictures() { return kPictures; }

} // namespace vk::world::troglodytes_and_castle
