// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The row of the room display: one room entry or one
// variant of it, written as a table that reads column by column:
//
//   Room        Rooms:   {12}, {16, 18, 21}, or Rooms::range(222, 241)
//   Condition   Cond:    ALWAYS, or WHEN(s.seta < 2) / WHEN(alive(s)) ...
//                        (`s` is the GameState; evaluated when the row is reached)
//   Description Text:    "..." sets Label21; plus("...") appends; {} leaves it
//   Picture     Pic:     pic(strip, cell); {} sets no picture
//   Exits       unsigned: norte | sur | izquierda | derecha | subir | bajar; 0: none
//   Shown       Figs:    {on(el::StrangeMan), off(el::Stick), onWith(el::CaveBat, el::BatHolder)}
//   Enc.        Enc:     quiet (encuentro := 0), meets(kind) (encuentro := 1 and
//                        the answer box gets the kind's encounter prompt), keep
//   (special)   Special: a function run last, for the parts of a row that a
//                        cell cannot say (a rule, a side exit, a fragment)
//
// A stage runs its rows in their order, and every row whose room list holds
// `sala` and whose condition holds at that moment runs, in this order: text,
// picture, exits (enabled; the common steps disabled them all before), shown
// and hidden elements, encounter, special. A row never disables an exit.
//
// Each region file (world/regions/) writes its rows of a stage as
// `constexpr Row kStageN[] = {...};`, and world/stages.cpp lays every stage
// out from the regions' rows in the order in which they run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "core/game.h"

namespace vk::world::rooms {

// ---- Room ---------------------------------------------------------------------
struct Rooms {
  static constexpr int kMax = 12;
  int16_t list[kMax] = {};
  int8_t count = 0;
  int16_t first = 0, last = -1; // a range first..last, when count is 0

  constexpr Rooms(std::initializer_list<int> rooms) {
    for (int r : rooms)
      list[count++] = static_cast<int16_t>(r);
  }
  static constexpr Rooms range(int from, int to) {
    Rooms r{};
    r.first = static_cast<int16_t>(from);
    r.last = static_cast<int16_t>(to);
    return r;
  }
  constexpr bool has(int room) const {
    if (count == 0) return room >= first && room <= last;
    for (int i = 0; i < count; ++i)
      if (list[i] == room) return true;
    return false;
  }
};

// ---- Condition ------------------------------------------------------------------
using Cond = bool (*)(const GameState &s);
#define ALWAYS    nullptr
#define WHEN(...) [](const GameState &s) -> bool { return (__VA_ARGS__); }

// `salaestado` of the current room (0 for rooms without an entry, such as 1000).
constexpr int roomState(const GameState &s) {
  return s.sala >= 1 && s.sala <= kRoomStates ? s.salaestado[s.sala] : 0;
}
// The room's monster is alive (salaestado = 0) or dead (salaestado = 1).
constexpr bool alive(const GameState &s) { return roomState(s) == 0; }
constexpr bool dead(const GameState &s) { return roomState(s) == 1; }

// ---- Description ------------------------------------------------------------------
struct Text {
  enum Op : uint8_t { Keep, Set, Append };
  Op op = Keep;
  const char *s = nullptr;
  constexpr Text() = default;
  constexpr Text(const char *text) : op(Set), s(text) {}
  constexpr Text(Op o, const char *text) : op(o), s(text) {}
};
constexpr Text plus(const char *fragment) { return Text(Text::Append, fragment); }

// The torch text of the caves; `TORCH "fragment"` joins a fragment to it.
#define TORCH "Está todo muy silencioso.Con la luz de la antorcha no ves demasiado bien."

// ---- Picture ----------------------------------------------------------------------
struct Pic {
  int8_t strip = 0; // 0: the row sets no picture
  int8_t cell = 0;
};
constexpr Pic pic(int strip, int cell) {
  return Pic{static_cast<int8_t>(strip), static_cast<int8_t>(cell)};
}

// ---- Exits --------------------------------------------------------------------------
enum Exit : unsigned { norte = 1, sur = 2, izquierda = 4, derecha = 8, subir = 16, bajar = 32 };
constexpr unsigned allSix = norte | sur | izquierda | derecha | subir | bajar;
// Enables the buttons of `exits` (in the order of world::kExits).
void openExits(Game &g, unsigned exits);

// ---- Shown --------------------------------------------------------------------------
struct Fig {
  enum Op : uint8_t { Show, Hide, ShowWith };
  int16_t element = 0;
  int16_t holder = -1; // ShowWith: the element whose picture is copied first
  Op op = Show;
};
constexpr Fig on(int element) { return Fig{static_cast<int16_t>(element), -1, Fig::Show}; }
constexpr Fig off(int element) { return Fig{static_cast<int16_t>(element), -1, Fig::Hide}; }
// Copies the picture of `holder` into `element`, then shows it.
constexpr Fig onWith(int element, int holder) {
  return Fig{static_cast<int16_t>(element), static_cast<int16_t>(holder), Fig::ShowWith};
}
struct Figs {
  static constexpr int kMax = 8;
  Fig f[kMax] = {};
  int8_t count = 0;
  constexpr Figs() = default;
  constexpr Figs(std::initializer_list<Fig> figs) {
    for (const Fig &x : figs)
      f[count++] = x;
  }
};

// ---- Enc. ---------------------------------------------------------------------------
struct Enc {
  int8_t kind = -1; // -1: encuentro untouched; 0: encuentro := 0; k: monster kind k
};
constexpr Enc keep{-1};
constexpr Enc quiet{0};
constexpr Enc meets(int kind) { return Enc{static_cast<int8_t>(kind)}; }

// ---- Pictures bound to rooms -------------------------------------------------------
// Picture elements that belong to some rooms only (figures, objects, the altar's
// buttons): the display's first stage hides them in every other room and leaves
// them as they are in these, where the rows show or hide them.
struct BoundPictures {
  std::initializer_list<int> elements;
  std::initializer_list<int> rooms;
};

// ---- The row ------------------------------------------------------------------------
using Special = void (*)(Game &g);

struct Row {
  Rooms rooms;
  Cond when = ALWAYS;
  Text text = {};
  Pic picture = {};
  unsigned exits = 0;
  Figs shown = {};
  Enc enc = keep;
  Special then = nullptr;
};

// A monster of `kind` comes at the player: its prompt in the answer box, and
// the encounter begins (encuentro := 1).
void applyEncounter(Game &g, int kind);
// Runs one row on the game (its room and condition are not tested).
void applyRow(Game &g, const Row &row);
// Runs, in order, every row whose rooms hold `sala` and whose condition holds.
void runRows(Game &g, const Row *rows, std::size_t count);
template <std::size_t N> void runRows(Game &g, const Row (&rows)[N]) { runRows(g, rows, N); }

} // namespace vk::world::rooms
