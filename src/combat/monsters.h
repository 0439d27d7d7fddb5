// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The nineteen kinds of monster (numbered 1 to 20; there is no kind 6).
#pragma once

#include "core/language.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vk {
class Game;
class Random;
struct GameState;
} // namespace vk

namespace vk::monsters {

// One modifier applied to a monster's dice total, in order.
struct Mod {
  enum Op {
    None,
    Add,        // + n
    AddDie,     // + 1dn
    Halve,      // total halved, rounded half to even
    Double,     // total doubled
    WitchTimes, // one d100: 1-5 x5, 6-20 x4, 21-60 x3, 61-100 x2
    MinusBono,  // - bonodragon
  };
  Op op = None;
  int n = 0;
  int chance = 100; // applies when a d100 draw is <= chance; 100: always, no draw
};

// Recovery at the end of the monster's turn.
struct Recovery {
  enum Op { None, Add, AddDie } op = None;
  int n = 0;          // + n, or + 1dn
  int lo = 0, hi = 0; // a d100 in lo..hi gives it; lo = 0: always, no draw
  int cap = 0;        // never above this
  int fullChance = 0; // then a new d100 <= fullChance sets the life to `cap`; 0: no draw
};

struct Kind {
  int kind;
  const char *name; // as messages print it, with its article
  int image;        // game-screen element showing it (-1: kind 3, shown through Image2)
  int life;         // full P.V
  int p, d, f;      // dice: first strike, escape, strength (defence and attack)
  std::vector<Mod> defence;
  std::vector<Mod> attack;
  Recovery recovery;
};

// A room where a monster waits: the kind, and the room an escape from it
// leads to (-1: the player stays).
struct Lair {
  int room;
  int kind;
  int escapeTo;
};

// Where the monsters wait: the rooms, and the kinds that the desert rooms
// 293..313 may draw. The world hands them over when the game is built.
struct Lairs {
  std::span<const Lair> rooms;
  std::span<const int> desertKinds;
};
// The game's lairs: handed over once when the game is built, kept by the game.
void useLairs(Game &g, const Lairs &lairs);
const Lairs &lairsOf(const Game &g);
// The lair of `kind` in `room` among `lairs`, or nullptr.
const Lair *findLair(std::span<const Lair> lairs, int kind, int room);
// Whether a monster of `kind` waits in `room` (its lair, or the desert when it lives there).
bool waitsIn(const Lairs &lairs, int kind, int room);

// The kind's row, or nullptr for numbers that are no kind (0, 6, > 20).
const Kind *kind(int k);
const std::vector<Kind> &all();
// The game-screen elements that show the monsters, one per kind in the order
// of the table (kind 3 through Image2).
std::vector<int> images();

// Every kind at its full life.
void fillLife(GameState &s);
// Whether a kind keeps its wounds from one meeting to the next: the dragon and
// the witch do; every other kind is whole again whenever a room is shown.
bool keepsWounds(int kind);
// Every kind that does not keep its wounds at its full life (each room display).
void refillLife(GameState &s);

// What killing a monster gives.
struct Reward {
  enum Where { Rooms, Desert, DesertFirst, DesertLater };
  enum Loot {
    NoLoot,
    GoldenRing,
    DesertMeat,
    Gold1,
    Gold5,
    FrostShield,
    FrostSword,
    Ending,
    ChaosKey
  };
  int kind;
  Where where;
  int experience;
  const char *message;
  Loot loot;
};
const std::vector<Reward> &rewards();
// The reward of a kill of `kind`: in the desert (rooms 293..313) or elsewhere;
// `firstDrop` tells whether the kind's special drop has not dropped yet.
const Reward *reward(int kind, bool inDesert, bool firstDrop);

// The look text ("v") of a kind for an intelligence value and its current
// life; nothing when the intelligence is below 1.
// In English, each piece in its English (core/catalog.h).
std::optional<std::string> lookText(int kind, long long intelligence, long long life,
                                    Language language = Language::Spanish);

// The encounter prompt that the room display writes for a kind.
std::string encounterPrompt(int kind, Language language = Language::Spanish);

// ---- the rules behind the tables -------------------------------------------

// Half of a total, a half rounded to the even neighbour (7 -> 4, 9 -> 4, 11 -> 6).
int64_t halfToEven(int64_t total);
// The witch's multiplier for one d100 draw.
int witchMultiplier(int d100);
// Applies modifiers to a dice total in their order, drawing what they need.
int64_t applyModifiers(const std::vector<Mod> &mods, int64_t total, Random &dice,
                       int64_t bonodragon);
// The life after the recovery at the end of the monster's turn.
int64_t recover(const Recovery &r, int64_t life, Random &dice);

// Where the player lands after escaping from `kind` in `room`; -1 when no
// lair holds it (the desert rooms have none: the player stays).
int escapeRoom(const Lairs &lairs, int kind, int room);

// Whether rooms 293 to 313, the desert, hold `room`.
constexpr bool isDesert(int room) { return room >= 293 && room <= 313; }

} // namespace vk::monsters
