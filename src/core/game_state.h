// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// GameState: the one record of everything a running game is.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Every variable of a game, one row each, in the order in which a new game
// resets them.
//
//  name    the variable; an indexed one is named with its index, salaestado(12)
//  type    int16_t (16-bit integer) or int64_t ("number", no fixed width)
//  start   the value a new game gives it
//  reset   set: a new game gives it `start`; full: a new game gives every
//          monster kind its full life (the fight rules know it); keep: a new
//          game leaves it alone (the working totals of the current fight)
//  saved   yes: a saved game carries it (of the monsters' life, only the
//          dragon's); no: it does not
//  where   story: a member of GameState declared by this table; field: a member
//          GameState declares itself; rooms: salaestado(1..kRoomStates), the
//          room states; monsters: pvmonstruo(1..kMonsterKinds), each monster
//          kind's current life; value: the character value of that name (C),
//          shown in its label
//
// X(name, type, start, reset, saved, where)
// clang-format off
#define VK_VARIABLES(X)                                                                            \
  X(aguafuente,        int16_t, 25,  set,  yes, field)                                             \
  X(pvmonstruo,        int64_t, 0,   full, yes, monsters)                                          \
  X(salaestado,        int16_t, 0,   set,  yes, rooms)                                             \
  X(sala,              int16_t, 0,   set,  yes, field)                                             \
  X(reserva1,          int64_t, 0,   set,  yes, story)                                             \
  X(contrasenasecta,   int64_t, 0,   set,  yes, story)                                             \
  X(enlucha,           int16_t, 0,   set,  yes, story)                                             \
  X(cofreabierto,      int64_t, 0,   set,  yes, story)                                             \
  X(trampacofre,       int64_t, 0,   set,  yes, story)                                             \
  X(numdados,          int64_t, 0,   keep, no,  story)                                             \
  X(adivinanza,        int64_t, 0,   set,  yes, story)                                             \
  X(totaljugador,      int64_t, 0,   keep, no,  story)                                             \
  X(totalenemigo,      int16_t, 0,   keep, no,  story)                                             \
  X(carnetienda,       int64_t, 4,   set,  yes, story)                                             \
  X(pantienda,         int64_t, 5,   set,  yes, story)                                             \
  X(capa,              int64_t, 0,   set,  yes, story)                                             \
  X(antorcha,          int64_t, 0,   set,  yes, story)                                             \
  X(reserva2,          int16_t, 0,   set,  yes, story)                                             \
  X(ladopuente,        int64_t, 0,   set,  yes, story)                                             \
  X(anillodorado,      int16_t, 0,   set,  yes, story)                                             \
  X(tienepala,         int64_t, 0,   set,  yes, story)                                             \
  X(tienecubo,         int64_t, 0,   set,  yes, story)                                             \
  X(arbolregado,       int16_t, 0,   set,  yes, story)                                             \
  X(pan,               int64_t, 1,   set,  yes, story)                                             \
  X(carne,             int64_t, 1,   set,  yes, story)                                             \
  X(manzanacogida,     int64_t, 0,   set,  yes, story)                                             \
  X(fruta,             int16_t, 0,   set,  yes, story)                                             \
  X(nachofruta,        int64_t, 5,   set,  yes, story)                                             \
  X(nachopan,          int64_t, 5,   set,  yes, story)                                             \
  X(dagaarmario,       int64_t, 0,   set,  yes, story)                                             \
  X(monedaarmario,     int64_t, 0,   set,  yes, story)                                             \
  X(monedas125,        int64_t, 0,   set,  yes, story)                                             \
  X(moneda133,         int64_t, 0,   set,  yes, story)                                             \
  X(monedascofre,      int64_t, 0,   set,  yes, story)                                             \
  X(anciano,           int16_t, 0,   set,  yes, story)                                             \
  X(palometido,        int64_t, 0,   set,  yes, story)                                             \
  X(llaveroja,         int64_t, 0,   set,  yes, story)                                             \
  X(pancogido,         int16_t, 0,   set,  yes, story)                                             \
  X(cabezapuesta,      int64_t, 0,   set,  yes, story)                                             \
  X(piernapuesta,      int64_t, 0,   set,  yes, story)                                             \
  X(esqueletocompleto, int16_t, 0,   set,  yes, story)                                             \
  X(llaveblanca,       int64_t, 0,   set,  yes, story)                                             \
  X(puertasecreta185,  int64_t, 0,   set,  yes, story)                                             \
  X(monedasllave,      int64_t, 0,   set,  yes, story)                                             \
  X(llaveazulmetida,   int64_t, 0,   set,  yes, story)                                             \
  X(monedascueva,      int16_t, 0,   set,  yes, story)                                             \
  X(holadicho,         int64_t, 0,   set,  yes, story)                                             \
  X(altarresuelto,     int64_t, 0,   set,  yes, story)                                             \
  X(matadragones,      int64_t, 0,   set,  yes, story)                                             \
  X(pulsado1,          int64_t, 0,   set,  yes, story)                                             \
  X(pulsado2,          int64_t, 0,   set,  yes, story)                                             \
  X(pulsado3,          int64_t, 0,   set,  yes, story)                                             \
  X(pulsado4,          int64_t, 0,   set,  yes, story)                                             \
  X(pulsado5,          int64_t, 0,   set,  yes, story)                                             \
  X(pulsado6,          int64_t, 0,   set,  yes, story)                                             \
  X(pulsado7,          int64_t, 0,   set,  yes, story)                                             \
  X(pulsado8,          int64_t, 0,   set,  yes, story)                                             \
  X(pulsado9,          int64_t, 0,   set,  yes, story)                                             \
  X(pulsado10,         int64_t, 0,   set,  yes, story)                                             \
  X(pulsado11,         int64_t, 0,   set,  yes, story)                                             \
  X(pulsado12,         int16_t, 0,   set,  yes, story)                                             \
  X(cofre2abierto,     int64_t, 0,   set,  yes, story)                                             \
  X(trampacofre2,      int64_t, 0,   set,  yes, story)                                             \
  X(monedascofre2,     int64_t, 0,   set,  yes, story)                                             \
  X(llaveazul,         int64_t, 0,   set,  yes, story)                                             \
  X(setablanca,        int16_t, 0,   set,  yes, story)                                             \
  X(cuerda,            int64_t, 0,   set,  yes, story)                                             \
  X(llavecaos1,        int64_t, 0,   set,  yes, story)                                             \
  X(llavecaos2,        int64_t, 0,   set,  yes, story)                                             \
  X(llavecaos3,        int64_t, 0,   set,  yes, story)                                             \
  X(llavecaos4,        int64_t, 0,   set,  yes, story)                                             \
  X(bonodragon,        int64_t, 0,   set,  yes, story)                                             \
  X(erupapel,          int16_t, 0,   set,  yes, story)                                             \
  X(tesorodragon,      int64_t, 0,   set,  yes, story)                                             \
  X(ladoprecipicio,    int64_t, 0,   set,  yes, story)                                             \
  X(anillodevuelto,    int16_t, 0,   set,  yes, story)                                             \
  X(respiro,           int64_t, 0,   set,  yes, story)                                             \
  X(pieloso,           int64_t, 0,   set,  yes, story)                                             \
  X(puertacaos,        int64_t, 0,   set,  yes, story)                                             \
  X(cerradura1,        int64_t, 0,   set,  yes, story)                                             \
  X(cerradura2,        int64_t, 0,   set,  yes, story)                                             \
  X(cerradura3,        int64_t, 0,   set,  yes, story)                                             \
  X(cerradura4,        int16_t, 0,   set,  yes, story)                                             \
  X(carnecogida,       int16_t, 0,   set,  yes, story)                                             \
  X(eruespada,         int16_t, 0,   set,  yes, story)                                             \
  X(ulokespada,        int64_t, 0,   set,  yes, story)                                             \
  X(ulokescudo,        int64_t, 0,   set,  yes, story)                                             \
  X(ulokyelmo,         int64_t, 0,   set,  yes, story)                                             \
  X(ulokdaga,          int64_t, 0,   set,  yes, story)                                             \
  X(armaduracuero,     int64_t, 0,   set,  yes, story)                                             \
  X(ulokendurecido,    int64_t, 0,   set,  yes, story)                                             \
  X(espadafuego,       int64_t, 0,   set,  yes, story)                                             \
  X(corazacogida,      int16_t, 0,   set,  yes, story)                                             \
  X(yelmosuerte,       int64_t, 0,   set,  yes, story)                                             \
  X(armaduramithil,    int64_t, 0,   set,  yes, story)                                             \
  X(escudofenix,       int16_t, 0,   set,  yes, story)                                             \
  X(ataquearma,        int64_t, 0,   set,  yes, story)                                             \
  X(defensaequipo,     int16_t, 0,   set,  yes, story)                                             \
  X(espadafrio,        int64_t, 0,   set,  yes, story)                                             \
  X(escudofrio,        int16_t, 0,   set,  yes, story)                                             \
  X(armarioabierto,    int64_t, 0,   set,  yes, story)                                             \
  X(antorchaencendida, int64_t, 0,   set,  yes, story)                                             \
  X(pielcogida,        int16_t, 0,   set,  yes, story)                                             \
  X(cantimplora,       int64_t, 0,   set,  yes, story)                                             \
  X(monedasescudo,     int64_t, 0,   set,  yes, story)                                             \
  X(sofamovido,        int16_t, 0,   set,  yes, story)                                             \
  X(palo,              int64_t, 0,   set,  yes, story)                                             \
  X(bajadasalida,      int16_t, 0,   set,  yes, story)                                             \
  X(gnomo,             int64_t, 0,   set,  yes, story)                                             \
  X(tronco,            int16_t, 0,   set,  yes, story)                                             \
  X(pierna,            int64_t, 0,   set,  yes, story)                                             \
  X(entradasecreta,    int64_t, 0,   set,  yes, story)                                             \
  X(daga,              int64_t, 0,   set,  yes, story)                                             \
  X(dagasuelta,        int64_t, 0,   set,  yes, story)                                             \
  X(cabeza,            int16_t, 0,   set,  yes, story)                                             \
  X(piedrachica1,      int64_t, 0,   set,  yes, story)                                             \
  X(piedrachica2,      int64_t, 0,   set,  yes, story)                                             \
  X(piedrachica3,      int64_t, 0,   set,  yes, story)                                             \
  X(piedrachica4,      int16_t, 0,   set,  yes, story)                                             \
  X(damasalvada,       int16_t, 0,   set,  yes, story)                                             \
  X(pasoguarda,        int64_t, 0,   set,  yes, story)                                             \
  X(dagagrieta,        int16_t, 0,   set,  yes, story)                                             \
  X(hoguera,           int64_t, 0,   set,  yes, story)                                             \
  X(hogueratronco,     int64_t, 0,   set,  yes, story)                                             \
  X(maurk,             int64_t, 0,   set,  yes, story)                                             \
  X(silbato,           int16_t, 0,   set,  yes, story)                                             \
  X(nino,              int64_t, 0,   set,  yes, story)                                             \
  X(papelitos,         int16_t, 0,   set,  yes, story)                                             \
  X(adivino,           int64_t, 0,   set,  yes, story)                                             \
  X(seta,              int64_t, 0,   set,  yes, story)                                             \
  X(arbolhablo,        int16_t, 0,   set,  yes, story)                                             \
  X(encuentro,         int16_t, 0,   set,  yes, field)                                             \
  X(entendido,         int64_t, 0,   set,  yes, field)                                             \
  X(oro,               int64_t, 0,   set,  yes, field)                                             \
  X(percepcion,        int64_t, 1,   set,  yes, value)                                             \
  X(destreza,          int64_t, 1,   set,  yes, value)                                             \
  X(fortaleza,         int64_t, 1,   set,  yes, value)                                             \
  X(inteligencia,      int64_t, 1,   set,  yes, value)                                             \
  X(monedas,           int64_t, 0,   set,  yes, value)                                             \
  X(vidas,             int64_t, 5,   set,  yes, value)                                             \
  X(Label17,           int64_t, 5,   set,  yes, value)                                             \
  X(Label4,            int64_t, 0,   set,  yes, value)                                             \
  X(Label2,            int64_t, 0,   set,  yes, value)                                             \
  X(Label20,           int64_t, 0,   set,  yes, value)                                             \
  X(Label19,           int64_t, 100, set,  yes, value)
