// Room entries of the display's stage 2: the deeper caves under
// the forest, with the mutilated skeleton, the two chests, the blue and the red
// and white rocks, the bats and the dwarves. One row per entry or variant, in
// the catalogue's order; the columns are those of room_entry.h.
#include "core/game.h"
#include "world/display.h"
#include "world/room_entry.h"

namespace vk::world {

namespace {
using namespace rooms;

// ---- Texts that several rows share ----------------------------------------------
constexpr const char *kSilent = "Está todo muy silencioso.";
// Text for the dwarf rows of rooms 138, 164, 155, 172 and 182 while alive(s) holds. The two
// adjacent literals join into one string at compile time. The string opens with the same sentence
// as kSilent, so the dead(s) variant of each of these rooms shows only that opening sentence.
// Those dead rows also carry exits, where the alive rows carry 0 and meets(7).
constexpr const char *kDwarf = "Está todo muy silencioso.Un enano muy extraño va hacia ti,"
                               "enfadado y hablando de una forma muy rara.";
// Text for the bat rows that show el::murcielagoa and use meets(4), as in room 127. Room 177 does
// not use this constant: it writes out its own longer texts, which also mention the key and the
// coins.
constexpr const char *kStrangeBat =
    "Está todo muy silencioso.Un murcielago muy extraño va hacia ti.";
// Text for the rows that show el::murcazul and use meets(8): rooms 141, 143, 147, 149, 160, 168
// and 184. Each of these rooms also has a dead(s) row that keeps the same picture, shows kSilent,
// turns el::murcazul off and adds exits.
constexpr const char *kTerribleBat =
    "Está todo muy silencioso.Un murcielago terrorífico va hacia ti.";
// Text for the rooms whose rows carry no torch text and are ALWAYS rows: 169, 170, 171, 174, 176,
// 178 and 181. Rooms 167, 173 and 179 use kHoleUp, which starts with this same sentence.
constexpr const char *kNoises = "Escuchas ruidos extraños.";
// Text shared by rooms 167, 173 and 179. Every row that uses it has subir among its exits, so the
// hole the text names matches an exit the row opens.
constexpr const char *kHoleUp =
    "Escuchas ruidos extraños.En el techo hay un agujero por donde puedes subir.";

// ---- Rules that the display computes ------------------------------------------------

// Room 122: the skeleton is whole once both its head and its leg are put back.
void wholeSkeleton(Game &g) {
  // Binding by reference means the flag written on the next line lands in the game's own state. A
  // copy would be dropped when the function returns, and the 122 rows after the rule would not see
  // the result.
  GameState &s = g.st;
  // Both flags must equal exactly 1. With cabezapuesta 1 and piernapuesta 0 the result is 0, and
  // any other value, such as 2, also counts as not put back. The flag is rewritten each time the
  // rule runs, so it falls back to 0 if either part changes. With 0, the 122 row shows the
  // mutilated text, pic(9, 3) and only izquierda. With 1, it shows pic(9, 0) and adds norte.
  s.esqueletocompleto = s.cabezapuesta == 1 && s.piernapuesta == 1 ? 1 : 0;
}

// Room 185: the secret door opens while the red and the white keys are both in
// their rocks.
void secretDoor185(Game &g) {
  // Takes the game's state by reference, as wholeSkeleton does, so that the room 185 rows further
  // down the table read the flag this rule writes.
  GameState &s = g.st;
  // Each key must equal exactly 2 for the door to open. With llaveroja 2 and llaveblanca 1 the
  // flag stays 0, and the 185 row keeps pic(11, 0) with izquierda only. When both are 2 the flag
  // becomes 1, the other row shows the opened-door text and pic(11, 1), and norte is added to the
  // exits. The flag is recomputed on each run, so taking a key out closes the door again.
  s.puertasecreta185 = s.llaveroja == 2 && s.llaveblanca == 2 ? 1 : 0;
}

// ---- The catalogue ----------------------------------------------------------------------
// clang-format off
constexpr Row kStage2[] = {
// room  condition                   description                                                           picture    exits             shown                                       enc.
// room 122: whole skeleton first, then the row of its state
{{122},  ALWAYS,                     {},                                                                   {},        0,                {},                                         keep, wholeSkeleton},
{{122},  WHEN(s.esqueletocompleto == 0), TORCH "En la habitación hay un esqueleto mutilado.",              pic(9, 3), izquierda,        {on(el::esqueleto)},                        quiet},
{{122},  WHEN(s.esqueletocompleto == 1), TORCH "En la habitacion hay un esqueleto.",                       pic(9, 0), norte | izquierda, {on(el::esqueleto)},                       quiet},
{{122},  WHEN(s.cabezapuesta == 1),  {},                                                                   {},        0,                {on(el::cabeza)},                           keep},
{{122},  WHEN(s.cabezapuesta != 1),  {},                                                                   {},        0,                {off(el::cabeza)},                          keep},
{{122},  WHEN(s.piernapuesta == 1),  {},                                                                   {},        0,                {on(el::pata)},                             keep},
{{122},  WHEN(s.piernapuesta != 1),  {},                                                                   {},        0,                {off(el::pata)},                            keep},
{{123},  WHEN(s.cofreabierto == 0),  TORCH "Aquí hay un cofre.",                                           pic(9, 3), sur,              {on(el::cofc), off(el::cofa)},              quiet},
{{123},  WHEN(s.cofreabierto == 1),  TORCH "Aquí hay un cofre.",                                           pic(9, 3), sur,              {on(el::cofa), off(el::cofc)},              quiet},
{{127},  WHEN(alive(s)),             kStrangeBat,                                                          pic(9, 1), 0,                {on(el::murcielagoa)},                      meets(4)},
{{127},  WHEN(dead(s)),              kSilent,                                                              pic(9, 1), sur | izquierda,  {off(el::murcielagoa)},                     quiet},
{{136, 146, 150}, ALWAYS,            TORCH,                                                                pic(9, 2), sur | izquierda | derecha, {},                                quiet},
{{137, 145, 148}, ALWAYS,            TORCH,                                                                pic(9, 2), norte | izquierda | derecha, {},                              quiet},
{{138, 164}, WHEN(alive(s)),         kDwarf,                                                               pic(9, 1), 0,                {on(el::enemalo)},                          meets(7)},
{{138, 164}, WHEN(dead(s)),          kSilent,                                                              pic(9, 1), izquierda | derecha, {off(el::enemalo)},                      quiet},
{{139},  ALWAYS,                     TORCH,                                                                pic(9, 2), norte | izquierda, {},                                        quiet},
{{140},  WHEN(s.llaveazulmetida == 0), TORCH "Hay una piedra azul en el suelo.",                           pic(11, 3), sur,             {},                                         quiet},
{{140},  WHEN(s.llaveazulmetida == 1), TORCH "Hay una piedra azul en el suelo.Se ha abierto una entrada secreta al norte.",
                                                                                                           pic(12, 0), norte | sur,     {},                                         quiet},
{{141},  WHEN(alive(s)),             kTerribleBat,                                                         pic(9, 1), 0,                {on(el::murcazul)},                         meets(8)},
{{141},  WHEN(dead(s)),              kSilent,                                                              pic(9, 1), sur | derecha,    {off(el::murcazul)},                        quiet},
{{142},  WHEN(s.setablanca == 0),    TORCH "Hay una seta blanca en el suelo.",                             pic(9, 1), izquierda,        {on(el::setin)},                            quiet},
{{142},  WHEN(s.setablanca != 0),    TORCH,                                                                pic(9, 1), izquierda,        {off(el::setin)},                           quiet},
{{143, 147}, WHEN(alive(s)),         kTerribleBat,                                                         pic(9, 0), 0,                {on(el::murcazul)},                         meets(8)},
{{143, 147}, WHEN(dead(s)),          kSilent,                                                              pic(9, 0), norte | sur,      {off(el::murcazul)},                        quiet},
{{144},  ALWAYS,                     TORCH,                                                                pic(9, 1), sur | izquierda,  {},                                         quiet},
{{149},  WHEN(alive(s)),             kTerribleBat,                                                         pic(9, 1), 0,                {on(el::murcazul)},                         meets(8)},
{{149},  WHEN(dead(s)),              kSilent,                                                              pic(9, 1), izquierda | derecha, {off(el::murcazul)},                     quiet},
{{151},  ALWAYS,                     TORCH "Un agujero te permite bajar a un nivel inferior de la cueva.", pic(9, 3), norte | bajar,    {},                                         quiet},
{{152},  ALWAYS,                     TORCH,                                                                pic(9, 2), norte | derecha,  {},                                         quiet},
{{155},  WHEN(alive(s)),             kDwarf,                                                               pic(9, 2), 0,                {on(el::enemalo)},                          meets(7)},
{{155},  WHEN(dead(s)),              kSilent,                                                              pic(9, 2), norte | derecha,  {off(el::enemalo)},                         quiet},
{{156},  ALWAYS,                     TORCH,                                                                pic(9, 2), norte | sur | izquierda, {},                                  quiet},
{{157},  ALWAYS,                     TORCH "Hay una inscripción en la pared.",                             pic(10, 0), sur | derecha,   {},                                         quiet},
{{160},  WHEN(alive(s)),             kTerribleBat,                                                         pic(9, 2), 0,                {on(el::murcazul)},                         meets(8)},
{{160},  WHEN(dead(s)),              kSilent,                                                              pic(9, 2), norte | sur | izquierda, {off(el::murcazul)},                 quiet},
{{166},  ALWAYS,                     TORCH "Un agujero te permite subir a la superficie.",                 pic(9, 1), derecha | subir,  {},                                         quiet},
{{167, 173}, ALWAYS,                 kHoleUp,                                                              pic(9, 2), norte | derecha | subir, {},                                  quiet},
{{168},  WHEN(alive(s)),             kTerribleBat,                                                         pic(9, 0), 0,                {on(el::murcazul)},                         meets(8)},
{{168},  WHEN(dead(s)),              kSilent,                                                              pic(9, 0), norte | sur,      {off(el::murcazul)},                        quiet},
{{169},  ALWAYS,                     kNoises,                                                              pic(9, 3), sur,              {},                                         quiet},
{{170, 174}, ALWAYS,                 kNoises,                                                              pic(9, 1), izquierda | derecha, {},                                      quiet},
{{171},  ALWAYS,                     kNoises,                                                              pic(9, 2), norte | izquierda | derecha, {},                              quiet},
{{172},  WHEN(alive(s)),             kDwarf,                                                               pic(9, 1), 0,                {on(el::enemalo)},                          meets(7)},
{{172},  WHEN(dead(s)),              kSilent,                                                              pic(9, 1), sur | izquierda,  {off(el::enemalo)},                         quiet},
{{175},  WHEN(s.manzanacogida == 0), TORCH "Hay una manzana en el suelo.",                                 pic(9, 3), izquierda,        {},                                         quiet},
{{175},  WHEN(s.manzanacogida == 1), TORCH,                                                                pic(9, 3), izquierda,        {},                                         quiet},
{{176, 181}, ALWAYS,                 kNoises,                                                              pic(9, 0), norte | sur,      {},                                         quiet},
{{177},  WHEN(alive(s)),
         "Está todo muy silencioso.Hay una llave blanca en el suelo,junto a 5 monedas de oro.Un murcielago muy extraño va hacia ti.",
                                                                                                           pic(8, 3), 0,                {on(el::murcielagoa)},                      meets(4)},
{{177},  WHEN(dead(s) && s.llaveblanca == 0 && s.monedasllave == 0),
         "Está todo muy silencioso.Hay una llave blanca en el suelo,junto a 5 monedas de oro.",
                                                                                                           pic(8, 3), sur,              {off(el::murcielagoa)},                     quiet},
{{177},  WHEN(dead(s) && s.llaveblanca == 0 && s.monedasllave == 1),
                                     "Está todo muy silencioso.Hay una llave blanca en el suelo.",         pic(8, 3), sur,              {off(el::murcielagoa)},                     quiet},
{{177},  WHEN(dead(s) && s.llaveblanca >= 1 && s.monedasllave == 0),
                                     "Está todo muy silencioso.Hay 5 monedas de oro en el suelo.",         pic(9, 3), sur,              {off(el::murcielagoa)},                     quiet},
{{177},  WHEN(dead(s) && s.llaveblanca >= 1 && s.monedasllave == 1),
                                     kSilent,                                                              pic(9, 3), sur,              {off(el::murcielagoa)},                     quiet},
{{178},  ALWAYS,                     kNoises,                                                              pic(9, 0), norte,            {},                                         quiet},
{{179},  ALWAYS,                     kHoleUp,                                                              pic(9, 2), norte | sur | derecha | subir, {},                            quiet},
{{180},  ALWAYS,                     TORCH "Hay una inscripción en la pared.",                             pic(10, 0), izquierda,       {},                                         quiet},
{{182},  WHEN(alive(s)),             kDwarf,                                                               pic(9, 1), 0,                {on(el::enemalo)},                          meets(7)},
{{182},  WHEN(dead(s)),              kSilent,                                                              pic(9, 1), norte | sur,      {off(el::enemalo)},                         quiet},
{{183},  ALWAYS,                     TORCH,                                                                pic(9, 1), sur | derecha,    {},                                         quiet},
{{184},  WHEN(alive(s)),             kTerribleBat,                                                         pic(9, 1), 0,                {on(el::murcazul)},                         meets(8)},
{{184},  WHEN(dead(s)),              kSilent,                                                              pic(9, 1), izquierda | derecha, {off(el::murcazul)},                     quiet},
// room 185: the secret door first, then the row of its state
{{185},  ALWAYS,                     {},                                                                   {},        0,                {},                                         keep, secretDoor185},
{{185},  WHEN(s.puertasecreta185 == 0), TORCH "Hay una roca roja y otra blanca a su lado.",                 pic(11, 0), izquierda,       {},                                         quiet},
{{185},  WHEN(s.puertasecreta185 == 1), TORCH "Hay una roca roja y otra blanca a su lado.Se ha abierto una puerta secreta.",
                                                                                                           pic(11, 1), norte | izquierda, {},                                       quiet},
{{186},  WHEN(s.cofre2abierto == 0), TORCH "Aquí hay un cofre.El la pared hay una inscripción.",           pic(11, 2), sur,             {on(el::cofc), off(el::cofa)},              quiet},
{{186},  WHEN(s.cofre2abierto == 1), TORCH "Aquí hay un cofre.El la pared hay una inscripción.",           pic(11, 2), sur,             {on(el::cofa), off(el::cofc)},              quiet},
};
// clang-format on

// Rooms whose entry the stage holds twice: the second run repeats the first.
constexpr Rooms kEnteredTwice = {122, 123, 127, 167, 169, 170, 171, 172, 173, 174, 176, 181};

} // namespace

// Runs the whole stage 2 catalogue against the game, then runs it a second time when g.st.sala is
// one of the rooms in kEnteredTwice. The two rule rows, for 122 and 185, sit ahead of the rows
// that test the flags they set. This order is part of what the table relies on: a rule placed
// after its state rows would leave those rows reading the flag from before the run.
void stage2Rooms(Game &g) {
  // The full table goes in each time, including the ALWAYS rows that have empty text, picture and
  // shown lists and use keep. These rows only run their rule and leave the display's text, picture
  // and exits as they are.
  rooms::runRows(g, kStage2);
  // Only the twelve listed rooms get the second pass. For example, with sala 127 the catalogue
  // runs twice, while with sala 185 or 186 it runs once. A room missing from the set, such as 185,
  // never gets the repeat even though it has rule rows, so adding a room here changes how many
  // times its rows, rules included, are applied.
  if (kEnteredTwice.has(g.st.sala)) rooms::runRows(g, kStage2);
}

} // namespace vk::world
