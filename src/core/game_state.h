// GameState: the one record of everything a running game is.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The story and puzzle variables, in declaration order (which is also the
// order of the new-game reset).
//
//  name          the variable
//  type          int64_t ("number", no fixed width) or int16_t (16-bit integer)
//  reset         the value a new game gives it
//  how           R: reset by a new game; N: not reset and not saved (working
//                totals of the current fight)
//
// X(name, type, reset, how)
// clang-format off
#define VK_STORY_VARIABLES(X)                                                                      \
  X(reserva1,          int64_t, 0, R)                                                              \
  X(contrasenasecta,   int64_t, 0, R)                                                              \
  X(enlucha,           int16_t, 0, R)                                                              \
  X(cofreabierto,      int64_t, 0, R)                                                              \
  X(trampacofre,       int64_t, 0, R)                                                              \
  X(numdados,          int64_t, 0, N)                                                              \
  X(adivinanza,        int64_t, 0, R)                                                              \
  X(totaljugador,      int64_t, 0, N)                                                              \
  X(totalenemigo,      int16_t, 0, N)                                                              \
  X(carnetienda,       int64_t, 4, R)                                                              \
  X(pantienda,         int64_t, 5, R)                                                              \
  X(capa,              int64_t, 0, R)                                                              \
  X(antorcha,          int64_t, 0, R)                                                              \
  X(reserva2,          int16_t, 0, R)                                                              \
  X(ladopuente,        int64_t, 0, R)                                                              \
  X(anillodorado,      int16_t, 0, R)                                                              \
  X(tienepala,         int64_t, 0, R)                                                              \
  X(tienecubo,         int64_t, 0, R)                                                              \
  X(arbolregado,       int16_t, 0, R)                                                              \
  X(pan,               int64_t, 1, R)                                                              \
  X(carne,             int64_t, 1, R)                                                              \
  X(manzanacogida,     int64_t, 0, R)                                                              \
  X(fruta,             int16_t, 0, R)                                                              \
  X(nachofruta,        int64_t, 5, R)                                                              \
  X(nachopan,          int64_t, 5, R)                                                              \
  X(dagaarmario,       int64_t, 0, R)                                                              \
  X(monedaarmario,     int64_t, 0, R)                                                              \
  X(monedas125,        int64_t, 0, R)                                                              \
  X(moneda133,         int64_t, 0, R)                                                              \
  X(monedascofre,      int64_t, 0, R)                                                              \
  X(anciano,           int16_t, 0, R)                                                              \
  X(palometido,        int64_t, 0, R)                                                              \
  X(llaveroja,         int64_t, 0, R)                                                              \
  X(pancogido,         int16_t, 0, R)                                                              \
  X(cabezapuesta,      int64_t, 0, R)                                                              \
  X(piernapuesta,      int64_t, 0, R)                                                              \
  X(esqueletocompleto, int16_t, 0, R)                                                              \
  X(llaveblanca,       int64_t, 0, R)                                                              \
  X(puertasecreta185,  int64_t, 0, R)                                                              \
  X(monedasllave,      int64_t, 0, R)                                                              \
  X(llaveazulmetida,   int64_t, 0, R)                                                              \
  X(monedascueva,      int16_t, 0, R)                                                              \
  X(holadicho,         int64_t, 0, R)                                                              \
  X(altarresuelto,     int64_t, 0, R)                                                              \
  X(matadragones,      int64_t, 0, R)                                                              \
  X(pulsado1,          int64_t, 0, R)                                                              \
  X(pulsado2,          int64_t, 0, R)                                                              \
  X(pulsado3,          int64_t, 0, R)                                                              \
  X(pulsado4,          int64_t, 0, R)                                                              \
  X(pulsado5,          int64_t, 0, R)                                                              \
  X(pulsado6,          int64_t, 0, R)                                                              \
  X(pulsado7,          int64_t, 0, R)                                                              \
  X(pulsado8,          int64_t, 0, R)                                                              \
  X(pulsado9,          int64_t, 0, R)                                                              \
  X(pulsado10,         int64_t, 0, R)                                                              \
  X(pulsado11,         int64_t, 0, R)                                                              \
  X(pulsado12,         int16_t, 0, R)                                                              \
  X(cofre2abierto,     int64_t, 0, R)                                                              \
  X(trampacofre2,      int64_t, 0, R)                                                              \
  X(monedascofre2,     int64_t, 0, R)                                                              \
  X(llaveazul,         int64_t, 0, R)                                                              \
  X(setablanca,        int16_t, 0, R)                                                              \
  X(cuerda,            int64_t, 0, R)                                                              \
  X(llavecaos1,        int64_t, 0, R)                                                              \
  X(llavecaos2,        int64_t, 0, R)                                                              \
  X(llavecaos3,        int64_t, 0, R)                                                              \
  X(llavecaos4,        int64_t, 0, R)                                                              \
  X(bonodragon,        int64_t, 0, R)                                                              \
  X(erupapel,          int16_t, 0, R)                                                              \
  X(tesorodragon,      int64_t, 0, R)                                                              \
  X(ladoprecipicio,    int64_t, 0, R)                                                              \
  X(anillodevuelto,    int16_t, 0, R)                                                              \
  X(respiro,           int64_t, 0, R)                                                              \
  X(pieloso,           int64_t, 0, R)                                                              \
  X(puertacaos,        int64_t, 0, R)                                                              \
  X(cerradura1,        int64_t, 0, R)                                                              \
  X(cerradura2,        int64_t, 0, R)                                                              \
  X(cerradura3,        int64_t, 0, R)                                                              \
  X(cerradura4,        int16_t, 0, R)                                                              \
  X(carnecogida,       int16_t, 0, R)                                                              \
  X(eruespada,         int16_t, 0, R)                                                              \
  X(ulokespada,        int64_t, 0, R)                                                              \
  X(ulokescudo,        int64_t, 0, R)                                                              \
  X(ulokyelmo,         int64_t, 0, R)                                                              \
  X(ulokdaga,          int64_t, 0, R)                                                              \
  X(armaduracuero,     int64_t, 0, R)                                                              \
  X(ulokendurecido,    int64_t, 0, R)                                                              \
  X(espadafuego,       int64_t, 0, R)                                                              \
  X(corazacogida,      int16_t, 0, R)                                                              \
  X(yelmosuerte,       int64_t, 0, R)                                                              \
  X(armaduramithil,    int64_t, 0, R)                                                              \
  X(escudofenix,       int16_t, 0, R)                                                              \
  X(ataquearma,        int64_t, 0, R)                                                              \
  X(defensaequipo,     int16_t, 0, R)                                                              \
  X(espadafrio,        int64_t, 0, R)                                                              \
  X(escudofrio,        int16_t, 0, R)                                                              \
  X(armarioabierto,    int64_t, 0, R)                                                              \
  X(antorchaencendida, int64_t, 0, R)                                                              \
  X(pielcogida,        int16_t, 0, R)                                                              \
  X(cantimplora,       int64_t, 0, R)                                                              \
  X(monedasescudo,     int64_t, 0, R)                                                              \
  X(sofamovido,        int16_t, 0, R)                                                              \
  X(palo,              int64_t, 0, R)                                                              \
  X(bajadasalida,      int16_t, 0, R)                                                              \
  X(gnomo,             int64_t, 0, R)                                                              \
  X(tronco,            int16_t, 0, R)                                                              \
  X(pierna,            int64_t, 0, R)                                                              \
  X(entradasecreta,    int64_t, 0, R)                                                              \
  X(daga,              int64_t, 0, R)                                                              \
  X(dagasuelta,        int64_t, 0, R)                                                              \
  X(cabeza,            int16_t, 0, R)                                                              \
  X(piedrachica1,      int64_t, 0, R)                                                              \
  X(piedrachica2,      int64_t, 0, R)                                                              \
  X(piedrachica3,      int64_t, 0, R)                                                              \
  X(piedrachica4,      int16_t, 0, R)                                                              \
  X(damasalvada,       int16_t, 0, R)                                                              \
  X(pasoguarda,        int64_t, 0, R)                                                              \
  X(dagagrieta,        int16_t, 0, R)                                                              \
  X(hoguera,           int64_t, 0, R)                                                              \
  X(hogueratronco,     int64_t, 0, R)                                                              \
  X(maurk,             int64_t, 0, R)                                                              \
  X(silbato,           int16_t, 0, R)                                                              \
  X(nino,              int64_t, 0, R)                                                              \
  X(papelitos,         int16_t, 0, R)                                                              \
  X(adivino,           int64_t, 0, R)                                                              \
  X(seta,              int64_t, 0, R)                                                              \
  X(arbolhablo,        int16_t, 0, R)
