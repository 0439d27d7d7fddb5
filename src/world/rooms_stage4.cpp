// Room entries of the display's stage 4: the forest edge, the town
// house with the sofa and the pantry below it, and the lands beyond the
// precipice (the desert with its river, the guide's post, the troglodytes' and
// the bear's caves, the witch's castle). One row per entry or variant, in the
// catalogue's order; the columns are those of room_entry.h. The rules that the
// cells cannot say follow the catalogue: the random desert, the guide's
// remarks, the great door and the end of the game.
#include "combat/encounter.h"
#include "combat/monsters.h"
#include "core/game.h"
#include "world/display.h"
#include "world/room_entry.h"

namespace vk::world {

namespace {
using namespace rooms;

// ---- Texts that several rows share ----------------------------------------------
constexpr const char *kThick = "Esta parte del bosque es bastante espesa.";
// Shown with `lobo` while the wolf of rooms 55 and 56 is alive; it opens with the same sentence as
// kThick, so once the wolf is dead the dead-wolf rows show kThick and only the wolf sentence goes
// away.
constexpr const char *kWolf =
    "Esta parte del bosque es bastante espesa.Un enorme lobo se dirige hacia ti.";
// Plain sand, used by the monster-free desert rows 261, 262, 265 and 316 (with picture 15,3) and
// by 274, 278, 281, 285, 290 and 323 (with picture 16,0).
constexpr const char *kSand =
    "Esto es un desierto.Lo único que hay es arena y unas pocas malas hierbas.";
// The heat warning of rooms 267, 269, 282, 284 and 289; those rows pair it with different pictures
// and exits.
constexpr const char *kHeat = "El calor es enorme.No sabes cuanto tiempo podrás aguantar.";
// Used alone by rooms 273, 276 and 286, and as the opening of the description in room 271's row.
constexpr const char *kDesert = "Esto es un desierto.";
// What a monster room of the desert shows once its monster is dead; each alive row's text below
// starts with this same sentence.
constexpr const char *kInDesert = "Estás en un desierto.";
// Alive-row text of rooms 263, 266 and 291, all of which meet kind 9 and show `troll`.
constexpr const char *kTroll = "Estás en un desierto.Un troll te ha visto.El troll va a por ti.";
// Alive-row text of rooms 268, 272, 275, 277 and 287, which meet kind 15.
constexpr const char *kVampire =
    "Estás en un desierto.Un vampiro te ha visto.El vampiro va a por ti.";
// Alive-row text of rooms 270, 283 and 317, which meet kind 17.
constexpr const char *kElemental =
    "Estás en un desierto.Un elemental de aire te ha visto.El elemental de aire va a por ti.";
// Alive-row text of rooms 279 and 288, which meet kind 16.
constexpr const char *kWerewolf =
    "Estás en un desierto.Un licantropo te ha visto.El licantropo va a por ti.";
// Alive-row text of rooms 315 and 320, which meet kind 13 and show `trollg`.
constexpr const char *kWarTroll =
    "Estás en un desierto.Un troll de guerra te ha visto.El troll de guerra va a por ti.";
// Room 319 once the key has been taken (llavecaos4 != 0); the row for the key still on the floor
// uses this text followed by the key sentence.
constexpr const char *kCaveOfFolk =
    "Estás en la cueva.Hay varios trogloditas.Parece que creen que eres uno de ellos.";

// Room 327, the pantry under the sofa, and what may still lie in it.
constexpr const char *kPantry = "Ésto parece una despensa secreta.No hay salida por aquí.";
// Appended by a `plus` row only while monedasescudo is 0.
constexpr const char *kPantryGold = "¡Hay 300 Monedas de oro en el suelo!.";
// Appended after the gold line, or straight after kPantry, while escudofenix is 0; both lines can
// appear together.
constexpr const char *kPantryShield = "Contra la pared hay un escudo caído.Según la inscripción "
                                      "que tiene,se llama Escudo del Fénix.";

// ---- The random desert, rooms 293 to 313 ---------------------------------------------

// The description by the draw d (1..4) and the picture by the draw p (1..4).
constexpr const char *kDesertTexts[4] = {
    "Este desierto es muy grande.Puedes ir a todas partes.",
    "En este desierto es muy fácil perderte.",
    "Puedes ir a todas partes.",
    "Este desierto es enorme.",
};
// Indexed by p - 1, so draw 1 gives pic(15, 3), the same picture as the fixed desert rows, and
// draws 2 to 4 give strip 16, cells 0 to 2.
constexpr Pic kDesertPictures[4] = {pic(15, 3), pic(16, 0), pic(16, 1), pic(16, 2)};

// The monster by the draw k (1..100), when the draw e (1..100) is 20 or less.
struct DesertMonster {
  // Inclusive bounds. Together the seven rows cover 1..100 with no gap or overlap, so every k
  // matches exactly one row.
  int from, to; // range of k
  // The kind handed to combat::meetMonster and monsters::encounterPrompt. It uses the same numbers
  // as the `meets(n)` cells of the fixed desert rooms, for example 9 for the troll and 18 for the
  // demonio infernal.
  int kind;
  // The element passed to g.show for the monster's picture.
  int image;
  // Added after the sand text and any remark of the guide, because it is appended last.
  const char *sighting; // appended to the description
};
// clang-format off
constexpr DesertMonster kDesertMonsters[] = {
  // k from  to   kind  image            sighting
  {70,      100,   9,  el::troll,       "Un troll te ha visto y va hacia ti."},
  {50,       69,  12,  el::demonio,     "Un demonio te ha visto y va hacia ti."},
  {35,       49,  13,  el::trollg,      "Un troll de guerra te ha visto y va hacia ti."},
  {20,       34,  16,  el::licantropo,  "Un licantropo te ha visto y va hacia ti."},
  {10,       19,  15,  el::vampiro,     "Un vampiro te ha visto y va hacia ti."},
  { 5,        9,  17,  el::elemental,   "Un elemental de aire te ha visto y va hacia ti."},
  { 1,        4,  18,  el::di,          "Un demonio infernal te ha visto y va hacia ti."},
};

// The guide's remark in each desert room: the two ways that lead on (este is
// `derecha`, oeste is `izquierda`).
struct Remark {
  // The desert rooms that share this pair. Across the table each room from 293 to 313 appears in
  // exactly one entry, so at most one remark is added on any entry.
  Rooms rooms;
  // Inserted in order into the guide's sentence. For room 294 this gives "…hacia el norte,o hacia
  // el este.".
  const char *first, *second;
};
// Searched only while anillodevuelto is 1, the same value that makes rooms 292 and 314 describe
// the guide as ready.
constexpr Remark kGuideRemarks[] = {
  // rooms                      first    second
  {{293, 296},                  "sur",   "norte"},
  {{294},                       "norte", "este"},
  {{295, 308, 312},             "sur",   "oeste"},
  {{297},                       "norte", "oeste"},
  {{298, 301, 304, 310, 311},   "este",  "oeste"},
  {{299},                       "sur",   "este"},
  {{300},                       "oeste", "norte"},
  {{302, 307, 309},             "este",  "norte"},
  {{303},                       "oeste", "sur"},
  {{305},                       "este",  "sur"},
  {{306, 313},                  "norte", "sur"},
};
// clang-format on

void randomDesert(Game &g) {
  // Runs as the action of the catalogue row that covers rooms 293 to 313. That row sets no text or
  // picture itself, so every cell of these rooms comes from here.
  GameState &s = g.st;
  // 1-3. The look of the sand: picture, then description.
  const int p = g.dice.draw(4);
  // The picture is drawn before the description, so the dice are consumed in the order p, d, then
  // the encounter draws when they happen. Changing that order changes which look a given dice
  // sequence produces.
  const int d = g.dice.draw(4);
  // setDescription replaces the text, so the remark and the sighting below must be appended after
  // it. Example: d = 2 gives the "fácil perderte" sentence first.
  g.setDescription(kDesertTexts[d - 1]);
  // Each field of the drawn Pic goes to setRoomPicture, and p and d are independent, so any text
  // can come with any of the four pictures.
  g.setRoomPicture(kDesertPictures[p - 1].strip, kDesertPictures[p - 1].cell);
  // 4. The guide, when he goes with the player, names the two ways on.
  if (s.anillodevuelto == 1)
    for (const Remark &r : kGuideRemarks)
      if (r.rooms.has(s.sala))
        g.appendDescription(std::string("El guía te dice:´Podemos ir hacia el ") + r.first +
                            ",o hacia el " + r.second + ".");
  // 5. Every way looks the same in the sand.
  openExits(g, norte | sur | izquierda | derecha);
  // Cleared on every entry before the draw, so a desert room with no monster always leaves
  // encuentro at 0. It becomes 1 only when a monster is met below.
  s.encuentro = 0;
  // 6. A monster, unless one was just killed or left behind here.
  if (s.respiro != 1 && g.dice.draw(100) <= 20) {
    // Reached with a 20-or-less result on the first draw of 100. When respiro is 1 neither draw is
    // made, so no dice are used for the encounter at all.
    const int k = g.dice.draw(100);
    // The loop does not break, but the disjoint ranges allow only one match. Example: k = 42 falls
    // in 35..49 and meets kind 13, the troll de guerra.
    for (const DesertMonster &m : kDesertMonsters)
      if (k >= m.from && k <= m.to) {
        // The monster's picture is shown before the encounter is set up, matching the `on(...)`
        // cell that shows it in the fixed monster rows.
        g.show(m.image);
        // Starts the same encounter that a `meets(kind)` cell would start for a fixed lair.
        combat::meetMonster(g, m.kind);
        // Replaces the answer with the kind's encounter prompt, so the player is asked about the
        // fight in the same way as in the fixed rooms.
        g.setAnswer(monsters::encounterPrompt(m.kind));
        // Appended after the sand text and the remark, giving for example "…enorme.El guía te
        // dice:…Un vampiro te ha visto y va hacia ti.".
        g.appendDescription(m.sighting);
        // Marks the room as holding a monster; it was reset to 0 above.
        s.encuentro = 1;
      }
  }
  // 7.
  s.respiro = 0;
}

// ---- Cells that a row cannot say ------------------------------------------------------

// Room 325, before its rows: the four Chaos locks filled open the great door for good.
void openTheGreatDoor(Game &g) {
  // Called by room 325's first row, which is unconditional. That call comes before the puertacaos
  // rows in the catalogue, so those rows already see the door opened on the same entry.
  GameState &s = g.st;
  // All four locks must be 1. Nothing here lowers puertacaos again, and the open-door row tests
  // only for a value other than 0, so the door stays open on every later visit.
  if (s.cerradura1 == 1 && s.cerradura2 == 1 && s.cerradura3 == 1 && s.cerradura4 == 1)
    s.puertacaos = 2;
}

// Room 326 with the witch dead: the castle stays on screen, the way back closes,
// the game is over (room 328) and the ending opens 10 ms later.
void theEnd(Game &g) {
  // Only the south exit is disabled, so the screen keeps the castle picture and text from the
  // alive row while the way back out is closed.
  g.disable(el::sur);
  // Moves the player to room 328, the room that stands for the end of the game, from inside the
  // display stage.
  g.st.sala = 328;
  // The ending does not appear at once: it waits for the EndingOpens timer to fire.
  g.timers.arm(Timer::EndingOpens);
}

// ---- The catalogue ----------------------------------------------------------------------
// clang-format off
constexpr Row kStage4[] = {
// ===== Forest edge =======================================================================
// room  condition                   description                                                             picture     exits                              shown                        enc.
{{55},   WHEN(alive(s)),             kWolf,                                                                pic(2, 1),  0,                                 {on(el::lobo)},              meets(1)},
{{55},   WHEN(dead(s)),              kThick,                                                               pic(2, 1),  norte | sur,                       {off(el::lobo)},             quiet},
{{56},   WHEN(alive(s)),             kWolf,                                                                pic(2, 1),  0,                                 {on(el::lobo)},              meets(1)},
{{56},   WHEN(dead(s)),              kThick,                                                               pic(2, 1),  norte | izquierda | derecha,       {off(el::lobo)},             quiet},

// ===== The town house with the sofa =======================================================
{{72},   WHEN(s.sofamovido == 0),    "Estas en una casa.El sofá parece bastante viejo.",                   pic(7, 0),  izquierda,                         {},                          quiet},
{{72},   WHEN(s.sofamovido == 1),    "Estas en una casa.Al mover el sofá ha quedado al descubierto un agujero en el suelo por el que puedes bajar.",
                                                                                                           pic(7, 2),  izquierda | bajar,                 {},                          quiet},

// ===== The desert, the river, the guide ===================================================
{{261, 262, 265, 316}, ALWAYS,       kSand,                                                                pic(15, 3), izquierda | derecha,               {},                          quiet},
{{263},  WHEN(alive(s)),             kTroll,                                                               pic(15, 3), 0,                                 {on(el::troll)},             meets(9)},
{{263},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | sur | izquierda | derecha, {off(el::troll)},            quiet},
{{264},  ALWAYS,                     "Por aquí pasa un río muy profundo y con mucha corriente.Sus aguas son oscuras y fétidas.",
                                                                                                           pic(16, 3), norte | sur,                       {},                          quiet},
{{266},  WHEN(alive(s)),             kTroll,                                                               pic(15, 3), 0,                                 {on(el::troll)},             meets(9)},
{{266},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | sur | derecha,             {off(el::troll)},            quiet},
{{267, 289}, ALWAYS,                 kHeat,                                                                pic(16, 2), sur | izquierda,                   {},                          quiet},
{{268, 272, 287}, WHEN(alive(s)),    kVampire,                                                             pic(15, 3), 0,                                 {on(el::vampiro)},           meets(15)},
{{268, 272, 287}, WHEN(dead(s)),     kInDesert,                                                            pic(15, 3), izquierda | derecha,               {off(el::vampiro)},          quiet},
{{269},  ALWAYS,                     kHeat,                                                                pic(16, 0), sur | derecha,                     {},                          quiet},
{{270},  WHEN(alive(s)),             kElemental,                                                           pic(15, 3), 0,                                 {on(el::elemental)},         meets(17)},
{{270},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | sur | izquierda,           {off(el::elemental)},        quiet},
{{271, 280}, ALWAYS,                 "Esto es un desierto.El calor empieza a ser sofocante.",              pic(16, 1), norte | sur | derecha,             {},                          quiet},
{{273},  ALWAYS,                     kDesert,                                                              pic(16, 1), norte | sur | izquierda,           {},                          quiet},
{{274, 278, 281, 285, 290, 323}, ALWAYS, kSand,                                                            pic(16, 0), norte | sur,                       {},                          quiet},
{{275},  WHEN(alive(s)),             kVampire,                                                             pic(15, 3), 0,                                 {on(el::vampiro)},           meets(15)},
{{275},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | izquierda,                 {off(el::vampiro)},          quiet},
{{276, 286}, ALWAYS,                 kDesert,                                                              pic(16, 1), sur | izquierda | derecha,         {},                          quiet},
{{277},  WHEN(alive(s)),             kVampire,                                                             pic(15, 3), 0,                                 {on(el::vampiro)},           meets(15)},
{{277},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | derecha,                   {off(el::vampiro)},          quiet},
{{279},  WHEN(alive(s)),             kWerewolf,                                                            pic(15, 3), 0,                                 {on(el::licantropo)},        meets(16)},
{{279},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | sur,                       {off(el::licantropo)},       quiet},
{{282},  ALWAYS,                     kHeat,                                                                pic(16, 2), norte | derecha,                   {},                          quiet},
{{283, 317}, WHEN(alive(s)),         kElemental,                                                           pic(15, 3), 0,                                 {on(el::elemental)},         meets(17)},
{{283, 317}, WHEN(dead(s)),          kInDesert,                                                            pic(15, 3), izquierda | derecha,               {off(el::elemental)},        quiet},
{{284},  ALWAYS,                     kHeat,                                                                pic(16, 0), norte | izquierda,                 {},                          quiet},
{{288},  WHEN(alive(s)),             kWerewolf,                                                            pic(15, 3), 0,                                 {on(el::licantropo)},        meets(16)},
{{288},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | izquierda | derecha,       {off(el::licantropo)},       quiet},
{{291},  WHEN(alive(s)),             kTroll,                                                               pic(15, 3), 0,                                 {on(el::troll)},             meets(9)},
{{291},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | sur,                       {off(el::troll)},            quiet},
{{292},  WHEN(s.anillodevuelto == 0), "Esto es el desierto.Aquí hay un humano.Está llorando debe pasarle algo.También hay un cartel.",
                                                                                                           pic(17, 0), norte | sur,                       {on(el::gu)},                quiet},
{{292},  WHEN(s.anillodevuelto == 1), "Esto es el desierto.Hay un cartel.El guía está listo por si quieres cruzar el Desierto Tenebroso.",
                                                                                                           pic(17, 0), norte | sur,                       {on(el::gu)},                quiet},
// rooms 293 to 313: description, picture, the guide's remark, exits and monster drawn (randomDesert)
{Rooms::range(293, 313), ALWAYS,     {},                                                                   {},         0,                                 {},                          keep,  randomDesert},
{{314},  WHEN(s.anillodevuelto == 0), "Esto es el desierto.Hay un cartel.",                                pic(17, 0), norte | sur,                       {off(el::gu)},               quiet},
{{314},  WHEN(s.anillodevuelto == 1), "Esto es el desierto.Hay un cartel.El guía está listo por si quieres cruzar el Desierto Tenebroso de nuevo.",
                                                                                                           pic(17, 0), norte | sur,                       {on(el::gu)},                quiet},
{{315},  WHEN(alive(s)),             kWarTroll,                                                            pic(15, 3), 0,                                 {on(el::trollg)},            meets(13)},
{{315},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | izquierda,                 {off(el::trollg)},           quiet},

// ===== The troglodytes ====================================================================
{{318},  WHEN(s.pieloso != 2),
         "Aquí hay varios trogloditas.Al norte está la entrada de su cueva.Al verte te dicen con sus gruñidos:´UNGA BUNGA extranjero irse o morir TUNGA CHUNGA´.",
                                                                                                           pic(17, 1), norte | derecha,                   {on(el::trog1), on(el::trog2), on(el::trog3)}, quiet},
{{318},  WHEN(s.pieloso == 2),
         "Aquí hay varios trogloditas.Creen que eres uno de ellos y te invitan a entrar en su cueva:´UNGA BUNGA pasa hermano,comida TUNGA ya lista´.",
                                                                                                           pic(17, 1), norte | derecha,                   {on(el::trog1), on(el::trog2), on(el::trog3)}, quiet},
{{319},  WHEN(s.llavecaos4 == 0),    "Estás en la cueva.Hay varios trogloditas.Parece que creen que eres uno de ellos.¡Una llave!,en el suelo hay una llave.",
                                                                                                           pic(14, 0), sur,                               {on(el::lla), on(el::trog1), on(el::trog2), on(el::trog3)}, quiet},
{{319},  WHEN(s.llavecaos4 != 0),    kCaveOfFolk,                                                          pic(14, 0), sur,                               {off(el::lla), on(el::trog1), on(el::trog2), on(el::trog3)}, quiet},

// ===== The way to the castle ==============================================================
{{320},  WHEN(alive(s)),             kWarTroll,                                                            pic(15, 3), 0,                                 {on(el::trollg)},            meets(13)},
{{320},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), izquierda | derecha,               {off(el::trollg)},           quiet},
{{321},  WHEN(alive(s)),             "Estás en un desierto.Un demonio infernal te ha visto.El demonio infernal va a por ti.",
                                                                                                           pic(15, 3), 0,                                 {on(el::di)},                meets(18)},
{{321},  WHEN(dead(s)),              kInDesert,                                                            pic(15, 3), norte | derecha,                   {off(el::di)},               quiet},
{{322},  WHEN(s.arbolhablo == 0),    "Estás en el desierto.",                                              pic(17, 2), sur,                               {},                          quiet},
{{322},  WHEN(s.arbolhablo == 1),    "Estás en el desierto.Al norte puedes ver un castillo.",              pic(17, 3), norte | sur,                       {},                          quiet},

// ===== The bear's cave ====================================================================
{{324},  WHEN(alive(s)),             "La cueva es oscura.Un enorme oso te ve llegar y sale corriendo hacia ti.",
                                                                                                           pic(14, 0), 0,                                 {on(el::oso), off(el::osom), off(el::osod)}, meets(19)},
{{324},  WHEN(dead(s) && s.pielcogida == 0), "La cueva es oscura.La piel del oso está llena de su propia sangre.",
                                                                                                           pic(14, 0), sur,                               {on(el::osom), off(el::osod)}, quiet},
{{324},  WHEN(dead(s) && s.pielcogida == 1), "La cueva es oscura.El oso está muerto y despellejado.",      pic(14, 0), sur,                               {on(el::osod), off(el::osom)}, quiet},

// ===== The witch's castle =================================================================
// room 325: the four locks filled open the door for good (openTheGreatDoor), then its rows
{{325},  ALWAYS,                     {},                                                                   {},         0,                                 {},                          keep,  openTheGreatDoor},
{{325},  WHEN(s.puertacaos == 0),    "Estás frente a un castillo.La puerta está cerrada.En el muro hay cuatro cerraduras.",
                                                                                                           pic(18, 1), sur,                               {},                          quiet},
{{325},  WHEN(s.puertacaos != 0),    "Estás frente a un castillo.La puerta está abierta.",                 pic(18, 2), norte | sur,                       {},                          quiet},
{{326},  WHEN(alive(s)),
         "Estás en el castillo de la bruja que os obligó a entrar a todos aquí.Oyes los lamentos de tus compañeros de viaje;al menos están vivos.La bruja,aturdida,te pregunta:´¿Cómo has encontrado mi castillo?´.Luego añade:´Da igual.¡Te voy a MATAR!´.",
                                                                                                           pic(18, 0), 0,                                 {on(el::v)},                 meets(20)},
// the witch dead: description, picture and encounter as they were; `sur` disabled, room 328, the ending (theEnd)
{{326},  WHEN(dead(s)),              {},                                                                   {},         0,                                 {off(el::v)},                keep,  theEnd},

// ===== The pantry under the sofa ==========================================================
{{327},  ALWAYS,                     kPantry,                                                              pic(14, 0), subir,                             {},                          quiet},
{{327},  WHEN(s.monedasescudo == 0), plus(kPantryGold),                                                    {},         0,                                 {},                          keep},
{{327},  WHEN(s.escudofenix == 0),   plus(kPantryShield),                                                  {},         0,                                 {},                          keep},
};
// clang-format on

} // namespace

// The rows run in catalogue order, and some rows rely on that order. Room 325's door check must
// come before its door rows. In room 327, the ALWAYS row sets the pantry text and exit, and the
// two `plus` rows then add the gold and the shield while they still lie there. With both flags at
// 0 the text is kPantry, then the gold line, then the shield line.
void stage4Rooms(Game &g) { rooms::runRows(g, kStage4); }

} // namespace vk::world
