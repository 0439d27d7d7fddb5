// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The room graph: for every room the room that each of the six
// exit buttons leads to, with the conditional exits, the refusals and the two
// records of the side of a precipice that some moves make.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vk {
struct GameState;
namespace world {

// The six directions, in the order of the exit buttons (world::kExits).
enum class Dir : int { norte, sur, izquierda, derecha, subir, bajar };
constexpr int kDirCount = 6;
const char *dirName(Dir d);

// The rule of an exit: a condition on the exit, the message of a refusal, and
// the side record that the move makes. An exit with a rule is open while
// `open` holds (no `open`: always open); a rule without a room is always refused.
struct ExitRule {
  const char *name;                 // what the rule is about, e.g. "town gate"
  bool (*open)(const GameState &s); // nullptr: no condition
  const char *refusal;              // the answer box's text when refused
  void (*record)(GameState &s);     // nullptr: nothing recorded
};

constexpr int16_t kNoRoom = -1;

// One cell: the room the button leads to (kNoRoom: none) and its rule.
struct Cell {
  int16_t to = kNoRoom;
  const ExitRule *rule = nullptr;
  constexpr Cell() = default;
  constexpr Cell(int room) : to(static_cast<int16_t>(room)) {}
  constexpr Cell(int room, const ExitRule *r) : to(static_cast<int16_t>(room)), rule(r) {}
  // Empty cell: the button has no move (maze, desert).
  constexpr bool noMove() const { return to == kNoRoom && rule == nullptr; }
};
// A cell that is always refused.
constexpr Cell refused(const ExitRule *r) { return Cell(kNoRoom, r); }

struct GraphRow {
  int16_t room;
  Cell exits[kDirCount];
};

// Every row of the graph, by room number (0..327 without 108, then 1000).
std::span<const GraphRow> roomGraph();
// The row of a room, or nullptr for a number outside the graph.
const GraphRow *graphRow(int room);
// The cell of `room` under `d` (an empty cell outside the graph).
Cell graphCell(int room, Dir d);

// What a click does now, tested against the state without changing it.
struct Move {
  enum Kind { To, NoMove, Refused } kind = NoMove;
  int room = -1;                  // To: the new room
  const char *refusal = nullptr;  // Refused: the message
  const ExitRule *rule = nullptr; // the rule that applied, if any
};
Move resolveMove(const GameState &s, int room, Dir d);

} // namespace world
} // namespace vk
