// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The town cemetery (rooms 188 to 210) and its sign in the town (90).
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

namespace vk::world::cemetery {

namespace {

namespace display {
using namespace rooms;
using namespace texts;

// Shared text for the plain cemetery rooms; every row that uses it shows picture pic(13, 1), and
// only the exits differ from room to room. N_ marks it for translation without translating it
// here.
constexpr const char *kCemetery =
    N_("Te encuentras en el cementerio del pueblo.Esto es terrorífico.");
// Shown in the ghost and demon rooms once the dead(s) row applies. Those rows open exits and pass
// off(...) for the creature, so the room becomes an ordinary passage, for example izquierda |
// derecha for rooms 196, 200 and 201.
constexpr const char *kGraves = N_("Estás en el cementerio.Por aquí hay tumbas.");
// Shown in rooms 196, 200, 201, 203, 207 and 209 while alive(s) holds. Their exits are 0, so no
// direction is offered until the fight is over, and meets(11) matches kind 11 in the kLairs
// entries for those same rooms.
constexpr const char *kGhost =
    N_("Estás en el cementerio.Por aquí hay tumbas.¡¡¡UN FANTASMA!!!.Un fantasma va hacia ti.");

// clang-format off
constexpr Row kStage3TownSign[] = {
{{90},   ALWAYS,                     "Te encuentras en el cementerio del pueblo.Esto es terrorífico.Hay un viejo cartel aquí.",
                                                                                                           pic(13, 2), norte | sur,     {},                                         quiet},
};
// Rows are keyed by lists of rooms, and each room appears in exactly one ALWAYS row or in one
// alive/dead pair whose conditions exclude each other. Either way exactly one row describes it, so
// reordering rows within the pair changes nothing, and adding a room to two ALWAYS rows would give
// it two descriptions. Room 202 is the only meets(12) room, matching the demon entry {202, 12,
// 201} in kLairs. Its dead row opens only izquierda.
constexpr Row kStage3[] = {
// ===== The town cemetery ==================================================================
{{188, 208, 210}, ALWAYS,            kCemetery,                                                            pic(13, 1), norte | sur,     {},                                         quiet},
{{189, 198}, ALWAYS,                 kCemetery,                                                            pic(13, 1), norte | sur | derecha, {},                                   quiet},
{{190},  ALWAYS,                     kCemetery,                                                            pic(13, 1), norte | sur | izquierda, {},                                 quiet},
{{191, 204}, ALWAYS,                 kCemetery,                                                            pic(13, 1), sur | derecha,   {},                                         quiet},
{{192, 194}, ALWAYS,                 "Te encuentras en el cementerio del pueblo.Esto es terrorífico.Por aquí hay unas tumbas.",
                                                                                                           pic(13, 0), izquierda | derecha, {},                                     quiet},
{{193, 205}, ALWAYS,                 "Te encuentras en el cementerio del pueblo.Esto es terrorífico.Por aquí hay tumbas.",
                                                                                                           pic(13, 0), norte | izquierda | derecha, {},                             quiet},
{{195},  ALWAYS,                     kCemetery,                                                            pic(13, 1), norte | derecha, {},                                         quiet},
{{196, 200, 201}, WHEN(alive(s)),    kGhost,                                                               pic(13, 0), 0,               {on(el::Ghost)},                         meets(11)},
{{196, 200, 201}, WHEN(dead(s)),     kGraves,                                                              pic(13, 0), izquierda | derecha, {off(el::Ghost)},                    quiet},
{{197},  ALWAYS,                     kCemetery,                                                            pic(13, 1), norte | izquierda, {},                                       quiet},
{{199, 206}, ALWAYS,                 kCemetery,                                                            pic(13, 1), sur | izquierda, {},                                         quiet},
{{202},  WHEN(alive(s)),             "Estás en el cementerio.Por aquí hay tumbas.Aquí hay un demonio,y parece enfadado.",
                                                                                                           pic(13, 0), 0,               {on(el::Demon)},                          meets(12)},
{{202},  WHEN(dead(s)),              kGraves,                                                              pic(13, 0), izquierda,       {off(el::Demon)},                         quiet},
{{203, 207, 209}, WHEN(alive(s)),    kGhost,                                                               pic(13, 0), 0,               {on(el::Ghost)},                         meets(11)},
{{203, 207, 209}, WHEN(dead(s)),     kGraves,                                                              pic(13, 0), norte | sur,     {off(el::Ghost)},                        quiet},

};
// clang-format on
} // namespace display

namespace reactions {
using namespace commands;

// clang-format off
const std::vector<Row> kStage3 = {
// ===== The cemetery =======================================================================
  {"188-210", "",                                   R"("ex" + "cementerio")",                               "",
   "Es muy tenebroso.Parece que los muertos van a salir de sus tumbas en cualquier momento."},
  {"188-210", "",                                   R"("ex" + "tumba")",                                    "",
   "Parece como si,de un momento a otro,fuesen a salir los muertos de las tumbas."},
  {"188-210", "tienepala = 1",                      R"("excavar" / "usar" / "cavar" + "pala")",             "",
   "Intentas cavar en la tierra,pero está demasiado dura.No puedes."},
  {"90", "",                                        R"("ex" + "cartel")",                                   "",
   "Pone:´Cementerio a pocos metros norte.No molesten a nuestros muertos´."},

};
// clang-format on
} // namespace reactions
} // namespace

// The monsters that wait here: {room, kind, the room an escape leads to}.
// clang-format off
const monsters::Lair kLairs[] = {
//  room kind escape
  {196, 11, 189},
  {200, 11, 191},
  {201, 11, 198},
  {202, 12, 201},
  {203, 11, 195},
  {207, 11, 193},
  {209, 11, 208},
};
// clang-format on

Lairs lairs() { return kLairs; }

// The one row for room 90 is returned on its own rather than inside kStage3, so it can be placed
// apart from the cemetery rows. Its text repeats the opening of kCemetery and adds the sign, with
// exits norte | sur like rooms 188, 208 and 210.
DisplayRows display3TownSign() { return display::kStage3TownSign; }
// Both display arrays are constexpr with static storage duration, so what these functions return
// stays valid for the whole run.
DisplayRows display3() { return display::kStage3; }
// The cemetery reactions are keyed "188-210", so they answer in every cemetery room, while the
// sign's row answers only in room 90. For example, "ex tumba" in room 195 gives the tomb text.
// Digging needs the condition tienepala = 1, and even then the row only refuses. None of these
// rows has effects, so they change no state.
ReactionRows reactions3() { return reactions::kStage3; }

} // namespace vk::world::cemetery
