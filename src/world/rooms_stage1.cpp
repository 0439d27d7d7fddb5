// Room entries of the display's stage 1: the start caves, the
// forest and its clearings, the town and the torch-lit caves that stage 1
// handles. One row per entry or variant, in the catalogue's order; the
// columns are those of room_entry.h.
#include "core/game.h"
#include "world/display.h"
#include "world/room_entry.h"

namespace vk::world {

namespace {
using namespace rooms;

// ---- Texts that several rows share ----------------------------------------------
constexpr const char *kThick = "Esta parte del bosque es bastante espesa.";
// Text of the spider rooms 13, 39, 43, 47, 49, 51, 52 and 53 while `alive(s)`. It begins with the
// sentence that is `kThick`, so each room's `dead(s)` row keeps that first sentence and drops only
// the spider. Every row that uses it has exits 0 and `meets(2)`, so no exit button is enabled
// while the spider is there.
constexpr const char *kSpider =
    "Esta parte del bosque es bastante espesa.¡Aquí hay un pedazo de araña!,y va hacia ti.";
// Text of the wolf rooms 45, 48 and 54 while `alive(s)`. It is paired with `meets(1)` and exits 0,
// and those rooms' `dead(s)` rows fall back to `kThick`, which is this text's first sentence.
constexpr const char *kWolf =
    "Esta parte del bosque es bastante espesa.Un enorme lobo se dirige hacia ti.";
// Shared by every room from 16 to 37, all under `pic(2, 1)`. The rows that group those rooms
// differ only in their exits column. A room that needs other exits gets its own row, not a copy of
// this text with a change.
constexpr const char *kDeepForest =
    "El bosque es espeso,oscuro,y tenebroso.Escuchas ruidos por todas partes.";
// Town text for rooms 63, 82, 86, 100, 102, 74, 91, 95, 106, 81 and 97. Its sentences are also the
// start of `kStreet` and `kHouseNorth`, which are separate literals. Rewording it does not change
// them.
constexpr const char *kQuietTown = "La ciudad está muy tranquila.No ves a nadie.";
// Street text for rooms 64, 65, 66, 87 and 98. All of them use `pic(5, 1)` and the four horizontal
// exits.
constexpr const char *kStreet =
    "La ciudad está muy tranquila.No ves a nadie.Hay casas a cada lado de la calle.";
// House interiors. The rows that use it differ only in picture and single exit: `pic(7, 0)` with
// `derecha` or `sur`, `pic(7, 1)` with `izquierda` or `sur`. Room 85 has its own longer text,
// `kWardrobe`, which starts with this sentence.
constexpr const char *kHouse = "Es el interior de una casa.";
// Rooms 75, 79 and 93. Their `norte` exit is the house the text names, and they also have
// `izquierda` and `derecha`.
constexpr const char *kHouseNorth =
    "La ciudad está muy tranquila.No ves a nadie.Hay una casa al norte.";
// Room 76 always, and room 92 once `adivino` is 1. Room 92's `adivino == 0` row writes this
// sentence out again with the old man added and shows `el::adivino`.
constexpr const char *kSignedHouse = "Hay una casa al norte con un cartel al lado.";
// Used only by the `dead(s)` rows of the dwarf rooms 116, 120 and 131. It equals the first
// sentence of `TORCH` and not the whole of it, so those rows read differently from the other
// torch-lit caves.
constexpr const char *kSilent = "Está todo muy silencioso.";
// Alive text of the dwarf rooms, paired with `meets(7)` and exits 0. One row covers both 116 and
// 120 while `alive(s)`. Their dead rows are separate because the exits differ. The two adjacent
// literals join into one string at compile time.
constexpr const char *kDwarf = "Está todo muy silencioso.Un enano muy extraño va hacia ti,"
                               "enfadado y hablando de una forma muy rara.";

// Room 3.
constexpr const char *kNearEntrance =
    "Estás cerca de la entrada de este mundo.Si no hubieras entrado por aquí con la compañía,"
    "ahora tendrías muchos menos problemas.";
// Room 5.
constexpr const char *kWell = "Al norte hay un bosque oscuro y tenebroso,y al sur está la cueva "
                              "de la que has salido.Aquí hay un cartel y un pozo.El bosque se "
                              "extiende por todas partes.";
// Room 38.
constexpr const char *kMaurkWounded = "Esta parte del bosque es bastante espesa.Tu amigo Maurk,"
                                      "que iba con el grupo,está ahí tirado,malherido.";
// Room 40.
constexpr const char *kClearing = "Hay aquí un claro en el bosque.";
// Room 42.
constexpr const char *kGnomeGone =
    "Aquí el bosque es más tranquilo.Aquí estaba sentado en el tronco el gnomo con cara de "
    "loro,antes de burlarse de ti.";
// Room 73.
constexpr const char *kFountain =
    "La ciudad está muy tranquila.En una especie de plaza hay una fuente preciosa.";
// Room 85.
constexpr const char *kWardrobe = "Es el interior de una casa.Hay un armario;lo demás es tan "
                                  "pobre como en las otras casas del pueblo.";

// ---- Cells that a row cannot say ------------------------------------------------------

// Room 4: the big stone is named only until room 15 has drawn its fourth
// small stone once in this run of the program (a new game does not bring it
// back); the dagger shows in the crack while `dagagrieta` = 1.
void room4(Game &g) {
  // Appends and does not set. It relies on `applyRow` running the row's text column, "Esta parte
  // de la cueva es muy oscura.", before the special. The flag lives in `g.session`, not in `g.st`.
  // `room15` sets it, so once room 15 has been entered with `piedrachica4` at 0 or 1, this
  // sentence stops appearing.
  if (!g.session.fourthStoneDrawn) g.appendDescription("Aquí hay una piedra enorme.");
  // Only the exact value 1 shows the dagger, and any other value hides it, so a later state of
  // `dagagrieta` also clears it. The same `dagagrieta == 1` test is what gives room 12 its bridge
  // rows.
  if (g.st.dagagrieta == 1)
    g.show(el::daga2);
  else
    g.hide(el::daga2);
}

// Room 12 without the bridge: only the exit on the player's side of the precipice.
void sideOfRoom12(Game &g) {
  // Called only from the two room-12 rows with `dagagrieta == 0`, whose exits column is 0. These
  // calls are therefore the only exits enabled there. `ladopuente` 0 opens `izquierda` (bit 4, so
  // `kExits[2]`), and 1 opens `derecha`.
  if (g.st.ladopuente == 0) openExits(g, izquierda);
  // Two separate tests rather than if/else. A `ladopuente` outside 0 and 1 opens neither button,
  // and the player then has no exit from the room.
  if (g.st.ladopuente == 1) openExits(g, derecha);
}

// Room 15, in the catalogue's order.
void room15(Game &g) {
  // Room 15's row has every column empty (text Keep, no picture, exits 0, no figures, `keep`), so
  // this function does all of the room's work. It writes state too: it writes `entradasecreta` and
  // `encuentro` through this alias, and `fourthStoneDrawn` on `g.session`. Steps 1 to 5 must keep
  // their order, because step 2 reads what step 1 computed.
  GameState &s = g.st;
  // 1. The stone code "1-3": stones 1 and 3 pushed in, 2 and 4 out.
  s.entradasecreta =
      s.piedrachica1 == 1 && s.piedrachica2 == 0 && s.piedrachica3 == 1 && s.piedrachica4 == 0 ? 1
                                                                                               : 0;
  // 2. Description, and the opening.
  g.setDescription("Aquí hay una montaña enorme.A sus pies yace el esqueleto de algún pobre "
                   "desgraciado.Junto al esqueleto hay una piedra muy grande.");
  // Reads the value recomputed just above on this same entry. For example, stones 1,0,1,0 give 1,
  // so the sentence is appended and the opening shown. Stones 1,1,1,0 give 0, so the opening is
  // hidden.
  if (s.entradasecreta == 1) {
    // Must follow the `setDescription` above, because a later set would replace the appended
    // sentence.
    g.appendDescription("¡Hay una entrada secreta en la montaña!.");
    // The shown opening and the `norte` exit enabled further down follow the same `entradasecreta`
    // value, so the picture and the button agree.
    g.show(el::entrada);
  } else {
    // The element is hidden explicitly on every entry with a wrong code. Entering again after a
    // stone is moved therefore takes away an opening that an earlier entry showed.
    g.hide(el::entrada);
  }
  // 3. The skeleton's dagger, head and leg while they lie there (0); taken
  //    (1, or the dagger's later 2) they are hidden.
  if (s.daga == 0)
    g.show(el::daga);
  else
    g.hide(el::daga);
  // Only 0 shows the head, as with the dagger above. The taken values 1 and up hide it.
  if (s.cabeza == 0)
    g.show(el::cabeza);
  else
    g.hide(el::cabeza);
  // The flag `pierna` drives the element `el::pata`; the names differ but they are the same
  // object. Only 0 shows it.
  if (s.pierna == 0)
    g.show(el::pata);
  else
    g.hide(el::pata);
  // 4. The four small stones, out or pushed in.
  const int64_t stones[4] = {s.piedrachica1, s.piedrachica2, s.piedrachica3, s.piedrachica4};
  // Parallel to `stones` by index: stone i+1 is drawn in `el::piedra` i+1. Reordering one array
  // without the other would draw stones in the wrong places.
  const int elements[4] = {el::piedra1, el::piedra2, el::piedra3, el::piedra4};
  // Each stone's picture is copied from a holder element rather than set directly. Out (0) takes
  // `StoneOutHolder`'s picture and pushed in (1) takes `StoneInHolder`'s.
  for (int i = 0; i < 4; ++i) {
    // A stone value other than 0 or 1 copies no picture, so that element keeps whatever picture it
    // already had.
    if (stones[i] == 0)
      g.copyPicture(el::StoneOutHolder, elements[i]);
    else if (stones[i] == 1)
      g.copyPicture(el::StoneInHolder, elements[i]);
    // Shown whatever the stone's value, so all four small stones are visible on every entry.
    g.show(elements[i]);
  }
  // From now on room 4 no longer names its big stone.
  if (s.piedrachica4 == 0 || s.piedrachica4 == 1) g.session.fourthStoneDrawn = true;
  // 5. Picture, exits, the skeleton.
  g.setRoomPicture(3, 1);
  // The row's exits column is 0, so the exits are enabled here: `izquierda` always.
  g.enable(el::izquierda);
  // `norte` is set both ways on purpose, so it follows the current code. The same flag gates room
  // 109's `sur` exit in `secretEntranceOf109`, so both ends of the passage open and close
  // together.
  if (s.entradasecreta == 1)
    g.enable(el::norte);
  else
    g.disable(el::norte);
  // The skeleton is shown on every entry. No state is tested.
  g.show(el::esqueleto);
  // Has the same effect as a `quiet` cell. The row uses `keep`, and `applyRow` runs the special
  // after the encounter step, so this assignment is the last word on `encuentro` for room 15.
  s.encuentro = 0;
}

// Room 59: only the exit on the player's side of the precipice.
void sideOfRoom59(Game &g) {
  // Called from room 59's row, whose exits column is 0. `ladoprecipicio` 0 (forest side) opens
  // `derecha` and 1 (desert side) opens `izquierda`. This is the reverse of room 12's mapping,
  // where 0 gives `izquierda`. As in `sideOfRoom12`, a value outside 0 and 1 opens no exit.
  if (g.st.ladoprecipicio == 0) openExits(g, derecha);
  // Kept as a separate test, not an else. It adds one button to the exits the row already enabled,
  // and a row never disables an exit.
  if (g.st.ladoprecipicio == 1) openExits(g, izquierda);
}

// Room 109: the way back south only while the secret entrance of room 15 is open.
void secretEntranceOf109(Game &g) {
  // Adds `sur` to the row's `norte`. `entradasecreta` is recomputed in `room15` on each entry to
  // room 15, so this follows the stones as they were on the player's last visit there. For
  // example, if the code was right then, coming up from the caves gives `norte | sur`.
  if (g.st.entradasecreta == 1) openExits(g, sur);
}

// ---- The catalogue ----------------------------------------------------------------------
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
                                                                                                           pic(1, 2), norte | sur,      {on(el::eru)},                              quiet},
{{2},    WHEN(s.seta >= 2),          "Aquí hay una salida.La compañía debió seguir por aquí.",             pic(1, 2), norte | sur,      {off(el::eru)},                             quiet},
{{2},    WHEN(s.palo == 0),          plus("También hay un palo tirado en el suelo."),                      {},        0,                {on(el::palo)},                             keep},
{{2},    WHEN(s.palo > 0),           {},                                                                   {},        0,                {off(el::palo)},                            keep},
{{3},    WHEN(alive(s)),
         "Estás cerca de la entrada de este mundo.Si no hubieras entrado por aquí con la compañía,ahora tendrías muchos menos problemas.Aquí hay un murcielago con cara de pocos amigos.",
                                                                                                           pic(1, 0), 0,                {onWith(el::CaveBat, el::murcielago)},       meets(3)},
{{3},    WHEN(dead(s)),              kNearEntrance,                                                        pic(1, 0), norte | sur,      {off(el::CaveBat)},                          quiet},
// + "Aquí hay una piedra enorme." while `piedra4` has no picture; `daga2` while `dagagrieta` = 1
{{4},    ALWAYS,                     "Esta parte de la cueva es muy oscura.",                              pic(1, 1), norte | sur,      {},                                         quiet, room4},

// ===== Forest =============================================================================
{{5},    WHEN(s.cuerda == 2),
         "Al norte hay un bosque oscuro y tenebroso,y al sur está la cueva de la que has salido.Aquí hay un cartel y un pozo.El bosque se extiende por todas partes.La cuerda está atada al pozo.",
                                                                                                           pic(2, 0), norte | sur | izquierda | derecha | bajar,
                                                                                                                                        {on(el::cuerd)},                            quiet},
{{5},    WHEN(s.cuerda != 2),        kWell,                                                                pic(2, 0), norte | sur | izquierda | derecha,
                                                                                                                                        {off(el::cuerd)},                           quiet},
{{6},    WHEN(alive(s)),
         "El bosque se está volviendo más oscuro.Escuchas ruidos extraños por todos lados.Aquí hay un murcielago con cara de pocos amigos.",
                                                                                                           pic(2, 1), 0,                {onWith(el::CaveBat, el::murcielago)},       meets(3)},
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
                                                                                                           pic(3, 3), 0,                {off(el::puente), onWith(el::hogueras, el::FireOutHolder)},
                                                                                                                                                                                    quiet, sideOfRoom12},
{{12},   WHEN(s.hoguera == 0 && s.dagagrieta == 1),
         "Estás en un claro del bosque.Hay una hoguera medio apagada;alguien ha acampado aquí hace muy poco.Un precipicio de más de quince metros de largo te impide seguir,pero por suerte hay un puente muy extraño que te permite continuar.",
                                                                                                           pic(3, 3), izquierda | derecha,
                                                                                                                                        {on(el::puente), onWith(el::hogueras, el::FireOutHolder)},
                                                                                                                                                                                    quiet},
{{12},   WHEN(s.hoguera == 1 && s.dagagrieta == 1),
         "Estás en un claro del bosque.Hay una hoguera ardiendo.Aquí hay un precipicio,pero el puente extraño te permite continuar.",
                                                                                                           pic(3, 3), izquierda | derecha,
                                                                                                                                        {on(el::puente), onWith(el::hogueras, el::FireLitHolder)},
                                                                                                                                                                                    quiet},
{{12},   WHEN(s.hoguera == 1 && s.dagagrieta == 0),
         "Estás en un claro del bosque.Hay una hoguera ardiendo.Un precipicio te impide seguir.",
                                                                                                           pic(3, 3), 0,                {off(el::puente), onWith(el::hogueras, el::FireLitHolder)},
                                                                                                                                                                                    quiet, sideOfRoom12},
{{13},   WHEN(alive(s)),             kSpider,                                                              pic(2, 1), 0,                {on(el::arana)},                            meets(2)},
{{13},   WHEN(dead(s)),              kThick,                                                               pic(2, 1), izquierda | derecha, {off(el::arana)},                        quiet},
{{14},   ALWAYS,                     "Aquí está la entrada de un pueblo.Junto a la entrada hay un cartel.Un guarda la vigila.",
                                                                                                           pic(3, 2), norte | sur,      {on(el::guarda)},                           quiet},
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
                                                                                                           pic(2, 1), 0,                {on(el::arana), on(el::maurkv)},            meets(2)},
{{38},   WHEN(dead(s) && s.maurk == 0), kMaurkWounded,                                                     pic(2, 1), norte,            {on(el::maurkv), off(el::arana)},           quiet},
{{38},   WHEN(dead(s) && s.maurk == 1),
         "Esta parte del bosque es bastante espesa.Tu amigo ha muerto por fin.Recuerda sus palabras.",
                                                                                                           pic(2, 1), norte,            {on(el::maurkm), off(el::maurkv), off(el::arana)},
                                                                                                                                                                                    quiet},
{{39},   WHEN(alive(s)),             kSpider,                                                              pic(2, 1), 0,                {on(el::arana)},                            meets(2)},
{{39},   WHEN(dead(s)),              kThick,                                                               pic(2, 1), norte | sur,      {off(el::arana)},                           quiet},
{{40},   WHEN(s.nino == 0),
         "Hay aquí un claro en el bosque.Junto a un árbol hay un niño cabezón y muy feo,de unos diez años,que mira con mucho interés la hoja de papel que tiene en las manos.",
                                                                                                           pic(2, 1), sur | izquierda,  {on(el::nene)},                             quiet},
{{40},   WHEN(s.nino == 1 && s.papelitos == 0),
         "Hay aquí un claro en el bosque.En el suelo están los restos de la hoja de papel del niño.",
                                                                                                           pic(2, 1), sur | izquierda,  {on(el::papeles), off(el::nene)},           quiet},
{{40},   WHEN(s.nino == 1 && s.papelitos == 1), kClearing,                                                 pic(2, 1), sur | izquierda,  {off(el::papeles), off(el::nene)},          quiet},
{{41},   WHEN(s.cantimplora == 0),   "El bosque se extiende por todas partes.Puedes ver en el suelo una cantimplora.",
                                                                                                           pic(2, 1), sur | derecha,    {on(el::can)},                              quiet},
{{41},   WHEN(s.cantimplora != 0),   "El bosque se extiende por todas partes.",                            pic(2, 1), sur | derecha,    {off(el::can)},                             quiet},
// room 42 sets no picture: the one of room 23, the only way in, stays
{{42},   WHEN(s.gnomo == 0),
         "Aquí el bosque es más tranquilo.Hay un gnomo con cara de loro sentado en un tronco.Al verte sonríe y te llama con muchas ganas.",
                                                                                                           {},        derecha,          {on(el::gnomo1), on(el::tronco1)},          quiet},
{{42},   WHEN(s.gnomo != 0 && s.tronco == 0), kGnomeGone,                                                  {},        derecha,          {on(el::tronco1), off(el::gnomo1)},         quiet},
{{42},   WHEN(s.gnomo != 0 && s.tronco > 0),  kGnomeGone,                                                  {},        derecha,          {off(el::tronco1), off(el::gnomo1)},        quiet},
{{43},   WHEN(alive(s)),             kSpider,                                                              pic(2, 1), 0,                {on(el::arana)},                            meets(2)},
{{43},   WHEN(dead(s)),              kThick,                                                               pic(2, 1), izquierda | derecha, {off(el::arana)},                        quiet},
{{44},   ALWAYS,                     "Aquí el bosque es más tranquilo.Hay un vendedor ambulante con cara sonriente.",
                                                                                                           pic(2, 1), norte | izquierda | derecha, {on(el::vendedor)},              quiet},
{{45, 48}, WHEN(alive(s)),           kWolf,                                                                pic(2, 1), 0,                {on(el::lobo)},                             meets(1)},
{{45, 48}, WHEN(dead(s)),            kThick,                                                               pic(2, 1), norte | sur,      {off(el::lobo)},                            quiet},
{{46},   ALWAYS,                     "Aquí el bosque es más tranquilo.",                                   pic(2, 1), norte | izquierda | derecha, {},                              quiet},
{{47},   WHEN(alive(s)),             kSpider,                                                              pic(2, 1), 0,                {on(el::arana)},                            meets(2)},
{{47},   WHEN(dead(s)),              kThick,                                                               pic(2, 1), sur | izquierda,  {off(el::arana)},                           quiet},
{{49, 51, 52}, WHEN(alive(s)),       kSpider,                                                              pic(2, 1), 0,                {on(el::arana)},                            meets(2)},
{{49, 51, 52}, WHEN(dead(s)),        kThick,                                                               pic(2, 1), norte | sur,      {off(el::arana)},                           quiet},
{{50},   ALWAYS,                     "Los árboles están llenos de resina aquí.",                           pic(4, 0), sur | derecha,    {},                                         quiet},
{{53},   WHEN(alive(s)),             kSpider,                                                              pic(2, 1), 0,                {on(el::arana)},                            meets(2)},
{{53},   WHEN(dead(s)),              kThick,                                                               pic(2, 1), izquierda | derecha, {off(el::arana)},                        quiet},
{{54},   WHEN(alive(s)),             kWolf,                                                                pic(2, 1), 0,                {on(el::lobo)},                             meets(1)},
{{54},   WHEN(dead(s)),              kThick,                                                               pic(2, 1), norte | izquierda, {off(el::lobo)},                           quiet},
{{57},   WHEN(alive(s)),             "Esta parte del bosque es bastante espesa.Un murcielago muy extraño va hacia ti.",
                                                                                                           pic(2, 1), 0,                {on(el::murcielagoa)},                      meets(4)},
{{57},   WHEN(dead(s)),              kThick,                                                               pic(2, 1), izquierda | derecha, {off(el::murcielagoa)},                  quiet},
{{58},   ALWAYS,                     "Hay un hormiguero gigante en esta parte del bosque.Las hormigas deben ser enormes.",
                                                                                                           pic(4, 1), derecha | bajar,  {},                                         quiet},