// clang-format on

namespace vk {

// The room-state slots, salaestado(1) to salaestado(350).
inline constexpr int kRoomStates = 350;
// The monster kinds are numbered 1 to 20 (there is no kind 6).
inline constexpr int kMonsterKinds = 20;
// The positions of the inventory list.
inline constexpr int kInventoryPositions = 101;

// The character values, each shown in the game-screen label of the same name.
enum class C : int {
  fortaleza,    // strength
  destreza,     // dexterity
  percepcion,   // perception
  inteligencia, // intelligence
  vidas,        // current life points
  maxLife,      // maximum life points (label `Label17`)
  experience,   // experience (label `Label20`)
  nextLevel,    // experience needed for the next level (label `Label19`)
  level,        // level (label `Label2`)
  skillPoints,  // unspent skill points (label `Label4`)
  monedas,      // gold
  Count
};
// Each character value's own name: the name of the label that shows it.
inline constexpr const char *kCharNames[] = {"fortaleza", "destreza", "percepcion", "inteligencia",
                                             "vidas",     "Label17",  "Label20",    "Label19",
                                             "Label2",    "Label4",   "monedas"};
const char *charName(C c);
// The character value of that name, or C::Count.
constexpr C charNamed(std::string_view name) {
  for (int i = 0; i < static_cast<int>(C::Count); ++i)
    if (name == kCharNames[i]) return static_cast<C>(i);
  return C::Count;
}

// Fight speed, as the "Velocidad de la lucha" menu sets it.
enum class Speed : int { Lenta, Normal, Rapida };

// Where a fight stands: the roll the player has chosen (the dice panel
// announces it), or the monster's turn that a lost or answered roll brings.
enum class FightPhase : int { None, FirstStrike, Attack, Escape, MonsterTurn };

struct GameState {
  // Core fields.
  int16_t sala = 0; // current room (0..327, 1000; 328 after the end)
  // Room states, 1..kRoomStates: 1 = the room's monster is dead.
  std::array<int16_t, kRoomStates + 1> salaestado{};
  // Current life of each monster kind, 1..kMonsterKinds.
  std::array<int64_t, kMonsterKinds + 1> pvmonstruo{};
  int16_t encuentro = 0;   // 1 while an encounter is pending or fought
  int64_t entendido = 0;   // 1 once a reaction answered the current command
  int16_t aguafuente = 25; // draws of water left in the town fountain
  int64_t oro = 0;         // mirror of the gold value (monedas)

