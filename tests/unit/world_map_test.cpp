// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The map: the layout of a room graph on a grid, and the companion file that
// keeps a game's map beside its saved game.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "persistence/map_file.h"
#include "world/map.h"

namespace vk {
namespace {

using world::GraphRow;
using world::map::Place;
using world::map::Region;

// A small world: a square of four rooms (0 1 / 2 3 with 2 north of 0), a
// stair from 3 up to 4, a room 5 that only 4 leads to (an exit taken
// backwards), a region of two rooms 6 and 7 east of 1, and a loose room 9
// that nothing joins.
//
//   2 - 3 (S: 4 - 5)
//   |   |
//   0 - 1 - [6 7]
// clang-format off
constexpr GraphRow kFixture[] = {
// room   norte sur  izq  der  subir bajar
  {0,   {2,   {},  {},  1,   {},   {}}},
  {1,   {3,   {},  0,   6,   {},   {}}},
  {2,   {{},  0,   {},  3,   {},   {}}},
  {3,   {{},  1,   2,   {},  4,    {}}},
  {4,   {{},  {},  {},  {},  {},   3}},
  {5,   {{},  {},  4,   {},  {},   {}}},
  {6,   {7,   {},  1,   {},  {},   {}}},
  {7,   {{},  6,   {},  {},  {},   {}}},
  {9,   {{},  {},  {},  {},  {},   {}}},
};
constexpr Region kRegion[] = {{"Zona", "Una zona", 6, 7}};
// clang-format on

TEST(MapLayout, PlacesASquareNorthUpAndStairsOnLevels) {
  const auto layout = world::map::layOut(kFixture, kRegion, 0);
  struct Case {
    int room;
    Place want;
  };
  // clang-format off
  const Case cases[] = {
    {0, {0, 0, 0}},  {1, {1, 0, 0}},  {2, {0, -1, 0}}, {3, {1, -1, 0}},
    {4, {1, -1, 1}}, {5, {2, -1, 1}}, {6, {2, 0, 0}},  {7, {2, 0, 0}},
  };
  // clang-format on
  for (const Case &c : cases) {
    const Place *p = layout.find(c.room);
    ASSERT_NE(p, nullptr) << c.room;
    EXPECT_EQ(*p, c.want) << "room " << c.room;
  }
  // The loose room is placed too, apart from the rest.
  ASSERT_NE(layout.find(9), nullptr);
  EXPECT_GT(layout.find(9)->x, 2);
}

TEST(MapLayout, NoTwoPlacesOfTheWorldOverlap) {
  const auto &layout = world::map::worldLayout();
  std::set<Place> taken;
  std::set<const Region *> regionsSeen;
  for (const auto &[room, place] : layout.places) {
    if (const Region *r = world::map::regionOf(world::map::regions(), room)) {
      if (!regionsSeen.insert(r).second) continue; // a region's rooms share their cell
    }
    EXPECT_TRUE(taken.insert(place).second) << "room " << room;
  }
  EXPECT_EQ(layout.places.size(), world::roomGraph().size());
  // Room 5 goes down to 187, and 187 up again.
  EXPECT_EQ(layout.find(187)->level, layout.find(5)->level - 1);
}

// The map shows the exits as the game has them now: the well of room 5 leads
// down only once the rope is tied to it.
TEST(MapView, ShowsTheExitsOpenNow) {
  GameState s;
  s.sala = 5;
  s.visitedRooms = {5, 187};
  auto well = [](const world::map::MapView &v) {
    for (const world::map::Cell &c : v.cells)
      if (c.room == 5) return c;
    return world::map::Cell{};
  };
  for (const int rope : {0, 2}) {
    s.cuerda = rope;
    const world::map::MapView view = world::map::mapView(s);
    EXPECT_EQ(well(view).down, rope == 2) << "cuerda " << rope;
    EXPECT_EQ(well(view).up, false);
    EXPECT_EQ(s.sala, 5);
  }
}

TEST(MapFile, NamesTheCompanionOfASavedGame) {
  struct Case {
    const char *save, *map;
  };
  const Case cases[] = {
      {"/p/partida.sav",     "/p/partida.mapa"        },
      {"/p/PARTIDA.SAV",     "/p/PARTIDA.mapa"        },
      {"/p/partida",         "/p/partida.mapa"        },
      {"/p/partida.sav.txt", "/p/partida.sav.txt.mapa"},
      {"sav",                "sav.mapa"               }
  };
  for (const Case &c : cases)
    EXPECT_EQ(persistence::mapFileName(c.save), c.map) << c.save;
}

TEST(MapFile, RoundTripsTheRooms) {
  const std::set<int> rooms{0, 2, 5, 327, 1000};
  const std::string bytes = persistence::writeMap(rooms);
  EXPECT_EQ(bytes, "VELMAROK MAPA 1\r\n0\r\n2\r\n5\r\n327\r\n1000\r\n");
  EXPECT_EQ(persistence::readMap(bytes), rooms);
  EXPECT_EQ(persistence::readMap("VELMAROK MAPA 1\n4\n6"), (std::set<int>{4, 6}));
  EXPECT_EQ(persistence::readMap("VELMAROK MAPA 1\r\n"), std::set<int>{});
}

TEST(MapFile, ADamagedFileIsNoMap) {
  const char *damaged[] = {
      "",                                  // empty
      "VELMAROK MAPA 2\r\n1\r\n",          // another version
      "VELMAROK MAPA 1\r\nuno\r\n",        // not a number
      "VELMAROK MAPA 1\r\n-1\r\n",         // a sign
      "VELMAROK MAPA 1\r\n12345\r\n",      // too long
      "VELMAROK MAPA 1\r\n3\r\n3\r\n",     // twice
      "VELMAROK MAPA 1\r\n3\r\n\r\n4\r\n", // an empty line
      "VELMAROK MAPA 1\r\n 3\r\n",         // a blank
  };
  for (const char *bytes : damaged)
    EXPECT_FALSE(persistence::readMap(bytes).has_value()) << bytes;
  EXPECT_FALSE(persistence::readMap(std::string(persistence::kMaxMapBytes + 1, '1')));
}

} // namespace
} // namespace vk
