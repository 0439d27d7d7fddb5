// Reactions of interpreter stage 4 (`Timer9`): the far side of the world, from
// the desert to the castle; then what the chain answers when no row did.
//
// One row per reaction, in evaluation order; the columns are described in
// commands/reactions.h.
#include <vector>

#include "commands/reactions.h"

namespace vk::commands {

namespace {
// clang-format off
// Keyword lists the rows name as bare words.
const std::vector<Words> kWords = {
  {"look",       R"("ex" / "examinar")"},
  {"talk",       R"("hablar" / "decir")"},
  {"guide",      R"("hombre" / "guia" / "guía" / "lune")"},      // Lune, rooms 292 and 314
  {"asking",     R"("que" / "anillo" / "pasa" / "qué" / "llora")"},
  {"troglodyte", R"("troglodita" / "hombre" / "guarda")"},       // rooms 318 and 319
  {"tree",       R"("árbol" / "arbol")"},                         // room 50
  {"sofa",       R"("sofá" / "sofa")"},                           // room 72
};

// ---- Long answers ----------------------------------------------------------------------

const char *const kRingReturned =
    "Al hombre se le abren mucho los ojos y,sonriendo,te dice:´¡Muchas gracias!.Este anillo era "
    "de mi abuelo,que se lo dio a mi padre,y mi padre me lo dio a mí.Como agradecimiento,te "
    "guiaré por el Desierto Tenebroso.Es lo único que sé hacer´.";
// Answer of the room 292 row with anillodevuelto = 0 whose keywords need talk and guide, no
// "llama", and a word from asking. So "hablar lune anillo" gets it, "hablar lune llama" gets the
// name row before it, and plain "hablar lune" gets the weeping answer after it. The "no" terms
// split talking into three disjoint rows. The offer it makes is kept by the "dar" + "anillo" row,
// which needs anillodorado = 1 and sets anillodevuelto := 1; after that only the anillodevuelto =
// 1 rows of rooms 292 and 314 answer.
const char *const kRingStory =
    "Te dice:´Ayer me robaron mi anillo.Me golpearon por detrás,aquí mismo.Es un recuerdo de mi "
    "familia.Si lo encuentras y me lo traes,te ayudaré a cruzar el Desierto Tenebroso.Me sé el "
    "camino de memoria´.";
// Answer of the room 324 row that skins the bear, the first of three steps. Here pielcogida goes
// from 0 to 1 and "Piel de oso" is added. Then the room 50 row (pielcogida = 1, pieloso = 0) swaps
// it for "Piel con resina" and sets pieloso := 1. Last, the "any" row (pieloso = 1) swaps
// "Ropa(p)" for "Ropa con piel de oso(p)" and sets pieloso := 2. Since this row needs pielcogida =
// 0, a second "coger piel" no longer matches it, and "ex oso" switches to the flayed description.
const char *const kSkinTorn =
    "Le das un tirón al oso y te quedas con un trozo de piel en las manos.Al cabo de un rato,le "
    "has arrancado toda la piel.";
// Answer of the room 72 row for moving the sofa, chosen by "mover", "empujar" or "tirar" with
// either spelling from sofa. Its effects only set sofamovido := 1 and restart the display; once
// sofamovido is 1 the row no longer matches, so pushing again falls past it. The earlier bare
// "coger" / "robar" row of room 72 names no object, so any command there with either verb gets the
// warning about being seen, whatever it names.
const char *const kSofaMoved =
    "Empujas el sofá y se desplaza hacia la izquierda.¡Escondía un agujero en el suelo por el "
    "que puedes bajar!.";
// Answer shared by the "golpear" + troglodyte rows of rooms 318 and 319, both guarded by
// contrasenasecta = 0. No row here changes contrasenasecta, so while it is 0, hitting any
// troglodyte word ("troglodita", "hombre", "guarda") gets this answer in either room; once it is
// nonzero neither row matches. One constant keeps both rooms' answers identical when the text is
// edited.
const char *const kTroglodytesHit =
    "No creo que sea esa la solución.Tiene que haber más trogloditas por todas partes.Además,son "
    "muy brutos.";

// ---- The rows ---------------------------------------------------------------------------

const std::vector<Row> kRows = {
//  rooms   condition                              keywords                                                    effects                                                   answer

// ===== Any room: the bear skin stuck to the clothes =======================================
  {"any", "pieloso = 1",                           R"("usar" / "poner" / "unir" + "piel" + "ropa")",          R"x(pieloso := 2; add "Ropa con piel de oso(p)"; remove "Ropa(p)"; display restarted; remove "Piel con resina")x",
   "Pegas la piel de oso con resina a tu ropa.Pareces un troglodita."},

// ===== Room 50: the resin trees ===========================================================
  {"50",  "",                                      R"(look + tree)",                                          "",
   "Los árboles están llenos de una resina muy pegajosa."},
  {"50",  "",                                      R"("coger" / "tocar" + tree / "resina")",                  "",
   "Se te quedarían las manos todo pegajosas."},
  {"50",  "pielcogida = 1, pieloso = 0",           R"("usar" / "pegar" + "piel" + "arbol" / "árbol" / "resina")", R"(pieloso := 1; add "Piel con resina"; remove "Piel de oso"; display restarted)",
   "Llenas la piel de oso con bastante resina."},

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

// ===== Room 318: the troglodytes' village =================================================
  {"318", "",                                      R"("ex" + troglodyte)",                                    "",
   "Son unos trogloditas.Parecen muy brutotes."},
  {"318", "",                                      R"("ex" + "cueva")",                                       "",
   "Es donde viven los trogloditas."},
  {"318", "contrasenasecta = 0",                   R"("golpear" + troglodyte)",                               "",
   kTroglodytesHit},
  {"318", "",                                      R"(talk + troglodyte)",                                    "",
   "Te dice:´UMGA BUNGA TUNGA CHUNGA LA POCHUNGA´."},

// ===== Room 319: the troglodytes' Chaos key ===============================================
  {"319", "llavecaos4 = 0",                        R"("ex" + "llave")",                                       "",
   "Es una de las cuatro llaves del caos."},
  {"319", "",                                      R"("ex" + troglodyte)",                                    "",
   "Parecen muy brutotes."},
  {"319", "",                                      R"("ex" + "cueva")",                                       "",
   "Es donde viven los trogloditas."},
  {"319", "contrasenasecta = 0",                   R"("golpear" + troglodyte)",                               "",
   kTroglodytesHit},
  {"319", "",                                      R"(talk + troglodyte)",                                    "",
   "Te dice:´UMGA BUNGA TUNGA CHUNGA LA POCHUNGA´."},
  {"319", "llavecaos4 = 0",                        R"("coger" + "llave")",                                    R"(llavecaos4 := 1; add "Llave del Caos"; display restarted)",
   "Coges la llave.Parece que es una de las cuatro llaves del caos."},

// ===== Room 325: the great door and its four Chaos locks ==================================
  {"325", "",                                      R"("ex" + "cerradura" / "muro")",                          "",
   "Hay cuatro cerraduras.Aquí hay una pequeña inscripción que dice:´Cerraduras del Caos´."},
  {"325", "puertacaos = 0",                        R"("ex" + "puerta")",                                      "",
   "Está cerrada."},
  {"325", "puertacaos ≠ 0",                        R"("ex" + "puerta")",                                      "",
   "Está abierta."},
  {"325", "puertacaos = 0",                        R"("abrir" + "puerta")",                                   "",
   "No puedes abrirla así,la puerta es enorme."},
  {"325", "puertacaos ≠ 0",                        R"("cerrar" + "puerta")",                                  "",
   "No puedes cerrarla así,la puerta es enorme."},
  // Lock k takes a key only once key k was found; the first such lock, in the
  // order 1 to 4, takes whichever Chaos key comes first in the inventory.
  {"325", "llavecaos1 ≠ 0, cerradura1 = 0",        R"("usar" / "introducir" + "llave" + "cerradura")",        R"(cerradura1 := 1; remove one "Llave del Caos"; display restarted; jump to the end)",
   "Metes la llave en la cerradura y gira bien."},
  {"325", "else, llavecaos2 ≠ 0, cerradura2 = 0",  R"("usar" / "introducir" + "llave" + "cerradura")",        R"(cerradura2 := 1; remove one "Llave del Caos"; display restarted; jump to the end)",
   "Metes la llave en la cerradura y gira bien."},
  {"325", "else, llavecaos3 ≠ 0, cerradura3 = 0",  R"("usar" / "introducir" + "llave" + "cerradura")",        R"(cerradura3 := 1; remove one "Llave del Caos"; display restarted; jump to the end)",
   "Metes la llave en la cerradura y gira bien."},
  {"325", "else, llavecaos4 ≠ 0, cerradura4 = 0",  R"("usar" / "introducir" + "llave" + "cerradura")",        R"(cerradura4 := 1; remove one "Llave del Caos"; display restarted; jump to the end)",
   "Metes la llave en la cerradura y gira bien."},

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

// When no row answered: the verbs the game refuses, tried in this order (a
// later match replaces an earlier one).
const Refusal kRefusals[] = {
  {"coger",    "No puedes coger eso."},
  {"abrir",    "No puedes abrir eso."},
  {"cerrar",   "No puedes cerrar eso."},
  {"examinar", "No puedes examinar eso."},
  {"mover",    "No puedes mover eso."},
  {"empujar",  "No puedes empujar eso."},
  {"golpear",  "No puedes golpear eso."},
  {"dar",      "No puedes dar eso."},
};

// When not even a verb was refused: one of these, each as likely (draw 1..10).
const char *const kDefaultAnswers[] = {
  "No puedes hacer eso.",
  "Tú estás loco.No puedes hacer eso.",
  "De eso ni hablar.",
  "Vamos,hombre.Tú no estás bien del coco.",
  "Tú le das al vino,¿verdad?...",
  "No puedes.",
  "No sé de que me hablas.",
  "No seas ´pesao´.",
  "No creo que sea así.",
  "No parece que funcione.",
};
// clang-format on
} // namespace

// Hands over the rows together with the keyword lists, since row keywords such as guide or
// troglodyte are bare names resolved against kWords. Row order counts: in room 325 the lock rows
// chain with "else". With llavecaos1 = 1, llavecaos3 = 1 and no lock turned, a first "usar llave
// cerradura" turns lock 1. A second one skips lock 1 (cerradura1 = 1) and lock 2 (llavecaos2 = 0)
// and turns lock 3. Each lock row also jumps to the end, so one command turns at most one lock.
Stage stage4() { return {kRows, kWords}; }
// Exposes the whole kRefusals array, so adding or removing a verb there needs no change here. By
// the order rule stated above the array, a command naming both "coger" and "golpear" ends with the
// "golpear" refusal because that row sits later. Moving a row therefore changes which refusal wins
// whenever a command names several of these verbs.
std::span<const Refusal> refusals() { return kRefusals; }
// Exposes all of kDefaultAnswers, so the span's size follows the array. The draw of 1 to 10
// described above gives each answer the same chance only while the array holds exactly ten.
std::span<const char *const> defaultAnswers() { return kDefaultAnswers; }

} // namespace vk::commands
