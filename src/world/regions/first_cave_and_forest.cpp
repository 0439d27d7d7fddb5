// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The first cave and the forest: the start caves with the barred exit (rooms
// 0 to 4), the forest with its path, clearings, the gnome, the merchant, the
// town gate and the precipice (5 to 62, 1000), and the bear's cave (324).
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
#include "world/regions/shops.h"
#include "world/regions/texts.h"
#include "world/room_entry.h"

namespace vk::world::first_cave_and_forest {

namespace {

namespace display {
using namespace rooms;
using namespace texts;

// ---- Texts that several rows share ----------------------------------------------

constexpr const char *kWolf =
    N_("Esta parte del bosque es bastante espesa.Un enorme lobo se dirige hacia ti.");
// Shared by the plain forest rooms 16 to 37. Their rows group rooms that have identical exit sets.
// Giving one room other exits means moving its number into another row, or into a new one, rather
// than editing this shared text.
constexpr const char *kDeepForest =
    N_("El bosque es espeso,oscuro,y tenebroso.Escuchas ruidos por todas partes.");

// Room 3.
constexpr const char *kNearEntrance =
    N_("Estás cerca de la entrada de este mundo.Si no hubieras entrado por aquí con la compañía,"
       "ahora tendrías muchos menos problemas.");
// Room 5.
constexpr const char *kWell = N_("Al norte hay un bosque oscuro y tenebroso,y al sur está la cueva "
                                 "de la que has salido.Aquí hay un cartel y un pozo.El bosque se "
                                 "extiende por todas partes.");
// Room 38.
constexpr const char *kMaurkWounded = N_("Esta parte del bosque es bastante espesa.Tu amigo Maurk,"
                                         "que iba con el grupo,está ahí tirado,malherido.");
// Room 40.
constexpr const char *kClearing = N_("Hay aquí un claro en el bosque.");
// Room 42.
constexpr const char *kGnomeGone =
    N_("Aquí el bosque es más tranquilo.Aquí estaba sentado en el tronco el gnomo con cara de "
       "loro,antes de burlarse de ti.");

// ---- Cells that a row cannot say ------------------------------------------------------

// Room 4: the big stone is named only until room 15 has drawn its fourth
// small stone once in this run of the program (a new game does not bring it
// back); the dagger shows in the crack while `dagagrieta` = 1.
void room4(Game &g) {
  // room15 sets fourthStoneDrawn to true when it draws the fourth stone, and no shown code sets it
  // back. Before that happens, room 4 reads the row's text followed by this sentence. Afterwards
  // it reads only "Esta parte de la cueva es muy oscura.".
  if (!g.part<StoneSeen>().fourthStoneDrawn) g.appendDescription(N_("Aquí hay una piedra enorme."));
  // dagagrieta becomes 1 through the room-4 reaction that puts the dagger into the crack; that
  // reaction also sets daga := 2 and removes the Daga entry. Both branches write the element, so
  // DaggerInRock matches the flag on every display of room 4 instead of keeping whatever it showed
  // last.
  if (g.st.dagagrieta == 1)
    g.show(el::DaggerInRock);
  else
    g.hide(el::DaggerInRock);
}

// Room 12 without the bridge: only the exit on the player's side of the precipice.
void sideOfRoom12(Game &g) {
  // Called only from the two room-12 rows without the bridge (dagagrieta = 0). Their exits column
  // is 0, so these two lines decide the room's only exit. Example: ladopuente = 0 opens izquierda
  // alone. With the bridge, the other two rows open izquierda | derecha themselves and do not call
  // this function.
  if (g.st.ladopuente == 0) openExits(g, izquierda);
  // The other side of the precipice: ladopuente = 1 opens derecha alone.
  if (g.st.ladopuente == 1) openExits(g, derecha);
}

// Room 15: the stone code, the secret entrance and the skeleton.
void room15(Game &g) {
  // Room 15's only row carries no text, picture or exits, so this function sets all of them. s is
  // a reference, so the write to entradasecreta below lands in the game state that the reaction
  // rows and later displays read.
  GameState &s = g.st;
  // The stone code "1-3": stones 1 and 3 pushed in, 2 and 4 out.
  s.entradasecreta =
      s.piedrachica1 == 1 && s.piedrachica2 == 0 && s.piedrachica3 == 1 && s.piedrachica4 == 0 ? 1
                                                                                               : 0;
  // Description, and the opening.
  g.setDescription(N_("Aquí hay una montaña enorme.A sus pies yace el esqueleto de algún pobre "
                      "desgraciado.Junto al esqueleto hay una piedra muy grande."));
  // Worked values: stones 1, 0, 1, 0 give entradasecreta = 1 and this branch runs; stones 1, 1, 1,
  // 0 give 0. The flag is recomputed on each display. Pushing a stone out again after the entrance
  // has opened therefore closes it on the next redraw, which the stone row's "display restarted"
  // triggers.
  if (s.entradasecreta == 1) {
    // Added after the fixed text that setDescription has just set for the room.
    g.appendDescription(N_("¡Hay una entrada secreta en la montaña!."));
    // The element that draws the opening in the mountain; the north exit below is enabled under
    // the same flag.
    g.show(el::SecretEntrance);
  } else {
    // Hidden in the else branch, so the opening disappears again as soon as the code no longer
    // holds, not only before it first opens.
    g.hide(el::SecretEntrance);
  }
  // The skeleton's dagger, head and leg while they lie there (0); taken
  //    (1, or the dagger's later 2) they are hidden.
  if (s.daga == 0)
    g.show(el::Dagger);
  else
    g.hide(el::Dagger);
  // cabeza becomes 1 through the "coger cabeza" reaction of room 15, which also adds the skull to
  // the inventory. From then on, Skull stays hidden on each display.
  if (s.cabeza == 0)
    g.show(el::Skull);
  else
    g.hide(el::Skull);
  // Same rule for the leg: the "coger pierna / pata" reaction sets pierna := 1 and adds the leg
  // entry, after which LegBones stays hidden.
  if (s.pierna == 0)
    g.show(el::LegBones);
  else
    g.hide(el::LegBones);
  // The four small stones, out or pushed in.
  const int64_t stones[4] = {s.piedrachica1, s.piedrachica2, s.piedrachica3, s.piedrachica4};
  // Parallel to stones: index i holds the element of stone i + 1. This is the same order as
  // piedrachica1 to piedrachica4 and as kSmallStones in the reactions, which keeps each stone's
  // value paired with its picture.
  const int elements[4] = {el::SmallStone1, el::SmallStone2, el::SmallStone3, el::SmallStone4};
  // Each of the four elements gets its picture copied from a holder element, then is shown.
  for (int i = 0; i < 4; ++i) {
    // 0 copies the picture of a stone sticking out, and 1 the pushed-in one. toggleStone writes
    // only 0 or 1. Example: piedrachica2 = 1 gives SmallStone2 the StoneInHolder picture.
    if (stones[i] == 0)
      g.copyPicture(el::StoneOutHolder, elements[i]);
    else if (stones[i] == 1)
      g.copyPicture(el::StoneInHolder, elements[i]);
    // Shown after the copy, whichever branch ran.
    g.show(elements[i]);
  }
  // From now on room 4 no longer names its big stone.
  if (s.piedrachica4 == 0 || s.piedrachica4 == 1) g.part<StoneSeen>().fourthStoneDrawn = true;
  // Picture, exits, the skeleton.
  g.setRoomPicture(3, 1);
  // The left exit is enabled on every display; the north exit is the secret entrance and follows
  // entradasecreta.
  g.enable(el::ExitLeft);
  // Uses the value computed at the top of this function, so exit and description always agree
  // within one display.
  if (s.entradasecreta == 1)
    g.enable(el::ExitNorth);
  else
    g.disable(el::ExitNorth);
  // The skeleton stays shown after its skull, leg and dagger are taken; only those parts are
  // hidden above.
  g.show(el::Skeleton);
  // The row's encounter column is keep, and this line sets encuentro to 0 on each display of room
  // 15.
  s.encuentro = 0;
}

// Room 59: only the exit on the player's side of the precipice.
void sideOfRoom59(Game &g) {
  // Room 59's single display row has exits 0, so this function alone opens its exit:
  // ladoprecipicio = 0 opens derecha. The successful jumps in kStage2 move the player with sala :=
  // 261 or sala := 32 and do not write ladoprecipicio themselves.
  if (g.st.ladoprecipicio == 0) openExits(g, derecha);
  // ladoprecipicio = 1 opens izquierda.
  if (g.st.ladoprecipicio == 1) openExits(g, izquierda);
}

// clang-format off
constexpr Row kStage1[] = {
// ===== Start caves ========================================================================
// room  condition                   description                                                             picture    exits             shown                                       enc.
{{0},    ALWAYS,
         "La cueva va de norte a sur.Tú has venido desde el sur.Muy lejos,al norte,puede que esté la salida.El grupo debió de seguir por allí.",
                                                                                                           pic(1, 0), norte | sur,      {},                                         quiet},
{{1},    ALWAYS,
         "Ésta es la salida de este mundo de pesadilla,la puerta por la que entraste con la compañía.En la pared hay una extraña inscripción.",
                                                                                                           pic(1, 3), norte | sur,      {},                                         quiet},
{{2},    WHEN(s.seta < 2),           "Aquí hay una salida.La compañía debió seguir por aquí.Hay un hombre muy raro ahí.",
                                                                                                           pic(1, 2), norte | sur,      {on(el::StrangeMan)},                              quiet},
{{2},    WHEN(s.seta >= 2),          "Aquí hay una salida.La compañía debió seguir por aquí.",             pic(1, 2), norte | sur,      {off(el::StrangeMan)},                             quiet},
{{2},    WHEN(s.palo == 0),          plus("También hay un palo tirado en el suelo."),                      {},        0,                {on(el::Stick)},                             keep},
{{2},    WHEN(s.palo > 0),           {},                                                                   {},        0,                {off(el::Stick)},                            keep},
{{3},    WHEN(alive(s)),
         "Estás cerca de la entrada de este mundo.Si no hubieras entrado por aquí con la compañía,ahora tendrías muchos menos problemas.Aquí hay un murcielago con cara de pocos amigos.",
                                                                                                           pic(1, 0), 0,                {onWith(el::CaveBat, el::BatHolder)},       meets(3)},
{{3},    WHEN(dead(s)),              kNearEntrance,                                                        pic(1, 0), norte | sur,      {off(el::CaveBat)},                          quiet},
// + "Aquí hay una piedra enorme." until room 15 has drawn its fourth stone; `daga2` while `dagagrieta` = 1
{{4},    ALWAYS,                     "Esta parte de la cueva es muy oscura.",                              pic(1, 1), norte | sur,      {},                                         quiet, room4},

// ===== Forest =============================================================================
{{5},    WHEN(s.cuerda == 2),
         "Al norte hay un bosque oscuro y tenebroso,y al sur está la cueva de la que has salido.Aquí hay un cartel y un pozo.El bosque se extiende por todas partes.La cuerda está atada al pozo.",
                                                                                                           pic(2, 0), norte | sur | izquierda | derecha | bajar,
                                                                                                                                        {on(el::RopeOnWell)},                            quiet},
{{5},    WHEN(s.cuerda != 2),        kWell,                                                                pic(2, 0), norte | sur | izquierda | derecha,
                                                                                                                                        {off(el::RopeOnWell)},                           quiet},
{{6},    WHEN(alive(s)),
         "El bosque se está volviendo más oscuro.Escuchas ruidos extraños por todos lados.Aquí hay un murcielago con cara de pocos amigos.",
                                                                                                           pic(2, 1), 0,                {onWith(el::CaveBat, el::BatHolder)},       meets(3)},
{{6},    WHEN(dead(s)),              "El bosque se está volviendo más oscuro.Escuchas ruidos extraños por todos lados.",
                                                                                                           pic(2, 1), norte | sur,      {off(el::CaveBat)},                          quiet},
{{8},    ALWAYS,                     "Aquí el bosque es menos espeso.Se empiezan a distinguir unas montañas.",
                                                                                                           pic(3, 0), izquierda | derecha, {},                                      quiet},
{{9},    ALWAYS,                     "El bosque se extiende por todas partes.Aquí comienza un sendero.",  pic(2, 2), norte | sur,      {},                                         quiet},
{{10},   ALWAYS,                     "El sendero continua hacia el norte.Aquí hay un cartel,parece viejo.",
                                                                                                           pic(2, 3), norte | sur,      {},                                         quiet},
{{11},   ALWAYS,                     "El bosque se extiende por todas partes.El sendero continua hacia el norte.Empiezan a aparecer algunos claros.",
                                                                                                           pic(2, 2), norte | sur | izquierda, {},                                  quiet},
// room 12: without the bridge only the exit of the side on which the player stands (sideOfRoom12)
{{12},   WHEN(s.hoguera == 0 && s.dagagrieta == 0),
         "Estás en un claro del bosque.Hay una hoguera medio apagada;alguien ha acampado aquí hace muy poco.Un precipicio de más de quince metros de largo te impide seguir.",
                                                                                                           pic(3, 3), 0,                {off(el::Bridge), onWith(el::Bonfires, el::FireOutHolder)},
                                                                                                                                                                                    quiet, sideOfRoom12},
{{12},   WHEN(s.hoguera == 0 && s.dagagrieta == 1),
         "Estás en un claro del bosque.Hay una hoguera medio apagada;alguien ha acampado aquí hace muy poco.Un precipicio de más de quince metros de largo te impide seguir,pero por suerte hay un puente muy extraño que te permite continuar.",
                                                                                                           pic(3, 3), izquierda | derecha,
                                                                                                                                        {on(el::Bridge), onWith(el::Bonfires, el::FireOutHolder)},
                                                                                                                                                                                    quiet},
{{12},   WHEN(s.hoguera == 1 && s.dagagrieta == 1),
         "Estás en un claro del bosque.Hay una hoguera ardiendo.Aquí hay un precipicio,pero el puente extraño te permite continuar.",
                                                                                                           pic(3, 3), izquierda | derecha,
                                                                                                                                        {on(el::Bridge), onWith(el::Bonfires, el::FireLitHolder)},
                                                                                                                                                                                    quiet},
{{12},   WHEN(s.hoguera == 1 && s.dagagrieta == 0),
         "Estás en un claro del bosque.Hay una hoguera ardiendo.Un precipicio te impide seguir.",
                                                                                                           pic(3, 3), 0,                {off(el::Bridge), onWith(el::Bonfires, el::FireLitHolder)},
                                                                                                                                                                                    quiet, sideOfRoom12},
{{13},   WHEN(alive(s)),             kSpider,                                                              pic(2, 1), 0,                {on(el::Spider)},                            meets(2)},
{{13},   WHEN(dead(s)),              kThick,                                                               pic(2, 1), izquierda | derecha, {off(el::Spider)},                        quiet},
{{14},   ALWAYS,                     "Aquí está la entrada de un pueblo.Junto a la entrada hay un cartel.Un guarda la vigila.",
                                                                                                           pic(3, 2), norte | sur,      {on(el::Guard)},                           quiet},
// room 15: the stone code, the secret entrance and the skeleton (room15)
{{15},   ALWAYS,                     {},                                                                   {},        0,                {},                                         keep, room15},
{{16, 18, 21, 25, 31, 36},
         ALWAYS,                     kDeepForest,                                                          pic(2, 1), izquierda | derecha, {},                                      quiet},
{{17, 19}, ALWAYS,                   kDeepForest,                                                          pic(2, 1), norte | sur | izquierda | derecha, {},                        quiet},
{{20, 22, 27, 29, 34, 35, 37},
         ALWAYS,                     kDeepForest,                                                          pic(2, 1), norte | sur,      {},                                         quiet},
{{23, 30}, ALWAYS,                   kDeepForest,                                                          pic(2, 1), norte | sur | izquierda, {},                                  quiet},
{{24},   ALWAYS,                     kDeepForest,                                                          pic(2, 1), norte | sur | derecha, {},                                    quiet},
{{26},   ALWAYS,                     kDeepForest,                                                          pic(2, 1), norte | derecha,  {},                                         quiet},
{{28},   ALWAYS,                     kDeepForest,                                                          pic(2, 1), norte | sur | derecha, {},                                    quiet},
{{32, 33}, ALWAYS,                   kDeepForest,                                                          pic(2, 1), sur | izquierda | derecha, {},                                quiet},
{{38},   WHEN(alive(s)),
         "Esta parte del bosque es bastante espesa.¡Mira,es tu amigo Maurk!.La araña debe de haberle herido de muerte.Ahora la araña va hacia ti.",
                                                                                                           pic(2, 1), 0,                {on(el::Spider), on(el::MaurkAlive)},            meets(2)},
{{38},   WHEN(dead(s) && s.maurk == 0), kMaurkWounded,                                                     pic(2, 1), norte,            {on(el::MaurkAlive), off(el::Spider)},           quiet},
{{38},   WHEN(dead(s) && s.maurk == 1),
         "Esta parte del bosque es bastante espesa.Tu amigo ha muerto por fin.Recuerda sus palabras.",
                                                                                                           pic(2, 1), norte,            {on(el::MaurkDead), off(el::MaurkAlive), off(el::Spider)},
                                                                                                                                                                                    quiet},
{{39},   WHEN(alive(s)),             kSpider,                                                              pic(2, 1), 0,                {on(el::Spider)},                            meets(2)},
{{39},   WHEN(dead(s)),              kThick,                                                               pic(2, 1), norte | sur,      {off(el::Spider)},                           quiet},
{{40},   WHEN(s.nino == 0),
         "Hay aquí un claro en el bosque.Junto a un árbol hay un niño cabezón y muy feo,de unos diez años,que mira con mucho interés la hoja de papel que tiene en las manos.",
                                                                                                           pic(2, 1), sur | izquierda,  {on(el::Boy)},                             quiet},
{{40},   WHEN(s.nino == 1 && s.papelitos == 0),
         "Hay aquí un claro en el bosque.En el suelo están los restos de la hoja de papel del niño.",
                                                                                                           pic(2, 1), sur | izquierda,  {on(el::PaperScraps), off(el::Boy)},           quiet},
{{40},   WHEN(s.nino == 1 && s.papelitos == 1), kClearing,                                                 pic(2, 1), sur | izquierda,  {off(el::PaperScraps), off(el::Boy)},          quiet},
{{41},   WHEN(s.cantimplora == 0),   "El bosque se extiende por todas partes.Puedes ver en el suelo una cantimplora.",
                                                                                                           pic(2, 1), sur | derecha,    {on(el::Canteen)},                              quiet},
{{41},   WHEN(s.cantimplora != 0),   "El bosque se extiende por todas partes.",                            pic(2, 1), sur | derecha,    {off(el::Canteen)},                             quiet},
// room 42 sets no picture: the one of room 23, the only way in, stays
{{42},   WHEN(s.gnomo == 0),
         "Aquí el bosque es más tranquilo.Hay un gnomo con cara de loro sentado en un tronco.Al verte sonríe y te llama con muchas ganas.",
                                                                                                           {},        derecha,          {on(el::Gnome), on(el::LogSeat)},          quiet},
{{42},   WHEN(s.gnomo != 0 && s.tronco == 0), kGnomeGone,                                                  {},        derecha,          {on(el::LogSeat), off(el::Gnome)},         quiet},
{{42},   WHEN(s.gnomo != 0 && s.tronco > 0),  kGnomeGone,                                                  {},        derecha,          {off(el::LogSeat), off(el::Gnome)},        quiet},
{{43},   WHEN(alive(s)),             kSpider,                                                              pic(2, 1), 0,                {on(el::Spider)},                            meets(2)},
{{43},   WHEN(dead(s)),              kThick,                                                               pic(2, 1), izquierda | derecha, {off(el::Spider)},                        quiet},
{{44},   ALWAYS,                     "Aquí el bosque es más tranquilo.Hay un vendedor ambulante con cara sonriente.",
                                                                                                           pic(2, 1), norte | izquierda | derecha, {on(el::Merchant)},              quiet},
{{45, 48}, WHEN(alive(s)),           kWolf,                                                                pic(2, 1), 0,                {on(el::Wolf)},                             meets(1)},
{{45, 48}, WHEN(dead(s)),            kThick,                                                               pic(2, 1), norte | sur,      {off(el::Wolf)},                            quiet},
{{46},   ALWAYS,                     "Aquí el bosque es más tranquilo.",                                   pic(2, 1), norte | izquierda | derecha, {},                              quiet},
{{47},   WHEN(alive(s)),             kSpider,                                                              pic(2, 1), 0,                {on(el::Spider)},                            meets(2)},
{{47},   WHEN(dead(s)),              kThick,                                                               pic(2, 1), sur | izquierda,  {off(el::Spider)},                           quiet},
{{49, 51, 52}, WHEN(alive(s)),       kSpider,                                                              pic(2, 1), 0,                {on(el::Spider)},                            meets(2)},
{{49, 51, 52}, WHEN(dead(s)),        kThick,                                                               pic(2, 1), norte | sur,      {off(el::Spider)},                           quiet},
{{50},   ALWAYS,                     "Los árboles están llenos de resina aquí.",                           pic(4, 0), sur | derecha,    {},                                         quiet},
{{53},   WHEN(alive(s)),             kSpider,                                                              pic(2, 1), 0,                {on(el::Spider)},                            meets(2)},
{{53},   WHEN(dead(s)),              kThick,                                                               pic(2, 1), izquierda | derecha, {off(el::Spider)},                        quiet},
{{54},   WHEN(alive(s)),             kWolf,                                                                pic(2, 1), 0,                {on(el::Wolf)},                             meets(1)},
{{54},   WHEN(dead(s)),              kThick,                                                               pic(2, 1), norte | izquierda, {off(el::Wolf)},                           quiet},
{{57},   WHEN(alive(s)),             "Esta parte del bosque es bastante espesa.Un murcielago muy extraño va hacia ti.",
                                                                                                           pic(2, 1), 0,                {on(el::Bat)},                      meets(4)},
{{57},   WHEN(dead(s)),              kThick,                                                               pic(2, 1), izquierda | derecha, {off(el::Bat)},                  quiet},
{{58},   ALWAYS,                     "Hay un hormiguero gigante en esta parte del bosque.Las hormigas deben ser enormes.",
                                                                                                           pic(4, 1), derecha | bajar,  {},                                         quiet},
// room 59: derecha on the forest side (ladoprecipicio = 0), izquierda on the desert side (1)
{{59},   ALWAYS,
         "Aquí hay un precipicio.Al otro lado ya no hay bosque,sino una tierra yerma y sin plantas que da miedo.Un viejo cartel señala hacia allí.",
                                                                                                           pic(4, 2), 0,                {},                                         quiet, sideOfRoom59},
{{60},   ALWAYS,                     "Aquí está la entrada a una cueva.Un asqueroso olor sale del interior.",
                                                                                                           pic(4, 3), norte | izquierda, {},                                        quiet},
{{61},   WHEN(alive(s)),             "Esta parte del bosque es bastante espesa.¡¡UN ORCO!!.Aquí hay un orco y va a por ti.",
                                                                                                           pic(2, 1), 0,                {on(el::Orc)},                             meets(5)},
{{61},   WHEN(dead(s)),              kThick,                                                               pic(2, 1), izquierda | derecha, {off(el::Orc)},                         quiet},
{{62},   WHEN(alive(s)),             "Esta parte del bosque es bastante espesa.Una dama preciosa parece ser la prisionera del orco.",
                                                                                                           pic(2, 1), 0,                {on(el::Orc), on(el::Elf)},               meets(5)},
{{62},   WHEN(dead(s) && s.damasalvada == 0),
                                     "Esta parte del bosque es bastante espesa.La dama te llama con cara de felicidad.",
                                                                                                           pic(2, 1), izquierda,        {on(el::Elf), off(el::Orc)},              quiet},
{{62},   WHEN(dead(s) && s.damasalvada == 1), kThick,                                                      pic(2, 1), izquierda,        {off(el::Elf), off(el::Orc)},             quiet},
{{1000}, ALWAYS,                     "El bosque se extiende por todas partes.",                            pic(2, 1), norte | sur,      {},                                         quiet},

};
// Rooms 7, 243 and 253 share one stage-3 row with the same text and exits. display3DenseWood
// exports it on its own so that world/stages.cpp can place it among the other regions' stage-3
// rows.
constexpr Row kStage3DenseWood[] = {
// ===== Lower cave level, the wasteland and the altar ======================================
// room  condition                   description                                                           picture    exits             shown                                       enc.
{{7, 243, 253}, ALWAYS,              kDenseForest,                                                         pic(2, 1), izquierda | derecha, {},                                      quiet},
};
// Rooms 55 and 56 hold wolves of kind 1, which kLairs lists with escapes to 23 and 57. The alive
// rows open no exits. The dead rows open each room's own exits and hide the wolf.
constexpr Row kStage4Edge[] = {
// ===== Forest edge =======================================================================
// room  condition                   description                                                             picture     exits                              shown                        enc.
{{55},   WHEN(alive(s)),             kWolf,                                                                pic(2, 1),  0,                                 {on(el::Wolf)},              meets(1)},
{{55},   WHEN(dead(s)),              kThick,                                                               pic(2, 1),  norte | sur,                       {off(el::Wolf)},             quiet},
{{56},   WHEN(alive(s)),             kWolf,                                                                pic(2, 1),  0,                                 {on(el::Wolf)},              meets(1)},
{{56},   WHEN(dead(s)),              kThick,                                                               pic(2, 1),  norte | izquierda | derecha,       {off(el::Wolf)},             quiet},

};
// The alive row hides both bear corpses and starts an encounter of kind 19. Once the bear is dead,
// pielcogida picks which corpse shows. The skinning reaction in kStage4BearCave sets pielcogida :=
// 1 and restarts the display, which swaps DeadBear for SkinnedBear.
constexpr Row kStage4BearCave[] = {
// ===== The bear's cave ====================================================================
{{324},  WHEN(alive(s)),             "La cueva es oscura.Un enorme oso te ve llegar y sale corriendo hacia ti.",
                                                                                                           pic(14, 0), 0,                                 {on(el::Bear), off(el::DeadBear), off(el::SkinnedBear)}, meets(19)},
{{324},  WHEN(dead(s) && s.pielcogida == 0), "La cueva es oscura.La piel del oso está llena de su propia sangre.",
                                                                                                           pic(14, 0), sur,                               {on(el::DeadBear), off(el::SkinnedBear)}, quiet},
{{324},  WHEN(dead(s) && s.pielcogida == 1), "La cueva es oscura.El oso está muerto y despellejado.",      pic(14, 0), sur,                               {on(el::SkinnedBear), off(el::DeadBear)}, quiet},

};
// clang-format on
} // namespace display

namespace reactions {
using namespace commands;
using shops::kCounted;
using shops::kSingle;

// ---- Answers that the rows compute -----------------------------------------------------

// The gnome's hint after telling its riddle (or hearing a wrong answer), by
// intelligence: {lowest, highest, appended text}.
struct Hint {
  // Both bounds are inclusive. With INT64_MIN and INT64_MAX at the ends, the three ranges cover
  // every intelligence value exactly once: 1 or less, exactly 2, and 3 or more.
  int64_t from, to;
  // Starts with a space because riddleHint appends it straight after the gnome's answer text.
  const char *text;
};
// clang-format off
const Hint kRiddleHints[] = {
  {INT64_MIN, 1,         N_(" Si fueses más inteligente,te sería más fácil.")},
  {2,         2,         N_(" Parece el tipo de adivinanzas que incluyen la solución escondida.")},
  {3,         INT64_MAX, N_(" La solución está oculta tras un juego de palabras,como en esta otra adivinanza;Oro parece PLATA NO es.")},
};
// clang-format on

void riddleHint(Ctx &c) {
  // Read through the game by its catalog key. Example: intelligence 2 matches only the second
  // entry, so only that hint is appended; 0 matches the first and 7 the third.
  const int64_t intelligence = c.g.value(C::inteligencia);
  // There is no break: exactly one hint is appended only because the ranges don't overlap. An
  // added range that overlaps another would append two hints.
  for (const Hint &h : kRiddleHints)
    if (intelligence >= h.from && intelligence <= h.to) c.append(h.text);
}

// clang-format off
// The merchant's goods (room 44), one row per good (columns in world/regions/shops.h).
constexpr shops::Good kMerchantGoods[] = {
//  seen              keywords         price  stock          kind      owned    entry                soldOut
  {N_("carne"),          R"("carne")",    5,     "carnetienda", kCounted, "carne", NC_("inventory entry", "Carne"),             N_("carnes")},
  {N_("pan"),            R"("pan")",      2,     "pantienda",   kCounted, "pan",   NC_("inventory entry", "Pan"),               N_("panes")},
  {N_("una antorcha"),   R"("antorcha")", 1,     "antorcha",    kSingle,  nullptr, NC_("inventory entry", "Antorcha(apagada)"), N_("antorchas")},
  {N_("una capa negra"), R"("capa")",     1500,  "capa",        kSingle,  nullptr, NC_("inventory entry", "Capa negra(n.p)"),   N_("capas")},
};
// Asked, he names the cloak before the torch.
constexpr int kMerchantOffer[] = {0, 1, 3, 2};
// clang-format on

constexpr shops::Shop kMerchant = {
    .room = "44",
    .thanks = N_("Gracias por comprarme.Vuelva."),
    .looks = N_("El vendedor ambulante parece feliz.Entre los productos que vende están"),
    .looksEnd = ".",
    .priceTag = N_(" ({} Mon. oro)"),
    .offerEnd = N_(".´"),
    .goods = kMerchantGoods,
    .offerOrder = kMerchantOffer,
};

// Looking at the merchant, and asking him what he sells.
void merchantSeen(Ctx &c) { c.answer(shops::described(kMerchant, c.st, c.g.language())); }
// kMerchant passes kMerchantOffer {0, 1, 3, 2} as its offer order, an index list into
// kMerchantGoods: carne, pan, capa negra, antorcha. This function runs only from the else row,
// that is, when the sold-out row just before it did not answer.
void merchantStock(Ctx &c) { c.answer(shops::offered(kMerchant, c.st, c.g.language())); }

// The four small stones of room 15: the first ordinal named together with a
// stone picks the stone, which goes in (1) or comes out again (0).
struct SmallStone {
  // Keyword tested with c.says; it carries the translation context "keyword" like the other
  // matched words.
  const char *ordinal;
  // Name of the state variable, looked up with findVariable when the stone is pushed, so it must
  // match a game-state variable by name.
  const char *variable;
  // Answer when the stone held 0 before the push and is now set to 1.
  const char *goesIn;
  // Answer when the stone held any nonzero value before the push and is now set back to 0.
  const char *comesOut;
};
// clang-format off
const SmallStone kSmallStones[] = {
  {NC_("keyword", "primera"), "piedrachica1", N_("Empujas la primera piedra chica y se mete hacia adrentro."), N_("Empujas la primera piedra chica y sale hacia afuera de nuevo.")},
  {NC_("keyword", "segunda"), "piedrachica2", N_("Empujas la seguna piedra chica y se mete hacia adrentro."),  N_("Empujas la seguna piedra chica y sale hacia afuera de nuevo.")},
  {NC_("keyword", "tercera"), "piedrachica3", N_("Empujas la tercera piedra chica y se mete hacia adrentro."), N_("Empujas la tercera piedra chica y sale hacia afuera de nuevo.")},
  {NC_("keyword", "cuarta"),  "piedrachica4", N_("Empujas la cuarta piedra chica y se mete hacia adrentro."),  N_("Empujas la cuarta piedra chica y sale hacia afuera de nuevo.")},
};
// clang-format on

const SmallStone *namedStone(const Ctx &c) {
  // Scans the table in order, primera to cuarta. If a command names several ordinals, the one
  // earliest in the table wins, whatever the order of the words. Example: "empujar tercera y
  // primera" picks the first stone.
  for (const SmallStone &k : kSmallStones)
    if (c.says(k.ordinal)) return &k;
  // No ordinal named: aStoneIsNamed turns this into false.
  return nullptr;
}

// Gate of the room-15 push row. When it is false the row stays quiet and toggleStone does not run.
bool aStoneIsNamed(const Ctx &c) { return namedStone(c) != nullptr; }

// Flips one small stone and answers with the matching text; the row's "display restarted" then
// makes room15 redraw the stones and recompute the secret entrance.
void toggleStone(Ctx &c) {
  // Dereferenced without a check. The row calls this only after aStoneIsNamed has found a stone,
  // and both calls scan the same command.
  const SmallStone &k = *namedStone(c);
  // Finds the variable by the name stored in the chosen kSmallStones entry.
  const VarRef stone = findVariable(c.st, k.variable);
  // Only 0 counts as out; any other value counts as in and is written back as 0.
  const bool wasOut = stone.get() == 0;
  // Written through the game rather than through the VarRef itself.
  c.g.write(stone, wasOut ? 1 : 0);
  // The answer follows the value before the write. Example: piedrachica3 = 0 is written as 1 and
  // the third stone's goesIn text is given; pushing it again writes 0 and gives comesOut.
  c.answer(wasOut ? k.goesIn : k.comesOut);
}

// ---- Conversations: cases tried in order, the first that holds answers ------------------

const char *const kEruThanks =
    N_("Eru te dice:´¡Una seta negra!.¡Qué alegría!.Toma,aquí tienes 200 monedas de oro.Y toma "
       "también este papel;mi padre,antes de morir,me dijo que era muy valioso.´Eru se marcha muy "
       "contento a su casa.");
// Given by the "menu only" row, which also adds the sword and sets eruespada := 1, on top of what
// the "button only" row grants with kEruThanks. Both rows need seta = 1 and set seta := 2. That
// value switches room 2's display to the row without StrangeMan and closes every seta < 2 row of
// room 2.
const char *const kEruThanksWithSword =
    N_("Eru te dice:´¡Una seta negra!.¡Qué alegría!.Toma,aquí tienes 200 monedas de oro.Y toma "
       "también este papel;mi padre,antes de morir,me dijo que era muy valioso.Y llévate también "
       "mi espada,la Espada Del Fenix.Con ella podrás matar trolls fácilmente.´Eru se marcha muy "
       "contento a su casa.");
// Shared by two rows of kBoy. Example traces: "dame hoja" matches the first of them. "dame algo"
// matches the second, as "papel" is absent. "dame papel" matches neither and falls to the "hoja" /
// "papel" row, which explains the password and sets pasoguarda := 1.
const char *const kBoyRefuses =
    N_("Te responde:´No,no,no,no...Mi padre me dijo que no le diera el papel a nadie.Tú puedes ser "
       "un espía de la secta.´");

// The gnome of room 42 and its riddle.
const Row kGnome[] = {
  //  rooms condition         keywords       effects  answer
    {"",             "adivinanza = 0", "no solution", "adivinanza := 1",
     "El gnomo te dice:´¡Hola,amigo!.Llevo todo el día aburrido.Si resuelves esta adivinanza te "
     "daré 500 monedas de oro:Hace dias fui a la plaza,y compré un pescado.¿Qué pescado compré?´",
     nullptr,                                                                                              riddleHint},
    {"",             "",               "solution",    "gnomo := 1; display restarted; adivinanza := 1",
     "El gnomo te dice:´¡Vaya!,pues sí,ésa es la respuesta.Ya volveré a pagarte un año de "
     "estos.´Y,por arte de magia,el gnomo desaparece."                                                },
    {"", "adivinanza = 1",               "no solution",  "",
     "El gnomo te dice:´¡No,no!.Esa no es la respuesta.Te la repito:Hace dias fui a la plaza,y "
     "compré un pescado.¿Qué pescado compré?´",                                nullptr, riddleHint         },
};

// The boy of room 40.
const Row kBoy[] = {
  //  rooms condition keywords                                        effects           answer
    {"", "", "greeting",                                              "",                             "Te responde:´...´"                     },
    {"", "", "name",                                                  "",                             "Te responde:´¿A ti qué te importa?.´"},
    {"", "", "doing",                                                 "",
     "Te responde:´Estoy esperando a mi padre,que se fue de caza.Me dejó escrita en este papel la "
     "contraseña del pueblo,por si le pasaba algo.´"                                                                                          },
 // Asking for the sheet: with "hoja", or without naming the paper.
    {"", "", R"("dar" / "dame" / "déjame" / "dejame" + "hoja")",     "",                             kBoyRefuses                               },
    {"", "", R"("dar" / "dame" / "déjame" / "dejame" + no "papel")", "",                             kBoyRefuses                               },
    {"", "", R"("hoja" / "papel")",                                   "pasoguarda := 1",
     "Te responde:´Para entrar en el pueblo hace falta saber una contraseña,y así no entra nadie "
     "de la secta.Yo la tengo escrita aquí para que no se me olvide.´"                                                                        },
    {"", "", "help",                                                  "",
     "Te responde:´No te pienso dar la hoja con la contraseña del pueblo.Podrías ser un espía de "
     "la secta de los brujos.´"                                                                                                                },
    {"", "", R"(insult / "feo")",                                     "nino := 1; display restarted",
     "Te responde:´¡Eres un espía!.Sólo los de la secta satánica hablan tan mal como tú.´El niño "
     "rompe el papel en pedacitos y se va corriendo a buscar a su padre."                                                                       },
    {"", "", "farewell",                                              "",                             "Te responde:´...´"                     },
    {"", "", "",                                                      "",                             "Te responde:´No digas cosas tontas.´"  },
};

// Eru of room 2.
const Row kEru[] = {
  //  rooms condition keywords             effects answer
    {"", "", "greeting",         "", "Te responde:´Hola,amigo.´"                                     },
    {"", "", "name",             "", "Te responde:´Me llamo Eru,y tengo 16 años.´"                  },
    {"", "", R"("seta")",        "",
     "Te responde:´Las setas tienen poderes mágicos que tú no sabrías usar.Si me traes una,te daré "
     "todos mis ahorros.´"                                                                            },
    {"", "", R"(doing / "que")", "",
     "Te responde:´Estoy buscando setas.Pero no unas setas cualquieras,busco setas negras,son muy "
     "especiales.´"                                                                                   },
    {"", "", "help",             "", "Te responde:´Yo no sé nada.´"                                 },
    {"", "", "insult",           "", "Te responde:´No me insultes,o te las veras con Eru,el Cabeza.´"},
    {"", "", "farewell",         "", "Te responde:´Adiós.´"                                         },
    {"", "", "",                 "", "Te responde:´No entiendo lo que me quieres decir.´"            },
};

// The guard of the town gate, room 14.
const Row kGuard[] = {
  //  rooms condition keywords             effects            answer
    {"", "", "greeting",         "",                "Te responde:´Dime la contraseña,o vete de mi vista.´"              },
    {"", "", "name",             "",                "Te responde:´Qué te importa.Dime la contraseña si quieres entrar´"},
    {"", "", "doing",            "",
     "Te responde:´Guardo la entrada para que nadie que no sepa la contraseña pase.´"                                   },
    {"", "", R"("carroza")",     "pasoguarda := 1",
     "Te responde:´Muy bien,la contraseña era ´carroza´.Ahora puedes pasar.´"                                         },
    {"", "", R"("contraseña")", "",
     "Te responde:´¡Esa no es la contraseña!.Vete de aquí y ven cuando la sepas.´"                                    },
    {"", "", "help",             "",                "Te responde:´¡Que te ayude tu hermana.Dime la contraseña o vete.´"},
    {"", "", "insult",           "",
     "Te responde:´¡¿QUE?!.NO TE PARTO TODOS LOS HUESOS PORQUE NO PUEDO DEJAR MI PUESTO,QUE SI "
     "NO.´"                                                                                                               },
    {"", "", "farewell",         "",                "Te responde:´Que te den.´"                                          },
    {"", "", "",                 "",
     "Te responde:´Déjame de tonterías.Si no sabes la contraseña para pasar,vete de aquí.´"                          },
};
// clang-format on

// ---- Answers told at length ------------------------------------------------------------

const char *const kFivyThanks =
    N_("La dama te dice:´¡Muchas gracias por salvarme!.Estaba cogiendo setas cuando ese orco me "
       "sorprendió.Me llamo Fivy.Toma,quiero que te quedes con esta cuerda;la hicieron los grandes "
       "elfos que viven más allá de las montañas.Ahora me vuelvo a mi casa.Ven a visitarme cuando "
       "quieras.´Fivy se marcha a su casa.");

// Answer of the skinning row of room 324. That row sets pielcogida := 1, which switches the room
// to the skinned-bear display row and meets the pielcogida = 1 condition of the resin row in room
// 50.
const char *const kSkinTorn =
    N_("Le das un tirón al oso y te quedas con un trozo de piel en las manos.Al cabo de un rato,le "
       "has arrancado toda la piel.");

// clang-format off
const std::vector<Row> kStage1BeforeMerchant = {
//  rooms condition                          keywords                                             effects                                                   answer

// ===== Room 42: the gnome on the log ======================================================
  {"42", "tronco = 0",                       R"("ex" / "examinar" + "tronco")",                  "",
   "Es un tronco de árbol cortado.El pobre árbol debió quedar descuartizado."},
  {"42", "gnomo = 0",                        R"("ex" / "examinar" + "gnomo")",                   "",
   "Es un gnomo.Parece que está aburrido."},
  {"42", "gnomo = 0",                        R"("coger")",                                       "",
   "El gnomo te dice:´No seas memo,amigo.Si coges el tronco,¿dónde me siento?.´"},
  {"42", "gnomo = 1, tronco = 0",            R"("coger")",                                       R"(add "Tronco de madera"; tronco := 1; display restarted)",
   "Es un poco pesado,pero puedes con él."},
  {"42", "gnomo = 0",                        R"("golpear" / "empujar")",                         "",
   "Los gnomos tienen poderes mágicos.Es mejor no enfadarlos."},
  {"42", "gnomo = 0",                        R"(talk + "gnomo")",                                "",
   nullptr, nullptr, nullptr, kGnome},

// ===== Room 4: the giant rock with the crack ==============================================
  {"4",  "dagagrieta = 0",                   R"(look + "piedra" / "roca")",                      "",
   "Es una roca gigantesca.Parece que tiene una grieta en linea recta de unos cinco centímentros."},
  {"4",  "dagagrieta = 1",                   R"(look + "piedra" / "roca")",                      "",
   "Es una roca gigantesca.Parece que tiene una grieta.En la grieta metiste la daga de oro."},
  {"4",  "dagagrieta = 0",                   R"(look + "grieta")",                               "",
   "Es una grieta de forma extraña."},
  {"4",  "dagagrieta = 1",                   R"(look + "grieta")",                               "",
   "Es una grieta de forma extraña.Has metido una daga en la grieta,y se acopló bien."},
  {"4",  "",                                 R"("coger" + "piedra" / "roca")",                   "",
   "Es imposible que alguien pueda mover esa enorme roca del suelo."},
  {"4",  "dagagrieta = 1",                   R"("coger" + "daga")",                              "",
   "No puedes.La daga debe haberse atascado,o quizás no."},
  {"4",  "",                                 R"("mover" + "piedra" / "roca")",                   "",
   "Es imposible que alguien pueda mover esa enorme roca del suelo."},
  {"4",  "daga = 1",                         R"("usar" / "meter" / "introducir" + "grieta" + "daga")", R"(daga := 2; dagagrieta := 1; remove "Daga"; display restarted)",
   "Metes la daga en la grieta.Parece que entra bien.Bueno,ya está."},

// ===== Room 44: the travelling merchant ===================================================
  // What examining him says depends on what he has left (merchantSeen).
  {"44", "",                                 R"("ex" / "examinar" + "vendedor" / "producto" / "hombre" (menu only))", "",
   nullptr, nullptr, merchantSeen},
  {"44", "",                                 R"("golpear" + seller)",                            "",
   "No creo que golpear al vendedor sea lo más adecuado."},
  {"44", "",                                 R"("coger")",                                       "",
   shops::kNothingTaken},
  {"44", "",                                 R"("vender")",                                      "",
   shops::kNothingBought},
  // Sold out: every good of his table gone.
  {"44", shops::soldOutCondition(kMerchant),
                                             R"(talk / "pedir" / "pedirle" + seller + asking)",  "",
   "No me queda nada que venderte."},
  // Something left: the stock answer (merchantStock).
  {"44", "else",                             R"(talk / "pedir" / "pedirle" + seller + asking)",  "",
   nullptr, nullptr, merchantStock},
  {"44", "",                                 R"(talk / "pedir" / "pedirle" + seller + no asking)", "",
   "Te dice:´¡Carne fresca señores!,panes,antorchas,vendo de todo,oiga.´"},
};

// Here the merchant's counter (kMerchant) sells his goods; reactions1() sets its rows between.

const std::vector<Row> kStage1AfterMerchant = {
//  rooms condition                          keywords                                             effects                                                   answer

// ===== Room 1: the barred exit ============================================================
  {"1",  "",                                 R"(look + "muro")",                                 "",
   "Hay una inscripción en el muro."},
  {"1",  "",                                 R"(look + "salida" / "puerta")",                    "",
   "Es la salida de este mundo infernal.Hay una barrera de energía que impide el paso."},
  {"1",  "",                                 R"(look + "barrera" / "energía" / "energia")",      "",
   "Unas barras energéticas impiden el paso.Debe de haber alguna manera de desactivarlas,cuando entrasteis no estaban."},
  {"1",  "Inteligencia < 5",                 R"(look + "inscripcion" / "inscripción")",          "",
   "No tienes la suficiente inteligencia para poder entender la inscripción."},
  {"1",  "Inteligencia ≥ 5, Inteligencia ≤ 7", R"(look + "inscripcion" / "inscripción")",        "",
   "Nadie ????? ???????? ?? barrera ?? ???????? a ????? ???.El idioma comienza a parecerte familiar."},
  {"1",  "Inteligencia ≥ 8",                 R"(look + "inscripcion" / "inscripción")",          "",
   "´Nadie puede traspasar la barrera de energía a menos que...´,Parece que la inscripción está incompleta.Alguien debe haber borrado el resto."},
  // The spark: the later stages see an empty command; the last life point ends the stage.
  {"1",  "",                                 R"("golpear" / "empujar" / "tocar" + "barrera" / "puerta" / "barra")",
                                                                                                 "life −1; if alive: command cleared; if dead: stage ends; if dead: not answered",
   "Cuando lo tocas te suelta un chispazo.Pierdes 1 punto de vida."},

// ===== Room 38: Maurk, the dying friend ===================================================
  {"38", "maurk = 0",                        R"("ex" / "examinar" + maurk)",                     "",
   "La araña lo ha herido gravemente.Intenta decirte algo."},
  {"38", "maurk = 1",                        R"("ex" / "examinar" + maurk)",                     "",
   "Maurk,después de contarte lo ocurrido,murió."},
  {"38", "",                                 R"("golpear" + maurk)",                             "",
   "No seas borrico."},
  {"38", "maurk = 0",                        R"(talk + maurk)",                                  "maurk := 1; display restarted",
   "Maurk,con sus últimas fuerzas,te dice:´La culpa es de la vieja...Yo conseguí escapar,pero los demás están prisioneros en el castillo de la vieja bruja.Y recuerda:NO LE MIRES A LOS OJOS...´Después de decirte esto,Maurk muere."},
  {"38", "maurk = 1, silbato = 0",           R"("mover" / "empujar" + maurk)",                   R"(silbato := 1; add "Silbato")",
   "Al mover a Maurk,se le cae un silbato del bolsillo.Era lo que más quería.Te lo quedas como recuerdo."},

// ===== Room 40: the boy with the paper ====================================================
  {"40", "nino = 0",                         R"("ex" / "examinar" + "niño")",                    "",
   "Es el niño más cabezón que has visto nunca.Mira con mucha atención la hoja de papel que tiene en las manos."},
  {"40", "nino = 0",                         R"("ex" / "examinar" + "papel")",                   "",
   "Tiene algo escrito,pero no puedes leerlo desde aquí."},
  {"40", "nino = 1, papelitos = 0",          R"("ex" / "examinar" + "papel")",                   "",
   "El niño ha roto la hoja con la contraseña del pueblo en siete papelitos,y en cada uno hay escrita una letra de la contraseña:una A,una Z,una R,una C,una O,otra R y otra A.La contraseña es la palabra que forman estas letras puestas en el orden correcto."},
  {"40", "nino = 1, papelitos = 0",          R"("coger" / "quitar" + "papel")",                  R"(add "Papelitos"; papelitos := 1; display restarted)",
   "Coges los papelitos."},
  {"40", "nino = 0, papelitos = 0",          R"("coger" / "quitar" + "papel")",                  "",
   "El niño no te deja."},
  {"40", "nino = 0",                         R"("golpear" + "niño")",                            "",
   "Te podrían condenar a muerte por hacer eso."},
  {"40", "nino = 0",                         R"(talk + "niño")",                                 "",
   nullptr, nullptr, nullptr, kBoy},

// ===== Room 2: Eru, who looks for black mushrooms; a hooked stick =========================
  {"2",  "palo = 0",                         R"("ex" / "examinar" + "palo")",                    "",
   "Es un palo alargado.Acaba como una especie de gancho."},
  {"2",  "seta < 2",                         R"("ex" / "examinar" + eru)",                       "",
   "Es un hombrecito muy gracioso."},
  {"2",  "seta < 2",                         R"("golpear" / "empujar" + eru)",                   "",
   "Pobrecito.Pero si es inofensivo."},
  {"2",  "seta = 1, button only",            R"("dar" + "seta" + eru)",                          R"(gold +200; erupapel := 1; add "Papel de Eru"; remove "Seta negra"; seta := 2; display restarted)",
   kEruThanks},
  {"2",  "seta = 1, menu only",              R"("dar" + "seta" + eru)",                          R"x(gold +200; eruespada := 1; erupapel := 1; add "Espada Del Fenix(n.p)"; add "Papel de Eru"; remove "Seta negra"; seta := 2; display restarted)x",
   kEruThanksWithSword},
  {"2",  "seta = 0, setablanca = 1",         R"("dar" + "seta" + eru)",                          "",
   "Esa seta es blanca,no negra."},
  {"2",  "palo = 0",                         R"("coger" + "palo")",                              R"(palo := 1; add "Palo"; display restarted)",
   "Has cogido el palo."},
  {"2",  "seta < 2",                         R"(talk + eru)",                                    "",
   nullptr, nullptr, nullptr, kEru},

// ===== Room 5: the wishing well ===========================================================
  {"5",  "",                                 R"("ex" / "examinar" + "pozo")",                    "",
   "Es un profundo pozo.No puedes ver el fondo."},
  {"5",  "",                                 R"("ex" / "examinar" + "cartel")",                  "",
   "El cartel dice:´Pozo de los deseos.Tire unas monedas y pida su deseo.´"},
  {"5",  "",                                 R"("ex" / "examinar" + "bosque" / "árbol" / "arbol")", "",
   "Este bosque es aterrador.Los árboles parecen tener vida."},
  {"5",  "cuerda = 1",                       R"("usar" / "atar" / "poner" + "pozo" + "cuerda")", R"(cuerda := 2; remove "Cuerda élfica"; display restarted)",
   "Atas la cuerda al pozo,ya puedes bajar."},
  {"5",  "",                                 R"("saltar" + "pozo")",                             "life := 0; stage ends; not answered",
   "Saltas al pozo y...¡¡ CHAFF !!,te espachurras al caer al fondo."},

// ===== Room 15: the skeleton, the mountain and the four small stones ======================
  {"15", "pierna = 0",                       R"("ex" / "examinar" + no "piedra chica" + "pata" / "pierna")", "",
   "Es la pierna del esqueleto,parece que está suelta."},
  {"15", "cabeza = 0",                       R"("ex" / "examinar" + no "piedra chica" + "cabeza")", "",
   "Es la cabeza del esqueleto.Tiene varias fracturas."},
  {"15", "daga = 0",                         R"("ex" / "examinar" + no "piedra chica" + "daga")", "",
   "Es una daga de oro.Debe valer una fortuna."},
  {"15", "",                                 R"("ex" / "examinar" + no "piedra chica" + "piedra" / "roca")", "",
   "Es una enorme piedra.Encima de esta gran piedra hay cuatro extrañas piedras,más pequeñas,y unidas a la grande.Hay una primera piedra chica,una segunda,y así hasta cuatro."},
  {"15", "",                                 R"("ex" / "examinar" + no "piedra chica" + "montaña")", "",
   "Una montaña enorme.Tiene un color muy extraño."},
  {"15", "",                                 R"("ex" / "examinar" + no "piedra chica" + "esqueleto")", "",
   "Es de un pobre desgraciado que,al parecer,murió luchando."},
  {"15", "dagasuelta = 0",                   R"("ex" / "examinar" + no "piedra chica" + "brazo" / "mano")", "",
   "El brazo agarra con firmeza una daga dorada."},
  {"15", "dagasuelta = 1, daga = 0",         R"("ex" / "examinar" + no "piedra chica" + "brazo" / "mano")", "",
   "El brazo agrarra una daga dorada."},
  {"15", "dagasuelta = 1, daga ≠ 0",         R"("ex" / "examinar" + no "piedra chica" + "brazo" / "mano")", "",
   "Es el apaleado brazo del esqueleto."},
  {"15", "",                                 R"("ex" / "examinar" + "piedra chica")",            "",
   "Parece que está unida de alguna forma a la piedra grande."},
  {"15", "",                                 R"(talk + "esqueleto")",                            "",
   "¿¿¿¿¿¿?????????"},
  {"15", "dagasuelta = 0",                   R"("golpear" / "tirar" + "brazo" / "mano")",        "dagasuelta := 1; display restarted",
   "Al hacerlo,la daga parece que se ha soltado un poco."},
  {"15", "cabeza = 0",                       R"("coger" + "cabeza")",                            R"(add "Cabeza de esqueleto"; cabeza := 1; display restarted)",
   "Le metes un tirón a la cabeza y te quedas con ella en las manos."},
  {"15", "pierna = 0",                       R"("coger" + "pierna" / "pata")",                   R"(add "Pierna de esqueleto"; pierna := 1; display restarted)",
   "Le metes un tirón a la pierna y te quedas con ella en las manos."},
  {"15", "dagasuelta = 0, daga = 0",         R"("coger" + "daga")",                              "",
   "Le metes un tirón a la daga,pero no puedes cogerla.Está fuertemente unida al brazo del esqueleto."},
  {"15", "dagasuelta = 1, daga = 0",         R"("coger" + "daga")",                              R"(add "Daga"; daga := 1; display restarted)",
   "Le metes un tirón a la daga y la consigues coger."},
  {"15", "",                                 R"("coger" + "piedra chica")",                      "",
   "No puedes cogerla.Parece que está pegada a la piedra grande."},
  // A small stone named by its ordinal goes in or comes out (toggleStone); a
  // stone named without an ordinal leaves the row quiet.
  {"15", "",                                 R"("mover" / "empujar" / "pulsar" + "piedra" / "piedrecita")", "display restarted",
   nullptr, aStoneIsNamed, toggleStone},

// ===== Room 14: the town gate and its guard ===============================================
  {"14", "",                                 R"("ex" / "examinar" + "cartel")",                  "",
   "En el cartel pone:´Entrada a Sylma.Una ciudad próspera y agradable,en este mundo de pesadilla.´"},
  {"14", "",                                 R"("ex" / "examinar" + guard)",                     "",
   "El guarda parece tenso,dispuesto a no dejar pasar a nadie."},
  {"14", "",                                 R"("golpear" / "empujar" + guard)",                 "",
   "No me parece lo más lógico.El guarda está bien preparado y alerta."},
  {"14", "",                                 R"(talk + guard / "hombre")",                       "",
   nullptr, nullptr, nullptr, kGuard},

// ===== Room 12: the precipice and the campfire ============================================
  {"12", "",                                 R"("saltar" + "precipicio")",                       "life := 0; stage ends; not answered",
   "Saltas con toda tu destreza y...¡¡ CHAFF !!,te espachurras al caer al fondo."},
  {"12", "",                                 R"("ex" / "examinar" + "precipicio")",              "",
   "El precipicio mide unos quince metros de largo y muchos metros de profundidad.El bosque ha ido subiendo por una pequeña colina."},
  {"12", "hoguera = 0",                      R"("ex" / "examinar" + "hoguera")",                 "",
   "La hoguera está casi apagada."},
  {"12", "hoguera = 1",                      R"("ex" / "examinar" + "hoguera")",                 "",
   "La hoguera está encendida."},
  {"12", "dagagrieta = 1",                   R"("ex" / "examinar" + "puente")",                  "",
   "Es extraño,te parece que este puente no estaba antes aquí.Debe tener algo que ver con la daga que metiste en la roca."},
  // The log, and the torch only when the log row did not fire.
  {"12", "tronco = 1",                       R"("usar" / "echar" / "poner" + "hoguera" + "tronco")", R"(hogueratronco := 2; hoguera := 1; tronco := 2; remove "Tronco de madera"; display restarted)",
   "Has puesto el tronco en la hoguera y ha vuelto a encenderse."},
  {"12", "else, antorcha = 1, hoguera = 0",  R"("usar" / "echar" / "poner" + "hoguera" + "antorcha")", "",
   "La hoguera está muy apagada para encender la antorcha."},
  {"12", "else, antorcha = 1, hoguera = 1",  R"("usar" / "echar" / "poner" + "hoguera" + "antorcha")", R"x(add "Antorcha(encendida)"; antorcha := 2; antorchaencendida := 1; remove "Antorcha(apagada)"; display restarted)x",
   "Bien.La antorcha está encendida."},
  // Neither the log nor the lighting can have happened while the campfire is still out.
  {"12", "palo = 1, hoguera = 0",            R"("usar" / "echar" / "poner" + "hoguera" + "Palo")", "",
   "Con ese palo no creo que la hoguera arda."},
};
// Stage-2 rows. In room 59 the jump checks the side and Destreza together. Example: with
// ladoprecipicio = 0, Destreza 5 moves the player to room 261, while Destreza 4 sets life to 0 and
// ends the stage. The lady in room 62 gives the rope with cuerda := 1, the value the well row of
// room 5 needs before it can set cuerda := 2 and open bajar.
const std::vector<Row> kStage2 = {
// ===== Room 58: a giant anthill ===========================================================
  {"58", "",                                 R"(look + "hormiguero")",                           "",
   "Es un hormiguero de una dimension descomunal.Podrías incluso entrar en él."},

// ===== Room 59: the precipice between the forest and the wasteland ========================
  // The jump lands on the side the player did not come from; the rows after
  // it still belong to room 59.
  {"59", "ladoprecipicio = 0, Destreza < 5", R"("saltar" + "precipicio")",                       "life := 0; stage ends; not answered",
   "Saltas con toda tu destreza y...¡¡ PAFF !!,te espachurras al caer al fondo."},
  {"59", "ladoprecipicio = 0, Destreza ≥ 5", R"("saltar" + "precipicio")",                       "sala := 261; display restarted",
   "¿Qué vas a hacer ahora? >>>>"},
  {"59", "ladoprecipicio = 1, Destreza < 5", R"("saltar" + "precipicio")",                       "life := 0; stage ends; not answered",
   "Saltas con toda tu destreza y...¡¡ PAFF !!,te espachurras al caer al fondo."},
  {"59", "ladoprecipicio = 1, Destreza ≥ 5", R"("saltar" + "precipicio")",                       "sala := 32; display restarted",
   "¿Qué vas a hacer ahora? >>>>"},
  {"59", "",                                 R"(look + "precipicio")",                           "",
   "Tiene 8 metros de ancho."},
  {"59", "",                                 R"(look + "cartel")",                               "",
   "El cartel dice:´Tierras Baldías al otro lado del precipicio.´"},

// ===== Room 62: the lady rescued from an orc ==============================================
  {"62", "damasalvada = 0",                  R"(look + "dama" / "mujer" / "preciosa")",          "",
   "Es muy guapa,y te está muy agradecida."},
  {"62", "damasalvada = 0",                  R"(talk + "dama" / "mujer" / "preciosa")",          R"(cuerda := 1; damasalvada := 1; add "Cuerda élfica"; display restarted)",
   kFivyThanks},

};
// A single row covering the whole forest range, written "5-62" in the rooms column, for examining
// the forest.
const std::vector<Row> kStage3Wood = {
// ===== The forest =========================================================================
  {"5-62", "",                                      R"(lookAt + "bosque")",                                 "",
   "Este bosque es aterrador.Los árboles parecen tener vida."},

};
// Examining the cave in rooms 0, 1, 3 and 4; room 2 is not in the list.
const std::vector<Row> kStage3FirstCaves = {
// ===== The first caves ====================================================================
  {"0, 1, 3, 4", "",                                R"(lookAt + "cueva" / "estancia")",                     "",
   "Es muy oscura y estrecha."},

};
// Scenery of the mountains, the path rooms 9 to 11 and room 10's sign, plus the canteen in room
// 41. Picking the canteen up sets cantimplora := 1, which swaps room 41's display to the row
// without it and makes the look row stop matching.
const std::vector<Row> kStage3Scenery = {
// ===== The forest's scenery ===============================================================
  {"8", "",                                         R"(look + "montaña")",                                  "",
   "Las montañas son de un color extraño.Este sitio es horrible."},
  {"9, 10, 11", "",                                 R"(look + "sendero" / "camino")",                       "",
   "Es un viejo sendero.Puedes distinguir pisadas en él."},
  {"9, 10, 11", "",                                 R"(look + "pisada" / "huella")",                        "",
   "Son pisadas recientes.Podrían ser las de la compañía."},
  {"10", "",                                        R"(look + "cartel")",                                   "",
   "El cartel dice:´Ciudad de Sylma a unas pocas millas norte.´"},

// ===== Room 41: the canteen ===============================================================
  {"41", "cantimplora = 0",                         R"(look + "cantimplora")",                              "",
   "Está en el suelo.Parece que es nueva.¿De quién será?."},
  {"41", "cantimplora = 0",                         R"("coger" + "cantimplora")",                           R"x(add "Cantimplora(vacía)"; cantimplora := 1; display restarted)x",
   "Vale."},

};
// The resin row needs the skin taken in room 324 (pielcogida = 1) and pieloso = 0. It sets pieloso
// := 1, so it fires once and replaces the bear-skin entry with the resined one.
const std::vector<Row> kStage4ResinTrees = {
// ===== Room 50: the resin trees ===========================================================
  {"50",  "",                                      R"(look + tree)",                                          "",
   "Los árboles están llenos de una resina muy pegajosa."},
  {"50",  "",                                      R"("coger" / "tocar" + tree / "resina")",                  "",
   "Se te quedarían las manos todo pegajosas."},
  {"50",  "pielcogida = 1, pieloso = 0",           R"("usar" / "pegar" + "piel" + "arbol" / "árbol" / "resina")", R"(pieloso := 1; add "Piel con resina"; remove "Piel de oso"; display restarted)",
   "Llenas la piel de oso con bastante resina."},

};
// Reactions for the dead bear. The skinning row is guarded by pielcogida = 0 and sets it to 1, so
// the skin is taken only once; the examine rows pick their text by the same flag.
const std::vector<Row> kStage4BearCave = {
// ===== Room 324: the dead bear ============================================================
  {"324", "pielcogida = 0",                        R"("ex" + "oso")",                                         "",
   "Está muerto.Su piel está toda llena de sangre."},
  {"324", "pielcogida = 1",                        R"("ex" + "oso")",                                         "",
   "El pobre oso está muerto y además,despellejado."},
  {"324", "",                                      R"("golpear")",                                            "",
   "Ya está muerto."},
  {"324", "pielcogida = 0",                        R"("quitar" / "coger" / "despellejar" / "arrancar" / "tirar" / "sacar" + "piel" / "oso")",
                                                                                                              R"(add "Piel de oso"; pielcogida := 1; display restarted)",
   kSkinTorn},

};
// clang-format on
} // namespace reactions
} // namespace

// The pictures that belong to these rooms only: {elements}, {the rooms they belong to}.
// clang-format off
const rooms::BoundPictures kPictures[] = {
  {{el::DeadBear, el::SkinnedBear},                           {324}},
  {{el::RopeOnWell},                                    {5}},
  {{el::Elf},                                     {62}},
  {{el::Merchant},                                 {44}},
  {{el::Gnome, el::LogSeat},                      {42}},
  {{el::Canteen},                                      {41}},
  {{el::Boy, el::PaperScraps},                        {40}},
  {{el::MaurkAlive, el::MaurkDead},                       {38}},
  {{el::Bridge, el::Bonfires},                     {12}},
  {{el::Stick, el::StrangeMan},                            {2}},
  {{el::SmallStone1, el::SmallStone2, el::SmallStone3, el::SmallStone4, el::SecretEntrance, el::Dagger}, {15}},
  {{el::Skeleton, el::LegBones, el::Skull},          {15, 122}},
  {{el::Guard},                                   {14}},
  {{el::DaggerInRock},                                    {4}},
};
// clang-format on

// The monsters that wait here: {room, kind, the room an escape leads to}.
// clang-format off
const monsters::Lair kLairs[] = {
//  room kind escape
  {  3,  3,   4},
  {  6,  3,   5},
  { 13,  2,  12},
  { 38,  2,  17},
  { 39,  2,  17},
  { 43,  2,  19},
  { 45,  1,  44},
  { 47,  2,  37},
  { 48,  1,  35},
  { 49,  2,  32},
  { 51,  2,  28},
  { 52,  2,  24},
  { 53,  2,  26},
  { 54,  1,  27},
  { 55,  1,  23},
  { 56,  1,  57},
  { 57,  4,  53},
  { 61,  5,  56},
  { 62,  5,  61},
  {324, 19,  60},
};
// clang-format on

Lairs lairs() { return kLairs; }

// Stage-1 display rows of the start caves and the forest, in table order; rows of one room run in
// the order written, as the keep rows of room 2 rely on.
DisplayRows display1() { return display::kStage1; }
// Stage-3 row shared by rooms 7, 243 and 253.
DisplayRows display3DenseWood() { return display::kStage3DenseWood; }
// Stage-4 wolf rows of rooms 55 and 56.
DisplayRows display4Edge() { return display::kStage4Edge; }
// Stage-4 rows of the bear's cave, room 324.
DisplayRows display4BearCave() { return display::kStage4BearCave; }
// Builds the stage-1 reaction list once: the rows before the merchant, then the counter rows that
// shops::counterRows derives from kMerchant, then the rest, in that order. Rows run in order, so
// each else row keeps the row it depends on right before it. The function-local static is built on
// the first call and lives until the program ends, so the rows handed back stay valid, like the
// namespace-level vectors the other accessors return.
ReactionRows reactions1() {
  static const std::vector<commands::Row> rows =
      shops::joined({reactions::kStage1BeforeMerchant, shops::counterRows(reactions::kMerchant),
                     reactions::kStage1AfterMerchant});
  // Every call after the first returns the same list without rebuilding it.
  return rows;
}
// Stage-2 rows: the anthill, the precipice jumps and the rescued lady.
ReactionRows reactions2() { return reactions::kStage2; }
// Stage-3 row for examining the forest in rooms 5 to 62.
ReactionRows reactions3Wood() { return reactions::kStage3Wood; }
// Stage-3 row for examining the first caves.
ReactionRows reactions3FirstCaves() { return reactions::kStage3FirstCaves; }
// Stage-3 scenery rows and the canteen.
ReactionRows reactions3Scenery() { return reactions::kStage3Scenery; }
// Stage-4 resin row of room 50, which depends on the skin from room 324.
ReactionRows reactions4ResinTrees() { return reactions::kStage4ResinTrees; }
// Stage-4 rows of the dead bear.
ReactionRows reactions4BearCave() { return reactions::kStage4BearCave; }

// Elements bound to this region's rooms; the skeleton group is also bound to room 122.
RoomPictures pictures() { return kPictures; }

} // namespace vk::world::first_cave_and_forest