// clang-format on

namespace vk {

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
const char *charName(C c);

// Fight speed, as the "Velocidad de la lucha" menu sets it.
enum class Speed : int { Lenta, Normal, Rapida };

// Where a fight stands: the roll the player has chosen (the dice panel
// announces it), or the monster's turn that a lost or answered roll brings.
enum class FightPhase : int { None, FirstStrike, Attack, Escape, MonsterTurn };

struct GameState {
  // Core fields.
  int16_t sala = 0;                      // current room (0..327, 1000; 328 after the end)
  std::array<int16_t, 351> salaestado{}; // 1..350 used: 1 = the room's monster is dead
  std::array<int64_t, 21> pvmonstruo{};  // 1..20: current life of each monster kind
  int16_t encuentro = 0;                 // 1 while an encounter is pending or fought
  int64_t entendido = 0;                 // 1 once a reaction answered the current command
  int16_t aguafuente = 25;               // draws of water left in the town fountain
  int64_t oro = 0;                       // mirror of the gold value (monedas)

  // Character values, by C.
  std::array<int64_t, static_cast<int>(C::Count)> valor{1, 1, 1, 1, 5, 5, 0, 100, 0, 0, 0};

  // The carried objects, in list order (sorted like the inventory list).
  std::vector<std::string> inventario;