  // Character values, by C.
  std::array<int64_t, static_cast<int>(C::Count)> valor{1, 1, 1, 1, 5, 5, 0, 100, 0, 0, 0};

  // The carried objects, in list order (sorted like the inventory list).
  std::vector<std::string> inventario;

  // The rooms the player has arrived in, for the map: the room display adds
  // the room it shows, a new game empties the set and a load replaces it. No
  // variable of the table: the saved game's companion file keeps it.
  std::set<int> visitedRooms;

  // Settings that travel with the game: fight speed and the two delays of the
  // monster's turn (ms).
  Speed velocidad = Speed::Normal;
  int retardo1 = 5000; // the monster's turn
  int retardo2 = 1500; // the prompt after it

  // The fight on hand. Neither is saved: a load starts the dice panel afresh,
  // and the room display that follows names the monster again.
  int monsterKind = 0;                      // the kind the player faces (1..20); 0: none
  FightPhase fightPhase = FightPhase::None; // None until a roll is chosen

  // The story and puzzle variables of the table.
#define VK_MEMBER_story(name, type) type name = 0;
#define VK_MEMBER_field(name, type)
#define VK_MEMBER_rooms(name, type)
#define VK_MEMBER_monsters(name, type)
#define VK_MEMBER_value(name, type)
#define VK_X(name, type, start, reset, saved, where) VK_MEMBER_##where(name, type)
  VK_VARIABLES(VK_X)
#undef VK_X
#undef VK_MEMBER_story
#undef VK_MEMBER_field
#undef VK_MEMBER_rooms
#undef VK_MEMBER_monsters
#undef VK_MEMBER_value

