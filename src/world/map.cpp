// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "world/map.h"

#include <cstdlib>
#include <deque>
#include <set>
#include <utility>

#include "combat/monsters.h"
#include "core/catalog.h"
#include "core/game.h"
#include "world/stages.h"

namespace vk::world::map {

namespace {

// clang-format off
constexpr Region kRegions[] = {
  // name         text                                                              first last
  {N_("Laberinto"), N_("Un laberinto de caminos en todas direcciones: no tiene un mapa fijo."), 222, 241},
  {N_("Desierto"),  N_("Un desierto muy grande donde es fácil perderse: no tiene un mapa fijo."), 293, 313},
};
// clang-format on

Dir opposite(Dir d) {
  switch (d) {
  case Dir::norte:
    return Dir::sur;
  case Dir::sur:
    return Dir::norte;
  case Dir::izquierda:
    return Dir::derecha;
  case Dir::derecha:
    return Dir::izquierda;
  case Dir::subir:
    return Dir::bajar;
  case Dir::bajar:
    return Dir::subir;
  }
  return d;
}

Place step(Place p, Dir d) {
  switch (d) {
  case Dir::norte:
    --p.y;
    break;
  case Dir::sur:
    ++p.y;
    break;
  case Dir::izquierda:
    --p.x;
    break;
  case Dir::derecha:
    ++p.x;
    break;
  case Dir::subir:
    ++p.level;
    break;
  case Dir::bajar:
    --p.level;
    break;
  }
  return p;
}

// The free cell of the level nearest to `want` (the ring around it, nearest
// first; on a ring, the first in reading order).
Place nearestFree(const std::set<Place> &taken, Place want) {
  if (!taken.count(want)) return want;
  for (int r = 1;; ++r) {
    Place best{};
    int bestDistance = -1;
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
        const Place p{want.x + dx, want.y + dy, want.level};
        const int distance = std::abs(dx) + std::abs(dy);
        if (!taken.count(p) && (bestDistance < 0 || distance < bestDistance)) {
          best = p;
          bestDistance = distance;
        }
      }
    if (bestDistance >= 0) return best;
  }
}

} // namespace

std::span<const Region> regions() { return kRegions; }

const Region *regionOf(std::span<const Region> regions, int room) {
  for (const Region &r : regions)
    if (room >= r.first && room <= r.last) return &r;
  return nullptr;
}

Layout layOut(std::span<const GraphRow> graph, std::span<const Region> regions, int start) {
  // One node per room, or per region (named by its first room).
  auto node = [&](int room) {
    const Region *r = regionOf(regions, room);
    return r ? r->first : room;
  };
  // The ways out of each node, in the graph's order: the exits, then the
  // exits into it taken backwards.
  std::map<int, std::vector<std::pair<Dir, int>>> ways;
  std::vector<int> order;
  for (const GraphRow &row : graph) {
    if (ways.find(node(row.room)) == ways.end()) order.push_back(node(row.room));
    ways[node(row.room)];
  }
  for (const GraphRow &row : graph)
    for (int i = 0; i < kDirCount; ++i) {
      const int to = row.exits[i].to;
      if (to == kNoRoom || !ways.count(node(to)) || node(to) == node(row.room)) continue;
      const Dir d = static_cast<Dir>(i);
      ways[node(row.room)].push_back({d, node(to)});
    }
  for (const GraphRow &row : graph)
    for (int i = 0; i < kDirCount; ++i) {
      const int to = row.exits[i].to;
      if (to == kNoRoom || !ways.count(node(to)) || node(to) == node(row.room)) continue;
      ways[node(to)].push_back({opposite(static_cast<Dir>(i)), node(row.room)});
    }

  std::map<int, Place> placed;
  std::set<Place> taken;
  int right = 0; // the rightmost column taken
  auto put = [&](int n, Place p) {
    placed[n] = p;
    taken.insert(p);
    right = std::max(right, p.x);
  };
  auto walk = [&](int from, Place at) {
    put(from, at);
    std::deque<int> queue{from};
    while (!queue.empty()) {
      const int n = queue.front();
      queue.pop_front();
      for (const auto &[d, to] : ways[n]) {
        if (placed.count(to)) continue;
        put(to, nearestFree(taken, step(placed[n], d)));
        queue.push_back(to);
      }
    }
  };
  if (ways.count(node(start))) walk(node(start), Place{});
  for (int n : order)
    if (!placed.count(n)) walk(n, nearestFree(taken, Place{right + 2, 0, 0}));

  Layout layout;
  for (const GraphRow &row : graph)
    layout.places[row.room] = placed[node(row.room)];
  return layout;
}

const Layout &worldLayout() {
  static const Layout layout = layOut(roomGraph(), regions(), 0);
  return layout;
}

