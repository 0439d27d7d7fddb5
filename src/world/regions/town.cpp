// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The town of Sylma (rooms 63 to 106): its streets and poor houses, the
// fountain, the seer, Nacho's shop, Ulok's armoury, the wardrobe, the sage,
// the house with the sofa (72) and the pantry under it (327).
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

namespace vk::world::town {

namespace {

namespace display {
using namespace rooms;
using namespace texts;

// Shown in rooms 63, 74, 81, 82, 86, 91, 95, 97, 100, 102 and 106. kStreet repeats this sentence
// word for word before adding its own.
constexpr const char *kQuietTown = N_("La ciudad está muy tranquila.No ves a nadie.");
constexpr const char *kStreet =
    N_("La ciudad está muy tranquila.No ves a nadie.Hay casas a cada lado de la calle.");
// Shown in exactly the rooms listed in kHouses (67–71, 77, 80, 84, 88, 89, 94, 96, 99, 104), each
// group with its single exit: derecha, izquierda or sur. The chair, table, picture and sofa
// reactions there therefore match this description. The wardrobe text of room 85 also starts with
// this sentence.
constexpr const char *kHouse = N_("Es el interior de una casa.");
// Shown in rooms 75, 79 and 93.
constexpr const char *kHouseNorth =
    N_("La ciudad está muy tranquila.No ves a nadie.Hay una casa al norte.");
// Shown in room 76 at all times, and in room 92 once adivino is 1 and the seer has left. Room 83
// has its own wording of the sign to the north.
constexpr const char *kSignedHouse = N_("Hay una casa al norte con un cartel al lado.");

// Room 73.
constexpr const char *kFountain =
    N_("La ciudad está muy tranquila.En una especie de plaza hay una fuente preciosa.");
// Room 85.
constexpr const char *kWardrobe = N_("Es el interior de una casa.Hay un armario;lo demás es tan "
                                     "pobre como en las otras casas del pueblo.");

// Room 327, the pantry under the sofa, and what may still lie in it.
constexpr const char *kPantry = N_("Ésto parece una despensa secreta.No hay salida por aquí.");
// Each of these two texts is added to the pantry description only while its own flag is 0. The
// kStage4 rows that take the coins or the shield set monedasescudo or escudofenix to 1 and restart
// the display, so the text of whatever was taken disappears.
constexpr const char *kPantryGold = N_("¡Hay 300 Monedas de oro en el suelo!.");
constexpr const char *kPantryShield = N_("Contra la pared hay un escudo caído.Según la inscripción "
                                         "que tiene,se llama Escudo del Fénix.");

// clang-format off
constexpr Row kStage1[] = {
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
                                                                                                           pic(6, 2), norte | izquierda | derecha, {on(el::FortuneTeller)},               quiet},
{{92},   WHEN(s.adivino == 1),       kSignedHouse,                                                         pic(6, 2), norte | izquierda | derecha, {off(el::FortuneTeller)},              quiet},
{{97},   ALWAYS,                     kQuietTown,                                                           pic(5, 0), norte | derecha,  {},                                         quiet},
{{101},  ALWAYS,                     "Estás en una tienda.El tio más cabezón del mundo parece que es el dependiente.",
                                                                                                           pic(7, 3), sur,              {},                                         quiet},
{{103},  ALWAYS,                     "El pueblo está muy tranquilo.A la derecha parte un casi invisible caminito.",
                                                                                                           pic(5, 0), norte | sur | derecha, {},                                    quiet},
{{105},  WHEN(s.anciano == 0),       "Un anciano te mira mientras llegas.El camino se corta aquí.",       pic(6, 0), sur,              {on(el::Sage)},                            quiet},
{{105},  WHEN(s.anciano == 1),       "El camino se corta aquí.",                                           pic(6, 0), sur,              {off(el::Sage)},                           quiet},

};
// The two conditions on sofamovido are complementary, so exactly one of these rows describes room
// 72. Moving the sofa in kStage4 sets sofamovido to 1 and restarts the display. That brings in the
// row with the hole, a different picture and the extra bajar exit.
constexpr Row kStage4SofaHouse[] = {
// ===== The town house with the sofa =======================================================
{{72},   WHEN(s.sofamovido == 0),    "Estas en una casa.El sofá parece bastante viejo.",                   pic(7, 0),  izquierda,                         {},                          quiet},
{{72},   WHEN(s.sofamovido == 1),    "Estas en una casa.Al mover el sofá ha quedado al descubierto un agujero en el suelo por el que puedes bajar.",
                                                                                                           pic(7, 2),  izquierda | bajar,                 {},                          quiet},

};
// The ALWAYS row comes first and gives the room its picture and the subir exit. The two rows after
// it carry no picture and no exits and only add their text. Their order fixes which text comes
// first when both the coins and the shield are still there.
constexpr Row kStage4Pantry[] = {
// ===== The pantry under the sofa ==========================================================
{{327},  ALWAYS,                     kPantry,                                                              pic(14, 0), subir,                             {},                          quiet},
{{327},  WHEN(s.monedasescudo == 0), plus(kPantryGold),                                                    {},         0,                                 {},                          keep},
{{327},  WHEN(s.escudofenix == 0),   plus(kPantryShield),                                                  {},         0,                                 {},                          keep},
};
// clang-format on
} // namespace display

namespace reactions {
using namespace commands;
using shops::kCounted;
using shops::kSingle;

// ---- The shops ----------------------------------------------------------------------

// clang-format off
// Nacho's shop (room 101), one row per good (columns in world/regions/shops.h).
constexpr shops::Good kNachoGoods[] = {
//  seen                       keywords      price  stock         kind      owned    entry                   soldOut
  {N_("pan"),                     R"("pan")",   2,     "nachopan",   kCounted, "pan",   NC_("inventory entry", "Pan"),                  N_("panes")},
  {N_("fruta"),                   R"("fruta")", 10,    "nachofruta", kCounted, "fruta", NC_("inventory entry", "Fruta"),                N_("frutas")},
  {N_("un cubo con tinte negro"), R"("tinte")", 50,    "tienecubo",  kSingle,  nullptr, NC_("inventory entry", "Cubo con tinte negro"), N_("tintes")},
  {N_("una pala"),                R"("pala")",  70,    "tienepala",  kSingle,  nullptr, NC_("inventory entry", "Pala"),                 N_("palas")},
};

// Ulok's armoury (room 78). The leather armour is also gone once it was taken
// from the dwarf's cave (room 187).
constexpr shops::Good kUlokGoods[] = {
//  seen                                            keywords                         price  stock             kind     owned    entry                         soldOut
  {N_("una espada de filo(+3 ataque)"),                R"("espada")",                  50,    "ulokespada",     kSingle, nullptr, NC_("inventory entry", "Espada filo(n.p)"),           N_("espadas")},
  {N_("un escudo corto(+2 defensa)"),                  R"("escudo")",                  25,    "ulokescudo",     kSingle, nullptr, NC_("inventory entry", "Escudo corto(n.p)"),          N_("escudos")},
  {N_("un yelmo(+1 defensa)"),                         R"("yelmo")",                   15,    "ulokyelmo",      kSingle, nullptr, NC_("inventory entry", "Yelmo(n.p)"),                 N_("yelmos")},
  {N_("la Daga Del Lobo (+1 ataque,+2 percepción)"),   R"("daga")",                    75,    "ulokdaga",       kSingle, nullptr, NC_("inventory entry", "Daga Del Lobo(n.p)"),         N_("Dagas Del Lobo")},
  {N_("una armadura de cuero(+1 defensa)"),            R"("cuero" + no "endurecido")", 15,    "armaduracuero",  kSingle, nullptr, NC_("inventory entry", "Armadura cuero(n.p)"),        N_("armaduras")},
  {N_("una armadura de cuero endurecido(+3 defensa)"), R"("endurecido")",              50,    "ulokendurecido", kSingle, nullptr, NC_("inventory entry", "Armadura c.endurecido(n.p)"), N_("armaduras de c.endurecido")},
};
// clang-format on

constexpr shops::Shop kNacho = {
    .room = "101",
    .thanks = N_("Gracias por comprar.Vuelva."),
    .looks =
        N_("El vendedor parece contento.Los colmillos le sobresalen de la boca dándole un aire de "
           "hormiga atómica,pero en vampiro.Entre los productos que vende están"),
    .looksEnd = N_(".El resto ya lo tiene apartado."),
    .priceTag = N_(" ({} Mon. oro)"),
    .offerEnd = N_(".El resto está vendido.´"),
    .goods = kNachoGoods,
};
// Ulok's prices are written in brackets, so the leather armour at 15 becomes "[15 M.oro]". Every
// good here is kSingle, so each can be bought once. The leather armour's keywords exclude
// "endurecido", so asking for the hardened armour never also matches the plain leather rows.
constexpr shops::Shop kUlok = {
    .room = "78",
    .thanks = N_("Gracias por comprar.Vuelva."),
    .looks = N_("El vendedor parece temeroso.Entre los productos que vende están"),
    .looksEnd = N_(".El resto ya lo tiene apartado."),
    .priceTag = N_("[{} M.oro]"),
    .offerEnd = N_(".El resto está vendido.´"),
    .goods = kUlokGoods,
};

// Looking at the shopkeeper, and asking him what he sells.
void nachoSeen(Ctx &c) { c.answer(shops::described(kNacho, c.st, c.g.language())); }
// Reached only from the "else" row of room 101, which comes after the row whose condition is
// soldOutCondition(kNacho). When every good is gone, the kNothingLeft answer is given instead, and
// offered's closing offerEnd sentence is never said over an empty list. For example, with bread
// left (nachopan > 0), fruit at 0 and both flags at 1, only bread is named, followed by " (2 Mon.
// oro)".
void nachoOffers(Ctx &c) { c.answer(shops::offered(kNacho, c.st, c.g.language())); }
// Each call builds the text anew from the current state and language, so a purchase is reflected
// the next time the shopkeeper is looked at.
void ulokSeen(Ctx &c) { c.answer(shops::described(kUlok, c.st, c.g.language())); }
// Guarded like nachoOffers, by the sold-out row for room 78 listed just before its "else" row.
void ulokOffers(Ctx &c) { c.answer(shops::offered(kUlok, c.st, c.g.language())); }

// The poor houses of the town.
const char *const kHouses = "67, 68, 69, 70, 71, 77, 80, 84, 88, 89, 94, 96, 99, 104";

// Lott waits for the dragon; asked for a divination he has no time and says the same.
const std::string kLottWaits =
    N_("Estoy esperando al dragón.Viene todos los meses a robar a la gente del pueblo mientras "
       "todos se esconden.Yo soy adivino y un brujo de poca monta,y le haré frente.¡Si al menos "
       "tuviera la ´Espada Mata Dragones´!...Tú deberías esconderte,el dragón está a punto de "
       "llegar a las Tierras Baldías,al norte del pueblo.");
// kLott stores this string's c_str(). Namespace-scope objects of one file are initialised in
// declaration order, so these strings must stay above kLott and must never be changed afterwards,
// or the stored pointers would not be valid.
const std::string kLottWaitsAnswer = N_("Te responde:´") + kLottWaits + "´";
// The no-time sentence is followed by the same waiting speech as kLottWaitsAnswer, with the same
// closing mark.
const std::string kLottNoTime =
    N_("Te responde:´Ahora no tengo tiempo para adivinaciones.") + kLottWaits + "´";

// Said by the "espada" row of kLott, which sets adivino to 1 and restarts the display. Room 92
// then shows kSignedHouse with the FortuneTeller picture turned off. The room 92 rows guarded by
// adivino = 0 stop matching, so the seer can no longer be looked at, hit or talked to.
const char *const kLottSword = N_(
    "Te responde:´La ´Espada Mata Dragones´ es una espada mágica.Con ella tu ataque y tu "
    "defensa contra los dragones son mucho mejores.No sé dónde está;en mis adivinaciones sólo he "
    "visto un lugar oscuro y protegido.Y ahora me voy a luchar contra el dragón.´El adivino se "
    "marcha.");

// Given only while anciano = 0 and silbato = 1. The same row gives the map, removes the whistle
// and adds 2 to Inteligencia, matching the "[+2 INT]" at the end of the text. It sets anciano to 1
// and restarts the display, so room 105 drops the Sage picture and the sage's other rows stop
// matching.
const char *const kSageWhistle = N_(
    "El sabio te dice:´¡Un silbato!.¡Me encantan los silbatos!.Muchas gracias.Toma,te doy este "
    "mapa del tesoro de las catacumbas de la montaña del dragón.Y escucha lo que sé:a los "
    "desterrados nos trajeron a este mundo,y nos repartimos en pueblos y clanes según nuestra "
    "raza.Después llegó la malvada Bruja,prometiendo sacar de este mundo a quien le pagase lo "
    "suficiente.Para ello tiene que atraer hasta aquí a gente inocente del mundo de la luz,donde "
    "ella puede aparecer como una ilusión,y por cada inocente que trae,un desterrado puede "
    "marcharse.Y ahora,si me disculpas,me voy a practicar con el silbato.´El sabio se marcha."
    " Con todo lo que el sabio te enseña te sientes más listo [+2 INT].");

// The answer to talking to the sage while anciano = 0. The whistle row is listed before it, so
// giving the whistle is tried first.
const char *const kSageFavour = N_(
    "El sabio te dice:´Sabía que vendrías.Lott me lo contó.Tú y tus compañeros sois las últimas "
    "víctimas de la Bruja.Puede que te ayude,pero antes tienes que hacerme un favor:me encanta "
    "la música;la flauta,el tambor,el silbato,la lira...Tráeme un instrumento y te enseñaré todo "
    "lo que sé.´");

// ---- Conversations: cases tried in order, the first that holds answers ------------------

// Lott, the seer of room 92.
const Row kLott[] = {
  //  rooms condition keywords                                                effects  answer
    {"", "", "greeting",                                              "",
     "Te responde:´Hola,amigo.¿Cómo es que no estás escondido como el resto del pueblo?.´"                                                                      },
    {"", "", "name",                                                  "",
     "Te responde:´Me llamo Lott,y soy el adivino del pueblo.El dragón puede llegar en cualquier "
     "momento.¿No te vas a esconder?.´"                                                                                                                            },
    {"", "", R"("espada")",                                           "adivino := 1; display restarted", kLottSword                                                  },
    {"", "", R"(doing / "lucha" / "adivino" / "dragon")",             "",                                kLottWaitsAnswer.c_str()                                    },
    {"", "", R"("por que" / "gente" / "escond")",                     "",
     "Te responde:´La gente se esconde en una fosa del cementerio,para que el dragón no encuentre "
     "a nadie más que a mí.´"                                                                                                                                     },
    {"", "", R"("adivina" / "dime" / "donde" / "pasado" / "futuro")", "",                                kLottNoTime.c_str()                                         },
    {"", "", "insult",                                                "",
     "Te responde:´¿¡QUÉ!?.Vete de aquí no sea que te convierta en loro cotorro.´"                                                                             },
    {"", "", "farewell",                                              "",                                "Te responde:´Adiós.Vete antes de que venga el dragón.´"},
    {"", "", "",                                                      "",                                "Te responde:´No entiendo lo que me quieres decir.´"      },
};

// Said only while sofamovido = 0; after that, pushing the sofa again in room 72 matches no row.
// Room 72 is not in kHouses, so the "Está fijado al suelo" answer of the poor houses never applies
// to this sofa.
const char *const kSofaMoved =
    N_("Empujas el sofá y se desplaza hacia la izquierda.¡Escondía un agujero en el suelo por el "
       "que puedes bajar!.");

// clang-format off
const std::vector<Row> kStage2BeforeNacho = {
// ===== Room 73: the town square and its fountain ==========================================
  {"73", "aguafuente > 0",                   R"(look + "fuente" / "agua")",                      "",
   "Es una hermosa fuente.Tiene un agua muy cristalina.Hay una inscripción en la fuente."},
  {"73", "Inteligencia < 4",                 R"(look + "inscripción" / "inscripcion")",          "",
   "No logras comprender lo que pone."},
  {"73", "Inteligencia ≥ 4",                 R"(look + "inscripción" / "inscripcion")",          "",
   "La inscripción cuenta que el agua de esta fuente es mágica.Pone:´El agua de esta fuente puede resucitar al fatigado´."},
  {"73", "",                                 R"(look + "plaza")",                                "",
   "Está muy tranquila como el resto del pueblo."},
  {"73", "aguafuente > 0, cantimplora = 1",  R"("usar" + "fuente" / "agua")",                    R"x(add "Cantimplora(agua)"; aguafuente −1; cantimplora := 2; remove "Cantimplora(vacía)"; display restarted)x",
   "Llenas la cantimplora con agua."},
  {"73", "aguafuente > 0",                   R"("beber" + "fuente" / "agua")",                   "life +2; aguafuente −1; display restarted",
   "Bebes agua de la fuente y te sientes mejor."},

// ===== The poor houses of the town ========================================================
  {kHouses, "",                              R"(look + "silla")",                                "",
   "Es una mugrienta silla."},
  {kHouses, "",                              R"(look + "mesa")",                                 "",
   "Es una mesa de madera.Parece que en Sylma todos son pobres."},
  {kHouses, "",                              R"(look + "cuadro")",                               "",
   "Es un cuadro pésimo."},
  {kHouses, "",                              R"(look + "sofa" / "sofá")",                        "",
   "Parece viejo e incomodo."},
  {kHouses, "",                              R"(look + "casa")",                                 "",
   "Es la casa de alguien muy pobre.Todos son pobres aquí."},
  {kHouses, "",                              R"("empujar" / "mover" + "sofa" / "sofá")",         "",
   "Está fijado al suelo."},
  {kHouses, "",                              R"("coger" / "robar" / "romper")",                  "",
   "Eso es delito.Te podrían meter en la carcel."},

// ===== Room 92: Lott the seer, before Nacho's shop ========================================
  {"92", "adivino = 0",                      R"(look + "hombre" / "adivino" / "Lott" / "viejo")", "",
   "Es un anciano.Parece bastante sabio."},
  {"92", "",                                 R"(look + "cartel")",                               "",
   "El letrero dice:´Tienda de Nacho´."},
  {"92", "",                                 R"(look + "casa")",                                 "",
   "Parece una tienda."},
  {"92", "adivino = 0",                      R"("golpear" + "hombre" / "viejo" / "anciano" / "Lott")", "",
   "No seas bestia."},
  {"92", "adivino = 0",                      R"(talk + lott)",                                   "",
   nullptr, nullptr, nullptr, kLott},

// ===== Room 101: Nacho's shop =============================================================
  // What he has left (nachoSeen).
  {"101", "",                                R"(look + "vendedor" / "tienda" / "dependiente" / "nacho")", "",
   nullptr, nullptr, nachoSeen},
  {"101", "",                                R"("golpear" + nacho)",                             "",
   "Te da pena.Podrías romperle un colmillo,y se le quedaría cara de hormiga atómica mutante."},
  {"101", "",                                R"("coger")",                                       "",
   shops::kNothingTaken},
  {"101", "",                                R"("vender")",                                      "",
   shops::kNothingBought},
  // Sold out: every good of his table gone.
  {"101", shops::soldOutCondition(kNacho),
                                             R"(talk / "pedir" / "pedirle" + nacho / "hombre" + asking)", "",
   shops::kNothingLeft},
  // Something left: the prices (nachoOffers).
  {"101", "else",                            R"(talk / "pedir" / "pedirle" + nacho / "hombre" + asking)", "",
   nullptr, nullptr, nachoOffers},
  {"101", "",                                R"(talk / "pedir" / "pedirle" + nacho / "hombre" + no asking)", "",
   "Te dice:´Me llamo Nacho y te pido que,si no vas a comprar nada te vayas,por favor.´"},
};

// Here Nacho's counter (kNacho) sells his goods; reactions2() sets its rows between.

const std::vector<Row> kStage2BeforeUlok = {
// ===== Room 78: Ulok's armoury ============================================================
  // What he has left (ulokSeen).
  {"78", "",                                 R"(look + "vendedor" / "armeria" / "dependiente" / "Ulok")", "",
   nullptr, nullptr, ulokSeen},
  {"78", "",                                 R"("golpear" + ulok)",                              "",
   "Ese hombre debe saber defenderse bien."},
  {"78", "",                                 R"("coger")",                                       "",
   shops::kNothingTaken},
  {"78", "",                                 R"("vender")",                                      "",
   shops::kNothingBought},
  // Sold out: every good of his table gone.
  {"78", shops::soldOutCondition(kUlok),
                                             R"(talk / "pedir" / "pedirle" + ulok / "hombre" + asking)", "",
   shops::kNothingLeft},
  // Something left: the prices (ulokOffers).
  {"78", "else",                             R"(talk / "pedir" / "pedirle" + ulok / "hombre" + asking)", "",
   nullptr, nullptr, ulokOffers},
  {"78", "",                                 R"(talk / "pedir" / "pedirle" + ulok / "hombre" + no asking)", "",
   "Te dice:´Me llamo Ulok y te pido que,si no vas a comprar nada te vayas,por favor.´"},
};

// Here Ulok's counter (kUlok) sells his goods; reactions2() sets its rows between.

const std::vector<Row> kStage2AfterUlok = {
// ===== Rooms 76 and 83: signs in the town =================================================
  {"76", "",                                 R"(look + "cartel")",                               "",
   "El letrero dice:´Armería de Ulok´."},
  {"76", "",                                 R"(look + "casa")",                                 "",
   "Parece una armería."},
  {"83", "",                                 R"(look + "cartel")",                               "",
   "El letrero dice:´Casa del Alcalde´."},
  {"83", "",                                 R"(look + "casa")",                                 "",
   "Parece más lujosa que las demás."},

// ===== Room 85: the house with the wardrobe ===============================================
  {"85", "",                                 R"(look + "sofa")",                                 "",
   "Es un sofá normalito."},
  {"85", "",                                 R"(look + "mesa")",                                 "",
   "Una mesa de madera."},
  {"85", "",                                 R"(look + "armario")",                              "",
   "Es un armario de madera.Tiene dos puertas,y una estantería con libros."},
  {"85", "",                                 R"(look + "repisa")",                               "",
   "Tiene libros encima."},
  {"85", "",                                 R"(look + "libro")",                                "",
   "No hay ninguno de interes."},
  {"85", "armarioabierto = 0",               R"(look + "puerta")",                               "",
   "Está cerrada."},
  // Open: what is still inside.
  {"85", "armarioabierto = 1, dagaarmario = 0, monedaarmario = 0", R"(look + "puerta")",         "",
   "Dentro hay una moneda de oro,y una daga."},
  {"85", "armarioabierto = 1, dagaarmario = 1, monedaarmario = 0", R"(look + "puerta")",         "",
   "Dentro hay una moneda de oro."},
  {"85", "armarioabierto = 1, dagaarmario = 0, monedaarmario = 1", R"(look + "puerta")",         "",
   "Dentro hay una daga."},
  {"85", "armarioabierto = 1, dagaarmario = 1, monedaarmario = 1", R"(look + "puerta")",         "",
   "No hay nada."},
  {"85", "",                                 R"("abrir" + "armario" / "puerta")",                "armarioabierto := 1; display restarted",
   "Abres la puerta."},
  {"85", "",                                 R"("cerrar" + "armario" / "puerta")",               "armarioabierto := 0; display restarted",
   "Cierras la puerta."},
  {"85", "",                                 R"("coger" + "libro")",                             "",
   "No hay ninguno interesante."},
  {"85", "armarioabierto = 1, dagaarmario = 0",   R"("coger" + "daga")",                         R"x(dagaarmario := 1; add "Daga(n.p)")x",
   "Coges la daga."},
  {"85", "armarioabierto = 1, monedaarmario = 0", R"("coger" + "moneda")",                       "monedaarmario := 1; gold +1",
   "Coges una moneda de oro."},

// ===== Room 105: the old sage at the end of the road ======================================
  {"105", "anciano = 0",                     R"(look + "anciano" / "viejo" / "sabio" / "hombre")", "",
   "Es un viejo sabio.Podría ayudarte a salir de aquí.Conocerá muchas historias."},
  {"105", "anciano = 0, silbato = 1",        R"("dar" + "silbato" + "sabio" / "viejo" / "hombre")", R"(anciano := 1; add "Mapa del tesoro"; remove "Silbato"; Inteligencia +2; display restarted)",
   kSageWhistle},
  {"105", "anciano = 0",                     R"(talk + sage)",                                   "",
   kSageFavour},

};
// Each taking row in room 327 is guarded by the same flag it sets. The 300 coins and the shield
// can therefore each be taken only once, and looking at them stops matching once they are gone.
// Room 72 answers "ex" instead of look, and refuses any taking.
const std::vector<Row> kStage4 = {
// ===== Room 72: the house with the sofa ===================================================
  {"72",  "",                                      R"("ex" + sofa)",                                          "",
   "Está muy viejo."},
  {"72",  "",                                      R"("ex" + "mesa" / "silla")",                              "",
   "Está hecha con madera de mala calidad."},
  {"72",  "",                                      R"("ex" + "cuadro")",                                      "",
   "Es la cosa más horrible que has visto jamás."},
  {"72",  "",                                      R"("coger" / "robar")",                                    "",
   "Cómo vas a robar eso aquí tan cerca de la puerta.Te podrían ver."},
  {"72",  "sofamovido = 0",                        R"("mover" / "empujar" / "tirar" + sofa)",                 "sofamovido := 1; display restarted",
   kSofaMoved},

// ===== Room 327: the Fénix shield and its coins ===========================================
  {"327", "monedasescudo = 0",                     R"("ex" + "moneda")",                                      "",
   "Son 300 Monedas de oro."},
  {"327", "escudofenix = 0",                       R"("ex" + "escudo")",                                      "",
   "En una inscripción pone que se llama Escudo del Fénix."},
  {"327", "monedasescudo = 0",                     R"("coger" / "robar" + "moneda")",                         "gold +300; monedasescudo := 1; display restarted",
   "Coges 300 Monedas de oro."},
  {"327", "escudofenix = 0",                       R"("coger" / "robar" + "escudo")",                         R"x(escudofenix := 1; add "Escudo del Fénix(n.p)"; display restarted)x",
   "Has cogido un escudo."},

};
// clang-format on
} // namespace reactions
} // namespace