// room 59: derecha on the forest side (ladoprecipicio = 0), izquierda on the desert side (1)
{{59},   ALWAYS,
         "Aquí hay un precipicio.Al otro lado ya no hay bosque,sino una tierra yerma y sin plantas que da miedo.Un viejo cartel señala hacia allí.",
                                                                                                           pic(4, 2), 0,                {},                                         quiet, sideOfRoom59},
{{60},   ALWAYS,                     "Aquí está la entrada a una cueva.Un asqueroso olor sale del interior.",
                                                                                                           pic(4, 3), norte | izquierda, {},                                        quiet},
{{61},   WHEN(alive(s)),             "Esta parte del bosque es bastante espesa.¡¡UN ORCO!!.Aquí hay un orco y va a por ti.",
                                                                                                           pic(2, 1), 0,                {on(el::orco)},                             meets(5)},
{{61},   WHEN(dead(s)),              kThick,                                                               pic(2, 1), izquierda | derecha, {off(el::orco)},                         quiet},
{{62},   WHEN(alive(s)),             "Esta parte del bosque es bastante espesa.Una dama preciosa parece ser la prisionera del orco.",
                                                                                                           pic(2, 1), 0,                {on(el::orco), on(el::elfa)},               meets(5)},
{{62},   WHEN(dead(s) && s.damasalvada == 0),
                                     "Esta parte del bosque es bastante espesa.La dama te llama con cara de felicidad.",
                                                                                                           pic(2, 1), izquierda,        {on(el::elfa), off(el::orco)},              quiet},
{{62},   WHEN(dead(s) && s.damasalvada == 1), kThick,                                                      pic(2, 1), izquierda,        {off(el::elfa), off(el::orco)},             quiet},
{{1000}, ALWAYS,                     "El bosque se extiende por todas partes.",                            pic(2, 1), norte | sur,      {},                                         quiet},

