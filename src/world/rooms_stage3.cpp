// Room entries of the display's stage 3: the lower cave level,
// the town cemetery, the path to the dragon's mountain and its maze, the far
// forest with the talking tree, and the sect's house. One row per entry or
// variant, in the catalogue's order; the columns are those of room_entry.h.
#include <cstddef>
#include <iterator>

#include "core/game.h"
#include "core/inventory_list.h"
#include "world/display.h"
#include "world/room_entry.h"

namespace vk::world {

namespace {
using namespace rooms;

// ---- Texts that several rows share ----------------------------------------------
constexpr const char *kDenseForest = "El bosque es más espeso aquí.";
// kHugeTrees spells out kDenseForest's sentence again and then adds one of its own, so editing
// kDenseForest leaves this text unchanged; rooms 247, 249, 252 and 255 use it.
constexpr const char *kHugeTrees = "El bosque es más espeso aquí.Los árboles son enormes.";
// kThick is the sentence that kSpider and kStrangeBat begin with, and on its own it is the text of
// the rows where the spider or bat is dead (rooms 244, 248, 251, 256 and 258), so the room reads
// the same with the creature gone.
constexpr const char *kThick = "Esta parte del bosque es bastante espesa.";
// Rooms 244 and 251 use this text while the spider is alive, in the rows that show el::arana and
// start encounter 2.
constexpr const char *kSpider =
    "Esta parte del bosque es bastante espesa.¡Aquí hay un pedazo de araña!,y va hacia ti.";
// Rooms 248, 256 and 258 use this text while the bat is alive, in the rows that show
// el::murcielagoa and start encounter 4.
constexpr const char *kStrangeBat =
    "Esta parte del bosque es bastante espesa.Un murcielago muy extraño va hacia ti.";
// Room 107 uses kWasteland before the fortune-teller's flag is set and again once the dragon is
// dead; the live-dragon row writes this same sentence inline at the head of its longer text.
constexpr const char *kWasteland = "Esto es un descampado.El camino acaba aquí.";
// Room 162 shows this text until holadicho becomes 1; the row for 1 repeats the sentence inline
// and adds the secret passage, and it also adds the north exit.
constexpr const char *kInscription =
    "En la pared hay una inscripción.Parece que pone algo importante.";
// The plain cemetery rooms share kCemetery and differ only in their exits; rooms 90, 192/194 and
// 193/205 write longer texts inline that start with the same sentence.
constexpr const char *kCemetery = "Te encuentras en el cementerio del pueblo.Esto es terrorífico.";
// kGraves is the text after a cemetery creature is dead: rooms 196, 200, 201, 202, 203, 207 and
// 209. It is also the start of kGhost.
constexpr const char *kGraves = "Estás en el cementerio.Por aquí hay tumbas.";
// Rooms 196/200/201 and 203/207/209 use kGhost while alive(s) holds. Their rows show el::fantasma,
// have no exits and start encounter 11.
constexpr const char *kGhost =
    "Estás en el cementerio.Por aquí hay tumbas.¡¡¡UN FANTASMA!!!.Un fantasma va hacia ti.";
// Rooms 213 and 215 both use this text with north, south and right exits.
constexpr const char *kPathOnWithClearing =
    "El camino continua al norte.Parece que a la derecha hay un claro.";
// Rooms 217/221 (left and right exits) and 219 (north and south) share this text.
constexpr const char *kMountainAhead = "Se empieza a ver la montaña al norte.";
// kMountains is the text only of the dead-troll rows of 218 and 220. Their live rows spell the
// sentence out inline before the troll's line.
constexpr const char *kMountains = "Ya puedes ver los montes al norte.";
// Room 242 shows kTreasureRoom when tesorodragon is 1 and picture 14/1. The row for 0 has its own
// longer string, which opens with the same clause followed by a comma.
constexpr const char *kTreasureRoom =
    "Ésta es la habitación que señala el mapa como donde está el tesoro.";

// ---- Rules that the display computes ------------------------------------------------

// Room 107, the dragon killed: the fortune-teller's reward, once.
void fortuneTellerReward(Game &g) {
  // The row that calls this runs only while llavecaos1 is 0, and this function sets it to 1, so
  // the text, the stat and the key come once. The "[+5 PER]" in the answer must stay in step with
  // the amount passed to addValue just below.
  g.setAnswer("El adivino te dice:´¡Bien hecho,lo has matado!.Como recompensa te lanzo un "
              "hechizo que te dará más percepción,y te doy esta Llave del Caos,una de las cuatro "
              "que hacen falta para entrar en el castillo de la bruja.No me preguntes cómo lo "
              "sé,soy adivino.Adiós´."
              "   El adivino ha aumentado tu percepción [+5 PER].");
  // Five points, matching the "+5 PER" shown to the player in the answer above.
  g.addValue(C::percepcion, 5);
  // Without this flag the gating row (llavecaos1 == 0) would match again on the next entry and
  // hand out the reward and another key each time.
  g.st.llavecaos1 = 1;
  // The item name must match the name priestKey uses, since both give the same kind of key.
  inventory::addItem(g, "Llave del Caos");
}

// Room 153, the troll killed: the rescued gnome's reward, once.
void gnomeReward(Game &g) {
  // The calling row requires gnomo < 2, and this function sets gnomo to 2, so the coins and helmet
  // are given once. The "20 monedas" in the text must agree with the addValue amount.
  g.setAnswer("El gnomo te dice:´Gracias,amigo.Me has rescatado aunque antes me reí de ti.Ahora "
              "sí que te doy una recompensa de verdad:este yelmo mágico y estas 20 monedas de "
              "oro.Me marcho.Nunca te olvidaré´.");
  // Twenty coins, the same number the gnome's text promises.
  g.addValue(C::monedas, 20);
  // Setting gnomo to 2 is what closes the row's gnomo < 2 test; any smaller value here would let
  // the reward repeat.
  g.st.gnomo = 2;
  // yelmosuerte records that the helmet was given, next to the inventory entry added below.
  g.st.yelmosuerte = 1;
  // The name passed to addItem is the helmet's inventory entry as it stands, suffix included.
  inventory::addItem(g, "Yelmo de Suerte(n.p)");
}

// Room 163: the altar code "1-3-6-7-8-11-12", buttons 1, 3, 6, 7, 8, 11 and 12
// pressed in (1), all others out (0).
constexpr int kAltarCode[12] = {1, 0, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1};

// button maps index 0 to 11 onto pulsado1 to pulsado12, so index i is button i+1. i must lie in
// 0..11 because no bounds check is made. For example, button(s, 5) returns pulsado6.
int64_t button(const GameState &s, int i) {
  // All twelve fields are copied into a local array on every call so that they can be indexed.
  // Adding a button means extending this list, kAltarCode and the element list in altarButtons
  // together.
  const int64_t pressed[12] = {s.pulsado1, s.pulsado2,  s.pulsado3,  s.pulsado4,
                               s.pulsado5, s.pulsado6,  s.pulsado7,  s.pulsado8,
                               s.pulsado9, s.pulsado10, s.pulsado11, s.pulsado12};
  // Values are returned as stored. They are not clamped to 0 or 1, so altarCode and altarButtons
  // both treat anything else as neither pressed nor out.
  return pressed[i];
}

// The sword comes into view on the altar the first time the code is set.
void swordAppears(Game &g) {
  // Both conditions are needed: the code must be set now, and the sword must not have appeared
  // yet. Because matadragones is never set back to 0 here, the sword stays once it has appeared,
  // even if a button is later changed.
  if (g.st.altarresuelto == 1 && g.st.matadragones == 0) {
    // Setting matadragones to 1 is what the room-163 rows test to add the sword sentence and keep
    // el::ed shown, and it makes further calls do nothing.
    g.st.matadragones = 1;
    // el::ed is shown at once, before the description rows run; the row for matadragones == 1
    // shows it again in the same entry.
    g.show(el::ed);
  }
}

// altarCode sets altarresuelto from scratch on each entry to room 163, so it returns to 0 whenever
// a button no longer matches. For example, buttons 1, 3, 6, 7, 8, 11 and 12 at 1 and the rest at 0
// give 1; pressing button 2 as well makes index 1 compare 1 with 0, which gives 0.
void altarCode(Game &g) {
  // Starting from true, the loop can only turn solved to false, never back.
  bool solved = true;
  // The && short-circuits, so after the first mismatch button() is no longer called for the
  // remaining indices.
  for (int i = 0; i < 12; ++i)
    solved = solved && button(g.st, i) == kAltarCode[i];
  // altarresuelto stays 0 or 1 here; swordAppears reads it straight after.
  g.st.altarresuelto = solved ? 1 : 0;
  // The check runs here so that matadragones is settled before the later room-163 rows test it for
  // the description and el::ed.
  swordAppears(g);
}

// Each button shows pressed in (Image8) or out (Image7); then the sword rule again.
void altarButtons(Game &g) {
  // The elements list runs in step with button(): element i belongs to pulsado(i+1), so its order
  // must match both that list and kAltarCode.
  const int elements[12] = {el::boton1, el::boton2,  el::boton3,  el::boton4,
                            el::boton5, el::boton6,  el::boton7,  el::boton8,
                            el::boton9, el::boton10, el::boton11, el::boton12};
  // Every one of the twelve buttons is redrawn on each entry, from the state that is stored now.
  for (int i = 0; i < 12; ++i) {
    // A value other than 0 or 1 takes neither branch below. The element then keeps whatever
    // picture it already had, but it is still shown.
    const int64_t b = button(g.st, i);
    // Image8 is the pressed-in picture and Image7 the out picture. Each is copied onto the
    // button's element before it is shown.
    if (b == 1)
      g.copyPicture(el::Image8, elements[i]);
    else if (b == 0)
      g.copyPicture(el::Image7, elements[i]);
    // Each button is shown whatever its state, so all twelve are visible after this loop.
    g.show(elements[i]);
  }
  // This is the second sword check of the entry; after altarCode has already run it changes
  // nothing unless matadragones is still 0 while the code is set.
  swordAppears(g);
}

// The maze, rooms 222 to 241: a drawn picture, then a drawn description.
constexpr const char *kMazeTexts[] = {
    "Te encuentras en la guarida de un dragón.El hedor es insoportable.",
    "Estás en el antro de un dragón.",
    "Estás en una caverna.El olor a dragón es constante.",
    "Hay caminos en todas direcciones.Esto es como un macabro laberinto.",
    "Esto es como un laberinto.Puedes ir en todas direcciones.",
};

// Each entry to rooms 222 to 241 draws both a picture and a text afresh, so the same maze room can
// look different from one visit to the next. The row gives all six exits, and the draws affect
// only how the room looks.
void mazeDraws(Game &g) {
  // p is a draw out of 2. Only the value 1 is tested, so any other result selects picture 2.
  const int p = g.dice.draw(2);
  // Picture set 9 is the one the cave rows 153 and 187 use (pic(9, 3)); here only variants 1 and 2
  // are ever chosen.
  g.setRoomPicture(9, p == 1 ? 1 : 2);
  // std::size makes the range follow the table: five texts give draws from 1 to 5, and a sixth
  // text would be picked up without further changes.
  const int d = g.dice.draw(static_cast<int>(std::size(kMazeTexts)));
  // Indexing with d - 1 depends on draw(n) returning 1 to n; a draw of 0 or n + 1 would read
  // outside kMazeTexts.
  g.setDescription(kMazeTexts[d - 1]);
}

// Room 260, the high priest killed: the third Chaos key falls from his hand.
void priestKey(Game &g) {
  // priestKey gives only the flag and the key; the message about the key is in its own row's
  // description. Setting llavecaos3 to 1 makes the earlier dead-priest row, the one without the
  // call, match on later entries.
  g.st.llavecaos3 = 1;
  // The item name is the same as the fortune-teller's key. A further copy of the entry goes into
  // the inventory, and llavecaos3 marks which key this one is.
  inventory::addItem(g, "Llave del Caos");
}

// ---- The catalogue ----------------------------------------------------------------------
// clang-format off
constexpr Row kStage3[] = {
// ===== Lower cave level, the wasteland and the altar ======================================
// room  condition                   description                                                           picture    exits             shown                                       enc.
{{7, 243, 253}, ALWAYS,              kDenseForest,                                                         pic(2, 1), izquierda | derecha, {},                                      quiet},
{{90},   ALWAYS,                     "Te encuentras en el cementerio del pueblo.Esto es terrorífico.Hay un viejo cartel aquí.",
                                                                                                           pic(13, 2), norte | sur,     {},                                         quiet},
{{107},  WHEN(s.adivino == 0),       kWasteland,                                                           pic(8, 2), izquierda,        {},                                         quiet},
{{107},  WHEN(s.adivino == 1 && alive(s)),
         "Esto es un descampado.El camino acaba aquí.¡Aquí está el dragón!,y también el adivino,que está preparando un hechizo.El dragón,que iba a por el adivino,se ha dado la vuelta y viene a por ti.",
                                                                                                           pic(8, 2), 0,                {on(el::drago), on(el::adivino)},           meets(10)},
// the fortune-teller's reward runs before the row of the dead dragon
{{107},  WHEN(s.adivino == 1 && dead(s) && s.llavecaos1 == 0), {},                                         {},        0,                {},                                         keep, fortuneTellerReward},
{{107},  WHEN(s.adivino == 1 && dead(s)), kWasteland,                                                      pic(8, 2), izquierda,        {off(el::drago), off(el::adivino)},         quiet},
{{153},  WHEN(alive(s)),
         "¡Mira!,aquí está el gnomo que antes te mintió.Parece que el troll lo tiene prisionero.Aterrorizado,te suplica que lo rescates.El troll va a por ti.",
                                                                                                           pic(9, 3), 0,                {on(el::troll), on(el::gnomo1)},            meets(9)},
// the rescued gnome's reward runs before the row of the dead troll
{{153},  WHEN(dead(s) && s.gnomo < 2), {},                                                                 {},        0,                {},                                         keep, gnomeReward},
{{153},  WHEN(dead(s)),              "No ves bien con la luz de la antorcha.",                             pic(9, 3), sur,              {off(el::troll), off(el::gnomo1)},          quiet},
{{162},  WHEN(s.holadicho == 0),     kInscription,                                                         pic(12, 1), sur,             {},                                         quiet},
{{162},  WHEN(s.holadicho == 1),
         "En la pared hay una inscripción.Parece que pone algo importante.Al decir la palabra de la inscripción se ha abierto un pasadizo secreto al norte.",
                                                                                                           pic(12, 2), norte | sur,     {},                                         quiet},
// room 163, the altar: its first entry, then the second (code, sword, description, buttons)
{{163},  ALWAYS,                     {},                                                                   pic(12, 3), sur,             {},                                         quiet},
{{163},  ALWAYS,                     {},                                                                   {},        0,                {},                                         keep, altarCode},
{{163},  ALWAYS,                     "Aquí hay un altar con muchos botones.La habitación está demasiado silenciosa.",
                                                                                                           {},        0,                {},                                         keep},
{{163},  WHEN(s.matadragones == 1),  plus("Una espada ha aparecido sobre el altar."),                       {},        0,                {on(el::ed)},                               keep},
{{163},  WHEN(s.matadragones != 1),  {},                                                                   {},        0,                {off(el::ed)},                              keep},
{{163},  ALWAYS,                     {},                                                                   pic(12, 3), sur,             {},                                         quiet, altarButtons},
{{187},  WHEN(alive(s) && s.armaduracuero == 0),
         "Está todo muy silencioso y oscuro.En el suelo hay 275 monedas de oro y una armadura de cuero.Un enano muy extraño va hacia ti,enfadado y hablando de una forma muy rara.",
                                                                                                           pic(9, 3), 0,                {on(el::enemalo)},                          meets(7)},
{{187},  WHEN(alive(s) && s.armaduracuero == 1),
         "Está todo muy silencioso y oscuro.En el suelo hay 275 monedas de oro.Un enano muy extraño va hacia ti,enfadado y hablando de una forma muy rara.",
                                                                                                           pic(9, 3), 0,                {on(el::enemalo)},                          meets(7)},
{{187},  WHEN(dead(s)),              "Está todo muy silencioso y oscuro.",                                 pic(9, 3), subir,            {off(el::enemalo)},                         quiet},
{{187},  WHEN(dead(s) && s.armaduracuero == 0), plus("Hay una armadura de cuero aquí."),                  {},        0,                {},                                         keep},
{{187},  WHEN(dead(s) && s.monedascueva == 0),  plus("En el suelo hay 275 Monedas de oro."),              {},        0,                {},                                         keep},

// ===== The town cemetery ==================================================================
{{188, 208, 210}, ALWAYS,            kCemetery,                                                            pic(13, 1), norte | sur,     {},                                         quiet},
{{189, 198}, ALWAYS,                 kCemetery,                                                            pic(13, 1), norte | sur | derecha, {},                                   quiet},
{{190},  ALWAYS,                     kCemetery,                                                            pic(13, 1), norte | sur | izquierda, {},                                 quiet},
{{191, 204}, ALWAYS,                 kCemetery,                                                            pic(13, 1), sur | derecha,   {},                                         quiet},
{{192, 194}, ALWAYS,                 "Te encuentras en el cementerio del pueblo.Esto es terrorífico.Por aquí hay unas tumbas.",
                                                                                                           pic(13, 0), izquierda | derecha, {},                                     quiet},
{{193, 205}, ALWAYS,                 "Te encuentras en el cementerio del pueblo.Esto es terrorífico.Por aquí hay tumbas.",
                                                                                                           pic(13, 0), norte | izquierda | derecha, {},                             quiet},
{{195},  ALWAYS,                     kCemetery,                                                            pic(13, 1), norte | derecha, {},                                         quiet},
{{196, 200, 201}, WHEN(alive(s)),    kGhost,                                                               pic(13, 0), 0,               {on(el::fantasma)},                         meets(11)},
{{196, 200, 201}, WHEN(dead(s)),     kGraves,                                                              pic(13, 0), izquierda | derecha, {off(el::fantasma)},                    quiet},
{{197},  ALWAYS,                     kCemetery,                                                            pic(13, 1), norte | izquierda, {},                                       quiet},
{{199, 206}, ALWAYS,                 kCemetery,                                                            pic(13, 1), sur | izquierda, {},                                         quiet},
{{202},  WHEN(alive(s)),             "Estás en el cementerio.Por aquí hay tumbas.Aquí hay un demonio,y parece enfadado.",
                                                                                                           pic(13, 0), 0,               {on(el::demonio)},                          meets(12)},
{{202},  WHEN(dead(s)),              kGraves,                                                              pic(13, 0), izquierda,       {off(el::demonio)},                         quiet},
{{203, 207, 209}, WHEN(alive(s)),    kGhost,                                                               pic(13, 0), 0,               {on(el::fantasma)},                         meets(11)},
{{203, 207, 209}, WHEN(dead(s)),     kGraves,                                                              pic(13, 0), norte | sur,     {off(el::fantasma)},                        quiet},

// ===== The path to the dragon's mountain, and the maze ====================================
{{211},  ALWAYS,                     "El cementerio parece que acaba aquí.Hay un viejo cartel ahí.",       pic(2, 3), norte | sur,      {},                                         quiet},
{{212},  ALWAYS,                     "Un camino va hacia el norte.",                                       pic(2, 2), norte | sur,      {},                                         quiet},
{{213, 215}, ALWAYS,                 kPathOnWithClearing,                                                  pic(2, 2), norte | sur | derecha, {},                                    quiet},
{{214},  WHEN(alive(s)),
         "El camino continua al norte.Un troll que estaba trabajando la piedra te ha visto y va a por ti.Es un troll de guerra.",
                                                                                                           pic(2, 2), 0,                {on(el::trollg)},                           meets(13)},
{{214},  WHEN(dead(s)),              "El camino sigue hacia el monte.",                                    pic(2, 2), norte | sur,      {off(el::trollg)},                          quiet},
{{216},  ALWAYS,                     "Ése debe de ser el monte del dragón.Desde aquí se puede oler el fétido hedor de los dragones.",
                                                                                                           pic(13, 3), norte | sur,     {},                                         quiet},
{{217, 221}, ALWAYS,                 kMountainAhead,                                                       pic(3, 0), izquierda | derecha, {},                                      quiet},
{{218},  WHEN(alive(s)),             "Ya puedes ver los montes al norte.Un troll que estaba trabajando la piedra te ha visto y va a por ti.",
                                                                                                           pic(3, 0), 0,                {on(el::troll)},                            meets(9)},
{{218},  WHEN(dead(s)),              kMountains,                                                           pic(3, 0), norte | izquierda, {off(el::troll)},                          quiet},
{{219},  ALWAYS,                     kMountainAhead,                                                       pic(3, 0), norte | sur,      {},                                         quiet},
{{220},  WHEN(alive(s)),             "Ya puedes ver los montes al norte.Un troll que estaba trabajando la piedra te ha visto y va a por ti.",
                                                                                                           pic(3, 0), 0,                {on(el::troll)},                            meets(9)},
{{220},  WHEN(dead(s)),              kMountains,                                                           pic(3, 0), sur | izquierda,  {off(el::troll)},                           quiet},
// the maze: a drawn picture and a drawn description (mazeDraws); every button enabled
{Rooms::range(222, 241), ALWAYS,     {},                                                                   {},        allSix,           {},                                         quiet, mazeDraws},
{{242},  WHEN(s.tesorodragon == 0),
         "Ésta es la habitación que señala el mapa como donde está el tesoro,pero aquí no hay nada.El suelo está completamente vacío.",
                                                                                                           pic(14, 0), sur,             {},                                         quiet},
{{242},  WHEN(s.tesorodragon == 1),  kTreasureRoom,                                                        pic(14, 1), sur,             {},                                         quiet},

// ===== The far forest and the sect's house ================================================
{{244},  WHEN(alive(s)),             kSpider,                                                              pic(2, 1), 0,                {on(el::arana)},                            meets(2)},
{{244},  WHEN(dead(s)),              kThick,                                                               pic(2, 1), norte | sur | derecha, {off(el::arana)},                      quiet},
{{245},  ALWAYS,                     kDenseForest,                                                         pic(2, 1), sur,              {},                                         quiet},
{{246},  ALWAYS,                     kDenseForest,                                                         pic(2, 1), norte | izquierda, {},                                        quiet},
{{247, 255}, ALWAYS,                 kHugeTrees,                                                           pic(2, 1), sur | izquierda | derecha, {},                                quiet},
{{248},  WHEN(alive(s)),             kStrangeBat,                                                          pic(2, 1), 0,                {on(el::murcielagoa)},                      meets(4)},
{{248},  WHEN(dead(s)),              kThick,                                                               pic(2, 1), izquierda | derecha, {off(el::murcielagoa)},                  quiet},
{{249},  ALWAYS,                     kHugeTrees,                                                           pic(2, 1), norte | derecha,  {},                                         quiet},
{{250},  WHEN(s.arbolregado == 0),   "El bosque es más espeso aquí.Hay un árbol muy extraño,enorme pero un poco seco.",
                                                                                                           pic(14, 2), sur,             {},                                         quiet},
{{250},  WHEN(s.arbolregado == 1),
         "El bosque es más espeso aquí.El enorme árbol extraño se despertó cuando lo regaste y te ha dado las gracias.",
                                                                                                           pic(14, 3), sur,             {},                                         quiet},
{{251},  WHEN(alive(s)),             kSpider,                                                              pic(2, 1), 0,                {on(el::arana)},                            meets(2)},
{{251},  WHEN(dead(s)),              kThick,                                                               pic(2, 1), norte | sur,      {off(el::arana)},                           quiet},
{{252},  ALWAYS,                     kHugeTrees,                                                           pic(2, 1), norte | izquierda | derecha, {},                              quiet},
{{254},  WHEN(s.capa != 2),
         "Un cartel avisa de que cerca de aquí está el lugar de reunión de una secta.Al norte está la casa a la que se refiere.Dos hombres con capas negras te han parado y te dicen:´Solo los hermanos de la secta pueden ir al santo lugar de reunión´.",
                                                                                                           pic(15, 0), norte | derecha, {on(el::her1), on(el::her2)},               quiet},
{{254},  WHEN(s.capa == 2),
         "Un cartel avisa de que cerca de aquí está el lugar de reunión de una secta.Al norte está la casa a la que se refiere.Los dos hombres te saludan como a un hermano y te invitan a entrar a rezar en la casa de su Dios.",
                                                                                                           pic(15, 0), norte | derecha, {on(el::her1), on(el::her2)},               quiet},
{{256},  WHEN(alive(s)),             kStrangeBat,                                                          pic(2, 1), 0,                {on(el::murcielagoa)},                      meets(4)},
{{256},  WHEN(dead(s)),              kThick,                                                               pic(2, 1), izquierda,        {off(el::murcielagoa)},                     quiet},
{{257},  ALWAYS,                     kDenseForest,                                                         pic(2, 1), norte | sur,      {},                                         quiet},
{{258},  WHEN(alive(s)),             kStrangeBat,                                                          pic(2, 1), 0,                {on(el::murcielagoa)},                      meets(4)},
{{258},  WHEN(dead(s)),              kThick,                                                               pic(2, 1), norte,            {off(el::murcielagoa)},                     quiet},
{{259},  WHEN(s.contrasenasecta == 0),
         "Es una casa grande con pasillos a ambos lados.Al norte hay una puerta vigilada por un hermano.Junto a la puerta un cartel pone SACERDOTE MAYOR;debe de ser el jefe de esta banda de locos.",
                                                                                                           pic(15, 1), norte | sur | izquierda | derecha, {on(el::her3)},           quiet},
{{259},  WHEN(s.contrasenasecta == 1),
         "Es una casa grande con pasillos a ambos lados.Al norte hay una puerta que ya nadie vigila.Junto a la puerta un cartel pone SACERDOTE MAYOR;debe de ser el jefe de esta banda de locos.",
                                                                                                           pic(15, 1), norte | sur | izquierda | derecha, {off(el::her3)},          quiet},
{{260},  WHEN(alive(s)),
         "¡Aquí está la bruja que os metió a todos en este lío!.La secta trabaja para ella.Al verte,ordena al Sacerdote Mayor que acabe contigo.El Sacerdote Mayor te ataca.",
                                                                                                           pic(15, 2), 0,               {on(el::sacerdote), on(el::bruja)},         meets(14)},
// the two rows of the dead priest are exclusive: the row that gives the key sets
// llavecaos3 := 1, so it comes after the row that tests for 1
{{260},  WHEN(dead(s) && s.llavecaos3 == 1), "Ésta era la habitación del sacerdote mayor.",                pic(15, 2), sur,             {off(el::sacerdote), off(el::bruja)},       quiet},
{{260},  WHEN(dead(s) && s.llavecaos3 == 0),
         "Al acabar con el Sacerdote Mayor,se le cae una llave de la mano y desaparece.Es una de las cuatro Llaves del Caos.La has cogido.",
                                                                                                           pic(15, 2), sur,             {off(el::sacerdote), off(el::bruja)},       quiet, priestKey},
};
// clang-format on

} // namespace

// The rows of kStage3 are handed over in the order they are written, and the row comments above
// depend on that order: the reward rows must come before the dead-creature rows, and the altar
// steps must run in sequence.
void stage3Rooms(Game &g) { rooms::runRows(g, kStage3); }

} // namespace vk::world