  int64_t &v(C c) { return valor[static_cast<int>(c)]; }
  int64_t v(C c) const { return valor[static_cast<int>(c)]; }
};

// One variable of a game, wherever it lives.
struct VarRef {
  enum Type { None, I16, Num, Char } type = None;
  int16_t *i16 = nullptr;
  int64_t *num = nullptr;
  C chr = C::Count;
  explicit operator bool() const { return type != None; }
  // The value, whatever the variable's kind.
  int64_t get() const { return type == I16 ? *i16 : type == None ? 0 : *num; }
};

// A row of the table of variables (VK_VARIABLES).
struct Variable {
  enum class Reset { set, full, keep };
  enum class Where { story, field, rooms, monsters, value };

  const char *name;
  VarRef::Type type; // I16, Num, or Char for a character value
  int64_t start;
  Reset reset;
  bool saved;
  Where where;
  C value;                               // the character value, or C::Count
  VarRef (*at)(GameState &s, int index); // the variable in `s` (index: 0, or 1..lastIndex())

  bool indexed() const { return where == Where::rooms || where == Where::monsters; }
  int lastIndex() const {
    return where == Where::rooms ? kRoomStates : where == Where::monsters ? kMonsterKinds : 0;
  }
};

// Every row of the table, in its order.
std::span<const Variable> variables();

// A variable of the table named in a text: its row and, for an indexed one, its index.
struct VarId {
  const Variable *row = nullptr;
  int index = 0;
  explicit operator bool() const { return row != nullptr; }
  VarRef in(GameState &s) const { return row ? row->at(s, index) : VarRef{}; }
  int64_t get(const GameState &s) const { return in(const_cast<GameState &>(s)).get(); }
};

// The one lookup by name, for the script driver, the reaction tables and the
// saved games: a name of the table, salaestado(N) with N in 1..kRoomStates or
// pvmonstruo(N) with N in 1..kMonsterKinds (N in at most four digits).
VarId variableNamed(std::string_view name);
VarRef findVariable(GameState &s, const std::string &name);

// The names of the story variables in declaration order.
const std::vector<std::string> &storyVariableNames();

} // namespace vk