// ===== Town ===============================================================================
{{63, 82, 86, 100, 102}, ALWAYS,     kQuietTown,                                                           pic(5, 0), norte | sur,      {},                                         quiet},
{{64, 65, 66, 87, 98}, ALWAYS,       kStreet,                                                              pic(5, 1), norte | sur | izquierda | derecha, {},                        quiet},
{{67, 69, 71, 88, 99, 104}, ALWAYS,  kHouse,                                                               pic(7, 0), derecha,          {},                                         quiet},
{{68, 70, 84, 89, 96}, ALWAYS,       kHouse,                                                               pic(7, 1), izquierda,        {},                                         quiet},
{{73},   WHEN(s.aguafuente > 0),     kFountain,                                                            pic(5, 3), norte | sur | izquierda | derecha, {},                        quiet},
{{73},   WHEN(s.aguafuente < 1),
         "La ciudad está muy tranquila.En una especie de plaza hay una fuente preciosa,pero parece que se le ha acabado el agua.Ya no se puede coger ni beber más agua de ella.",
                                                                                                           pic(18, 3), norte | sur | izquierda | derecha, {},                       quiet},
{{74, 91, 95, 106}, ALWAYS,          kQuietTown,                                                           pic(6, 0), izquierda | derecha, {},                                      quiet},
{{75, 79, 93}, ALWAYS,               kHouseNorth,                                                          pic(6, 1), norte | izquierda | derecha, {},                              quiet},
{{76},   ALWAYS,                     kSignedHouse,                                                         pic(6, 2), norte | izquierda | derecha, {},                              quiet},
{{77},   ALWAYS,                     kHouse,                                                               pic(7, 1), sur,              {},                                         quiet},
{{78},   ALWAYS,                     "Esto es una armería.Hay armas por todas partes,pero la mayoría deben de ser encargos ya vendidos.",
                                                                                                           pic(6, 3), sur,              {},                                         quiet},
{{80, 94}, ALWAYS,                   kHouse,                                                               pic(7, 0), sur,              {},                                         quiet},
{{81},   ALWAYS,                     kQuietTown,                                                           pic(5, 0), norte | izquierda, {},                                        quiet},
{{83},   ALWAYS,                     "Hay casas a cada lado de la calle.Al norte hay una casa con un cartel al lado.",
                                                                                                           pic(5, 2), norte | sur | izquierda | derecha, {},                        quiet},
{{85},   WHEN(s.armarioabierto == 0), kWardrobe,                                                           pic(8, 0), sur,              {},                                         quiet},
{{85},   WHEN(s.armarioabierto == 1), kWardrobe,                                                           pic(8, 1), sur,              {},                                         quiet},
{{92},   WHEN(s.adivino == 0),
         "Hay una casa al norte con un cartel al lado.Delante de la casa hay un viejo vestido de adivino.",
                                                                                                           pic(6, 2), norte | izquierda | derecha, {on(el::adivino)},               quiet},
{{92},   WHEN(s.adivino == 1),       kSignedHouse,                                                         pic(6, 2), norte | izquierda | derecha, {off(el::adivino)},              quiet},
{{97},   ALWAYS,                     kQuietTown,                                                           pic(5, 0), norte | derecha,  {},                                         quiet},
{{101},  ALWAYS,                     "Estás en una tienda.El tio más cabezón del mundo parece que es el dependiente.",
                                                                                                           pic(7, 3), sur,              {},                                         quiet},
{{103},  ALWAYS,                     "El pueblo está muy tranquilo.A la derecha parte un casi invisible caminito.",
                                                                                                           pic(5, 0), norte | sur | derecha, {},                                    quiet},
{{105},  WHEN(s.anciano == 0),       "Un anciano te mira mientras llegas.El camino se corta aquí.",       pic(6, 0), sur,              {on(el::sabio)},                            quiet},
{{105},  WHEN(s.anciano == 1),       "El camino se corta aquí.",                                           pic(6, 0), sur,              {off(el::sabio)},                           quiet},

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
{{116, 120}, WHEN(alive(s)),         kDwarf,                                                               pic(9, 2), 0,                {on(el::enemalo)},                          meets(7)},
{{116},  WHEN(dead(s)),              kSilent,                                                              pic(9, 2), norte | sur | izquierda, {off(el::enemalo)},                  quiet},
{{117},  WHEN(s.carnecogida == 0),   TORCH "Hay un trozo de carne en el suelo.",                           pic(9, 2), norte | derecha,  {},                                         quiet},
{{117},  WHEN(s.carnecogida == 1),   TORCH,                                                                pic(9, 2), norte | derecha,  {},                                         quiet},
{{119},  ALWAYS,                     TORCH,                                                                pic(9, 2), norte | izquierda | derecha, {},                              quiet},
{{120},  WHEN(dead(s)),              kSilent,                                                              pic(9, 2), norte | izquierda | derecha, {off(el::enemalo)},              quiet},
{{124},  ALWAYS,                     TORCH "Puedes ver un agujero en el suelo que te permite bajar un nivel en la cueva.",
                                                                                                           pic(9, 3), sur | bajar,      {},                                         quiet},
{{125},  WHEN(s.monedas125 == 0),    TORCH "Hay dos monedas de oro en el suelo.",                          pic(9, 0), norte | sur,      {},                                         quiet},
{{125},  WHEN(s.monedas125 == 1),    TORCH,                                                                pic(9, 0), norte | sur,      {},                                         quiet},
{{126, 134, 135, 161}, ALWAYS,       TORCH,                                                                pic(9, 0), norte | sur,      {},                                         quiet},
{{129},  ALWAYS,                     TORCH "Un agujero te permite bajar a un nivel inferior de la cueva.", pic(9, 0), norte | sur | bajar, {},                                     quiet},
{{130},  ALWAYS,                     TORCH,                                                                pic(9, 2), norte | sur | izquierda | derecha, {},                        quiet},
{{131},  WHEN(alive(s)),             kDwarf,                                                               pic(9, 1), 0,                {on(el::enemalo)},                          meets(7)},
{{131},  WHEN(dead(s)),              kSilent,                                                              pic(9, 1), izquierda | derecha, {off(el::enemalo)},                      quiet},
{{133},  WHEN(s.moneda133 == 0),     TORCH "Hay una moneda de oro en el suelo.",                           pic(9, 3), sur,              {},                                         quiet},
{{133},  WHEN(s.moneda133 == 1),     TORCH,                                                                pic(9, 3), sur,              {},                                         quiet},
};
// clang-format on

} // namespace

// The template overload takes the row count from the array's size. Every matching row runs, in
// table order. For example, sala 2 with `seta` 1 and `palo` 0 first runs the `seta < 2` row (text
// set, `pic(1, 2)`, `norte | sur`, `eru` shown, `quiet`). It then runs the `palo == 0` row, which
// appends the stick sentence, shows `palo` and leaves the exits and the encounter alone. The
// append rows must stay after the set rows, or the set would wipe the appended text.
void stage1Rooms(Game &g) { rooms::runRows(g, kStage1); }

} // namespace vk::world
