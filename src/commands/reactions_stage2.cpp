// Reactions of interpreter stage 2 (`segundo`): what works in every room
// (eating, drinking, the clothes), the precipice of the wasteland, the town of
// Sylma with its fountain, houses, seer, shops, wardrobe and sage, and the
// first caves with their inscription, gold and skeleton.
//
// One row per reaction, in evaluation order; the columns are described in
// commands/reactions.h. The rows for every room come first, then the rooms.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "commands/reactions.h"

namespace vk::commands {

namespace {

// ---- The shops: what is left, as the shopkeeper tells it ------------------------------

// A good, named while the shop still has it: {in stock, when looked at, when asked}.
struct Good {
  // Predicate that decides whether the good is still offered, read from the game state: for
  // Nacho's bread and fruit it tests a remaining count above zero, while for the bucket, the
  // shovel and every piece in Ulok's armoury it tests a flag still at zero, the flag being set to
  // 1 by the matching "comprar" row. The lambdas in the tables capture nothing, so they convert to
  // this plain function pointer.
  bool (*inStock)(const GameState &);
  // Fragment added to the shopkeeper's description when the good is in stock. Each fragment in
  // both tables begins with a comma and has no closing period, so the fragments can be chained
  // straight after the opening sentence and the final period comes from the text describeShop
  // appends.
  const char *seen;
  // Fragment added to the shopkeeper's spoken offer, the same name as the seen text followed by
  // its price. The price here is only words; the gold actually taken is set by the "comprar" rows
  // of the shop, so a price changed in one place must be changed in the other to keep what is
  // quoted and what is charged equal.
  const char *offered;
};

// clang-format off
// Nacho's shop (room 101), in the order he names them.
const Good kNachoGoods[] = {
  {[](const GameState &s) { return s.nachopan > 0; },   ",pan",                    ",pan (2 Mon. oro)"},
  {[](const GameState &s) { return s.nachofruta > 0; }, ",fruta",                  ",fruta (10 Mon. oro)"},
  {[](const GameState &s) { return s.tienecubo == 0; }, ",un cubo con tinte negro", ",un cubo con tinte negro (50 Mon. oro)"},
  {[](const GameState &s) { return s.tienepala == 0; }, ",una pala",               ",una pala (70 Mon. oro)"},
};

// Ulok's armoury (room 78), in the order he names them. The leather armour is
// also gone once it was taken from the dwarf's cave (room 187).
const Good kUlokGoods[] = {
  {[](const GameState &s) { return s.ulokespada == 0; },     ",una espada de filo(+3 ataque)",                 ",una espada de filo(+3 ataque)[50 M.oro]"},
  {[](const GameState &s) { return s.ulokescudo == 0; },     ",un escudo corto(+2 defensa)",                   ",un escudo corto(+2 defensa)[25 M.oro]"},
  {[](const GameState &s) { return s.ulokyelmo == 0; },      ",un yelmo(+1 defensa)",                          ",un yelmo(+1 defensa)[15 M.oro]"},
  {[](const GameState &s) { return s.ulokdaga == 0; },       ",la Daga Del Lobo (+1 ataque,+2 percepción)",    ",la Daga Del Lobo (+1 ataque,+2 percepción)[75 M.oro]"},
  {[](const GameState &s) { return s.armaduracuero == 0; },  ",una armadura de cuero(+1 defensa)",             ",una armadura de cuero(+1 defensa)[15 M.oro]"},
  {[](const GameState &s) { return s.ulokendurecido == 0; }, ",una armadura de cuero endurecido(+3 defensa)",  ",una armadura de cuero endurecido(+3 defensa)[50 M.oro]"},
};
// clang-format on

bool soldOut(std::span<const Good> goods, const GameState &s) {
  // Scans the goods in table order and stops at the first one whose predicate holds. An empty span
  // never enters the loop and so counts as sold out.
  for (const Good &g : goods)
    if (g.inStock(s)) return false;
  // Reached only when no predicate held. For Nacho that means bread and fruit at zero or below and
  // both the bucket and shovel flags non-zero, the same four tests the sold-out "talk" row of room
  // 101 spells out in its condition.
  return true;
}

// Looking at the shopkeeper: what he still has on his shelves.
void describeShop(Ctx &c, std::span<const Good> goods, const char *opening) {
  // The sold-out check comes first so that an empty shop gets its own sentence instead of the
  // opening text followed by no goods at all.
  if (soldOut(goods, c.st)) {
    // Replaces the whole description, the opening sentence included, when nothing is left.
    c.answer("No le queda nada que vender.");
    // Returning here keeps the opening text and the closing sentence from being answered as well.
    return;
  }
  // The answer is built in a local string starting from the caller's opening sentence, which ends
  // in "están" with no punctuation so the first comma fragment follows it directly.
  std::string text = opening;
  // Appends the seen fragment of every good still in stock, in table order. Example for Nacho with
  // nachopan 3, nachofruta 0, tienecubo 1 and tienepala 0: bread passes, fruit fails, the bucket
  // fails, the shovel passes, giving "...están,pan,una pala".
  for (const Good &g : goods)
    if (g.inStock(c.st)) text += g.seen;
  // The closing sentence supplies the period the fragments leave out, so the example above is
  // answered as "...están,pan,una pala.El resto ya lo tiene apartado.", a single call to answer
  // with the whole text.
  c.answer(text + ".El resto ya lo tiene apartado.");
}

// Asking the shopkeeper: what he still sells, with the prices.
void offerGoods(Ctx &c, std::span<const Good> goods) {
  // Unlike describeShop there is no sold-out test here. In rooms 101 and 78 the row that calls
  // this through nachoOffers or ulokOffers has the condition "else" and comes right after a row
  // with the same keywords whose condition is the shop's full sold-out test. The fixed start ends
  // in "Está" so the priced fragments follow it.
  std::string text = "Te dice:´Tengo unos productos muy buenos para vender.Está";
  // Appends the priced fragment of each good still in stock. Example for Ulok with only the dagger
  // flag at zero: the text becomes "...Está,la Daga Del Lobo (+1 ataque,+2 percepción)[75 M.oro]".
  for (const Good &g : goods)
    if (g.inStock(c.st)) text += g.offered;
  // The closing sentence ends the spoken quote with the same ´ mark the opening opened it with,
  // giving for the example above "...[75 M.oro].El resto está vendido.´".
  c.answer(text + ".El resto está vendido.´");
}

// Handler taking only the context, the form the room 101 row that looks at the shopkeeper stores
// in its handler slot. It binds the general routine to Nacho's table; the array converts
// implicitly to the span parameter.
void nachoSeen(Ctx &c) {
  // Nacho's opening sentence. Because describeShop prints it only when something is in stock, the
  // sold-out case never shows this description of the shopkeeper.
  describeShop(c, kNachoGoods,
               "El vendedor parece contento.Los colmillos le sobresalen de la boca dándole un aire "
               "de hormiga atómica,pero en vampiro.Entre los productos que vende están");
}
// Bound to the "else" talk row of room 101; the sold-out row before it lists the negation of every
// predicate in kNachoGoods, so a good added to the table also needs its test added to that row's
// condition.
void nachoOffers(Ctx &c) { offerGoods(c, kNachoGoods); }

// Same binding for Ulok's armoury, used by the row of room 78 that looks at the shopkeeper or the
// armoury.
void ulokSeen(Ctx &c) {
  // Shorter opening than Nacho's, also ending in "están" so the comma fragments chain after it.
  describeShop(c, kUlokGoods, "El vendedor parece temeroso.Entre los productos que vende están");
}
// Bound to the "else" talk row of room 78, whose preceding sold-out row tests all six flags of
// kUlokGoods at non-zero; the two must list the same goods for the sold-out answer and the priced
// offer to agree.
void ulokOffers(Ctx &c) { offerGoods(c, kUlokGoods); }

// ---- Keyword lists ---------------------------------------------------------------------
// clang-format off
const std::vector<Words> kWords = {
  {"talk",     R"("hablar" / "decir")"},
  {"look",     R"("ex" / "examinar")"},
  {"greeting", R"("hola" / "buenos" / "buenas")"},
  {"name",     R"("nombre" / "llamas")"},
  {"doing",    R"("haces" / "haciendo")"},
  {"insult",   R"("mamón" / "mamon" / "cabezón" / "cabeza" / "cabezon" / "cabron" / "hijo de" / "mariqu" / "maricon" / "maricón")"},
  {"farewell", R"("adiós" / "adios" / "nos vemos" / "hasta luego")"},
  {"lott",     R"("hombre" / "viejo" / "adivino" / "Lott")"},            // room 92
  {"nacho",    R"("vendedor" / "nacho" / "dependiente")"},               // room 101
  {"ulok",     R"("vendedor" / "ulok" / "dependiente")"},                // room 78
  {"asking",   R"("que" / "qué" / "producto" / "precio" / "cuanto" / "está" / "esta")"},
  {"sage",     R"("sabio" / "viejo" / "anciano" / "hombre")"},            // room 105
  {"placing",  R"("poner" / "meter" / "usar" / "colocar")"},              // room 122
};

// The poor houses of the town.
const char *const kHouses = "67, 68, 69, 70, 71, 77, 80, 84, 88, 89, 94, 96, 99, 104";

// ---- Answers told at length ------------------------------------------------------------

const char *const kFivyThanks =
    "La dama te dice:´¡Muchas gracias por salvarme!.Estaba cogiendo setas cuando ese orco me "
    "sorprendió.Me llamo Fivy.Toma,quiero que te quedes con esta cuerda;la hicieron los grandes "
    "elfos que viven más allá de las montañas.Ahora me vuelvo a mi casa.Ven a visitarme cuando "
    "quieras.´Fivy se marcha a su casa.";

// Lott waits for the dragon; asked for a divination he has no time and says the same.
const std::string kLottWaits =
    "Estoy esperando al dragón.Viene todos los meses a robar a la gente del pueblo mientras "
    "todos se esconden.Yo soy adivino y un brujo de poca monta,y le haré frente.¡Si al menos "
    "tuviera la ´Espada Mata Dragones´!...Tú deberías esconderte,el dragón está a punto de "
    "llegar a las Tierras Baldías,al norte del pueblo.";
// Built at start-up by concatenation, which is why these answers are std::string and not const
// char* like the other long answers. The kLott rows store pointers from c_str(), so these strings
// must be defined before kLott in this file: within one translation unit namespace-scope objects
// are initialised in order of definition, and moving them below kLott would let the table read
// pointers from strings not yet built.
const std::string kLottWaitsAnswer = "Te responde:´" + kLottWaits + "´";
// Answer for asking the seer to divine, to tell, or about the past or future: a refusal prefixed
// to the same waiting speech, so the two answers stay identical in their shared part whenever
// kLottWaits is edited.
const std::string kLottNoTime =
    "Te responde:´Ahora no tengo tiempo para adivinaciones." + kLottWaits + "´";

// Answer of the kLott case matching "espada", whose effects set adivino to 1. Every room 92 row
// that looks at, hits or talks to the seer requires adivino = 0, so after this answer, whose text
// has him leave, those rows no longer match.
const char *const kLottSword =
    "Te responde:´La ´Espada Mata Dragones´ es una espada mágica.Con ella tu ataque y tu "
    "defensa contra los dragones son mucho mejores.No sé dónde está;en mis adivinaciones sólo he "
    "visto un lugar oscuro y protegido.Y ahora me voy a luchar contra el dragón.´El adivino se "
    "marcha.";

// Answer of the room 105 row that gives the whistle to the sage. The same row sets anciano to 1,
// adds the treasure map, removes the whistle and raises Inteligencia by 2; the "[+2 INT]" at the
// end of the text repeats that effect, so changing one requires changing the other.
const char *const kSageWhistle =
    "El sabio te dice:´¡Un silbato!.¡Me encantan los silbatos!.Muchas gracias.Toma,te doy este "
    "mapa del tesoro de las catacumbas de la montaña del dragón.Y escucha lo que sé:a los "
    "desterrados nos trajeron a este mundo,y nos repartimos en pueblos y clanes según nuestra "
    "raza.Después llegó la malvada Bruja,prometiendo sacar de este mundo a quien le pagase lo "
    "suficiente.Para ello tiene que atraer hasta aquí a gente inocente del mundo de la luz,donde "
    "ella puede aparecer como una ilusión,y por cada inocente que trae,un desterrado puede "
    "marcharse.Y ahora,si me disculpas,me voy a practicar con el silbato.´El sabio se marcha."
    " Con todo lo que el sabio te enseña te sientes más listo [+2 INT].";

// Answer for talking to the sage while anciano is 0. The whistle row comes before this one among
// the room 105 rows, and once it has set anciano to 1 none of the three sage rows apply any more,
// so this request is only heard before the whistle is given.
const char *const kSageFavour =
    "El sabio te dice:´Sabía que vendrías.Lott me lo contó.Tú y tus compañeros sois las últimas "
    "víctimas de la Bruja.Puede que te ayude,pero antes tienes que hacerme un favor:me encanta "
    "la música;la flauta,el tambor,el silbato,la lira...Tráeme un instrumento y te enseñaré todo "
    "lo que sé.´";

// ---- Conversations: cases tried in order, the first that holds answers ------------------

// Lott, the seer of room 92.
const Row kLott[] = {
//  rooms condition keywords                                                effects                           answer
  {"",  "",  "greeting",                                                    "",
   "Te responde:´Hola,amigo.¿Cómo es que no estás escondido como el resto del pueblo?.´"},
  {"",  "",  "name",                                                        "",
   "Te responde:´Me llamo Lott,y soy el adivino del pueblo.El dragón puede llegar en cualquier momento.¿No te vas a esconder?.´"},
  {"",  "",  R"("espada")",                                                 "adivino := 1; display restarted", kLottSword},
  {"",  "",  R"(doing / "lucha" / "adivino" / "dragon")",                   "",                               kLottWaitsAnswer.c_str()},
  {"",  "",  R"("por que" / "gente" / "escond")",                           "",
   "Te responde:´La gente se esconde en una fosa del cementerio,para que el dragón no encuentre a nadie más que a mí.´"},
  {"",  "",  R"("adivina" / "dime" / "donde" / "pasado" / "futuro")",       "",                               kLottNoTime.c_str()},
  {"",  "",  "insult",                                                      "",
   "Te responde:´¿¡QUÉ!?.Vete de aquí no sea que te convierta en loro cotorro.´"},
  {"",  "",  "farewell",                                                    "",
   "Te responde:´Adiós.Vete antes de que venga el dragón.´"},
  {"",  "",  "",                                                            "",
   "Te responde:´No entiendo lo que me quieres decir.´"},
};

// ---- The rows ---------------------------------------------------------------------------

const std::vector<Row> kRows = {
//  rooms condition                          keywords                                             effects                                                   answer

// ===== Every room: the clothes, food and the canteen ======================================
  {"any", "",                                R"("quitar" + "ropa")",                             "",
   "No seas puerco,hombre."},
  {"any", "pan > 0",                         R"("usar" / "comer" / "tomar" + "pan")",            R"(life +2; pan −1; remove one "Pan"; if removed: stage ends)",
   "Te tomas un poco de pan."},
  {"any", "carne > 0",                       R"("usar" / "comer" / "tomar" + "carne")",          R"(life +4; carne −1; remove one "Carne"; if removed: stage ends)",
   "Te comes un poco de carne."},
  {"any", "fruta > 0",                       R"("usar" / "comer" / "tomar" + "fruta")",          R"(life := max; fruta −1; remove one "Fruta"; if removed: stage ends)",
   "Te comes un poco de fruta."},
  // Not at the fountain, the old tree or the river, which have water of their own.
  {"any but 73, 250, 264", "cantimplora = 2", R"("beber" / "tomar" / "usar" + "agua" / "cantimplora" + no "arbol" / "viejo")",
                                                                                                 R"x(cantimplora := 1; add "Cantimplora(vacía)"; remove one "Cantimplora(agua)"; if removed: life +2; if removed: stage ends)x",
   "Te tomas el agua de la cantimplora.Te sientes mejor."},
  {"any but 73, 250, 264", "cantimplora = 3", R"("beber" / "tomar" / "usar" + "agua" / "cantimplora" + no "arbol" / "viejo")",
                                                                                                 R"x(cantimplora := 1; add "Cantimplora(vacía)"; remove one "Cantimplora(agua)"; if removed: stage ends)x",
   "Te tomas el agua de la cantimplora.No sientes nungún efecto."},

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
   "El vendedor te dice:´Aquí no se coge nada,amigo.Los productos se COMPRAN con Monedas de oro."},
  {"101", "",                                R"("vender")",                                      "",
   "El vendedor te dice:´Yo no compro las cosas,las vendo."},
  // Sold out: no bread, no fruit, the dye and the shovel gone.
  {"101", "nachopan ≤ 0, nachofruta ≤ 0, tienecubo ≠ 0, tienepala ≠ 0",
                                             R"(talk / "pedir" / "pedirle" + nacho / "hombre" + asking)", "",
   "El vendedor te dice:´No me queda nada que venderte.Todo lo que me queda ya lo han apartado.´"},
  // Something left: the prices (nachoOffers).
  {"101", "else",                            R"(talk / "pedir" / "pedirle" + nacho / "hombre" + asking)", "",
   nullptr, nullptr, nachoOffers},
  {"101", "",                                R"(talk / "pedir" / "pedirle" + nacho / "hombre" + no asking)", "",
   "Te dice:´Me llamo Nacho y te pido que,si no vas a comprar nada te vayas,por favor.´"},
  // Bread, 2 gold.
  {"101", "nachopan > 0, gold < 2",          R"("comprar" + "pan")",                             "",
   "No tienes suficiente oro,amigo."},
  {"101", "nachopan ≤ 0",                    R"("comprar" + "pan")",                             "",
   "No me quedan panes.Compre otro producto."},
  {"101", "nachopan > 0, gold ≥ 2",          R"("comprar" + "pan")",                             R"(pan +1; add "Pan"; gold −2; nachopan −1)",
   "Bien.Son 2 monedas de oro.Gracias por comprar.Vuelva."},
  // Fruit, 10 gold.
  {"101", "nachofruta > 0, gold < 10",       R"("comprar" + "fruta")",                           "",
   "No tienes suficiente oro,amigo."},
  {"101", "nachofruta ≤ 0",                  R"("comprar" + "fruta")",                           "",
   "No me quedan frutas.Compre otro producto."},
  {"101", "nachofruta > 0, gold ≥ 10",       R"("comprar" + "fruta")",                           R"(fruta +1; add "Fruta"; gold −10; nachofruta −1)",
   "Bien.Son 10 monedas de oro.Gracias por comprar.Vuelva."},
  // The bucket of black dye, 50 gold.
  {"101", "tienecubo = 0, gold < 50",        R"("comprar" + "tinte")",                           "",
   "No tienes suficiente oro,amigo."},
  {"101", "tienecubo ≠ 0",                   R"("comprar" + "tinte")",                           "",
   "No me quedan tintes.Compre otro producto."},
  {"101", "tienecubo = 0, gold ≥ 50",        R"("comprar" + "tinte")",                           R"(tienecubo := 1; add "Cubo con tinte negro"; gold −50)",
   "Bien.Son 50 monedas de oro.Gracias por comprar.Vuelva."},
  // The shovel, 70 gold.
  {"101", "tienepala = 0, gold < 70",        R"("comprar" + "pala")",                            "",
   "No tienes suficiente oro,amigo."},
  {"101", "tienepala ≠ 0",                   R"("comprar" + "pala")",                            "",
   "No me quedan palas.Compre otro producto."},
  {"101", "tienepala = 0, gold ≥ 70",        R"("comprar" + "pala")",                            R"(tienepala := 1; add "Pala"; gold −70)",
   "Bien.Son 70 monedas de oro.Gracias por comprar.Vuelva."},

// ===== Room 78: Ulok's armoury ============================================================
  // What he has left (ulokSeen).
  {"78", "",                                 R"(look + "vendedor" / "armeria" / "dependiente" / "Ulok")", "",
   nullptr, nullptr, ulokSeen},
  {"78", "",                                 R"("golpear" + ulok)",                              "",
   "Ese hombre debe saber defenderse bien."},
  {"78", "",                                 R"("coger")",                                       "",
   "El vendedor te dice:´Aquí no se coge nada,amigo.Los productos se COMPRAN con Monedas de oro."},
  {"78", "",                                 R"("vender")",                                      "",
   "El vendedor te dice:´Yo no compro las cosas,las vendo."},
  // Sold out: every piece gone.
  {"78", "ulokespada ≠ 0, ulokescudo ≠ 0, ulokyelmo ≠ 0, ulokdaga ≠ 0, armaduracuero ≠ 0, ulokendurecido ≠ 0",
                                             R"(talk / "pedir" / "pedirle" + ulok / "hombre" + asking)", "",
   "El vendedor te dice:´No me queda nada que venderte.Todo lo que me queda ya lo han apartado.´"},
  // Something left: the prices (ulokOffers).
  {"78", "else",                             R"(talk / "pedir" / "pedirle" + ulok / "hombre" + asking)", "",
   nullptr, nullptr, ulokOffers},
  {"78", "",                                 R"(talk / "pedir" / "pedirle" + ulok / "hombre" + no asking)", "",
   "Te dice:´Me llamo Ulok y te pido que,si no vas a comprar nada te vayas,por favor.´"},
  // The sword with an edge, 50 gold.
  {"78", "ulokespada = 0, gold < 50",        R"("comprar" + "espada")",                          "",
   "No tienes suficiente oro,amigo."},
  {"78", "ulokespada ≠ 0",                   R"("comprar" + "espada")",                          "",
   "No me quedan espadas.Compre otro producto."},
  {"78", "ulokespada = 0, gold ≥ 50",        R"("comprar" + "espada")",                          R"x(ulokespada := 1; add "Espada filo(n.p)"; gold −50)x",
   "Bien.Son 50 monedas de oro.Gracias por comprar.Vuelva."},
  // The short shield, 25 gold.
  {"78", "ulokescudo = 0, gold < 25",        R"("comprar" + "escudo")",                          "",
   "No tienes suficiente oro,amigo."},
  {"78", "ulokescudo ≠ 0",                   R"("comprar" + "escudo")",                          "",
   "No me quedan escudos.Compre otro producto."},
  {"78", "ulokescudo = 0, gold ≥ 25",        R"("comprar" + "escudo")",                          R"x(ulokescudo := 1; add "Escudo corto(n.p)"; gold −25)x",
   "Bien.Son 25 monedas de oro.Gracias por comprar.Vuelva."},
  // The helmet, 15 gold.
  {"78", "ulokyelmo = 0, gold < 15",         R"("comprar" + "yelmo")",                           "",
   "No tienes suficiente oro,amigo."},
  {"78", "ulokyelmo ≠ 0",                    R"("comprar" + "yelmo")",                           "",
   "No me quedan yelmos.Compre otro producto."},
  {"78", "ulokyelmo = 0, gold ≥ 15",         R"("comprar" + "yelmo")",                           R"x(ulokyelmo := 1; add "Yelmo(n.p)"; gold −15)x",
   "Bien.Son 15 monedas de oro.Gracias por comprar.Vuelva."},
  // The Wolf's Dagger, 75 gold.
  {"78", "ulokdaga = 0, gold < 75",          R"("comprar" + "daga")",                            "",
   "No tienes suficiente oro,amigo."},
  {"78", "ulokdaga ≠ 0",                     R"("comprar" + "daga")",                            "",
   "No me quedan Dagas Del Lobo.Compre otro producto."},
  {"78", "ulokdaga = 0, gold ≥ 75",          R"("comprar" + "daga")",                            R"x(ulokdaga := 1; add "Daga Del Lobo(n.p)"; gold −75)x",
   "Bien.Son 75 monedas de oro.Gracias por comprar.Vuelva."},
  // The hardened leather armour, 50 gold.
  {"78", "ulokendurecido = 0, gold < 50",    R"("comprar" + "endurecido")",                      "",
   "No tienes suficiente oro,amigo."},
  {"78", "ulokendurecido ≠ 0",               R"("comprar" + "endurecido")",                      "",
   "No me quedan armaduras de c.endurecido.Compre otro producto."},
  {"78", "ulokendurecido = 0, gold ≥ 50",    R"("comprar" + "endurecido")",                      R"x(ulokendurecido := 1; add "Armadura c.endurecido(n.p)"; gold −50)x",
   "Bien.Son 50 monedas de oro.Gracias por comprar.Vuelva."},
  // The plain leather armour, 15 gold.
  {"78", "armaduracuero = 0, gold < 15",     R"("comprar" + "cuero" + no "endurecido")",         "",
   "No tienes suficiente oro,amigo."},
  {"78", "armaduracuero ≠ 0",                R"("comprar" + "cuero" + no "endurecido")",         "",
   "No me quedan armaduras.Compre otro producto."},
  {"78", "armaduracuero = 0, gold ≥ 15",     R"("comprar" + "cuero" + no "endurecido")",         R"x(armaduracuero := 1; add "Armadura cuero(n.p)"; gold −15)x",
   "Bien.Son 15 monedas de oro.Gracias por comprar.Vuelva."},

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
// clang-format on

} // namespace

// Hands the stage its reaction rows and the named keyword lists. Rows use names such as talk,
// look, lott, nacho and asking as bare words, so every such name must appear in kWords; "vendedor"
// and "dependiente" sit in both the nacho and ulok lists, and it is the room of each row, 101 or
// 78, that keeps the two shopkeepers apart.
Stage stage2() { return {kRows, kWords}; }

} // namespace vk::commands
