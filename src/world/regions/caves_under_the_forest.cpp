// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The caves under the forest (rooms 109 to 187): the torch-lit passages,
// the skeleton, the chests, the coloured rocks and keys, the inscriptions and
// the altar of twelve buttons.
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

namespace vk::world::caves_under_the_forest {

namespace {

namespace display {
using namespace rooms;
using namespace texts;

// Every room whose monster lies dead uses this text for its dead row, whether the monster was a
// dwarf or a bat. The monster texts below begin with this same sentence and add theirs with no
// space after the full stop. A room therefore reads the same while its monster lives and after it
// dies, except for the closing sentence.
constexpr const char *kSilent = N_("Está todo muy silencioso.");
// The dwarf's text, used only by rows guarded by alive(s) and paired with meets(7). Each of those
// rows lists 0 exits, while the dead(s) row of the same room lists that room's exits. Kind 7 is
// also the kind given for those rooms in kLairs, so a change to one should be matched in the
// other.
constexpr const char *kDwarf = N_("Está todo muy silencioso.Un enano muy extraño va hacia ti,"
                                  "enfadado y hablando de una forma muy rara.");

// The bat met with meets(4). It is used in room 127 only; room 177 has the same bat but spells out
// its own longer text, because that text also names the key and coins lying there.
constexpr const char *kStrangeBat =
    N_("Está todo muy silencioso.Un murcielago muy extraño va hacia ti.");
// The bat met with meets(8), in rooms 141, 143, 147, 149, 160, 168 and 184. Each of these rooms is
// listed with kind 8 in kLairs.
constexpr const char *kTerribleBat =
    N_("Está todo muy silencioso.Un murcielago terrorífico va hacia ti.");
// Rooms 169 to 181 that use this text or kHoleUp carry no TORCH prefix, unlike the other passages
// of the caves.
constexpr const char *kNoises = N_("Escuchas ruidos extraños.");
// Used by rooms 167, 173 and 179. Each row with this text also lists subir among its exits, so the
// text and the up exit agree.
constexpr const char *kHoleUp =
    N_("Escuchas ruidos extraños.En el techo hay un agujero por donde puedes subir.");

// Room 109: the way back south only while the secret entrance of room 15 is open.
void secretEntranceOf109(Game &g) {
  // The display row for room 109 lists only norte, so the way south depends on this call alone.
  // The test is an exact match on 1: any other value of entradasecreta leaves room 109 with the
  // single northern exit.
  if (g.st.entradasecreta == 1) openExits(g, sur);
}

// ---- Rules that the display computes ------------------------------------------------

// Room 122: the skeleton is whole once both its head and its leg are put back.
void wholeSkeleton(Game &g) {
  // Run by the ALWAYS row that heads room 122 in kStage2. Because it runs before the rows that
  // test esqueletocompleto, those rows see the pieces as they stand on this display.
  GameState &s = g.st;
  // Both pieces must be exactly 1. For example, cabezapuesta 1 with piernapuesta 0 gives 0, which
  // selects the mutilated row with izquierda only. Both at 1 gives 1, which selects the row that
  // adds norte. The value is rewritten on each display, so it follows the two flags rather than
  // remembering an earlier result.
  s.esqueletocompleto = s.cabezapuesta == 1 && s.piernapuesta == 1 ? 1 : 0;
}

// Room 185: the secret door opens while the red and the white keys are both in
// their rocks.
void secretDoor185(Game &g) {
  // Run by the ALWAYS row that heads room 185, so that the two state rows after it test a fresh
  // value.
  GameState &s = g.st;
  // A key is 1 while carried and 2 once the reaction rows of room 185 have put it in its rock.
  // Example: red key at 2 and white key still at 1 gives 0, so the row with izquierda only is
  // shown. With both keys at 2 the result is 1, and the row adding norte is shown. Any other mix,
  // such as a key never picked up (0), also gives 0.
  s.puertasecreta185 = s.llaveroja == 2 && s.llaveblanca == 2 ? 1 : 0;
}

// Rooms whose entry the stage holds twice: the second run repeats the first.
constexpr Rooms kEnteredTwice = {122, 123, 127, 167, 169, 170, 171, 172, 173, 174, 176, 181};

// Room 162's text before the word is said. Its holadicho == 1 row repeats this sentence as a
// literal and adds the opened passage, so an edit here has to be copied there by hand.
constexpr const char *kInscription =
    N_("En la pared hay una inscripción.Parece que pone algo importante.");

// Room 153, the troll killed: the rescued gnome's reward, once.
void gnomeReward(Game &g) {
  // Reached only through the kStage3 row of room 153 that requires a dead troll and gnomo below 2.
  // That row stands before the dead-troll row, so this answer is set first.
  g.setAnswer(N_("El gnomo te dice:´Gracias,amigo.Me has rescatado aunque antes me reí de ti.Ahora "
                 "sí que te doy una recompensa de verdad:este yelmo mágico y estas 20 monedas de "
                 "oro.Me marcho.Nunca te olvidaré´."));
  // Twenty coins, matching the figure in the text above. A change to one should be mirrored in the
  // other.
  g.addValue(C::monedas, 20);
  // Setting gnomo to 2 makes the guarding condition gnomo < 2 fail on every later display of room
  // 153. Without this line the reward would be handed out again each time the room is shown.
  g.st.gnomo = 2;
  // A flag of its own for the helmet, kept apart from the inventory line added next.
  g.st.yelmosuerte = 1;
  // The entry text carries the "(n.p)" suffix, as do the other such items added by the reaction
  // rows, such as "Coraza(n.p)" and "Espada de Fuego(n.p)".
  inventory::addItem(g, NC_("inventory entry", "Yelmo de Suerte(n.p)"));
}

// Room 163: the altar code "1-3-6-7-8-11-12", buttons 1, 3, 6, 7, 8, 11 and 12
// pressed in (1), all others out (0).
constexpr int kAltarCode[12] = {1, 0, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1};

// Maps a zero-based index to the button fields: i = 0 reads pulsado1 and i = 11 reads pulsado12.
// Both callers in this file loop i over 0..11, which is the only range the array below supports.
int64_t button(const GameState &s, int i) {
  // The twelve fields are gathered into a local array on each call, so a button can be read by
  // number. No state is kept between calls.
  const int64_t pressed[12] = {s.pulsado1, s.pulsado2,  s.pulsado3,  s.pulsado4,
                               s.pulsado5, s.pulsado6,  s.pulsado7,  s.pulsado8,
                               s.pulsado9, s.pulsado10, s.pulsado11, s.pulsado12};
  // Values other than 0 and 1 come back unchanged. altarCode then counts them as a mismatch, and
  // altarButtons picks no picture for them.
  return pressed[i];
}

// The sword comes into view on the altar the first time the code is set.
void swordAppears(Game &g) {
  // Only the first solve counts. matadragones goes from 0 to 1 here, and the reaction row that
  // takes the sword moves it to 2, after which this test fails even if the code is still set.
  // Undoing the code later (altarresuelto back to 0) does not take the sword away, since
  // matadragones stays at 1 until it is picked up.
  if (g.st.altarresuelto == 1 && g.st.matadragones == 0) {
    g.st.matadragones = 1;
    // Shown at once, during the same display pass. The later row WHEN(s.matadragones == 1) turns
    // the same element on again and adds the sentence about the sword.
    g.show(el::SwordOnAltar);
  }
}

// Run by the second ALWAYS row of room 163, placed before the rows that test matadragones. Because
// of that order, a press that completes the code shows the sword on the display that follows the
// press. Example: buttons 1, 3, 6, 7, 8 and 11 pressed but 12 still out: index 11 reads 0 against
// 1, so solved turns false and altarresuelto is 0.
void altarCode(Game &g) {
  // Starts true; a single mismatch turns it false. Once it is false, && skips reading the
  // remaining buttons.
  bool solved = true;
  for (int i = 0; i < 12; ++i)
    solved = solved && button(g.st, i) == kAltarCode[i];
  // Written as 1 or 0 on every run, replacing the earlier value. The flag therefore falls back to
  // 0 as soon as any button is moved off the code.
  g.st.altarresuelto = solved ? 1 : 0;
  // Checked here so that a newly solved code reveals the sword during this pass, before the
  // matadragones rows of the stage are tested.
  swordAppears(g);
}

// Each button shows pressed in (Image8) or out (Image7); then the sword rule again.
void altarButtons(Game &g) {
  // Listed in the same order as pulsado1..pulsado12, so elements[i] is the picture of button(g.st,
  // i). Reordering either list would paint one button with another's state.
  const int elements[12] = {el::WallButton1, el::WallButton2,  el::WallButton3,  el::WallButton4,
                            el::WallButton5, el::WallButton6,  el::WallButton7,  el::WallButton8,
                            el::WallButton9, el::WallButton10, el::WallButton11, el::WallButton12};
  // Each of the twelve buttons is repainted on every display of the altar. The pictures therefore
  // follow the current state after any toggle and display restart.
  for (int i = 0; i < 12; ++i) {
    // Read once per button through the same index mapping that altarCode uses.
    const int64_t b = button(g.st, i);
    // Only 0 and 1 choose a holder picture: ButtonInHolder for a pressed button, ButtonOutHolder
    // for one that is out. Any other value copies nothing, so the element keeps whatever picture
    // it had before.
    if (b == 1)
      g.copyPicture(el::ButtonInHolder, elements[i]);
    else if (b == 0)
      g.copyPicture(el::ButtonOutHolder, elements[i]);
    // Shown whatever its value, including one that matched neither branch above.
    g.show(elements[i]);
  }
  // The sword rule was already run by altarCode earlier in the same stage. Repeating it changes
  // nothing unless altarresuelto or matadragones changed in between; otherwise it only repeats the
  // test.
  swordAppears(g);
}

// clang-format off
constexpr Row kStage1[] = {
// ===== Caves under the forest (first stage part) ==========================================
// room 109: sur only while the secret entrance of room 15 is open (secretEntranceOf109)
{{109},  ALWAYS,                     TORCH,                                                                pic(9, 0), norte,            {},                                         quiet, secretEntranceOf109},
{{110},  ALWAYS,                     TORCH "Hay una inscripción en la pared.",                             pic(10, 0), sur | izquierda | derecha, {},                               quiet},
{{111},  ALWAYS,                     TORCH,                                                                pic(9, 0), norte | derecha,  {},                                         quiet},
{{132},  ALWAYS,                     TORCH,                                                                pic(9, 1), norte | derecha,  {},                                         quiet},
{{112},  ALWAYS,                     TORCH,                                                                pic(9, 1), sur | izquierda,  {},                                         quiet},
{{113},  WHEN(s.palometido == 0),    TORCH "En la habitación hay una roca.",                               pic(10, 1), derecha,         {},                                         quiet},
{{113},  WHEN(s.palometido == 1),    TORCH "En la habitación hay una roca.Al meter el palo en la roca se ha abierto una puerta secreta al norte.",
                                                                                                           pic(10, 2), norte | derecha, {},                                         quiet},
{{114},  WHEN(s.llaveroja == 0 && s.pancogido == 0), TORCH "En el suelo hay una llave roja,y un trozo de pan.",
                                                                                                           pic(10, 3), sur,             {},                                         quiet},
{{114},  WHEN(s.llaveroja >= 1 && s.pancogido == 0), TORCH "En el suelo hay un trozo de pan.",             pic(9, 3), sur,              {},                                         quiet},
{{114},  WHEN(s.llaveroja == 0 && s.pancogido == 1), TORCH "En el suelo hay una llave roja.",              pic(10, 3), sur,             {},                                         quiet},
{{114},  WHEN(s.llaveroja >= 1 && s.pancogido == 1), TORCH,                                                pic(9, 3), sur,              {},                                         quiet},
{{115, 118, 121, 128, 154, 158, 159, 165},
         ALWAYS,                     TORCH,                                                                pic(9, 1), izquierda | derecha, {},                                      quiet},
{{116, 120}, WHEN(alive(s)),         kDwarf,                                                               pic(9, 2), 0,                {on(el::Dwarf)},                          meets(7)},
{{116},  WHEN(dead(s)),              kSilent,                                                              pic(9, 2), norte | sur | izquierda, {off(el::Dwarf)},                  quiet},
{{117},  WHEN(s.carnecogida == 0),   TORCH "Hay un trozo de carne en el suelo.",                           pic(9, 2), norte | derecha,  {},                                         quiet},
{{117},  WHEN(s.carnecogida == 1),   TORCH,                                                                pic(9, 2), norte | derecha,  {},                                         quiet},
{{119},  ALWAYS,                     TORCH,                                                                pic(9, 2), norte | izquierda | derecha, {},                              quiet},
{{120},  WHEN(dead(s)),              kSilent,                                                              pic(9, 2), norte | izquierda | derecha, {off(el::Dwarf)},              quiet},
{{124},  ALWAYS,                     TORCH "Puedes ver un agujero en el suelo que te permite bajar un nivel en la cueva.",
                                                                                                           pic(9, 3), sur | bajar,      {},                                         quiet},
{{125},  WHEN(s.monedas125 == 0),    TORCH "Hay dos monedas de oro en el suelo.",                          pic(9, 0), norte | sur,      {},                                         quiet},
{{125},  WHEN(s.monedas125 == 1),    TORCH,                                                                pic(9, 0), norte | sur,      {},                                         quiet},
{{126, 134, 135, 161}, ALWAYS,       TORCH,                                                                pic(9, 0), norte | sur,      {},                                         quiet},
{{129},  ALWAYS,                     TORCH "Un agujero te permite bajar a un nivel inferior de la cueva.", pic(9, 0), norte | sur | bajar, {},                                     quiet},
{{130},  ALWAYS,                     TORCH,                                                                pic(9, 2), norte | sur | izquierda | derecha, {},                        quiet},
{{131},  WHEN(alive(s)),             kDwarf,                                                               pic(9, 1), 0,                {on(el::Dwarf)},                          meets(7)},
{{131},  WHEN(dead(s)),              kSilent,                                                              pic(9, 1), izquierda | derecha, {off(el::Dwarf)},                      quiet},
{{133},  WHEN(s.moneda133 == 0),     TORCH "Hay una moneda de oro en el suelo.",                           pic(9, 3), sur,              {},                                         quiet},
{{133},  WHEN(s.moneda133 == 1),     TORCH,                                                                pic(9, 3), sur,              {},                                         quiet},
};
// The second display stage, for rooms 122 to 186. Rows whose description and picture are empty and
// whose last column is keep only run a function or switch pictures on and off. In rooms 122 and
// 185 such a row comes first, so the flag it computes is current when the state rows after it are
// tested. For each monster room, the alive(s) row lists 0 exits and meets(n), and the dead(s) row
// lists the exits and hides the monster's element.
constexpr Row kStage2[] = {
// room  condition                   description                                                           picture    exits             shown                                       enc.
// room 122: whole skeleton first, then the row of its state
{{122},  ALWAYS,                     {},                                                                   {},        0,                {},                                         keep, wholeSkeleton},
{{122},  WHEN(s.esqueletocompleto == 0), TORCH "En la habitación hay un esqueleto mutilado.",              pic(9, 3), izquierda,        {on(el::Skeleton)},                        quiet},
{{122},  WHEN(s.esqueletocompleto == 1), TORCH "En la habitacion hay un esqueleto.",                       pic(9, 0), norte | izquierda, {on(el::Skeleton)},                       quiet},
{{122},  WHEN(s.cabezapuesta == 1),  {},                                                                   {},        0,                {on(el::Skull)},                           keep},
{{122},  WHEN(s.cabezapuesta != 1),  {},                                                                   {},        0,                {off(el::Skull)},                          keep},
{{122},  WHEN(s.piernapuesta == 1),  {},                                                                   {},        0,                {on(el::LegBones)},                             keep},
{{122},  WHEN(s.piernapuesta != 1),  {},                                                                   {},        0,                {off(el::LegBones)},                            keep},
{{123},  WHEN(s.cofreabierto == 0),  TORCH "Aquí hay un cofre.",                                           pic(9, 3), sur,              {on(el::ChestClosed), off(el::ChestOpen)},              quiet},
{{123},  WHEN(s.cofreabierto == 1),  TORCH "Aquí hay un cofre.",                                           pic(9, 3), sur,              {on(el::ChestOpen), off(el::ChestClosed)},              quiet},
{{127},  WHEN(alive(s)),             kStrangeBat,                                                          pic(9, 1), 0,                {on(el::Bat)},                      meets(4)},
{{127},  WHEN(dead(s)),              kSilent,                                                              pic(9, 1), sur | izquierda,  {off(el::Bat)},                     quiet},
{{136, 146, 150}, ALWAYS,            TORCH,                                                                pic(9, 2), sur | izquierda | derecha, {},                                quiet},
{{137, 145, 148}, ALWAYS,            TORCH,                                                                pic(9, 2), norte | izquierda | derecha, {},                              quiet},
{{138, 164}, WHEN(alive(s)),         kDwarf,                                                               pic(9, 1), 0,                {on(el::Dwarf)},                          meets(7)},
{{138, 164}, WHEN(dead(s)),          kSilent,                                                              pic(9, 1), izquierda | derecha, {off(el::Dwarf)},                      quiet},
{{139},  ALWAYS,                     TORCH,                                                                pic(9, 2), norte | izquierda, {},                                        quiet},
{{140},  WHEN(s.llaveazulmetida == 0), TORCH "Hay una piedra azul en el suelo.",                           pic(11, 3), sur,             {},                                         quiet},
{{140},  WHEN(s.llaveazulmetida == 1), TORCH "Hay una piedra azul en el suelo.Se ha abierto una entrada secreta al norte.",
                                                                                                           pic(12, 0), norte | sur,     {},                                         quiet},
{{141},  WHEN(alive(s)),             kTerribleBat,                                                         pic(9, 1), 0,                {on(el::BlueBat)},                         meets(8)},
{{141},  WHEN(dead(s)),              kSilent,                                                              pic(9, 1), sur | derecha,    {off(el::BlueBat)},                        quiet},
{{142},  WHEN(s.setablanca == 0),    TORCH "Hay una seta blanca en el suelo.",                             pic(9, 1), izquierda,        {on(el::WhiteMushroom)},                            quiet},
{{142},  WHEN(s.setablanca != 0),    TORCH,                                                                pic(9, 1), izquierda,        {off(el::WhiteMushroom)},                           quiet},
{{143, 147}, WHEN(alive(s)),         kTerribleBat,                                                         pic(9, 0), 0,                {on(el::BlueBat)},                         meets(8)},
{{143, 147}, WHEN(dead(s)),          kSilent,                                                              pic(9, 0), norte | sur,      {off(el::BlueBat)},                        quiet},
{{144},  ALWAYS,                     TORCH,                                                                pic(9, 1), sur | izquierda,  {},                                         quiet},
{{149},  WHEN(alive(s)),             kTerribleBat,                                                         pic(9, 1), 0,                {on(el::BlueBat)},                         meets(8)},
{{149},  WHEN(dead(s)),              kSilent,                                                              pic(9, 1), izquierda | derecha, {off(el::BlueBat)},                     quiet},
{{151},  ALWAYS,                     TORCH "Un agujero te permite bajar a un nivel inferior de la cueva.", pic(9, 3), norte | bajar,    {},                                         quiet},
{{152},  ALWAYS,                     TORCH,                                                                pic(9, 2), norte | derecha,  {},                                         quiet},
{{155},  WHEN(alive(s)),             kDwarf,                                                               pic(9, 2), 0,                {on(el::Dwarf)},                          meets(7)},
{{155},  WHEN(dead(s)),              kSilent,                                                              pic(9, 2), norte | derecha,  {off(el::Dwarf)},                         quiet},
{{156},  ALWAYS,                     TORCH,                                                                pic(9, 2), norte | sur | izquierda, {},                                  quiet},
{{157},  ALWAYS,                     TORCH "Hay una inscripción en la pared.",                             pic(10, 0), sur | derecha,   {},                                         quiet},
{{160},  WHEN(alive(s)),             kTerribleBat,                                                         pic(9, 2), 0,                {on(el::BlueBat)},                         meets(8)},
{{160},  WHEN(dead(s)),              kSilent,                                                              pic(9, 2), norte | sur | izquierda, {off(el::BlueBat)},                 quiet},
{{166},  ALWAYS,                     TORCH "Un agujero te permite subir a la superficie.",                 pic(9, 1), derecha | subir,  {},                                         quiet},
{{167, 173}, ALWAYS,                 kHoleUp,                                                              pic(9, 2), norte | derecha | subir, {},                                  quiet},
{{168},  WHEN(alive(s)),             kTerribleBat,                                                         pic(9, 0), 0,                {on(el::BlueBat)},                         meets(8)},
{{168},  WHEN(dead(s)),              kSilent,                                                              pic(9, 0), norte | sur,      {off(el::BlueBat)},                        quiet},
{{169},  ALWAYS,                     kNoises,                                                              pic(9, 3), sur,              {},                                         quiet},
{{170, 174}, ALWAYS,                 kNoises,                                                              pic(9, 1), izquierda | derecha, {},                                      quiet},
{{171},  ALWAYS,                     kNoises,                                                              pic(9, 2), norte | izquierda | derecha, {},                              quiet},
{{172},  WHEN(alive(s)),             kDwarf,                                                               pic(9, 1), 0,                {on(el::Dwarf)},                          meets(7)},
{{172},  WHEN(dead(s)),              kSilent,                                                              pic(9, 1), sur | izquierda,  {off(el::Dwarf)},                         quiet},
{{175},  WHEN(s.manzanacogida == 0), TORCH "Hay una manzana en el suelo.",                                 pic(9, 3), izquierda,        {},                                         quiet},
{{175},  WHEN(s.manzanacogida == 1), TORCH,                                                                pic(9, 3), izquierda,        {},                                         quiet},
{{176, 181}, ALWAYS,                 kNoises,                                                              pic(9, 0), norte | sur,      {},                                         quiet},
{{177},  WHEN(alive(s)),
         "Está todo muy silencioso.Hay una llave blanca en el suelo,junto a 5 monedas de oro.Un murcielago muy extraño va hacia ti.",
                                                                                                           pic(8, 3), 0,                {on(el::Bat)},                      meets(4)},
{{177},  WHEN(dead(s) && s.llaveblanca == 0 && s.monedasllave == 0),
         "Está todo muy silencioso.Hay una llave blanca en el suelo,junto a 5 monedas de oro.",
                                                                                                           pic(8, 3), sur,              {off(el::Bat)},                     quiet},
{{177},  WHEN(dead(s) && s.llaveblanca == 0 && s.monedasllave == 1),
                                     "Está todo muy silencioso.Hay una llave blanca en el suelo.",         pic(8, 3), sur,              {off(el::Bat)},                     quiet},
{{177},  WHEN(dead(s) && s.llaveblanca >= 1 && s.monedasllave == 0),
                                     "Está todo muy silencioso.Hay 5 monedas de oro en el suelo.",         pic(9, 3), sur,              {off(el::Bat)},                     quiet},
{{177},  WHEN(dead(s) && s.llaveblanca >= 1 && s.monedasllave == 1),
                                     kSilent,                                                              pic(9, 3), sur,              {off(el::Bat)},                     quiet},
{{178},  ALWAYS,                     kNoises,                                                              pic(9, 0), norte,            {},                                         quiet},
{{179},  ALWAYS,                     kHoleUp,                                                              pic(9, 2), norte | sur | derecha | subir, {},                            quiet},
{{180},  ALWAYS,                     TORCH "Hay una inscripción en la pared.",                             pic(10, 0), izquierda,       {},                                         quiet},
{{182},  WHEN(alive(s)),             kDwarf,                                                               pic(9, 1), 0,                {on(el::Dwarf)},                          meets(7)},
{{182},  WHEN(dead(s)),              kSilent,                                                              pic(9, 1), norte | sur,      {off(el::Dwarf)},                         quiet},
{{183},  ALWAYS,                     TORCH,                                                                pic(9, 1), sur | derecha,    {},                                         quiet},
{{184},  WHEN(alive(s)),             kTerribleBat,                                                         pic(9, 1), 0,                {on(el::BlueBat)},                         meets(8)},
{{184},  WHEN(dead(s)),              kSilent,                                                              pic(9, 1), izquierda | derecha, {off(el::BlueBat)},                     quiet},
// room 185: the secret door first, then the row of its state
{{185},  ALWAYS,                     {},                                                                   {},        0,                {},                                         keep, secretDoor185},
{{185},  WHEN(s.puertasecreta185 == 0), TORCH "Hay una roca roja y otra blanca a su lado.",                 pic(11, 0), izquierda,       {},                                         quiet},
{{185},  WHEN(s.puertasecreta185 == 1), TORCH "Hay una roca roja y otra blanca a su lado.Se ha abierto una puerta secreta.",
                                                                                                           pic(11, 1), norte | izquierda, {},                                       quiet},
{{186},  WHEN(s.cofre2abierto == 0), TORCH "Aquí hay un cofre.El la pared hay una inscripción.",           pic(11, 2), sur,             {on(el::ChestClosed), off(el::ChestOpen)},              quiet},
{{186},  WHEN(s.cofre2abierto == 1), TORCH "Aquí hay un cofre.El la pared hay una inscripción.",           pic(11, 2), sur,             {on(el::ChestOpen), off(el::ChestClosed)},              quiet},
};
// The third display stage: rooms 153, 162, 163 and 187. Room 163 is built in order: picture and
// sur exit, then the code check, the text, the sword on or off, and finally the same picture and
// exit again with the twelve buttons painted. For room 187 the dead row gives the base text and
// the single subir exit; the plus rows after it add the armour and the coins while each is still
// on the floor.
constexpr Row kStage3[] = {
{{153},  WHEN(alive(s)),
         "¡Mira!,aquí está el gnomo que antes te mintió.Parece que el troll lo tiene prisionero.Aterrorizado,te suplica que lo rescates.El troll va a por ti.",
                                                                                                           pic(9, 3), 0,                {on(el::Troll), on(el::Gnome)},            meets(9)},
// the rescued gnome's reward runs before the row of the dead troll
{{153},  WHEN(dead(s) && s.gnomo < 2), {},                                                                 {},        0,                {},                                         keep, gnomeReward},
{{153},  WHEN(dead(s)),              "No ves bien con la luz de la antorcha.",                             pic(9, 3), sur,              {off(el::Troll), off(el::Gnome)},          quiet},
{{162},  WHEN(s.holadicho == 0),     kInscription,                                                         pic(12, 1), sur,             {},                                         quiet},
{{162},  WHEN(s.holadicho == 1),
         "En la pared hay una inscripción.Parece que pone algo importante.Al decir la palabra de la inscripción se ha abierto un pasadizo secreto al norte.",
                                                                                                           pic(12, 2), norte | sur,     {},                                         quiet},
// room 163, the altar: its first entry, then the second (code, sword, description, buttons)
{{163},  ALWAYS,                     {},                                                                   pic(12, 3), sur,             {},                                         quiet},
{{163},  ALWAYS,                     {},                                                                   {},        0,                {},                                         keep, altarCode},
{{163},  ALWAYS,                     "Aquí hay un altar con muchos botones.La habitación está demasiado silenciosa.",
                                                                                                           {},        0,                {},                                         keep},
{{163},  WHEN(s.matadragones == 1),  plus("Una espada ha aparecido sobre el altar."),                       {},        0,                {on(el::SwordOnAltar)},                               keep},
{{163},  WHEN(s.matadragones != 1),  {},                                                                   {},        0,                {off(el::SwordOnAltar)},                              keep},
{{163},  ALWAYS,                     {},                                                                   pic(12, 3), sur,             {},                                         quiet, altarButtons},
{{187},  WHEN(alive(s) && s.armaduracuero == 0),
         "Está todo muy silencioso y oscuro.En el suelo hay 275 monedas de oro y una armadura de cuero.Un enano muy extraño va hacia ti,enfadado y hablando de una forma muy rara.",
                                                                                                           pic(9, 3), 0,                {on(el::Dwarf)},                          meets(7)},
{{187},  WHEN(alive(s) && s.armaduracuero == 1),
         "Está todo muy silencioso y oscuro.En el suelo hay 275 monedas de oro.Un enano muy extraño va hacia ti,enfadado y hablando de una forma muy rara.",
                                                                                                           pic(9, 3), 0,                {on(el::Dwarf)},                          meets(7)},
{{187},  WHEN(dead(s)),              "Está todo muy silencioso y oscuro.",                                 pic(9, 3), subir,            {off(el::Dwarf)},                         quiet},
{{187},  WHEN(dead(s) && s.armaduracuero == 0), plus("Hay una armadura de cuero aquí."),                  {},        0,                {},                                         keep},
{{187},  WHEN(dead(s) && s.monedascueva == 0),  plus("En el suelo hay 275 Monedas de oro."),              {},        0,                {},                                         keep},

};
// clang-format on
} // namespace display

namespace reactions {
using namespace commands;

// ---- The second chest of room 186 ----------------------------------------------------

// Something is still inside: the coins, the breastplate, the blue key or the sword.
bool chestHoldsSomething(const Ctx &c) {
  // True while any of the four items has not been taken, that is while any flag is 0. The room 186
  // row that carries this test puts "Dentro hay algo." ahead of the '+' lines for the items left.
  // When all four flags are non-zero, this is false, and the row with the four ≠ 0 conditions says
  // the chest is empty instead.
  return c.st.monedascofre2 == 0 || c.st.corazacogida == 0 || c.st.llaveazul == 0 ||
         c.st.espadafuego == 0;
}

// ---- The altar of room 163 -------------------------------------------------------------

// Twelve buttons, pressed in (1) or out (0). The first row whose ordinal or
// number the command names picks the button; 11 and 12 come before 10, whose
// "decimo" hides inside "undecimo" and "duodecimo".
struct Button {
  // The button's ordinal word, passed to Ctx::says. Because a word can sit inside a longer one,
  // the order of kButtons decides which row wins.
  const char *ordinal;
  // The cardinal number for the same button, tried with the same says call as the ordinal.
  const char *number;
  // The name of a GameState field, looked up by findVariable in toggleButton. It has to spell one
  // of pulsado1..pulsado12 as that lookup expects.
  const char *variable;
};
// clang-format off
const Button kButtons[] = {
  {NC_("keyword", "primer"),     NC_("keyword", "uno"),    "pulsado1" },
  {NC_("keyword", "segundo"),    NC_("keyword", "dos"),    "pulsado2" },
  {NC_("keyword", "tercer"),     NC_("keyword", "tres"),   "pulsado3" },
  {NC_("keyword", "cuarto"),     NC_("keyword", "cuatro"), "pulsado4" },
  {NC_("keyword", "quinto"),     NC_("keyword", "cinco"),  "pulsado5" },
  {NC_("keyword", "sexto"),      NC_("keyword", "seis"),   "pulsado6" },
  {NC_("keyword", "septimo"),    NC_("keyword", "siete"),  "pulsado7" },
  {NC_("keyword", "octavo"),     NC_("keyword", "ocho"),   "pulsado8" },
  {NC_("keyword", "noveno"),     NC_("keyword", "nueve"),  "pulsado9" },
  {NC_("keyword", "undecimo"),   NC_("keyword", "once"),   "pulsado11"},
  {NC_("keyword", "duodecimo"),  NC_("keyword", "doce"),   "pulsado12"},
  {NC_("keyword", "decimo"),     NC_("keyword", "diez"),   "pulsado10"},
};
// clang-format on

const Button *namedButton(const Ctx &c) {
  // Returns the first row in kButtons order whose ordinal or number the command names. Example: a
  // command with "undecimo" would also match "decimo", but the undecimo row comes first, so
  // pulsado11 is chosen. A command that names two buttons toggles only the earlier row.
  for (const Button &b : kButtons)
    if (c.says(b.ordinal) || c.says(b.number)) return &b;
  // nullptr when no row matches. toggleButton dereferences the result without a check, so it
  // relies on being run only after aButtonIsNamed has accepted the same command, as the room 163
  // row pairs the two.
  return nullptr;
}

// The extra condition of the room 163 "mover/empujar/pulsar" row. It lets that row fire only when
// some button is named.
bool aButtonIsNamed(const Ctx &c) { return namedButton(c) != nullptr; }

// The action of the same row. Its text column is nullptr, so this answer is the only one the row
// gives.
void toggleButton(Ctx &c) {
  // namedButton runs again on the same command. It picks the same row that the condition accepted,
  // then resolves that row's field name to a reference.
  const VarRef button = findVariable(c.st, namedButton(c)->variable);
  // Only 0 counts as out. Any other value is treated as pressed in, so toggling such a value
  // writes 0.
  const bool wasOut = button.get() == 0;
  // Flips between 1 and 0: an out button goes in and a pressed one comes out. The row then
  // restarts the display, where altarCode checks the code again and altarButtons repaints the
  // buttons.
  c.g.write(button, wasOut ? 1 : 0);
  // The message follows the same wasOut test, so the text always matches the value just written.
  c.answer(wasOut ? N_("Empujas el botón y se mete hacia adrentro.")
                  : N_("Empujas el botón y sale hacia afuera de nuevo."));
}

// clang-format off
const std::vector<Row> kStage2 = {
// ===== Room 110: a cave wall with an inscription ==========================================
  {"110", "Inteligencia < 3",                R"(look + "pared" / "muro" / "inscripcion" / "inscripción")", "",
   "No logras comprender la inscripción."},
  {"110", "Inteligencia ≥ 3",                R"(look + "pared" / "muro" / "inscripcion" / "inscripción")", "",
   "Es una sola letra,la ´H´."},

// ===== Rooms 125 and 133: gold lying in the caves =========================================
  {"125", "monedas125 = 0",                  R"("coger" + "moneda")",                            "gold +2; monedas125 := 1; display restarted",
   "Coges las monedas de oro."},
  {"125", "monedas125 = 0",                  R"(look + "moneda")",                               "",
   "Son dos monedas de oro."},
  {"133", "moneda133 = 0",                   R"("coger" + "moneda")",                            "gold +1; moneda133 := 1; display restarted",
   "Coges la moneda de oro."},
  {"133", "moneda133 = 0",                   R"(look + "moneda")",                               "",
   "Es una moneda de oro."},

// ===== Room 122: the skeleton that lacks its head and a leg ===============================
  {"122", "",                                R"(look + "esqueleto")",                            "",
   "Es de algún pobre desgraciado."},
  {"122", "cabezapuesta = 1",                R"("coger" + "cabeza")",                            "",
   "No puedes.Parece que encajó bien."},
  {"122", "piernapuesta = 1",                R"("coger" + "pierna")",                            "",
   "No puedes.Parece que encajó bien."},
  {"122", "esqueletocompleto = 0, cabezapuesta = 0, cabeza = 1", R"(placing + "esqueleto" + "cabeza")", R"(cabezapuesta := 1; remove "Cabeza de esqueleto"; display restarted)",
   "Colocas la cabeza en el esqueleto."},
  {"122", "esqueletocompleto = 0, piernapuesta = 0, pierna = 1", R"(placing + "esqueleto" + "pierna")", R"(piernapuesta := 1; remove "Pierna de esqueleto"; display restarted)",
   "Colocas la pierna en el esqueleto."},

// ===== The caves, rooms 109 to 186 ========================================================
  {"109-186", "",                            R"(look + "cueva")",                                "",
   "Es una cueva muy extraña.No se escucha ni el más remoto sonido."},
};
// Reaction rows for rooms 113 to 185. Where several rows share a room and the same words, their
// conditions split the cases. For example, opening the chest in room 123 depends on trampacofre 0
// with Percepción below 3, trampacofre 0 with Percepción at least 3, or trampacofre 1; only one of
// these fits at a time. The two trap rows also skip the rest of the stage, so nothing else answers
// the same command. Room 185's key rows rely on their order, as the comment there says.
const std::vector<Row> kStage3 = {

// ===== Room 113: the rock with the hole ===================================================
  {"113", "palometido = 0",                         R"(look + "piedra" / "roca")",                          "",
   "Tiene un agujero en el centro con forma casi circular."},
  {"113", "palometido = 1",                         R"(look + "piedra" / "roca")",                          "",
   "El palo parece bien encajado."},
  {"113", "palometido = 1",                         R"(look + "palo")",                                     "",
   "Está bien encajado en la roca."},
  {"113", "palo = 1, palometido = 0",               R"("meter" / "introducir" / "usar" / "poner" + "palo" / "palito" + "roca" / "piedra" / "agujero")",
                                                                                                            R"(palometido := 1; remove "Palo"; display restarted)",
   "Has metido el palo en la roca.¡Se ha abierto una puerta secreta!."},
  {"113", "palometido = 1",                         R"("coger" / "arrancar" + "palo" / "palito")",          "",
   "No puedes.Parece que está bien encajado."},

// ===== Room 114: the red key and a piece of bread =========================================
  {"114", "llaveroja = 0",                          R"(look + "llave")",                                    "",
   "Es una llave roja."},
  {"114", "pancogido = 0",                          R"(look + "pan")",                                      "",
   "Es un trozo de pan."},
  {"114", "llaveroja = 0",                          R"("coger" + "llave")",                                 R"(add "Llave roja"; llaveroja := 1; display restarted)",
   "Coges la llave roja."},
  {"114", "pancogido = 0",                          R"("coger" + "pan")",                                   R"(pancogido := 1; add "Pan"; pan +1; display restarted)",
   "Coges el trozo de pan."},

// ===== Room 117: a piece of meat ==========================================================
  {"117", "carnecogida = 0",                        R"("coger" + "carne")",                                 R"(carnecogida := 1; add "Carne"; carne +1; display restarted)",
   "Coges el trozo de carne."},
  {"117", "carnecogida = 0",                        R"(look + "carne")",                                    "",
   "Es un trozo de carne."},

// ===== Room 123: the first chest and its trap =============================================
  {"123", "cofreabierto = 0",                       R"(look + "cofre")",                                    "",
   "Es un cofre bastante grande."},
  {"123", "cofreabierto = 1, monedascofre = 0",     R"(look + "cofre")",                                    "",
   "¡Dentro hay 100 Monedas de oro!."},
  {"123", "cofreabierto = 1, monedascofre = 1",     R"(look + "cofre")",                                    "",
   "Está vacío."},
  {"123", "cofreabierto = 0, trampacofre = 0, Percepción < 3",
                                                    R"("abrir" + "cofre")",                                 "cofreabierto := 1; trampacofre := 1; life −3; display restarted; rest of stage skipped",
   "Al abrir el cofre se ha activado una trampa.Debido a tu poca percepción te ha dado.Has perdido 3 (P.V)."},
  {"123", "cofreabierto = 0, trampacofre = 0, Percepción ≥ 3",
                                                    R"("abrir" + "cofre")",                                 "cofreabierto := 1; trampacofre := 1; display restarted; rest of stage skipped",
   "Al abrir el cofre se ha activado una trampa.Debido a tu percepción la has esquivado."},
  {"123", "cofreabierto = 0, trampacofre = 1",      R"("abrir" + "cofre")",                                 "cofreabierto := 1; display restarted",
   "Abres el cofre."},
  {"123", "cofreabierto = 1",                       R"("cerrar" + "cofre")",                                "cofreabierto := 0; display restarted",
   "Cierras el cofre."},
  {"123", "",                                       R"("coger" + "cofre")",                                 "",
   "Pesa demasiado."},
  {"123", "cofreabierto = 1, monedascofre = 0",     R"("coger" + "moneda")",                                "monedascofre := 1; gold +100; display restarted",
   "Coges las 100 monedas de oro."},

// ===== Room 175: an apple =================================================================
  {"175", "manzanacogida = 0",                      R"("coger" + "fruta" / "manzana")",                     R"(manzanacogida := 1; add "Fruta"; fruta +1; display restarted)",
   "Coges la fruta."},
  {"175", "manzanacogida = 0",                      R"(look + "fruta")",                                    "",
   "Es una manzana."},

// ===== Room 177: the white key and five coins =============================================
  {"177", "llaveblanca = 0",                        R"(look + "llave")",                                    "",
   "Es una llave blanca."},
  {"177", "monedasllave = 0",                       R"(look + "moneda")",                                   "",
   "Son 5 monedas de oro."},
  {"177", "llaveblanca = 0",                        R"("coger" + "llave")",                                 R"(add "Llave blanca"; llaveblanca := 1; display restarted)",
   "Coges la llave blanca."},
  {"177", "monedasllave = 0",                       R"("coger" + "moneda")",                                "monedasllave := 1; gold +5; display restarted",
   "Coges las 5 monedas de oro."},

// ===== Room 180: an inscription, the letter L =============================================
  {"180", "Inteligencia < 7",                       R"(look + inscription)",                                "",
   "No logras comprender la inscripción."},
  {"180", "Inteligencia ≥ 7",                       R"(look + inscription)",                                "",
   "Es una sola letra,la ´L´."},

// ===== Room 185: the red rock and the white rock ==========================================
  {"185", "",                                       R"(look + "roja")",                                     "",
   "Es una roca roja.Tiene como una especie de cerrojo para llave."},
  {"185", "",                                       R"(look + "blanca")",                                   "",
   "Es una roca blanca.Tiene como una especie de cerrojo para llave."},
  // The white key first; the red one only when the white row did not fire.
  {"185", "llaveblanca = 1",                        R"("usar" / "meter" / "utilizar" + "blanca" + "llave" + "piedra" / "roca")",
                                                                                                            R"(llaveblanca := 2; remove "Llave blanca"; display restarted)",
   "Metes la llave.Parece que encaja bien."},
  {"185", "else, llaveroja = 1",                    R"("usar" / "meter" / "utilizar" + "roja" + "llave" + "piedra" / "roca")",
                                                                                                            R"(llaveroja := 2; remove "Llave roja"; display restarted)",
   "Metes la llave.Parece que encaja bien."},

};
// Reaction rows for rooms 186, 157, 140, 142, 162, 163 and 187. With the chest of 186 open, "look
// cofre" can fire several rows one after another. Example: coins taken but breastplate, blue key
// and sword still inside gives "Dentro hay algo." followed by three '+' lines. Room 140's key row
// sets llaveazulmetida to 1, and the word "hola" sets holadicho in 162; the display rows of those
// rooms test these flags to open norte.
const std::vector<Row> kStage3Deeper = {
// ===== Room 186: the letter A and the second chest ========================================
  {"186", "Inteligencia < 10",                      R"(look + "inscripcion" / "pared" / "inscripción")",    "",
   "No logras comprender la inscripción."},
  {"186", "Inteligencia ≥ 10",                      R"(look + "inscripcion" / "pared" / "inscripción")",    "",
   "Es una sola letra.Es la ´A´."},
  {"186", "cofre2abierto = 0",                      R"(look + "cofre")",                                    "",
   "Es un cofre bastante grande."},
  // Open: what is left, one text after another.
  {"186", "cofre2abierto = 1",                      R"(look + "cofre")",                                    "",
   "Dentro hay algo.", chestHoldsSomething},
  {"186", "cofre2abierto = 1, monedascofre2 = 0",   R"(look + "cofre")",                                    "",
   "+Hay 15 monedas de oro."},
  {"186", "cofre2abierto = 1, corazacogida = 0",    R"(look + "cofre")",                                    "",
   "+Hay una coraza."},
  {"186", "cofre2abierto = 1, llaveazul = 0",       R"(look + "cofre")",                                    "",
   "+Hay una llave azul."},
  {"186", "cofre2abierto = 1, espadafuego = 0",     R"(look + "cofre")",                                    "",
   "+Hay una espada.Lleva una inscripción donde pone ´Espada de Fuego´."},
  {"186", "cofre2abierto = 1, monedascofre2 ≠ 0, corazacogida ≠ 0, llaveazul ≠ 0, espadafuego ≠ 0",
                                                    R"(look + "cofre")",                                    "",
   "Está vacío."},
  {"186", "cofre2abierto = 0, trampacofre2 = 0, Percepción < 5",
                                                    R"("abrir" + "cofre")",                                 "cofre2abierto := 1; trampacofre2 := 1; life −4; display restarted; rest of stage skipped",
   "Al abrir el cofre se ha activado una trampa.Debido a tu poca percepción te ha dado.Has perdido 4 (P.V)."},
  {"186", "cofre2abierto = 0, trampacofre2 = 0, Percepción ≥ 5",
                                                    R"("abrir" + "cofre")",                                 "cofre2abierto := 1; trampacofre2 := 1; display restarted; rest of stage skipped",
   "Al abrir el cofre se ha activado una trampa.Debido a tu percepción la has esquivado."},
  {"186", "cofre2abierto = 0, trampacofre2 = 1",    R"("abrir" + "cofre")",                                 "cofre2abierto := 1; display restarted",
   "Abres el cofre."},
  {"186", "cofre2abierto = 1",                      R"("cerrar" + "cofre")",                                "cofre2abierto := 0; display restarted",
   "Cierras el cofre."},
  {"186", "",                                       R"("coger" + "cofre")",                                 "",
   "Pesa demasiado."},
  {"186", "cofre2abierto = 1, monedascofre2 = 0",   R"("coger" + "moneda")",                                "monedascofre2 := 1; gold +15; display restarted",
   "Coges las 15 monedas de oro."},
  {"186", "cofre2abierto = 1, llaveazul = 0",       R"("coger" + "azul")",                                  R"(llaveazul := 1; add "Llave azul"; display restarted)",
   "Coges la llave azul."},
  {"186", "cofre2abierto = 1, corazacogida = 0",    R"("coger" + "coraza")",                                R"x(corazacogida := 1; add "Coraza(n.p)"; display restarted)x",
   "Coges la coraza."},
  {"186", "cofre2abierto = 1, espadafuego = 0",     R"("coger" + "espada")",                                R"x(espadafuego := 1; add "Espada de Fuego(n.p)"; display restarted)x",
   "Coges la Espada de Fuego."},

// ===== Room 157: an inscription, the letter O =============================================
  {"157", "Inteligencia < 5",                       R"(look + inscription)",                                "",
   "No logras comprender la inscripción."},
  {"157", "Inteligencia ≥ 5",                       R"(look + inscription)",                                "",
   "Es una sola letra,la ´O´."},

// ===== Room 140: the blue rock ============================================================
  {"140", "",                                       R"(look + "azul")",                                     "",
   "Es una roca azul.Tiene como una especie de cerrojo para llave."},
  {"140", "llaveazul = 1",                          R"("usar" / "meter" / "utilizar" + "azul" + "llave" + "piedra" / "roca")",
                                                                                                            R"(llaveazul := 2; llaveazulmetida := 1; remove "Llave azul"; display restarted)",
   "Metes la llave.Parece que encaja bien."},

// ===== Room 142: the white mushroom =======================================================
  {"142", "setablanca = 0",                         R"("coger" + "seta" / "blanca")",                       R"(add "Seta blanca"; setablanca := 1; display restarted)",
   "Coges la seta blanca."},
  {"142", "setablanca = 0",                         R"(look + "seta")",                                     "",
   "Es una seta blanca."},

// ===== Room 162: the word that opens the way ==============================================
  {"162", "Inteligencia < 2",                       R"(look + inscription)",                                "",
   "No logras comprender la inscripción."},
  {"162", "Inteligencia ≥ 2",                       R"(look + inscription)",                                "",
   "En la inscripción pone:´Di la palabra y entra.´"},
  {"162", "holadicho = 0",                          R"("hola")",                                            "holadicho := 1; display restarted",
   "Al decir la palabra ´HOLA´ se ha abierto una entrada al norte."},

// ===== Room 163: the altar of twelve buttons ==============================================
  {"163", "matadragones = 1",                       R"(look + no button + "espada")",                       "",
   "Es la Espada Matadragones."},
  {"163", "",                                       R"(look + no button + "altar")",                        "",
   "Es un altar con botones en él."},
  {"163", "",                                       R"(look + button)",                                     "",
   "Parece que se puede mover el botón uno,el botón dos,y todos los demás."},
  {"163", "matadragones = 1",                       R"("coger" + "espada")",                                R"x(add "Espada Matadragones(n.p)"; matadragones := 2; display restarted)x",
   "Coges la Espada Matadragones.Sientes el poder en tus manos."},
  // The first button the command names goes in or comes out (toggleButton).
  {"163", "",                                       R"("mover" / "empujar" / "pulsar" + button)",           "display restarted",
   nullptr, aButtonIsNamed, toggleButton},

// ===== Room 187: the leather armour and the cave's coins ==================================
  {"187", "armaduracuero = 0",                      R"(look + "armadura")",                                 "",
   "Es una armadura de cuero."},
  {"187", "monedascueva = 0",                       R"(look + "moneda")",                                   "",
   "Son 275 monedas de oro."},
  {"187", "armaduracuero = 0",                      R"("coger" + "armadura")",                              R"x(add "Armadura cuero(n.p)"; armaduracuero := 1; display restarted)x",
   "Coges la armadura de cuero."},
  {"187", "monedascueva = 0",                       R"("coger" + "moneda")",                                "monedascueva := 1; gold +275; display restarted",
   "Coges las 275 monedas de oro."},

};
// clang-format on
} // namespace reactions
} // namespace

// The pictures that belong to these rooms only: {elements}, {the rooms they belong to}.
// clang-format off
const rooms::BoundPictures kPictures[] = {
  {{el::WallButton1, el::WallButton2, el::WallButton3, el::WallButton4, el::WallButton5, el::WallButton6, el::WallButton7,
    el::WallButton8, el::WallButton9, el::WallButton10, el::WallButton11, el::WallButton12, el::SwordOnAltar}, {163}},
  {{el::WhiteMushroom},                                    {142}},
  {{el::ChestOpen, el::ChestClosed},                           {123, 186}},
};
// clang-format on

// The monsters that wait here: {room, kind, the room an escape leads to}.
// clang-format off
const monsters::Lair kLairs[] = {
//  room kind escape
  {116,  7, 115},
  {120,  7, 119},
  {127,  4, 126},
  {131,  7, 130},
  {138,  7, 137},
  {141,  8, 140},
  {143,  8, 137},
  {147,  8, 148},
  {149,  8, 148},
  {153,  9, 152},
  {155,  7, 154},
  {160,  8, 161},
  {164,  7, 165},
  {168,  8, 167},
  {172,  7, 171},
  {177,  4, 176},
  {182,  7, 181},
  {184,  8, 183},
  {187,  7,   5},
};
// clang-format on

Lairs lairs() { return kLairs; }

// Each accessor hands out rows from arrays with static storage in this file, so the rows stay
// valid for the whole run.
DisplayRows display1() { return display::kStage1; }
DisplayRows display2() { return display::kStage2; }
DisplayRows display3() { return display::kStage3; }
// Looks the room up in kEnteredTwice: rooms 122, 123, 127, 167, 169 to 174, 176 and 181. Every
// other room answers false, including 163, whose two passes are separate rows of kStage3.
bool enteredTwice(int room) { return display::kEnteredTwice.has(room); }
// The reaction rows for room 110's inscription, the coins of 125 and 133, the skeleton of 122 and
// "look cueva".
ReactionRows reactions2() { return reactions::kStage2; }
// The reaction rows for rooms 113 to 185, in the order given in kStage3.
ReactionRows reactions3() { return reactions::kStage3; }
// Stage-three rows kept as a list of their own, apart from reactions3.
ReactionRows reactions3Deeper() { return reactions::kStage3Deeper; }

// kPictures binds the twelve wall buttons and the sword to room 163, the white mushroom to 142,
// and both chest pictures to rooms 123 and 186.
RoomPictures pictures() { return kPictures; }

} // namespace vk::world::caves_under_the_forest
