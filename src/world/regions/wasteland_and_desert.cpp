// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lands beyond the precipice: the desert and its river (rooms 261 to
// 317), the guide's post (292, 314) and the random desert (293 to 313).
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

namespace vk::world::wasteland_and_desert {

namespace {

namespace display {
using namespace rooms;
using namespace texts;

// Shared by two sets of rooms that differ only in picture and exits: 261, 262, 265 and 316 show it
// with pic(15, 3) and exits west and east, while 274, 278, 281, 285, 290 and 323 show it with
// pic(16, 0) and exits north and south.
constexpr const char *kSand =
    N_("Esto es un desierto.Lo único que hay es arena y unas pocas malas hierbas.");
// Shared by rooms 267, 269, 282, 284 and 289; each row pairs it with its own picture and exits.
// All of them open two exits.
constexpr const char *kHeat = N_("El calor es enorme.No sabes cuanto tiempo podrás aguantar.");
// Used by rooms 273, 276 and 286. It is a separate text from kInDesert, which the rows show once a
// room's monster is dead.
constexpr const char *kDesert = N_("Esto es un desierto.");

// Shown in rooms 263, 266 and 291 while their monster is alive; those rows open no exits and call
// meets(9), the same kind that kLairs lists for those rooms.
constexpr const char *kTroll =
    N_("Estás en un desierto.Un troll te ha visto.El troll va a por ti.");
// Shown in rooms 268, 272, 275, 277 and 287 while alive. Each of those rows pairs it with
// meets(15) and closes every exit until the fight ends.
constexpr const char *kVampire =
    N_("Estás en un desierto.Un vampiro te ha visto.El vampiro va a por ti.");
// Shown in rooms 270, 283 and 317 while alive, with meets(17); kLairs gives each of them a
// different escape room.
constexpr const char *kElemental =
    N_("Estás en un desierto.Un elemental de aire te ha visto.El elemental de aire va a por ti.");
// Shown in rooms 279 and 288 while alive, with meets(16). Room 288's escape in kLairs leads to
// 323, outside the 261 to 317 span.
constexpr const char *kWerewolf =
    N_("Estás en un desierto.Un licantropo te ha visto.El licantropo va a por ti.");

// ---- The random desert, rooms 293 to 313 ---------------------------------------------

// The description by the draw d (1..4) and the picture by the draw p (1..4).
constexpr const char *kDesertTexts[4] = {
    N_("Este desierto es muy grande.Puedes ir a todas partes."),
    N_("En este desierto es muy fácil perderte."),
    N_("Puedes ir a todas partes."),
    N_("Este desierto es enorme."),
};
// Indexed by p - 1 from its own draw, so the picture does not depend on which text was drawn. The
// four texts and four pictures give sixteen possible looks.
constexpr Pic kDesertPictures[4] = {pic(15, 3), pic(16, 0), pic(16, 1), pic(16, 2)};

// The monster by the draw k (1..100), when the draw e (1..100) is 20 or less.
struct DesertMonster {
  // Both bounds are inclusive. The seven ranges are disjoint and together cover 1 to 100, so each
  // k matches exactly one row. For example, k = 42 falls in 35..49 and gives kind 13 with
  // el::WarTroll.
  int from, to; // range of k
  // Passed to applyEncounter. These are the same numbers that the fixed rooms give to meets() and
  // that kLairs lists; desertKinds() collects them in table order.
  int kind;
  // An element id, given to g.show so the monster's picture appears over the sand.
  int image;
  // Appended after the drawn description and after the guide's remark, when there is one.
  const char *sighting; // appended to the description
};
// clang-format off
constexpr DesertMonster kDesertMonsters[] = {
  // k from  to   kind  image            sighting
  {70,      100,   9,  el::Troll,       N_("Un troll te ha visto y va hacia ti.")},
  {50,       69,  12,  el::Demon,     N_("Un demonio te ha visto y va hacia ti.")},
  {35,       49,  13,  el::WarTroll,      N_("Un troll de guerra te ha visto y va hacia ti.")},
  {20,       34,  16,  el::Werewolf,  N_("Un licantropo te ha visto y va hacia ti.")},
  {10,       19,  15,  el::Vampire,     N_("Un vampiro te ha visto y va hacia ti.")},
  { 5,        9,  17,  el::AirElemental,   N_("Un elemental de aire te ha visto y va hacia ti.")},
  { 1,        4,  18,  el::HellDemon,          N_("Un demonio infernal te ha visto y va hacia ti.")},
};

// The guide's remark in each desert room: the two ways that lead on (este is
// `derecha`, oeste is `izquierda`).
struct Remark {
  // Every room from 293 to 313 appears in exactly one entry, so the lookup in randomDesert finds
  // at most one remark per room.
  Rooms rooms;
  // Both are marked with N_ and translated only when the remark is built. For room 294 the guide
  // says the two ways are north and east.
  const char *first, *second;
};
// The remark only names two ways. randomDesert still opens all four exits, so the player may take
// any of them.
constexpr Remark kGuideRemarks[] = {
  // rooms                      first    second
  {{293, 296},                  N_("sur"),   N_("norte")},
  {{294},                       N_("norte"), N_("este")},
  {{295, 308, 312},             N_("sur"),   N_("oeste")},
  {{297},                       N_("norte"), N_("oeste")},
  {{298, 301, 304, 310, 311},   N_("este"),  N_("oeste")},
  {{299},                       N_("sur"),   N_("este")},
  {{300},                       N_("oeste"), N_("norte")},
  {{302, 307, 309},             N_("este"),  N_("norte")},
  {{303},                       N_("oeste"), N_("sur")},
  {{305},                       N_("este"),  N_("sur")},
  {{306, 313},                  N_("norte"), N_("sur")},
};
// clang-format on

void randomDesert(Game &g) {
  // Held by reference, because randomDesert both reads and clears respiro and clears encuentro in
  // the live game state.
  GameState &s = g.st;
  // The look of the sand: picture, then description.
  const int p = g.dice.draw(4);
  // Draws are taken in a fixed order: picture, then text, then the monster check and the monster.
  // Reordering them changes which draw decides which result for the same dice sequence.
  const int d = g.dice.draw(4);
  // The draw runs from 1 to 4, hence the - 1. For example, d = 3 picks "Puedes ir a todas
  // partes.".
  g.setDescription(kDesertTexts[d - 1]);
  // The picture is set from its strip and cell separately, unlike the fixed rows, which pass a
  // pic() value.
  g.setRoomPicture(kDesertPictures[p - 1].strip, kDesertPictures[p - 1].cell);
  // The guide, when he goes with the player, names the two ways on.
  if (s.anillodevuelto == 1)
    for (const Remark &r : kGuideRemarks)
      if (r.rooms.has(s.sala))
        g.appendDescription(g.tr(N_("El guía te dice:´Podemos ir hacia el ")) + g.tr(r.first) +
                            g.tr(N_(",o hacia el ")) + g.tr(r.second) + ".");
  // Every way looks the same in the sand.
  openExits(g, norte | sur | izquierda | derecha);
  // Cleared before the monster draw. A room where no monster appears therefore does not keep the
  // encounter value of the room the player came from.
  s.encuentro = 0;
  // A monster, unless one was just killed or left behind here.
  if (s.respiro != 1 && g.dice.draw(100) <= 20) {
    // Drawn only after the inline draw(100) came out 20 or less, so a monster shows up on about
    // one entry in five. The chances are then 31 in 100 for a troll and 4 in 100 for a hell demon.
    const int k = g.dice.draw(100);
    // There is no break, but because the ranges are disjoint at most one row takes effect.
    for (const DesertMonster &m : kDesertMonsters)
      if (k >= m.from && k <= m.to) {
        // The picture is shown before applyEncounter runs, and the sighting text is appended last,
        // after any guide remark.
        g.show(m.image);
        // Uses the table's kind, which desertKinds() also exposes.
        applyEncounter(g, m.kind);
        // Appended to whatever randomDesert already set, so the room's text runs: description,
        // then the guide's remark, then the sighting.
        g.appendDescription(m.sighting);
      }
  }
  // Reset after the check whether or not a monster was drawn. The reprieve therefore covers only
  // the very next entry into a desert room.
  s.respiro = 0;
}

// clang-format off
constexpr Row kStage4[] = {
// ===== The desert, the river, the guide ===================================================
{{261, 262, 265, 316}, ALWAYS,       kSand,                                                                pic(15, 3), izquierda | derecha,               {},                          quiet},
{{263},  WHEN(alive(s)),             kTroll,                                                               pic(15, 3), 0,                                 {on(el::Troll)},             meets(9)},
{{263},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | sur | izquierda | derecha, {off(el::Troll)},            quiet},
{{264},  ALWAYS,                     "Por aquí pasa un río muy profundo y con mucha corriente.Sus aguas son oscuras y fétidas.",
                                                                                                           pic(16, 3), norte | sur,                       {},                          quiet},
{{266},  WHEN(alive(s)),             kTroll,                                                               pic(15, 3), 0,                                 {on(el::Troll)},             meets(9)},
{{266},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | sur | derecha,             {off(el::Troll)},            quiet},
{{267, 289}, ALWAYS,                 kHeat,                                                                pic(16, 2), sur | izquierda,                   {},                          quiet},
{{268, 272, 287}, WHEN(alive(s)),    kVampire,                                                             pic(15, 3), 0,                                 {on(el::Vampire)},           meets(15)},
{{268, 272, 287}, WHEN(dead(s)),     kInDesert,                                                            pic(15, 3), izquierda | derecha,               {off(el::Vampire)},          quiet},
{{269},  ALWAYS,                     kHeat,                                                                pic(16, 0), sur | derecha,                     {},                          quiet},
{{270},  WHEN(alive(s)),             kElemental,                                                           pic(15, 3), 0,                                 {on(el::AirElemental)},         meets(17)},
{{270},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | sur | izquierda,           {off(el::AirElemental)},        quiet},
{{271, 280}, ALWAYS,                 "Esto es un desierto.El calor empieza a ser sofocante.",              pic(16, 1), norte | sur | derecha,             {},                          quiet},
{{273},  ALWAYS,                     kDesert,                                                              pic(16, 1), norte | sur | izquierda,           {},                          quiet},
{{274, 278, 281, 285, 290, 323}, ALWAYS, kSand,                                                            pic(16, 0), norte | sur,                       {},                          quiet},
{{275},  WHEN(alive(s)),             kVampire,                                                             pic(15, 3), 0,                                 {on(el::Vampire)},           meets(15)},
{{275},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | izquierda,                 {off(el::Vampire)},          quiet},
{{276, 286}, ALWAYS,                 kDesert,                                                              pic(16, 1), sur | izquierda | derecha,         {},                          quiet},
{{277},  WHEN(alive(s)),             kVampire,                                                             pic(15, 3), 0,                                 {on(el::Vampire)},           meets(15)},
{{277},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | derecha,                   {off(el::Vampire)},          quiet},
{{279},  WHEN(alive(s)),             kWerewolf,                                                            pic(15, 3), 0,                                 {on(el::Werewolf)},        meets(16)},
{{279},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | sur,                       {off(el::Werewolf)},       quiet},
{{282},  ALWAYS,                     kHeat,                                                                pic(16, 2), norte | derecha,                   {},                          quiet},
{{283, 317}, WHEN(alive(s)),         kElemental,                                                           pic(15, 3), 0,                                 {on(el::AirElemental)},         meets(17)},
{{283, 317}, WHEN(dead(s)),          kInDesert,                                                            pic(15, 3), izquierda | derecha,               {off(el::AirElemental)},        quiet},
{{284},  ALWAYS,                     kHeat,                                                                pic(16, 0), norte | izquierda,                 {},                          quiet},
{{288},  WHEN(alive(s)),             kWerewolf,                                                            pic(15, 3), 0,                                 {on(el::Werewolf)},        meets(16)},
{{288},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | izquierda | derecha,       {off(el::Werewolf)},       quiet},
{{291},  WHEN(alive(s)),             kTroll,                                                               pic(15, 3), 0,                                 {on(el::Troll)},             meets(9)},
{{291},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | sur,                       {off(el::Troll)},            quiet},
{{292},  WHEN(s.anillodevuelto == 0), "Esto es el desierto.Aquí hay un humano.Está llorando debe pasarle algo.También hay un cartel.",
                                                                                                           pic(17, 0), norte | sur,                       {on(el::Guide)},                quiet},
{{292},  WHEN(s.anillodevuelto == 1), "Esto es el desierto.Hay un cartel.El guía está listo por si quieres cruzar el Desierto Tenebroso.",
                                                                                                           pic(17, 0), norte | sur,                       {on(el::Guide)},                quiet},
// rooms 293 to 313: description, picture, the guide's remark, exits and monster drawn (randomDesert)
{Rooms::range(293, 313), ALWAYS,     {},                                                                   {},         0,                                 {},                          keep,  randomDesert},
{{314},  WHEN(s.anillodevuelto == 0), "Esto es el desierto.Hay un cartel.",                                pic(17, 0), norte | sur,                       {off(el::Guide)},               quiet},
{{314},  WHEN(s.anillodevuelto == 1), "Esto es el desierto.Hay un cartel.El guía está listo por si quieres cruzar el Desierto Tenebroso de nuevo.",
                                                                                                           pic(17, 0), norte | sur,                       {on(el::Guide)},                quiet},
{{315},  WHEN(alive(s)),             kWarTroll,                                                            pic(15, 3), 0,                                 {on(el::WarTroll)},            meets(13)},
{{315},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | izquierda,                 {off(el::WarTroll)},           quiet},

};
// clang-format on
} // namespace display

namespace reactions {
using namespace commands;

// The reply to giving the ring, allowed only with anillodorado = 1 and anillodevuelto = 0. That
// row sets anillodevuelto to 1, which switches the display rows of rooms 292 and 314, turns on the
// guide's remarks in randomDesert and changes which talk rows match.
const char *const kRingReturned =
    N_("Al hombre se le abren mucho los ojos y,sonriendo,te dice:´¡Muchas gracias!.Este anillo era "
       "de mi abuelo,que se lo dio a mi padre,y mi padre me lo dio a mí.Como agradecimiento,te "
       "guiaré por el Desierto Tenebroso.Es lo único que sé hacer´.");
// Used only while anillodevuelto = 0, when the player talks to the guide with an asking form and
// without "llama". "llama" gets the guide's name instead, and talk without asking gets the weeping
// reply.
const char *const kRingStory =
    N_("Te dice:´Ayer me robaron mi anillo.Me golpearon por detrás,aquí mismo.Es un recuerdo de mi "
       "familia.Si lo encuentras y me lo traes,te ayudaré a cruzar el Desierto Tenebroso.Me sé el "
       "camino de memoria´.");

// clang-format off
const std::vector<Row> kStage4Guide = {
// ===== Room 292: Lune, the weeping guide ==================================================
  {"292", "",                                      R"("ex" + "cartel")",                                      "",
   "El letrero dice:´Desierto Tenebroso.No intente cruzarlo,morirá´."},
  {"292", "anillodevuelto = 0",                    R"("ex" + guide)",                                         "",
   "Está llorando.Tiene que pasarle algo."},
  {"292", "anillodevuelto = 1",                    R"("ex" + guide)",                                         "",
   "El hombre,contento con el anillo que le has devuelto,está dispuesto a guiarte por el Desierto Tenebroso."},
  {"292", "",                                      R"("golpear" + guide)",                                    "",
   "No tiene sentido que le golpees."},
  {"292", "anillodorado = 1, anillodevuelto = 0",  R"("dar" + "anillo" + guide)",                             R"(anillodevuelto := 1; remove "Anillo dorado"; display restarted)",
   kRingReturned},
  {"292", "anillodevuelto = 0",                    R"(talk + guide + "llama")",                               "",
   "Te dice:´Me llamo Lune´."},
  {"292", "anillodevuelto = 0",                    R"(talk + guide + no "llama" + asking)",                   "",
   kRingStory},
  {"292", "anillodevuelto = 0",                    R"(talk + guide + no "llama" + no asking)",                "",
   "Déjame llorar en paz.He perdido mi anillo..."},
  {"292", "anillodevuelto = 1",                    R"(talk + guide)",                                         "",
   "Te dice:´Cuando quieras podemos cruzar el Desierto Tenebroso´."},

// ===== Room 314: Lune at the far side of the desert =======================================
  {"314", "",                                      R"("ex" + "cartel")",                                      "",
   "El letrero dice:´Ciudad UNGA-BUMGA a pocos metros al oeste´."},
  {"314", "anillodevuelto = 1",                    R"("ex" + guide)",                                         "",
   "El hombre,contento con el anillo que le has devuelto,está dispuesto a guiarte por el Desierto Tenebroso de nuevo."},
  {"314", "anillodevuelto = 1",                    R"("golpear" + guide)",                                    "",
   "No tiene sentido que le golpees."},
  {"314", "anillodevuelto = 1",                    R"(talk + guide)",                                         "",
   "Te dice:´Cuando quieras podemos cruzar el Desierto Tenebroso´."},

};
// Holds the room 264 rows on their own, so that stages.cpp can place them apart from the guide's
// rows. Filling the canteen needs cantimplora = 1; it sets cantimplora to 3 and swaps the empty
// canteen for the full one in the inventory.
const std::vector<Row> kStage4River = {
// ===== Room 264: the river ================================================================
  {"264", "",                                      R"(look + "rio" / "agua")",                                "",
   "Es un profundo rio.Sus aguas parecen poco sanas."},
  {"264", "cantimplora = 1",                       R"("usar" + "rio" / "agua")",                              R"x(add "Cantimplora(agua)"; cantimplora := 3; remove "Cantimplora(vacía)")x",
   "Llenas la cantimplora con agua del rio."},
  {"264", "",                                      R"("beber" + "rio" / "agua")",                             "",
   "Bebes agua del rio,pero no sientes ningún efecto."},
  {"264", "",                                      R"("pasar" / "saltar" / "cruzar" + "rio")",                "",
   "No puedes cruzar el rio.Es muy ancho y la corriente te llevaría."},
};
// clang-format on
} // namespace reactions
} // namespace

// The pictures that belong to these rooms only: {elements}, {the rooms they belong to}.
// clang-format off
const rooms::BoundPictures kPictures[] = {
  {{el::Guide},                                       {292, 314}},
};
// clang-format on

// The monsters that wait here: {room, kind, the room an escape leads to}.
// clang-format off
const monsters::Lair kLairs[] = {
//  room kind escape
  {263,  9, 262},
  {266,  9, 265},
  {268, 15, 267},
  {270, 17, 271},
  {272, 15, 273},
  {275, 15, 274},
  {277, 15, 273},
  {279, 16, 278},
  {283, 17, 284},
  {287, 15, 286},
  {288, 16, 323},
  {291,  9, 290},
  {315, 13, 314},
  {317, 17, 316},
};
// clang-format on

Lairs lairs() { return kLairs; }

// Returns the monster kinds of the random desert, in kDesertMonsters order: 9, 12, 13, 16, 15, 17,
// 18. Duplicates would be kept as they are.
std::span<const int> desertKinds() {
  // A function-local static is built once, on the first call; C++ makes that first initialisation
  // thread-safe. It lives until program exit, so the returned span never dangles.
  static const std::vector<int> kinds = [] {
    std::vector<int> v;
    // Reads the kind field of each table row, so a row added to or removed from kDesertMonsters
    // shows up here with no other change.
    for (const auto &m : display::kDesertMonsters)
      v.push_back(m.kind);
    return v;
  }();
  // The vector converts to a span over its own storage. Callers see a read-only view and must not
  // expect a copy.
  return kinds;
}

// All display rows of this region form one stage-4 table, including the single row that hands
// rooms 293 to 313 to randomDesert.
DisplayRows display4() { return display::kStage4; }
// The guide's rows for rooms 292 and 314, kept separate from the river rows returned by
// reactions4River.
ReactionRows reactions4Guide() { return reactions::kStage4Guide; }
// Returns only the room 264 rows.
ReactionRows reactions4River() { return reactions::kStage4River; }

// Binds el::Guide to rooms 292 and 314 only. The drawn desert monsters' pictures are not listed
// here; randomDesert shows them with g.show.
RoomPictures pictures() { return kPictures; }

} // namespace vk::world::wasteland_and_desert
