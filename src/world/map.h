// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The map of the rooms the player has arrived in: where each room of the room
// graph sits on a grid, and what the map window draws for a game. The window
// only paints what mapView() gives it.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/language.h"
#include "world/room_graph.h"

namespace vk {
class Game;
struct GameState;
} // namespace vk

namespace vk::world::map {

// A cell of the map: x grows to the right (derecha), y downwards (sur), so
// north is up; `level` goes one up with each "subir" and down with each "bajar".
struct Place {
  int x = 0, y = 0, level = 0;
  bool operator==(const Place &) const = default;
  auto operator<=>(const Place &) const = default;
};

// Rooms without a fixed place of their own (their ways change as the player
// walks), drawn as one cell.
struct Region {
  const char *name; // the cell's caption
  const char *text; // its tooltip
  int first, last;  // its rooms, first..last
};
std::span<const Region> regions();
// The region holding `room`, or nullptr.
const Region *regionOf(std::span<const Region> regions, int room);

// Every room of a graph with its cell. The rooms of one region share a cell.
struct Layout {
  std::map<int, Place> places;
  const Place *find(int room) const {
    auto it = places.find(room);
    return it == places.end() ? nullptr : &it->second;
  }
};

// Places the rooms of `graph` breadth first from `start` at (0, 0, 0): the room
// an exit leads to goes one step in the exit's direction from the room it
// leaves (an exit taken backwards counts as the opposite step), or, when that
// cell is taken, on the free cell of the same level nearest to it. Rooms that
// `start` does not reach are laid out the same way, to the right of the rest.
Layout layOut(std::span<const GraphRow> graph, std::span<const Region> regions, int start);
// The layout of the world, from room 0.
const Layout &worldLayout();

// What the map window draws.
struct Cell {
  Place place;
  int room = 0;            // the room, or the region's first room
  std::string caption;     // the room's number, or the region's name
  std::string description; // the tooltip
  bool region = false;
  bool current = false;          // the player stands here
  bool monster = false;          // a monster waits here, still alive
  bool up = false, down = false; // "subir" / "bajar" lead from here
};
struct Link {
  int from, to; // indices into MapView::cells, on the same level
};
struct MapView {
  std::vector<Cell> cells; // the visited rooms, one cell per region
  std::vector<Link> links; // the exits between them
  std::vector<int> levels; // the levels that hold a cell, lowest first
  int currentLevel = 0;    // the level of the player's room
};
// A level's name in `language`: "Nivel 0", "Nivel +1 (arriba)", "Nivel -1 (abajo)".
std::string levelName(int level, Language language = Language::Spanish);
// The captions and descriptions in `language`.
MapView mapView(const GameState &s, Language language = Language::Spanish);

// The description a room shows first (its first display row that sets one).
std::string roomDescription(int room);

// "Mapa" (and F7) on the game screen opens the map window.
void install(Game &g);

} // namespace vk::world::map