std::string roomDescription(int room) {
  for (int stage = 1; stage <= 4; ++stage)
    for (const rooms::Row &row : displayStage(stage))
      if (row.rooms.has(room) && row.text.op == rooms::Text::Set && row.text.s) return row.text.s;
  return {};
}

namespace {

// The exits `at.sala` has now, one bit per direction as the display rows write
// them: those its display rows open while their conditions hold, and that the
// room graph leads through under its rules. A row that runs a function of its
// own may open more than its cell says: there the graph's exits stand.
unsigned openExits(const GameState &at) {
  unsigned fromRows = 0;
  bool special = false;
  for (int stage = 1; stage <= 4; ++stage)
    for (const rooms::Row &row : displayStage(stage))
      if (row.rooms.has(at.sala) && (!row.when || row.when(at))) {
        fromRows |= row.exits;
        special = special || row.then != nullptr;
      }
  unsigned open = 0;
  for (int d = 0; d < kDirCount; ++d) {
    const bool byRows = special || (fromRows & (1u << d)) != 0;
    if (byRows && resolveMove(at, at.sala, static_cast<Dir>(d)).kind == Move::To) open |= 1u << d;
  }
  return open;
}

} // namespace

std::string levelName(int level, Language language) {
  const auto tr = [language](const char *spanish) {
    return catalog::inLanguage(language, spanish);
  };
  if (level == 0) return tr(N_("Nivel 0"));
  return level > 0 ? tr(N_("Nivel +")) + std::to_string(level) + tr(N_(" (arriba)"))
                   : tr(N_("Nivel ")) + std::to_string(level) + tr(N_(" (abajo)"));
}

MapView mapView(const GameState &s, Language language) {
  const Layout &layout = worldLayout();
  const monsters::Lairs lairs = world::lairs();
  MapView view;
  std::map<int, int> cellOf; // node -> index in view.cells
  auto nodeOf = [](int room) {
    const Region *r = regionOf(regions(), room);
    return r ? r->first : room;
  };
  std::set<int> levels;
  // The state as each visited room would be shown in it now, and its open exits.
  GameState at = s;
  std::map<int, unsigned> opens;
  for (int room : s.visitedRooms) {
    const Place *p = layout.find(room);
    if (!p) continue;
    const int n = nodeOf(room);
    auto [it, fresh] = cellOf.try_emplace(n, static_cast<int>(view.cells.size()));
    if (fresh) {
      Cell c;
      c.place = *p;
      c.room = n;
      if (const Region *r = regionOf(regions(), room)) {
        c.region = true;
        c.caption = catalog::inLanguage(language, r->name);
        c.description = catalog::inLanguage(language, r->text);
      } else {
        c.caption = std::to_string(room);
        c.description = catalog::inLanguage(language, roomDescription(room));
      }
      view.cells.push_back(c);
      levels.insert(p->level);
    }
    Cell &c = view.cells[it->second];
    if (room == s.sala) c.current = true;
    if (!c.region && !monsters::isDesert(room) && room >= 1 && room <= kRoomStates &&
        s.salaestado[room] == 0)
      for (const monsters::Lair &l : lairs.rooms)
        c.monster = c.monster || l.room == room;
    at.sala = static_cast<int16_t>(room);
    const unsigned open = opens.try_emplace(room, openExits(at)).first->second;
    c.up = c.up || (open & (1u << static_cast<int>(Dir::subir))) != 0;
    c.down = c.down || (open & (1u << static_cast<int>(Dir::bajar))) != 0;
  }
  // The open exits between visited cells of one level, each pair once.
  std::set<std::pair<int, int>> seen;
  for (int room : s.visitedRooms) {
    const GraphRow *row = graphRow(room);
    if (!row || !cellOf.count(nodeOf(room))) continue;
    for (int d = 0; d < kDirCount; ++d) {
      const world::Cell &exit = row->exits[d];
      if (!(opens[room] & (1u << d))) continue;
      if (exit.to == kNoRoom || !cellOf.count(nodeOf(exit.to))) continue;
      const int a = cellOf[nodeOf(room)], b = cellOf[nodeOf(exit.to)];
      if (a == b || view.cells[a].place.level != view.cells[b].place.level) continue;
      if (seen.insert({std::min(a, b), std::max(a, b)}).second)
        view.links.push_back({std::min(a, b), std::max(a, b)});
    }
  }
  view.levels.assign(levels.begin(), levels.end());
  if (const Place *p = layout.find(s.sala)) view.currentLevel = p->level;
  return view;
}

void install(Game &g) {
  g.onClick(W::GameScreen, el::MapItem, [&g] { g.host.showMap(); });
  g.onKeyChord(W::GameScreen, "F7", [&g] { return g.click(W::GameScreen, el::MapItem); });
}

} // namespace vk::world::map