// The pictures that belong to these rooms only: {elements}, {the rooms they belong to}.
// clang-format off
const rooms::BoundPictures kPictures[] = {
  {{el::Sage},                                    {105}},
  {{el::FortuneTeller},                                  {92, 107}},
};
// clang-format on

DisplayRows display1() { return display::kStage1; }
// Each of these returns one of the constexpr display arrays, which live for the whole run.
DisplayRows display4SofaHouse() { return display::kStage4SofaHouse; }
DisplayRows display4Pantry() { return display::kStage4Pantry; }
// The rows are laid out in run order: Nacho's look and talk rows, then his counter, then Ulok's
// rows, then his counter, then the rest of the town. Because the vector is a function-local
// static, counterRows runs only once for each shop, so its kept texts are made once however often
// this is called.
ReactionRows reactions2() {
  using namespace reactions;
  static const std::vector<commands::Row> rows =
      shops::joined({kStage2BeforeNacho, shops::counterRows(kNacho), kStage2BeforeUlok,
                     shops::counterRows(kUlok), kStage2AfterUlok});
  return rows;
}
// kStage4 is a namespace-scope vector, so the rows it returns stay alive for the whole run.
ReactionRows reactions4() { return reactions::kStage4; }

// The Sage picture belongs to room 105 and the FortuneTeller picture to rooms 92 and 107. The
// display rows of rooms 92 and 105 switch them on or off with adivino and anciano.
RoomPictures pictures() { return kPictures; }

} // namespace vk::world::town
