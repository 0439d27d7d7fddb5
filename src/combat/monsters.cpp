// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "combat/monsters.h"

#include <iterator>

#include "core/catalog.h"
#include "core/game.h"
#include "core/game_screen_elements.h"
#include "core/game_state.h"
#include "core/random.h"

namespace vk::monsters {

namespace {
using M = Mod;
using R = Recovery;

// Dice: P first strike, D escape, F strength (defence and attack).
// clang-format off
const std::vector<Kind> kKinds = {
//  kind name                    image            P.V   P   D   F
  { 1, N_("El lobo"),               el::Wolf,          5,  2,  2,  2,
    {}, {}, {}},
  { 2, N_("La araña"),              el::Spider,         3,  1,  1,  2,
    {}, {}, {}},
  { 3, N_("El murcielago"),         -1,                1,  3,  2,  1,
    {}, {}, {}},
  { 4, N_("El murcielago"),         el::Bat,   2,  3,  2,  2,
    {{M::Add, 2}}, {}, {}},
  { 5, N_("El orco"),               el::Orc,          6,  1,  1,  3,
    {}, {{M::Add, 1}}, {}},
  { 7, N_("El enano"),              el::Dwarf,       8,  2,  1,  3,
    {{M::Add, 2}}, {{M::Add, 1}}, {}},
  { 8, N_("El murcielago"),         el::BlueBat,     10,  3,  3,  3,
    {{M::Add, 2}}, {{M::Add, 2}}, {}},
  { 9, N_("El troll"),              el::Troll,        15,  1,  2,  4,
    {}, {{M::Add, 4}}, {}},
  {10, N_("El dragón"),             el::Dragon,        50,  2,  2, 12,
    {{M::MinusBono}}, {{M::Add, 10}, {M::MinusBono}}, {}},
  {11, N_("El fantasma"),           el::Ghost,     12,  4,  5,  4,
    {{M::Add, 4}}, {{M::Add, 2}}, {}},
  {12, N_("El demonio"),            el::Demon,       9,  3,  3,  6,
    {}, {{M::Add, 2}}, {R::Add, 1, 0, 0, 9, 0}},
  {13, N_("El troll de guerra"),    el::WarTroll,       20,  2,  2,  5,
    {}, {{M::Add, 18}}, {}},
  {14, N_("El Sacerdote Mayor"),    el::HighPriest,    30,  3,  6,  7,
    {{M::AddDie, 10, 25}}, {{M::AddDie, 20, 25}}, {R::AddDie, 6, 1, 50, 30, 0}},
  {15, N_("El vampiro"),            el::Vampire,      25,  6,  5,  6,
    {{M::Halve, 0, 25}}, {{M::Double, 0, 25}}, {R::Add, 5, 1, 50, 25, 0}},
  {16, N_("El licantropo"),         el::Werewolf,   15,  8,  4,  6,
    {{M::Add, 5}}, {{M::Add, 5}}, {}},
  {17, N_("El elemental de aire"),  el::AirElemental,    20,  1,  1,  9,
    {{M::AddDie, 20}}, {{M::AddDie, 20}}, {}},
  {18, N_("El demonio infernal"),   el::HellDemon,           20,  5,  8,  8,
    {{M::AddDie, 20, 35}}, {{M::Double, 0, 15}}, {R::AddDie, 6, 1, 45, 20, 5}},
  {19, N_("El oso"),                el::Bear,          35,  2,  5,  6,
    {}, {{M::Add, 10}}, {}},
  {20, N_("La bruja"),              el::Witch,            20, 10,  7,  3,
    {{M::WitchTimes}}, {{M::WitchTimes}}, {R::AddDie, 20, 26, 75, 20, 25}},
};

using W = Reward;
// Rows of what a kill gives, searched by reward() in this order, where the first row whose kind
// and place fit wins. Kinds 9, 12, 13, 15 and 16 have a Rooms and a Desert row, and kinds 17 and
// 18 split the desert into a first and a later drop. Every other kind has only a Rooms row, so a
// desert kill of one of those finds no reward.
const std::vector<Reward> kRewards = {
//  kind where           exp   message                                                   loot
  { 3, W::Rooms,          50, N_("Has eliminado al murcielago."), W::NoLoot},
  { 2, W::Rooms,          75, N_("Has eliminado a la araña."), W::NoLoot},
  { 1, W::Rooms,         100, N_("Has eliminado al lobo."), W::NoLoot},
  { 4, W::Rooms,         125, N_("Has eliminado al murcielago."), W::NoLoot},
  { 5, W::Rooms,         200, N_("Has eliminado al orco."), W::NoLoot},
  { 7, W::Rooms,         350, N_("Has eliminado al enano."), W::NoLoot},
  { 8, W::Rooms,         400, N_("Has eliminado al murcielago."), W::NoLoot},
  { 9, W::Rooms,         500, N_("Has eliminado al troll."), W::NoLoot},
  { 9, W::Desert,        500, N_("Has eliminado al troll."), W::NoLoot},
  {10, W::Rooms,        1500, N_("¡¡Has eliminado al dragón!!."), W::NoLoot},
  {11, W::Rooms,         550, N_("¡¡Has eliminado al fantasma!!."), W::NoLoot},
  {12, W::Rooms,         700, N_("¡¡Has eliminado al demonio!!.Al hacerlo,un anillo dorado le cae de la mano.Lo coges,pero cuando intentas ponertelo ves que es demasiado grande para tus dedos."), W::GoldenRing},
  {12, W::Desert,        700, N_("Has eliminado al demonio.Al hacerlo,un trozo de carne le cae de la mano.Parece comestible."), W::DesertMeat},
  {13, W::Rooms,        1000, N_("Has eliminado al troll de guerra."), W::NoLoot},
  {13, W::Desert,       1000, N_("Has eliminado al troll de guerra.Al hacerlo,una moneda de oro le cae de la mano."), W::Gold1},
  {14, W::Rooms,        3000, N_("¡¡Has eliminado al Sacerdote Mayor!!.Mientras cae,oyes una risa a tus espaldas:es la bruja,que se burla de ti,te dice que volvereis a veros y desaparece.Al caer,al sacerdote se le escapa de la mano una llave extraña.Es una de las cuatro Llaves del Caos.La has cogido."), W::ChaosKey},
  {15, W::Rooms,        1250, N_("Has eliminado al vampiro."), W::NoLoot},
  {15, W::Desert,       1250, N_("Has eliminado al vampiro.Al hacerlo,cinco monedas de oro le caen de la mano."), W::Gold5},
  {16, W::Rooms,        1000, N_("¡¡Has eliminado al licantropo!!."), W::NoLoot},
  {16, W::Desert,       1000, N_("Has eliminado al licantropo.Al hacerlo,una moneda de oro le cae de la pata."), W::Gold1},
  {17, W::Rooms,        1500, N_("¡¡Has eliminado al elemental de aire!!."), W::NoLoot},
  {17, W::DesertFirst,  1500, N_("Has eliminado al elemental de aire.Al hacerlo,cinco monedas de oro le caen de la mano.También tiene un escudo.Parece que se llama Escudo de Frio."), W::FrostShield},
  {17, W::DesertLater,  1500, N_("Has eliminado al elemental de aire.Al hacerlo,cinco monedas de oro le caen de la mano."), W::Gold5},
  {18, W::Rooms,        1500, N_("¡¡Has eliminado al demonio infernal!!."), W::NoLoot},
  {18, W::DesertFirst,  1500, N_("Has eliminado al demonio infernal.Al hacerlo,cinco monedas de oro le caen de la mano.También tiene una espada.Parece que se llama Espada de Frio."), W::FrostSword},
  {18, W::DesertLater,  1500, N_("Has eliminado al demonio infernal.Al hacerlo,cinco monedas de oro le caen de la mano."), W::Gold5},
  {19, W::Rooms,        1200, N_("¡¡Has eliminado al oso!!."), W::NoLoot},
  {20, W::Rooms,        5000, N_("¡¡Has eliminado a la bruja!!."), W::Ending},
};

// Look texts: the name part of sentence 1, then sentences 2 to 5.
struct Look {
  // Kind number this row belongs to; kind 3 has no row because lookText writes fixed texts for it.
  int kind;
  // Opening of the first sentence; lookText follows it with the current life as digits and then
  // the points suffix.
  const char *namePart;
  // Sentences two to five, appended in this order as the intelligence allows more of them.
  const char *s2, *s3, *s4, *s5;
};
// One row for every kind except 3, so lookText finds a row for any number that kind() accepts.
const std::vector<Look> kLooks = {
  { 1, N_("El lobo tiene "), N_("Su percepción es normalita (2D)."), N_("Es de una destreza normalita (2D)."), N_("Su fortaleza es relativa (2D)."), N_("No tiene nada de especial.")},
  { 2, N_("La araña tiene "), N_("Su percepción es pésima (1D)."), N_("Es muy poco ágil (1D)."), N_("Tiene una fortaleza normalita (2D)."), N_("No tiene nada de especial.")},
  { 4, N_("El murcielago tiene "), N_("Tiene buena percepción (3D)."), N_("Su destreza es normalita (2D)."), N_("Es de fortaleza normalita (2D)."), N_("Este murcielago es especial.Se defiende de manera magnífica (+2 a la tirada de defensa).")},
  { 5, N_("El orco tiene "), N_("Su percepción es pésima (1D)."), N_("Su destreza es muy mala (1D)."), N_("Su fortaleza es buena (3D)."), N_("El orco es de naturaleza muy agresiva.Por eso están toda su vida luchando y son buenos (+1 a la tirada de ataque).")},
  { 7, N_("El enano tiene "), N_("Su percepción es normalita (2D)."), N_("Su destreza es muy mala (1D)."), N_("Su fortaleza es buena (3D)."), N_("El enano es de naturaleza agresiva (+1 al ataque).Están bien preparados para la defensa además (+2 a la defensa).")},
  { 8, N_("El murcielago tiene "), N_("Su percepción es buena (3D)."), N_("Su destreza en buena (3D)."), N_("Su fortaleza es buena (3D)."), N_("Tiene un modificador al ataque (+2 ataque) y a la defensa (+2 defensa).")},
  { 9, N_("El troll tiene "), N_("Su percepción es muy mala (1D)."), N_("Su destreza es normalita (2D)."), N_("Su fortaleza es bastante grande (4D)."), N_("Tiene un modificador al ataque de (+4).")},
  {10, N_("El dragón tiene "), N_("Su percepción es normalita (2D)."), N_("Su destreza es normal (2D)."), N_("Su fortaleza es enorme (12D)."), N_("Los dragones tardan mucho en curar sus heridas.Si hieres a uno y escapas de él,seguirá herido la próxima vez que te lo encuentres.")},
  {11, N_("El fantasma tiene "), N_("Su percepción es estupenda (4D)."), N_("Su destreza es formidable (5D)."), N_("Su fortaleza es grande (4D)."), N_("Los fantasmas son muy difíciles de matar.Tiene un modificador a la defensa (+4 a la defensa).Tiene un modificador al ataque (+2 ataque).")},
  {12, N_("El demonio tiene "), N_("Su percepción es buena (3D)."), N_("Su destreza es buena (3D)."), N_("Su fortaleza es grandísima (6D)."), N_("Los demonios se regeneran 1 P.V en cada turno hasta curarse del todo.Tiene un modificador al ataque (+2 ataque).")},
  {13, N_("El troll de guerra tiene "), N_("Su percepción es normalita (2D)."), N_("Su destreza es normal (2D)."), N_("Su fortaleza es grande (5D)."), N_("Los trolls de guerra tienen un modificador a al ataque muy grande (+18 al ataque).")},
  {14, N_("El Sacerdote Mayor tiene "), N_("Su percepción es buena (3D)."), N_("Su destreza es magnífica (6D)."), N_("Su fortaleza es muy grande (7D)."), N_("El Sacerdote Mayor es un mago.En cada turno tiene un 50% de posibilidades de curarse 1d6 P.V,un 25% de sumar 1d20 a su ataque y un 25% de sumar a su defensa 1d10 )")},
  {15, N_("El vampiro tiene "), N_("Su percepción es muy buena (6D)."), N_("Su destreza es bastante buena (5D)."), N_("Su fortaleza es muy grande (6D)."), N_("Los vampiros son especiales.En cada turno tienen un 50% de posibilidades de recuperar 5 P.V,un 25% de doblar su ataque y un 25% de que su defensa se quede en la mitad.")},
  {16, N_("El licantropo tiene "), N_("Su percepción es extraordinaria (8D)."), N_("Su destreza es buena (4D)."), N_("Su fortaleza es muy grande (6D)."), N_("Los licantropos son bestias parecidas a los lobos,poseídas por un espíritu demoníaco.Tienen un modificador al ataque (+5 ataque) y a la defensa (+5 defensa).")},
  {17, N_("El elemental de aire tiene "), N_("Su percepción es muy mala (1D)."), N_("Su destreza es muy mala (1D)."), N_("Su fortaleza es magnífica (9D)."), N_("Los elementales de aire son muy raros y muy poderosos.Suman 1d20 a su ataque y 1d20 a su defensa.")},
  {18, N_("El demonio infernal tiene "), N_("Su percepción es muy buena (5D)."), N_("Su destreza es asombrosa (8D)."), N_("Su fortaleza es grandísima (8D)."), N_("El demonio infernal se cura muy deprisa (un 5% de posibilidades de curarse del todo y un 45% de curarse 1d6 P.V).Tiene un 15% de posibilidades de doblar su ataque y un 35% de sumar 1d20 a su defensa.")},
  {19, N_("El oso tiene "), N_("Su percepción es normal (2D)."), N_("Su destreza es muy buena (5D)."), N_("Su fortaleza es muy grande (6D)."), N_("Los osos son grandes luchadores.Tienen un modificador al ataque (+10 ataque).")},
  {20, N_("La bruja tiene "), N_("Su percepción es increible (10D)."), N_("Su destreza es muy buena (7D)(puede volar)."), N_("Su fortaleza es débil (3D)."), N_("La magia de la bruja multiplica su ataque y también su defensa (un 5% por cinco,un 15% por cuatro,un 40% por tres y un 40% por dos).Además se recupera con facilidad (un 25% de posibilidades de recuperar todos sus P.V y un 50% de recuperar 1d20 P.V).")},
};
// clang-format on

// The witch's magic: one d100, up to `upTo`, multiplies by `times`.
struct WitchRow {
  // Rows are ascending by upTo; a row covers the draws from the previous row's upTo plus one up to
  // its own, and multiplies by times.
  int upTo, times;
};
// clang-format off
const WitchRow kWitch[] = {
  {  5, 5},
  { 20, 4},
  { 60, 3},
  {100, 2},
};

// clang-format on

const char *const kPromptTail =
    N_(" va hacia tí.Puedes intentar atacar primero (a)[Perc.],escapar (es)[Dest.],o usar la "
       "inteligencia para ver sus características (v)[Int.] >>>>");
} // namespace

// The kind table in numbering order: kinds 1 to 20 without 6.
const std::vector<Kind> &all() { return kKinds; }

// Linear search by kind number, since the gap at 6 keeps a row's position from matching its
// number.
const Kind *kind(int k) {
  for (const Kind &row : kKinds)
    if (row.kind == k) return &row;
  return nullptr;
}

// One element per table row, in table order, with kind 3's -1 replaced by the cave bat element, so
// every entry is a real element.
std::vector<int> images() {
  std::vector<int> out;
  for (const Kind &row : kKinds)
    out.push_back(row.kind == 3 ? el::CaveBat : row.image);
  return out;
}

// pvmonstruo is indexed by kind number, so it needs slots up to 20; slots 0 and 6 are never
// written here.
void fillLife(GameState &s) {
  for (const Kind &row : kKinds)
    s.pvmonstruo[row.kind] = row.life;
}

// Only kinds 10 and 20; refillLife skips them, so damage dealt to them carries over to the next
// meeting.
bool keepsWounds(int k) { return k == 10 || k == 20; }

void refillLife(GameState &s) {
  // Runs on each room display, so every other kind is back at its table life before it can be met
  // again.
  for (const Kind &row : kKinds)
    if (!keepsWounds(row.kind)) s.pvmonstruo[row.kind] = row.life;
}

const std::vector<Reward> &rewards() { return kRewards; }

// First matching row wins. Example: kind 17 in the desert with firstDrop gives the Frost shield
// row, without it the five-gold row, and outside the desert the Rooms row whatever firstDrop says.
// A kind with no row fitting the place gives nullptr.
const Reward *reward(int k, bool inDesert, bool firstDrop) {
  for (const Reward &r : kRewards) {
    if (r.kind != k) continue;
    switch (r.where) {
    case Reward::Rooms:
      if (!inDesert) return &r;
      break;
    case Reward::Desert:
      if (inDesert) return &r;
      break;
    case Reward::DesertFirst:
      if (inDesert && firstDrop) return &r;
      break;
    case Reward::DesertLater:
      if (inDesert && !firstDrop) return &r;
      break;
    }
  }
  return nullptr;
}

std::optional<std::string> lookText(int k, long long intelligence, long long life,
                                    Language language) {
  // Appends each piece in the chosen language through the catalog, with the Spanish text as the
  // key.
  auto add = [language](std::string &t, const char *spanish) {
    catalog::appendIn(language, t, spanish);
  };
  // Below 1 nothing is shown, and no sentence count is worked out.
  if (intelligence < 1) return std::nullopt;
  // Sentences by intelligence: 1-2 one, 3-5 two, 6-8 three, 9-10 four, 11 and up five. Example: 7
  // gives three, the life sentence followed by s2 and s3.
  const int sentences = intelligence <= 2    ? 1
                        : intelligence <= 5  ? 2
                        : intelligence <= 8  ? 3
                        : intelligence <= 10 ? 4
                                             : 5;
  std::string t;
  // Kind 3's texts ignore `life` and print a fixed one point. Its second sentence sits in the same
  // string as the first, so two sentences need a single append.
  if (k == 3) {
    // The small bat of the first caves has fixed texts.
    if (sentences == 1) {
      add(t, N_("El murcielago tiene 1 punto de  vida (P.V)."));
      return t;
    }
    add(t, N_("El murcielago tiene 1 Punto de vida (P.V).Tiene buena percepción (3D)."));
    if (sentences >= 3) add(t, N_("Su destreza es normalita (2D)."));
    if (sentences >= 4) add(t, N_("Es de fortaleza muy débil (1D)."));
    if (sentences >= 5) add(t, N_("No tiene nada de especial."));
    return t;
  }
  // Every real kind except 3 has a row, so leaving the loop without a match means k is no kind.
  for (const Look &l : kLooks) {
    if (l.kind != k) continue;
    add(t, l.namePart);
    // The life is inserted as plain digits, the same in every language.
    t += std::to_string(life);
    // Kind 4 takes its own suffix string, looked up in the catalog as a separate key.
    add(t, k == 4 ? N_(" puntos de  vida (P.V).") : N_(" puntos de vida (P.V)."));
    const char *const rest[] = {l.s2, l.s3, l.s4, l.s5};
    // The first sentence is already built, so i runs up to sentences - 2: five sentences add all
    // four of `rest`, one adds none.
    for (int i = 0; i + 1 < sentences; ++i)
      add(t, rest[i]);
    return t;
  }
  return std::nullopt;
}

// Name and tail are each put into the language, then joined the way the catalog joins them for
// that language.
std::string encounterPrompt(int k, Language language) {
  const Kind *row = kind(k);
  return catalog::joined(language, catalog::inLanguage(language, row ? row->name : ""),
                         catalog::inLanguage(language, kPromptTail));
}

// Worked: 7 gives low 3, odd, so 4; 9 gives low 4, already even; -7 truncates to -3, is lowered to
// -4, which is even, so -4.
int64_t halfToEven(int64_t total) {
  // Floor division, then the odd case picks the even one of its two neighbours.
  int64_t low = total / 2;
  // C++ division truncates toward zero, so a negative odd total needs one step down to reach the
  // floor.
  if (total % 2 != 0 && total < 0) --low;
  if (total % 2 == 0) return low;
  // An odd total lies between low and low + 1, and exactly one of them is even.
  return low % 2 == 0 ? low : low + 1;
}

// The first row whose upTo the draw does not exceed wins: 1-5 x5, 6-20 x4, 21-60 x3, 61-100 x2. A
// draw above 100 falls back to the last row's x2, and zero or below gets x5.
int witchMultiplier(int d100) {
  for (const WitchRow &w : kWitch)
    if (d100 <= w.upTo) return w.times;
  return kWitch[std::size(kWitch) - 1].times;
}

// The list order changes results: on 7, Add 2 then Halve gives 4 (9 halved), while Halve then Add
// 2 gives 6. Every draw comes from the shared dice in list order, so reordering modifiers also
// shifts every later roll.
int64_t applyModifiers(const std::vector<Mod> &mods, int64_t total, Random &dice,
                       int64_t bonodragon) {
  for (const Mod &m : mods) {
    // A chance of 100 takes no draw; below that, one d100 is drawn and a result above the chance
    // skips this modifier only, as with the vampire's Halve at 25.
    if (m.chance < 100 && dice.draw(100) > m.chance) continue;
    switch (m.op) {
    case Mod::None:
      break;
    case Mod::Add:
      total += m.n;
      break;
    case Mod::AddDie:
      total += dice.draw(m.n);
      break;
    case Mod::Halve:
      total = halfToEven(total);
      break;
    case Mod::Double:
      // No bound is applied; the total stays in int64_t and can be doubled again by a later
      // modifier.
      total *= 2;
      break;
    case Mod::WitchTimes:
      // The multiplier's d100 is a second draw when the modifier itself had a chance below 100.
      total *= witchMultiplier(dice.draw(100));
      break;
    case Mod::MinusBono:
      // The caller supplies bonodragon; the dragon's attack list adds 10 before subtracting it.
      total -= bonodragon;
      break;
    }
  }
  return total;
}

// Draws, in order: the optional d100 for the heal, the heal die for AddDie, then the optional d100
// for the full recovery.
int64_t recover(const Recovery &r, int64_t life, Random &dice) {
  // Draws nothing, so kinds without a recovery leave the dice sequence untouched.
  if (r.op == Recovery::None) return life;
  bool heals = true;
  // A lo of zero heals every turn with no draw. Example: the demon gains 1 each turn, clamped at
  // 9.
  if (r.lo > 0) {
    const int roll = dice.draw(100);
    heals = roll >= r.lo && roll <= r.hi;
  }
  if (heals) {
    // The cap is applied only when the heal happens. Example: for the witch, a d100 in 26..75 adds
    // 1d20, clamped at 20.
    life += r.op == Recovery::Add ? r.n : dice.draw(r.n);
    if (life > r.cap) life = r.cap;
  }
  // The full recovery has its own d100 after the heal, whether or not the heal happened, so both
  // can occur in one turn.
  if (r.fullChance > 0 && dice.draw(100) <= r.fullChance) life = r.cap;
  return life;
}

// Copies the two spans only; std::span does not own its elements, so the lair arrays must outlive
// the game.
void useLairs(Game &g, const Lairs &lairs) { g.part<Lairs>() = lairs; }

const Lairs &lairsOf(const Game &g) {
  // Returned when useLairs never ran: both spans are empty, so waitsIn is false and escapeRoom
  // gives -1 for every room.
  static const Lairs kNone{};
  const Lairs *l = g.findPart<Lairs>();
  return l ? *l : kNone;
}

// Linear scan; the first lair matching both kind and room is returned.
const Lair *findLair(std::span<const Lair> lairs, int k, int room) {
  for (const Lair &l : lairs)
    if (l.kind == k && l.room == room) return &l;
  return nullptr;
}

bool waitsIn(const Lairs &lairs, int k, int room) {
  // A desert room checks the desert kinds first and still falls through to the fixed lairs when no
  // desert kind matches.
  if (isDesert(room))
    for (int d : lairs.desertKinds)
      if (d == k) return true;
  return findLair(lairs.rooms, k, room) != nullptr;
}

// Only a fixed lair gives a destination; a match through the desert kinds alone still gives -1.
int escapeRoom(const Lairs &lairs, int k, int room) {
  const Lair *l = findLair(lairs.rooms, k, room);
  return l ? l->escapeTo : -1;
}

} // namespace vk::monsters
