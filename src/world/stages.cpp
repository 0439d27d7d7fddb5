// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stages laid out from the regions. Every stage runs its rows in one
// order, and that order matters: later rows see what earlier rows did, a row
// may move the player in the middle of a stage, rows for any room answer
// wherever they stand, and an "else" row or a block of rows with the same
// rooms reads the rows right before it. So each list below names the
// segments of a stage in the order in which they run.
#include "world/stages.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/game.h"
#include "world/display.h"
#include "world/regions/regions.h"

namespace vk::world {

namespace {
namespace forest = first_cave_and_forest;
namespace caves = caves_under_the_forest;
namespace north = north_lands_and_maze;
namespace sect = far_forest_and_sect;
namespace desert = wasteland_and_desert;
namespace castle = troglodytes_and_castle;

using DisplaySegment = DisplayRows (*)();
using ReactionSegment = ReactionRows (*)();

// clang-format off
const std::vector<DisplaySegment> kDisplay[4] = {
  {forest::display1, town::display1, caves::display1},
  {caves::display2},
  {forest::display3DenseWood, cemetery::display3TownSign, north::display3Wasteland, caves::display3,
   cemetery::display3, north::display3, sect::display3},
  {forest::display4Edge, town::display4SofaHouse, desert::display4, castle::display4Troglodytes,
   forest::display4BearCave, castle::display4Castle, town::display4Pantry},
};

const std::vector<ReactionSegment> kReactions[4] = {
  {forest::reactions1},
  {everywhere::reactions2, forest::reactions2, town::reactions2, caves::reactions2},
  {caves::reactions3, forest::reactions3Wood, caves::reactions3Deeper, forest::reactions3FirstCaves,
   everywhere::reactions3, forest::reactions3Scenery, cemetery::reactions3, north::reactions3,
   sect::reactions3},
  {everywhere::reactions4, forest::reactions4ResinTrees, desert::reactions4Guide,
   forest::reactions4BearCave, castle::reactions4, town::reactions4, desert::reactions4River},
};
// clang-format on

template <class Row, class Segment> std::vector<Row> laidOut(const std::vector<Segment> &segments) {
  std::vector<Row> rows;
  for (Segment segment : segments)
    for (const Row &row : segment())
      rows.push_back(row);
  return rows;
}

const std::vector<rooms::Row> &displayRows(int stage) {
  static const std::vector<rooms::Row> rows[4] = {
      laidOut<rooms::Row>(kDisplay[0]), laidOut<rooms::Row>(kDisplay[1]),
      laidOut<rooms::Row>(kDisplay[2]), laidOut<rooms::Row>(kDisplay[3])};
  return rows[stage - 1];
}

const std::vector<commands::Row> &reactionRows(int stage) {
  static const std::vector<commands::Row> rows[4] = {
      laidOut<commands::Row>(kReactions[0]), laidOut<commands::Row>(kReactions[1]),
      laidOut<commands::Row>(kReactions[2]), laidOut<commands::Row>(kReactions[3])};
  return rows[stage - 1];
}

// clang-format off
const Lairs kLairsOf[] = {forest::lairs(), caves::lairs(), cemetery::lairs(), north::lairs(),
                          sect::lairs(), desert::lairs(), castle::lairs()};
// clang-format on

// Every room whose display row meets a monster is a lair of that kind, and
// every lair has such a row; a disagreement is a fault of the program itself.
void checkLairs(const std::vector<monsters::Lair> &lairs) {
  bool broken = false;
  std::vector<monsters::Lair> met;
  for (int stage = 1; stage <= 4; ++stage)
    for (const rooms::Row &row : displayRows(stage))
      for (int i = 0; row.enc.kind > 0 && i < row.rooms.count; ++i) {
        met.push_back({row.rooms.list[i], row.enc.kind, 0});
        if (!monsters::findLair(lairs, row.enc.kind, row.rooms.list[i])) {
          std::fprintf(stderr, "room %d meets kind %d but is no lair of it\n", row.rooms.list[i],
                       row.enc.kind);
          broken = true;
        }
      }
  for (const monsters::Lair &l : lairs)
    if (!monsters::findLair(met, l.kind, l.room)) {
      std::fprintf(stderr, "lair %d of kind %d has no row that meets it\n", l.room, l.kind);
      broken = true;
    }
  if (broken) std::abort();
}

void runStage(Game &g, int stage) {
  const std::vector<rooms::Row> &rows = displayRows(stage);
  rooms::runRows(g, rows.data(), rows.size());
}
} // namespace

std::span<const rooms::Row> displayStage(int stage) { return displayRows(stage); }

commands::Stage reactionStage(int stage) { return {reactionRows(stage), everywhere::words(stage)}; }

commands::ReactionTables reactionTables() {
  return {
      {reactionStage(1), reactionStage(2), reactionStage(3), reactionStage(4)},
      everywhere::refusals(),
      everywhere::defaultAnswers()
  };
}

monsters::Lairs lairs() {
  static const std::vector<monsters::Lair> all = [] {
    std::vector<monsters::Lair> v;
    for (Lairs region : kLairsOf)
      v.insert(v.end(), region.begin(), region.end());
    checkLairs(v);
    return v;
  }();
  return {all, desert::desertKinds()};
}

std::span<const rooms::BoundPictures> boundPictures() {
  static const std::vector<rooms::BoundPictures> all = [] {
    std::vector<rooms::BoundPictures> v;
    for (RoomPictures region : {forest::pictures(), town::pictures(), caves::pictures(),
                                sect::pictures(), desert::pictures(), castle::pictures()})
      v.insert(v.end(), region.begin(), region.end());
    return v;
  }();
  return all;
}

void stage1Rooms(Game &g) { runStage(g, 1); }

void stage2Rooms(Game &g) {
  runStage(g, 2);
  // Some cave rooms are entered twice by this stage: the second run repeats the first.
  if (caves::enteredTwice(g.st.sala)) runStage(g, 2);
}

void stage3Rooms(Game &g) { runStage(g, 3); }
void stage4Rooms(Game &g) { runStage(g, 4); }

} // namespace vk::world
