// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The room graph on its own: every room once, every move into the graph, and
// every move with its way back.
#include <gtest/gtest.h>

#include <vector>

#include "support/play.h"
#include "world/room_graph.h"

namespace vk {
namespace {

using world::Dir;

constexpr Dir kOpposite[] = {Dir::sur,       Dir::norte, Dir::derecha,
                             Dir::izquierda, Dir::bajar, Dir::subir};

using test::allRooms;

TEST(RoomGraph, HasEveryRoomOnce) {
  std::vector<int> got;
  for (const world::GraphRow &row : world::roomGraph())
    got.push_back(row.room);
  EXPECT_EQ(got, allRooms());
  EXPECT_EQ(world::graphRow(108), nullptr);
  EXPECT_EQ(world::graphRow(328), nullptr);
  ASSERT_NE(world::graphRow(1000), nullptr);
}

TEST(RoomGraph, LeadsOnlyIntoTheGraph) {
  for (const world::GraphRow &row : world::roomGraph())
    for (const world::Cell &c : row.exits)
      if (c.to != world::kNoRoom) {
        EXPECT_NE(world::graphRow(c.to), nullptr) << row.room;
      }
}

TEST(RoomGraph, EveryMoveHasItsWayBackBut325To326) {
  for (const world::GraphRow &row : world::roomGraph())
    for (int i = 0; i < 6; ++i) {
      const world::Cell c = row.exits[i];
      if (c.to == world::kNoRoom) continue;
      const world::Cell back = world::graphCell(c.to, kOpposite[i]);
      if (row.room == 325 && c.to == 326) {
        EXPECT_EQ(back.to, world::kNoRoom);
        continue;
      }
      EXPECT_EQ(back.to, row.room) << row.room << " " << world::dirName(Dir(i)) << " " << c.to;
    }
}

} // namespace
} // namespace vk
