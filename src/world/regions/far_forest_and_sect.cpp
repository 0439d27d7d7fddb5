// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The far forest (rooms 243 to 258), the talking tree (250) and the sect's
// house with the high priest (254, 259, 260).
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

namespace vk::world::far_forest_and_sect {

namespace {

namespace display {
using namespace rooms;
using namespace texts;

// Shared by the rows of rooms 247, 249, 252 and 255, which differ only in their exits column. N_
// marks the text for the translation catalogue without translating it here, so the rows hold the
// Spanish text as written.
constexpr const char *kHugeTrees = N_("El bosque es más espeso aquí.Los árboles son enormes.");

// The living-monster rows of rooms 248, 256 and 258 show this text and start an encounter of kind
// 4 with meets(4), the same kind kLairs lists for those three rooms. Those rows open no exits
// (column 0), so the room only gets exits once the monster is dead and the kThick row with the
// room's own exits applies.
constexpr const char *kStrangeBat =
    N_("Esta parte del bosque es bastante espesa.Un murcielago muy extraño va hacia ti.");

// Room 260, the high priest killed: the third Chaos key falls from his hand.
void priestKey(Game &g) {
  // Runs only from the last row of room 260, whose condition needs llavecaos3 = 0. Writing 1 here
  // makes that condition false on every later display, so the key text and the inventory entry are
  // given once. Later visits match the plain dead-priest row instead.
  g.st.llavecaos3 = 1;
  // The flag set above is what the display rows test; this entry is what the player sees in the
  // inventory. Its text carries the translation context "inventory entry".
  inventory::addItem(g, NC_("inventory entry", "Llave del Caos"));
}

// clang-format off
constexpr Row kStage3[] = {
// ===== The far forest and the sect's house ================================================
{{244},  WHEN(alive(s)),             kSpider,                                                              pic(2, 1), 0,                {on(el::Spider)},                            meets(2)},
{{244},  WHEN(dead(s)),              kThick,                                                               pic(2, 1), norte | sur | derecha, {off(el::Spider)},                      quiet},
{{245},  ALWAYS,                     kDenseForest,                                                         pic(2, 1), sur,              {},                                         quiet},
{{246},  ALWAYS,                     kDenseForest,                                                         pic(2, 1), norte | izquierda, {},                                        quiet},
{{247, 255}, ALWAYS,                 kHugeTrees,                                                           pic(2, 1), sur | izquierda | derecha, {},                                quiet},
{{248},  WHEN(alive(s)),             kStrangeBat,                                                          pic(2, 1), 0,                {on(el::Bat)},                      meets(4)},
{{248},  WHEN(dead(s)),              kThick,                                                               pic(2, 1), izquierda | derecha, {off(el::Bat)},                  quiet},
{{249},  ALWAYS,                     kHugeTrees,                                                           pic(2, 1), norte | derecha,  {},                                         quiet},
{{250},  WHEN(s.arbolregado == 0),   "El bosque es más espeso aquí.Hay un árbol muy extraño,enorme pero un poco seco.",
                                                                                                           pic(14, 2), sur,             {},                                         quiet},
{{250},  WHEN(s.arbolregado == 1),
         "El bosque es más espeso aquí.El enorme árbol extraño se despertó cuando lo regaste y te ha dado las gracias.",
                                                                                                           pic(14, 3), sur,             {},                                         quiet},
{{251},  WHEN(alive(s)),             kSpider,                                                              pic(2, 1), 0,                {on(el::Spider)},                            meets(2)},
{{251},  WHEN(dead(s)),              kThick,                                                               pic(2, 1), norte | sur,      {off(el::Spider)},                           quiet},
{{252},  ALWAYS,                     kHugeTrees,                                                           pic(2, 1), norte | izquierda | derecha, {},                              quiet},
{{254},  WHEN(s.capa != 2),
         "Un cartel avisa de que cerca de aquí está el lugar de reunión de una secta.Al norte está la casa a la que se refiere.Dos hombres con capas negras te han parado y te dicen:´Solo los hermanos de la secta pueden ir al santo lugar de reunión´.",
                                                                                                           pic(15, 0), norte | derecha, {on(el::Brother1), on(el::Brother2)},               quiet},
{{254},  WHEN(s.capa == 2),
         "Un cartel avisa de que cerca de aquí está el lugar de reunión de una secta.Al norte está la casa a la que se refiere.Los dos hombres te saludan como a un hermano y te invitan a entrar a rezar en la casa de su Dios.",
                                                                                                           pic(15, 0), norte | derecha, {on(el::Brother1), on(el::Brother2)},               quiet},
{{256},  WHEN(alive(s)),             kStrangeBat,                                                          pic(2, 1), 0,                {on(el::Bat)},                      meets(4)},
{{256},  WHEN(dead(s)),              kThick,                                                               pic(2, 1), izquierda,        {off(el::Bat)},                     quiet},
{{257},  ALWAYS,                     kDenseForest,                                                         pic(2, 1), norte | sur,      {},                                         quiet},
{{258},  WHEN(alive(s)),             kStrangeBat,                                                          pic(2, 1), 0,                {on(el::Bat)},                      meets(4)},
{{258},  WHEN(dead(s)),              kThick,                                                               pic(2, 1), norte,            {off(el::Bat)},                     quiet},
{{259},  WHEN(s.contrasenasecta == 0),
         "Es una casa grande con pasillos a ambos lados.Al norte hay una puerta vigilada por un hermano.Junto a la puerta un cartel pone SACERDOTE MAYOR;debe de ser el jefe de esta banda de locos.",
                                                                                                           pic(15, 1), norte | sur | izquierda | derecha, {on(el::Brother3)},           quiet},
{{259},  WHEN(s.contrasenasecta == 1),
         "Es una casa grande con pasillos a ambos lados.Al norte hay una puerta que ya nadie vigila.Junto a la puerta un cartel pone SACERDOTE MAYOR;debe de ser el jefe de esta banda de locos.",
                                                                                                           pic(15, 1), norte | sur | izquierda | derecha, {off(el::Brother3)},          quiet},
{{260},  WHEN(alive(s)),
         "¡Aquí está la bruja que os metió a todos en este lío!.La secta trabaja para ella.Al verte,ordena al Sacerdote Mayor que acabe contigo.El Sacerdote Mayor te ataca.",
                                                                                                           pic(15, 2), 0,               {on(el::HighPriest), on(el::WitchStanding)},         meets(14)},
// the two rows of the dead priest are exclusive: the row that gives the key sets
// llavecaos3 := 1, so it comes after the row that tests for 1
{{260},  WHEN(dead(s) && s.llavecaos3 == 1), "Ésta era la habitación del sacerdote mayor.",                pic(15, 2), sur,             {off(el::HighPriest), off(el::WitchStanding)},       quiet},
{{260},  WHEN(dead(s) && s.llavecaos3 == 0),
         "Al acabar con el Sacerdote Mayor,se le cae una llave de la mano y desaparece.Es una de las cuatro Llaves del Caos.La has cogido.",
                                                                                                           pic(15, 2), sur,             {off(el::HighPriest), off(el::WitchStanding)},       quiet, priestKey},
};
// clang-format on
} // namespace display

namespace reactions {
using namespace commands;

// Answer of the watering row of room 250. That row accepts the canteen only while cantimplora is 2
// or 3 and the tree is still dry. It then sets cantimplora := 1, swaps the two canteen entries and
// restarts the display, so room 250 switches to its second row with pic(14, 3). Example: an empty
// canteen (cantimplora = 1) fails the first condition and never produces this text.
const char *const kTreeWatered =
    N_("Riegas el árbol con el agua de la cantimplora y,poco a poco,se va recuperando.¡Está vivo y "
       "puede hablar!.El árbol te dice:´Gracias,amigo.Creía que iba a morir.Pregúntame lo que "
       "quieras y te responderé´.");
// The tree's story comes in two texts, the second appended to the first.
const char *const kTreeStory =
    N_("El árbol te dice:´Sé que llegaste a este mundo por accidente,y conozco bien las artimañas "
       "de la vieja bruja.De este mundo de pesadilla no se puede salir,salvo por el camino que "
       "encontró la bruja:hace bajar a gente inocente para que los orcos y las bestias puedan "
       "subir.Tus compañeros están prisioneros en el castillo de la bruja,y sólo podrás entrar en "
       "él con las cuatro llaves del Caos,que están repartidas por todo el mundo,y con el hechizo "
       "que ahora te lanzo.");
// Added by treeStoryEnd after kTreeStory, so both parts form one answer of the first talk row. The
// [+1 INT] it announces matches that row's effect "Inteligencia +1". The same row sets arbolhablo
// := 1, so the next talk falls to the else row and the bonus is given only once.
const char *const kTreeStoryEnd =
    N_("La única forma de salir de aquí es averiguar cómo salió la bruja de este mundo en forma de "
       "espíritu,porque cuando baja un grupo,puede subir otro grupo del mismo número.´Sientes el "
       "hechizo del árbol recorriendo tu cuerpo.Ahora eres más inteligente [+1 INT].");
// Answer to examining the brothers in room 254, whatever capa holds; only the talk rows further
// down depend on the cloak.
const char *const kBrothersSeen =
    N_("Son miembros de una secta.Vigilan que no pase nadie que no pertenezca a ella.Parece que "
       "todos llevan una capa negra.");
// Given while capa ≠ 2. Only the value 2 makes both this talk and the room-254 display text treat
// the player as a brother. Example: capa = 0 or capa = 1 still gets this refusal.
const char *const kBrothersRefuse =
    N_("Te dicen:´Nadie que no sea de la secta puede pasar,y nadie que no conozca a alguno de sus "
       "miembros puede entrar en ella.Así que vete de aquí´.");
// First of the three talk rows of room 259 that need contrasenasecta = 0. Their keyword tests
// split a command three ways. A command with neither "carroza" nor "contraseña" gets this request.
// One with "carroza" gets kBrotherLetsIn, whatever else it says. One with "contraseña" but no
// "carroza" gets the wrong-password reply. Example: "decir contraseña carroza" fails this row and
// the last one, and matches the middle one.
const char *const kBrotherAsks = N_(
    "Te dice:´Para ver al sacerdote mayor tienes que hacer algo importante.Hace mucho tiempo que "
    "la secta intenta conseguir la contraseña de la ciudad de Sylma para infiltrarse en ella."
    "Consíguela y dímela,y el sacerdote mayor te recibirá´.");
// Answer of the row that sets contrasenasecta := 1 and restarts the display. Room 259 then shows
// its unguarded-door row, which hides Brother3 with off(). Every reaction row of 259 that tests
// contrasenasecta = 0 stops matching, this one included, so the password works once.
const char *const kBrotherLetsIn =
    N_("Te dice:´Carroza...Sí,puede que ésa sea la contraseña.Voy a decírselo al sacerdote mayor´."
       "Al cabo de unos minutos,el hermano vuelve y te dice:´Puedes entrar´.Después se marcha.");

// c.append adds to the answer already given instead of replacing it. The row passes this function
// as its last callback, after its answer text kTreeStory, so the effects and both texts come from
// that single row.
void treeStoryEnd(Ctx &c) { c.append(kTreeStoryEnd); }

// clang-format off
const std::vector<Row> kStage3 = {
// ===== Room 250: the talking tree =========================================================
  {"250", "arbolregado = 0",                        R"("ex" + "arbol")",                                    "",
   "Es un árbol bastante extraño.Parece que está casi seco."},
  {"250", "arbolregado = 1",                        R"("ex" + "arbol")",                                    "",
   "Es un árbol bastante extraño.Está vivo y puede hablar."},
  {"250", "arbolregado = 0",                        R"("ex" + "árbol")",                                    "",
   "Es un árbol bastante extraño.Parece que está casi seco."},
  {"250", "arbolregado = 1",                        R"("ex" + "árbol")",                                    "",
   "Es un árbol bastante extraño.Está vivo y puede hablar."},
  // Water from the fountain (2) or from the river (3).
  {"250", "cantimplora ≥ 2, cantimplora ≤ 3, arbolregado = 0",
                                                    R"("usar" / "regar" / "echar" + "cantimplora" / "agua" + "arbol" / "suelo" / "árbol")",
   R"x(arbolregado := 1; cantimplora := 1; add "Cantimplora(vacía)"; remove "Cantimplora(agua)"; display restarted)x",
   kTreeWatered},
  {"250", "arbolregado = 1, arbolhablo = 0",        R"(talk + tree)",                                       "Inteligencia +1; arbolhablo := 1",
   kTreeStory, nullptr, treeStoryEnd},
  // The story is told once: this row answers only when the story's row did not.
  {"250", "else, arbolregado = 1, arbolhablo = 1",  R"(talk + tree)",                                       "",
   "El árbol te dice:´Ahora quiero descansar.Déjame tranquilo´."},

// ===== Room 254: the brothers before the sect's house =====================================
  {"254", "",                                       R"("ex" + brother)",                                    "",
   kBrothersSeen},
  {"254", "",                                       R"("ex" + "casa")",                                     "",
   "Es el lugar donde se reunen los miembros de una secta."},
  {"254", "",                                       R"("golpear" + brother)",                               "",
   "No creo que sea esa la solución.Tiene que haber más hermanos por todas partes."},
  {"254", "capa ≠ 2",                               R"(talk + brother)",                                    "",
   kBrothersRefuse},
  {"254", "capa = 2",                               R"(talk + brother)",                                    "",
   "Te dicen:´No nos moleste ahora,hermano.Estamos vigilando.Ve dentro a rezar´."},

// ===== Room 259: the brother at the high priest's door ====================================
  {"259", "contrasenasecta = 0",                    R"("ex" + brother)",                                    "",
   "Es un hermano,y parece que está vigilando la puerta junto a la que está."},
  {"259", "",                                       R"("ex" + "cartel")",                                   "",
   "Pone:´SACERDOTE MAYOR´."},
  {"259", "contrasenasecta = 0",                    R"("golpear" + brother)",                               "",
   "No creo que sea esa la solución.Tiene que haber más hermanos por todas partes."},
  {"259", "contrasenasecta = 0",                    R"(talk + brother + no "carroza" + no "contraseña")",   "",
   kBrotherAsks},
  {"259", "contrasenasecta = 0",                    R"(talk + brother + "carroza")",                        "contrasenasecta := 1; display restarted",
   kBrotherLetsIn},
  {"259", "contrasenasecta = 0",                    R"(talk + brother + "contraseña" + no "carroza")",      "",
   "Te dice:´No creo que esa sea la contraseña,sigue buscándola´."},
};
// clang-format on
} // namespace reactions
} // namespace

// The pictures that belong to these rooms only: {elements}, {the rooms they belong to}.
// clang-format off
const rooms::BoundPictures kPictures[] = {
  {{el::WitchStanding},                                    {260}},
  {{el::Brother3},                                     {259}},
  {{el::Brother1, el::Brother2},                           {254}},
};
// clang-format on

// The monsters that wait here: {room, kind, the room an escape leads to}.
// clang-format off
const monsters::Lair kLairs[] = {
//  room kind escape
  {244,  2, 243},
  {248,  4, 247},
  {251,  2, 247},
  {256,  4, 255},
  {258,  4, 257},
  {260, 14, 259},
};
// clang-format on

Lairs lairs() { return kLairs; }

// Stage-3 display rows of this region, in the order of kStage3. Order within a room matters, as
// the two dead-priest rows of room 260 show.
DisplayRows display3() { return display::kStage3; }
// Stage-3 reaction rows, in table order. A row whose condition starts with "else", like the tree's
// last talk row, depends on the row placed right before it.
ReactionRows reactions3() { return reactions::kStage3; }

// The elements that kPictures binds to rooms 254, 259 and 260 only.
RoomPictures pictures() { return kPictures; }

} // namespace vk::world::far_forest_and_sect
