// Reactions of interpreter stage 3 (`tercero`): the deep caves and the altar,
// the cemetery, the dragon's treasure, the talking tree and the sect's house.
//
// One row per reaction, in evaluation order; the columns are described in
// commands/reactions.h.
#include <vector>

#include "commands/reactions.h"

namespace vk::commands {

namespace {

// ---- The second chest of room 186 ----------------------------------------------------

// Something is still inside: the coins, the breastplate, the blue key or the sword.
bool chestHoldsSomething(const Ctx &c) {
  // Zero in any of the four flags means that item is still in the chest, because each is set to 1
  // by its own "coger" row in room 186. The "Dentro hay algo." row uses this as its extra test.
  // The "Está vacío." row asks for all four to be nonzero, so with the chest open exactly one of
  // those two rows answers. Example: with the coins taken (monedascofre2 = 1) and the rest at 0,
  // this gives true, and the coraza, blue key and sword rows then each append their "+" text after
  // it.
  return c.st.monedascofre2 == 0 || c.st.corazacogida == 0 || c.st.llaveazul == 0 ||
         c.st.espadafuego == 0;
}

// ---- The altar of room 163 -------------------------------------------------------------

// Twelve buttons, pressed in (1) or out (0). The first row whose ordinal or
// number the command names picks the button; 11 and 12 come before 10, whose
// "decimo" hides inside "undecimo" and "duodecimo".
struct Button {
  // Ordinal form, tested with c.has before the number form of the same row; a match on either one
  // is enough to pick the row.
  const char *ordinal;
  // Cardinal form. "once" and "doce" do not contain each other, so only the ordinal column needs
  // the order noted above.
  const char *number;
  // Name passed to findVariable by toggleButton. Each of the twelve variables holds 0 while its
  // button is out, and toggleButton keeps it at 0 or 1.
  const char *variable;
};
// clang-format off
const Button kButtons[] = {
  {"primer",    "uno",    "pulsado1" },
  {"segundo",   "dos",    "pulsado2" },
  {"tercer",    "tres",   "pulsado3" },
  {"cuarto",    "cuatro", "pulsado4" },
  {"quinto",    "cinco",  "pulsado5" },
  {"sexto",     "seis",   "pulsado6" },
  {"septimo",   "siete",  "pulsado7" },
  {"octavo",    "ocho",   "pulsado8" },
  {"noveno",    "nueve",  "pulsado9" },
  {"undecimo",  "once",   "pulsado11"},
  {"duodecimo", "doce",   "pulsado12"},
  {"decimo",    "diez",   "pulsado10"},
};
// clang-format on

const Button *namedButton(const Ctx &c) {
  // Walks the table in its written order and stops at the first row whose ordinal or number
  // appears, so a command naming two buttons presses only the earlier row's button. Example:
  // "pulsar undecimo boton" also contains "decimo", but the "undecimo" row comes first, so
  // pulsado11 is chosen. "pulsar uno y dos" picks pulsado1 and leaves pulsado2 untouched.
  for (const Button &b : kButtons)
    if (c.has(b.ordinal) || c.has(b.number)) return &b;
  // No button named. Callers must check for this, as aButtonIsNamed does, before reading the
  // result's fields.
  return nullptr;
}

// Extra test on the altar's push row. Without a named button the row does not answer at all.
// toggleButton relies on this, since it reads the variable name straight from namedButton's
// result.
bool aButtonIsNamed(const Ctx &c) { return namedButton(c) != nullptr; }

// Action of the altar's push row, whose answer column is nullptr, so the text given here is the
// row's only answer. It repeats the table search of namedButton instead of receiving a button.
// Because the search depends only on the command, it lands on the same row that aButtonIsNamed
// found.
void toggleButton(Ctx &c) {
  // The name from kButtons, for example "pulsado11" for "undecimo", is resolved against c.st on
  // every call; the lookup result is not cached.
  const VarRef button = findVariable(c.st, namedButton(c)->variable);
  // Only 0 counts as out. Any other value counts as in and is turned back to 0 by the write below.
  const bool wasOut = button.get() == 0;
  // Writes through c.g with the VarRef found above, so the new value is always 0 or 1. Example:
  // pulsado3 at 0 becomes 1 on the first push, and a second push sets it back to 0.
  c.g.write(button, wasOut ? 1 : 0);
  // The text follows wasOut, which was read before the write, so it describes the new position.
  // "se mete" is printed when the button goes in, "sale" when it comes out.
  c.answer(wasOut ? "Empujas el botón y se mete hacia adrentro."
                  : "Empujas el botón y sale hacia afuera de nuevo.");
}

// ---- Keyword lists ---------------------------------------------------------------------
// clang-format off
const std::vector<Words> kWords = {
  {"look",        R"("ex" / "examinar")"},
  {"lookAt",      R"("examinar" / "ex ")"},                               // the forest and the first caves
  {"talk",        R"("hablar" / "decir")"},
  {"inscription", R"("pared" / "muro" / "inscripcion" / "inscripción")"},
  {"button",      R"("boton" / "botón")"},                                 // the altar, room 163
  {"brother",     R"("hermano" / "hombre" / "guarda")"},                  // the sect, rooms 254 and 259
  {"tree",        R"("arbol" / "árbol")"},                                // room 250
};

// ---- Long answers ----------------------------------------------------------------------

const char *const kDragonTreasure =
    "¡Buena idea!.Te pones a cavar con la pala y,al poco rato,encuentras el tesoro del dragón:"
    "1000 monedas de oro,una llave del Caos y una armadura de Mithil.";
// Answer of room 250's watering row, which needs cantimplora at 2 or 3 and arbolregado at 0. That
// row sets arbolregado to 1, which switches both spellings of the tree's description to the living
// text and lets the talk rows answer. It also sets cantimplora back to 1 and swaps the inventory
// item for the empty canteen, so the tree cannot be watered twice.
const char *const kTreeWatered =
    "Riegas el árbol con el agua de la cantimplora y,poco a poco,se va recuperando.¡Está vivo y "
    "puede hablar!.El árbol te dice:´Gracias,amigo.Creía que iba a morir.Pregúntame lo que "
    "quieras y te responderé´.";
// The tree's story comes in two texts, the second appended to the first.
const char *const kTreeStory =
    "El árbol te dice:´Sé que llegaste a este mundo por accidente,y conozco bien las artimañas "
    "de la vieja bruja.De este mundo de pesadilla no se puede salir,salvo por el camino que "
    "encontró la bruja:hace bajar a gente inocente para que los orcos y las bestias puedan "
    "subir.Tus compañeros están prisioneros en el castillo de la bruja,y sólo podrás entrar en "
    "él con las cuatro llaves del Caos,que están repartidas por todo el mundo,y con el hechizo "
    "que ahora te lanzo.";
// Appended by treeStoryEnd after kTreeStory, so both texts reach the player as one answer. The +1
// INT it announces is applied by the "Inteligencia +1" in the same row's effects column, not by
// this text.
const char *const kTreeStoryEnd =
    "La única forma de salir de aquí es averiguar cómo salió la bruja de este mundo en forma de "
    "espíritu,porque cuando baja un grupo,puede subir otro grupo del mismo número.´Sientes el "
    "hechizo del árbol recorriendo tu cuerpo.Ahora eres más inteligente [+1 INT].";
// Room 254, "ex" with any of the brother words. The row has no condition, so it answers whatever
// capa holds.
const char *const kBrothersSeen =
    "Son miembros de una secta.Vigilan que no pase nadie que no pertenezca a ella.Parece que "
    "todos llevan una capa negra.";
// Answer to talking to the brothers when capa is not 2. The next row covers capa = 2, so for a
// matching command exactly one of the two answers in room 254.
const char *const kBrothersRefuse =
    "Te dicen:´Nadie que no sea de la secta puede pasar,y nadie que no conozca a alguno de sus "
    "miembros puede entrar en ella.Así que vete de aquí´.";
// The default among room 259's three talk rows: it answers only when the command has neither
// "carroza" nor "contraseña". The three keyword sets do not overlap, so at most one of them fires.
// "carroza" wins even alongside "contraseña", and "contraseña" on its own gets the last row's
// refusal.
const char *const kBrotherAsks =
    "Te dice:´Para ver al sacerdote mayor tienes que hacer algo importante.Hace mucho tiempo que "
    "la secta intenta conseguir la contraseña de la ciudad de Sylma para infiltrarse en ella."
    "Consíguela y dímela,y el sacerdote mayor te recibirá´.";
// Answer of the "carroza" row, which sets contrasenasecta to 1. Every brother row in room 259
// except the sign requires 0. After this, the brother no longer answers to "ex", "golpear" or
// talking, and only "ex cartel" still works there.
const char *const kBrotherLetsIn =
    "Te dice:´Carroza...Sí,puede que ésa sea la contraseña.Voy a decírselo al sacerdote mayor´."
    "Al cabo de unos minutos,el hermano vuelve y te dice:´Puedes entrar´.Después se marcha.";

// Action of the first talk row in room 250, whose answer is kTreeStory; c.append adds
// kTreeStoryEnd after it. That row also sets arbolhablo to 1, so the story is told once, and the
// following "else" row answers every later talk.
void treeStoryEnd(Ctx &c) { c.append(kTreeStoryEnd); }

// ---- The rows ---------------------------------------------------------------------------

const std::vector<Row> kRows = {
//  rooms        condition                          keywords                                                 effects                                                   answer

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

// ===== The forest =========================================================================
  {"5-62", "",                                      R"(lookAt + "bosque")",                                 "",
   "Este bosque es aterrador.Los árboles parecen tener vida."},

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

// ===== The first caves ====================================================================
  {"0, 1, 3, 4", "",                                R"(lookAt + "cueva" / "estancia")",                     "",
   "Es muy oscura y estrecha."},

// ===== Any room: the white mushroom dyed black ============================================
  {"any", "setablanca = 1, tienecubo = 1, seta = 0", R"("usar" / "poner" / "meter" + "seta" + "tinte" / "cubo")",
                                                                                                            R"(seta := 1; add "Seta negra"; remove "Seta blanca"; remove "Cubo con tinte negro"; display restarted)",
   "Metes la seta blanca en el tinte negro y,cuando vuelves a sacar la seta,está negra."},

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

// ===== The cemetery =======================================================================
  {"188-210", "",                                   R"("ex" + "cementerio")",                               "",
   "Es muy tenebroso.Parece que los muertos van a salir de sus tumbas en cualquier momento."},
  {"188-210", "",                                   R"("ex" + "tumba")",                                    "",
   "Parece como si,de un momento a otro,fuesen a salir los muertos de las tumbas."},
  {"188-210", "tienepala = 1",                      R"("excavar" / "usar" / "cavar" + "pala")",             "",
   "Intentas cavar en la tierra,pero está demasiado dura.No puedes."},
  {"90", "",                                        R"("ex" + "cartel")",                                   "",
   "Pone:´Cementerio a pocos metros norte.No molesten a nuestros muertos´."},

// ===== The dragon's lair ==================================================================
  {"211", "",                                       R"("ex" + "cartel")",                                   "",
   "Pone:´¡Atención!.Este camino lleva a la guarida de un dragón.No pase de aquí si aprecia su vida´."},
  {"242", "tesorodragon = 0",                       R"("ex" + "suelo")",                                    "",
   "No hay nada de nada."},
  {"242", "tesorodragon = 1",                       R"("ex" + "suelo")",                                    "",
   "Has cavado en el suelo,y allí estaba el tesoro del dragón."},
  {"242", "tesorodragon = 1",                       R"("ex" + "agujero")",                                  "",
   "Has cavado en el suelo,y allí estaba el tesoro del dragón."},
  {"242", "tienepala = 1, tesorodragon = 0",        R"("usar" / "cavar" + "suelo" / "habitacion" + "pala")",
   R"x(gold +1000; add "Llave del Caos"; llavecaos2 := 1; armaduramithil := 1; add "Armadura Mithil(n.p)"; remove "Pala"; tesorodragon := 1; display restarted)x",
   kDragonTreasure},

// ===== Room 250: the talking tree =========================================================
  {"250", "arbolregado = 0",                        R"("ex" + "arbol")",                                    "",
   "Es un árbol bastante extraño.Parece que está casi seco."},
  {"250", "arbolregado = 1",                        R"("ex" + "arbol")",                                    "",
   "Es un árbol bastante extraño.Está vivo y puede hablar."},
  {"250", "arbolregado = 0",                        R"("ex" + "árbol")",                                    "",
   "Es un árbol bastante extraño.Parece que está casi seco."},
  {"250", "arbolregado = 1",                        R"("ex" + "árbol")",                                    "",
   "Es un árbol bastante extraño.Está vivo y puede hablar."},
  // Water from the fountain (2) or from the river (3).
  {"250", "cantimplora ≥ 2, cantimplora ≤ 3, arbolregado = 0",
                                                    R"("usar" / "regar" / "echar" + "cantimplora" / "agua" + "arbol" / "suelo" / "árbol")",
   R"x(arbolregado := 1; cantimplora := 1; add "Cantimplora(vacía)"; remove "Cantimplora(agua)"; display restarted)x",
   kTreeWatered},
  {"250", "arbolregado = 1, arbolhablo = 0",        R"(talk + tree)",                                       "Inteligencia +1; arbolhablo := 1",
   kTreeStory, nullptr, treeStoryEnd},
  // The story is told once: this row answers only when the story's row did not.
  {"250", "else, arbolregado = 1, arbolhablo = 1",  R"(talk + tree)",                                       "",
   "El árbol te dice:´Ahora quiero descansar.Déjame tranquilo´."},

// ===== Room 254: the brothers before the sect's house =====================================
  {"254", "",                                       R"("ex" + brother)",                                    "",
   kBrothersSeen},
  {"254", "",                                       R"("ex" + "casa")",                                     "",
   "Es el lugar donde se reunen los miembros de una secta."},
  {"254", "",                                       R"("golpear" + brother)",                               "",
   "No creo que sea esa la solución.Tiene que haber más hermanos por todas partes."},
  {"254", "capa ≠ 2",                               R"(talk + brother)",                                    "",
   kBrothersRefuse},
  {"254", "capa = 2",                               R"(talk + brother)",                                    "",
   "Te dicen:´No nos moleste ahora,hermano.Estamos vigilando.Ve dentro a rezar´."},

// ===== Room 259: the brother at the high priest's door ====================================
  {"259", "contrasenasecta = 0",                    R"("ex" + brother)",                                    "",
   "Es un hermano,y parece que está vigilando la puerta junto a la que está."},
  {"259", "",                                       R"("ex" + "cartel")",                                   "",
   "Pone:´SACERDOTE MAYOR´."},
  {"259", "contrasenasecta = 0",                    R"("golpear" + brother)",                               "",
   "No creo que sea esa la solución.Tiene que haber más hermanos por todas partes."},
  {"259", "contrasenasecta = 0",                    R"(talk + brother + no "carroza" + no "contraseña")",   "",
   kBrotherAsks},
  {"259", "contrasenasecta = 0",                    R"(talk + brother + "carroza")",                        "contrasenasecta := 1; display restarted",
   kBrotherLetsIn},
  {"259", "contrasenasecta = 0",                    R"(talk + brother + "contraseña" + no "carroza")",      "",
   "Te dice:´No creo que esa sea la contraseña,sigue buscándola´."},
};
// clang-format on
} // namespace

// Pairs the row table with the keyword lists. The names defined in kWords (look, lookAt, talk,
// inscription, button, brother, tree) are the bare words used in the keyword column of kRows. The
// "else" rows and the order of the altar buttons depend on kRows keeping its written order.
Stage stage3() { return {kRows, kWords}; }

} // namespace vk::commands