  // Settings that travel with the game: fight speed and the two delays of the
  // monster's turn (ms).
  Speed velocidad = Speed::Normal;
  int retardo1 = 5000; // the monster's turn
  int retardo2 = 1500; // the prompt after it

  // The fight on hand. Neither is saved: a load starts the dice panel afresh,
  // and the room display that follows names the monster again.
  int monsterKind = 0;                      // the kind the player faces (1..20); 0: none
  FightPhase fightPhase = FightPhase::None; // None until a roll is chosen

#define VK_X(name, type, reset, how) type name = 0;
  VK_STORY_VARIABLES(VK_X)
#undef VK_X

  int64_t &v(C c) { return valor[static_cast<int>(c)]; }
  int64_t v(C c) const { return valor[static_cast<int>(c)]; }
};

// Full life of each monster kind (index = kind; 0 and 6 unused).
extern const std::array<int64_t, 21> kFullLife;

// Access to any variable by its name, for the script driver and the saved games.
// Names: the story variables, `sala`, `encuentro`, `entendido`, `aguafuente`,
// `oro`, `salaestado(N)`, `pvmonstruo(N)` and the character values by label name.
struct VarRef {
  enum Type { None, I16, Num, Char } type = None;
  int16_t *i16 = nullptr;
  int64_t *num = nullptr;
  C chr = C::Count;
  explicit operator bool() const { return type != None; }
  // The value, whatever the variable's kind.
  int64_t get() const { return type == I16 ? *i16 : type == None ? 0 : *num; }
};
VarRef findVariable(GameState &s, const std::string &name);

// The names of the story variables in declaration order.
const std::vector<std::string> &storyVariableNames();

} // namespace vk
