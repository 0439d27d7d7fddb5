// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The world filed by region. Each region file holds, for its own rooms, the
// rows of the room display (world/room_entry.h), the rows of the command
// interpreter (commands/reactions.h), the monster that waits in each room and
// where an escape from it leads, and the functions and texts its rows need.
//
// A display stage and an interpreter stage run their rows in one fixed order;
// a region hands over its rows of a stage as one or more segments, and
// world/stages.cpp lays the segments of every stage end to end in that order.
#pragma once

#include <span>

#include "combat/monsters.h"
#include "commands/reactions.h"
#include "world/room_entry.h"

namespace vk::world {

using DisplayRows = std::span<const rooms::Row>;
using ReactionRows = std::span<const commands::Row>;
using Lairs = std::span<const monsters::Lair>;              // one region's lairs
using RoomPictures = std::span<const rooms::BoundPictures>; // one region's bound pictures

namespace first_cave_and_forest {
// What room 4 remembers for this run of the program (a new game and a load
// leave it as it is): room 15 has drawn its fourth small stone, out or pushed
// in, so the big stone is no longer named.
struct StoneSeen {
  bool fourthStoneDrawn = false;
};
RoomPictures pictures();
Lairs lairs();
DisplayRows display1();
DisplayRows display3DenseWood();
DisplayRows display4Edge();
DisplayRows display4BearCave();
ReactionRows reactions1();
ReactionRows reactions2();
ReactionRows reactions3Wood();
ReactionRows reactions3FirstCaves();
ReactionRows reactions3Scenery();
ReactionRows reactions4ResinTrees();
ReactionRows reactions4BearCave();
} // namespace first_cave_and_forest

namespace town {
RoomPictures pictures();
DisplayRows display1();
DisplayRows display4SofaHouse();
DisplayRows display4Pantry();
ReactionRows reactions2();
ReactionRows reactions4();
} // namespace town

namespace caves_under_the_forest {
RoomPictures pictures();
Lairs lairs();
DisplayRows display1();
DisplayRows display2();
DisplayRows display3();
ReactionRows reactions2();
ReactionRows reactions3();
ReactionRows reactions3Deeper();
// Rooms whose entry display stage 2 holds twice.
bool enteredTwice(int room);
} // namespace caves_under_the_forest

namespace cemetery {
Lairs lairs();
DisplayRows display3TownSign();
DisplayRows display3();
ReactionRows reactions3();
} // namespace cemetery

namespace north_lands_and_maze {
Lairs lairs();
DisplayRows display3Wasteland();
DisplayRows display3();
ReactionRows reactions3();
} // namespace north_lands_and_maze

namespace far_forest_and_sect {
RoomPictures pictures();
Lairs lairs();
DisplayRows display3();
ReactionRows reactions3();
} // namespace far_forest_and_sect

namespace wasteland_and_desert {
RoomPictures pictures();
// The kinds that the random desert draws.
std::span<const int> desertKinds();
Lairs lairs();
DisplayRows display4();
ReactionRows reactions4Guide();
ReactionRows reactions4River();
} // namespace wasteland_and_desert

namespace troglodytes_and_castle {
// The room the game reaches when the witch is dead: the game is over.
inline constexpr int kLastRoom = 328;
RoomPictures pictures();
Lairs lairs();
DisplayRows display4Troglodytes();
DisplayRows display4Castle();
ReactionRows reactions4();
} // namespace troglodytes_and_castle
// Rows that answer in any room, and each interpreter stage's keyword lists.
namespace everywhere {
ReactionRows reactions2();
ReactionRows reactions3();
ReactionRows reactions4();
std::span<const commands::Words> words(int stage); // 1..4
std::span<const commands::Refusal> refusals();
std::span<const char *const> defaultAnswers();
} // namespace everywhere

} // namespace vk::world
