// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lands north of the town: the wasteland where the dragon comes (107),
// the path to the dragon's mountain (211 to 221), the maze (222 to 241) and
// the treasure room (242).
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

namespace vk::world::north_lands_and_maze {

namespace {

namespace display {
using namespace rooms;
using namespace texts;

// Shared by the first and last rows of room 107, so the wasteland reads the same before the
// fortune-teller comes (adivino 0) and after the dragon is dead; both rows open only the left
// exit.
constexpr const char *kWasteland = N_("Esto es un descampado.El camino acaba aquí.");

// One row covers rooms 213 and 215 with this text, and only those two add the right exit to north
// and south.
constexpr const char *kPathOnWithClearing =
    N_("El camino continua al norte.Parece que a la derecha hay un claro.");
// Used by the row for rooms 217 and 221 (left and right exits) and by room 219 (north and south),
// so a change here shows in all three.
constexpr const char *kMountainAhead = N_("Se empieza a ver la montaña al norte.");
// The text of rooms 218 and 220 once their troll is dead; the rows for a living troll spell the
// same first sentence in full and then add the troll's attack.
constexpr const char *kMountains = N_("Ya puedes ver los montes al norte.");
// Shown in room 242 only once tesorodragon is 1, which the digging reaction sets; until then the
// row with the empty floor text matches instead.
constexpr const char *kTreasureRoom =
    N_("Ésta es la habitación que señala el mapa como donde está el tesoro.");

// Room 107, the dragon killed: the fortune-teller's reward, once.
void fortuneTellerReward(Game &g) {
  // The row that calls this matches only while llavecaos1 is 0, and it has no text, picture or
  // exits of its own; the next row, for the dead dragon, draws the wasteland after it.
  g.setAnswer(
      N_("El adivino te dice:´¡Bien hecho,lo has matado!.Como recompensa te lanzo un "
         "hechizo que te dará más percepción,y te doy esta Llave del Caos,una de las cuatro "
         "que hacen falta para entrar en el castillo de la bruja.No me preguntes cómo lo "
         "sé,soy adivino.Adiós´."
         "   El adivino ha aumentado tu percepción [+5 PER]."));
  // The +5 here must agree with the "[+5 PER]" promised in the answer text above.
  g.addValue(C::percepcion, 5);
  // Setting the flag is what makes the reward row's condition (llavecaos1 == 0) false on later
  // visits, so the perception and the key are given only once.
  g.st.llavecaos1 = 1;
  // The item name carries an "inventory entry" translation context, so it may be translated apart
  // from the same words in other texts.
  inventory::addItem(g, NC_("inventory entry", "Llave del Caos"));
}

// The maze, rooms 222 to 241: a drawn picture, then a drawn description.
constexpr const char *kMazeTexts[] = {
    N_("Te encuentras en la guarida de un dragón.El hedor es insoportable."),
    N_("Estás en el antro de un dragón."),
    N_("Estás en una caverna.El olor a dragón es constante."),
    N_("Hay caminos en todas direcciones.Esto es como un macabro laberinto."),
    N_("Esto es como un laberinto.Puedes ir en todas direcciones."),
};

// Has no state of its own, so each time the maze row runs, picture and description are drawn
// afresh and are not tied to which of rooms 222 to 241 it is.
void mazeDraws(Game &g) {
  // The draws are taken as 1-based, as the d - 1 index below shows: a 1 picks picture variant 1
  // and any other value picks variant 2.
  const int p = g.dice.draw(2);
  g.setRoomPicture(9, p == 1 ? 1 : 2);
  // The bound comes from the array's size, so adding a text to kMazeTexts widens the draw with no
  // other change; for example, a draw of 3 gives kMazeTexts[2], the cavern text.
  const int d = g.dice.draw(static_cast<int>(std::size(kMazeTexts)));
  g.setDescription(kMazeTexts[d - 1]);
}

// clang-format off
constexpr Row kStage3Wasteland[] = {
{{107},  WHEN(s.adivino == 0),       kWasteland,                                                           pic(8, 2), izquierda,        {},                                         quiet},
{{107},  WHEN(s.adivino == 1 && alive(s)),
         "Esto es un descampado.El camino acaba aquí.¡Aquí está el dragón!,y también el adivino,que está preparando un hechizo.El dragón,que iba a por el adivino,se ha dado la vuelta y viene a por ti.",
                                                                                                           pic(8, 2), 0,                {on(el::Dragon), on(el::FortuneTeller)},           meets(10)},
// the fortune-teller's reward runs before the row of the dead dragon
{{107},  WHEN(s.adivino == 1 && dead(s) && s.llavecaos1 == 0), {},                                         {},        0,                {},                                         keep, fortuneTellerReward},
{{107},  WHEN(s.adivino == 1 && dead(s)), kWasteland,                                                      pic(8, 2), izquierda,        {off(el::Dragon), off(el::FortuneTeller)},         quiet},
};
// A room with a monster has a pair of rows: while alive(s) holds, the exits are 0, the monster is
// switched on and meets(kind) uses the kind listed for that room in kLairs (214 with 13, 218 and
// 220 with 9); once dead(s) holds, the exits return and the monster is switched off.
constexpr Row kStage3[] = {
// ===== The path to the dragon's mountain, and the maze ====================================
{{211},  ALWAYS,                     "El cementerio parece que acaba aquí.Hay un viejo cartel ahí.",       pic(2, 3), norte | sur,      {},                                         quiet},
{{212},  ALWAYS,                     "Un camino va hacia el norte.",                                       pic(2, 2), norte | sur,      {},                                         quiet},
{{213, 215}, ALWAYS,                 kPathOnWithClearing,                                                  pic(2, 2), norte | sur | derecha, {},                                    quiet},
{{214},  WHEN(alive(s)),
         "El camino continua al norte.Un troll que estaba trabajando la piedra te ha visto y va a por ti.Es un troll de guerra.",
                                                                                                           pic(2, 2), 0,                {on(el::WarTroll)},                           meets(13)},
{{214},  WHEN(dead(s)),              "El camino sigue hacia el monte.",                                    pic(2, 2), norte | sur,      {off(el::WarTroll)},                          quiet},
{{216},  ALWAYS,                     "Ése debe de ser el monte del dragón.Desde aquí se puede oler el fétido hedor de los dragones.",
                                                                                                           pic(13, 3), norte | sur,     {},                                         quiet},
{{217, 221}, ALWAYS,                 kMountainAhead,                                                       pic(3, 0), izquierda | derecha, {},                                      quiet},
{{218},  WHEN(alive(s)),             "Ya puedes ver los montes al norte.Un troll que estaba trabajando la piedra te ha visto y va a por ti.",
                                                                                                           pic(3, 0), 0,                {on(el::Troll)},                            meets(9)},
{{218},  WHEN(dead(s)),              kMountains,                                                           pic(3, 0), norte | izquierda, {off(el::Troll)},                          quiet},
{{219},  ALWAYS,                     kMountainAhead,                                                       pic(3, 0), norte | sur,      {},                                         quiet},
{{220},  WHEN(alive(s)),             "Ya puedes ver los montes al norte.Un troll que estaba trabajando la piedra te ha visto y va a por ti.",
                                                                                                           pic(3, 0), 0,                {on(el::Troll)},                            meets(9)},
{{220},  WHEN(dead(s)),              kMountains,                                                           pic(3, 0), sur | izquierda,  {off(el::Troll)},                           quiet},
// the maze: a drawn picture and a drawn description (mazeDraws); every button enabled
{Rooms::range(222, 241), ALWAYS,     {},                                                                   {},        allSix,           {},                                         quiet, mazeDraws},
{{242},  WHEN(s.tesorodragon == 0),
         "Ésta es la habitación que señala el mapa como donde está el tesoro,pero aquí no hay nada.El suelo está completamente vacío.",
                                                                                                           pic(14, 0), sur,             {},                                         quiet},
{{242},  WHEN(s.tesorodragon == 1),  kTreasureRoom,                                                        pic(14, 1), sur,             {},                                         quiet},

};
// clang-format on
} // namespace display

namespace reactions {
using namespace commands;

// The answer of the dig row in room 242. That row needs tienepala 1 and tesorodragon 0, and its
// effects add the gold, the key and the armour named here, set tesorodragon to 1 and remove the
// Pala, so the dig can succeed only once; after it, the examine rows for tesorodragon 1 answer
// instead.
const char *const kDragonTreasure =
    N_("¡Buena idea!.Te pones a cavar con la pala y,al poco rato,encuentras el tesoro del dragón:"
       "1000 monedas de oro,una llave del Caos y una armadura de Mithil.");

// clang-format off
const std::vector<Row> kStage3 = {
// ===== The dragon's lair ==================================================================
  {"211", "",                                       R"("ex" + "cartel")",                                   "",
   "Pone:´¡Atención!.Este camino lleva a la guarida de un dragón.No pase de aquí si aprecia su vida´."},
  {"242", "tesorodragon = 0",                       R"("ex" + "suelo")",                                    "",
   "No hay nada de nada."},
  {"242", "tesorodragon = 1",                       R"("ex" + "suelo")",                                    "",
   "Has cavado en el suelo,y allí estaba el tesoro del dragón."},
  {"242", "tesorodragon = 1",                       R"("ex" + "agujero")",                                  "",
   "Has cavado en el suelo,y allí estaba el tesoro del dragón."},
  {"242", "tienepala = 1, tesorodragon = 0",        R"("usar" / "cavar" + "suelo" / "habitacion" + "pala")",
   R"x(gold +1000; add "Llave del Caos"; llavecaos2 := 1; armaduramithil := 1; add "Armadura Mithil(n.p)"; remove "Pala"; tesorodragon := 1; display restarted)x",
   kDragonTreasure},

};
// clang-format on
} // namespace reactions
} // namespace

// The monsters that wait here: {room, kind, the room an escape leads to}.
// clang-format off
const monsters::Lair kLairs[] = {
//  room kind escape
  {107, 10, 106},
  {214, 13, 213},
  {218,  9, 217},
  {220,  9, 219},
};
// clang-format on

Lairs lairs() { return kLairs; }

// Room 107's rows are handed over as a segment of their own, apart from display3, so that
// world/stages.cpp can place them at their own point in stage 3's order.
DisplayRows display3Wasteland() { return display::kStage3Wasteland; }
// The path, the maze and the treasure room as one segment, in the order their rows appear in
// kStage3.
DisplayRows display3() { return display::kStage3; }
// A view of the vector, so the segment is only valid while kStage3 lives; as a namespace-scope
// object it lasts for the whole program.
ReactionRows reactions3() { return reactions::kStage3; }

} // namespace vk::world::north_lands_and_maze
