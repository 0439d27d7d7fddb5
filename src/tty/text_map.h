// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The map of the rooms visited, drawn in text from the same model the window
// paints (world::map::mapView): one level at a time, each cell a bracketed
// caption ("[@12 ]" where the player stands), its marks beside it (▲ subir,
// ▼ bajar, ↕ both, ! a monster waiting), the exits between cells as lines.
#pragma once

#include <string>
#include <vector>

#include "core/language.h"
#include "world/map.h"

namespace vk::tty {

struct TextMap {
  std::vector<std::string> lines; // UTF-8, no trailing blanks
  int row = -1, column = -1;      // where the player's cell starts, in characters
};

// Level `level` of the map.
TextMap textMap(const world::map::MapView &view, int level);
// "Nivel 0", "Nivel +1 (arriba)", "Nivel -1 (abajo)", as the map window names them.
std::string levelName(int level, Language language = Language::Spanish);

} // namespace vk::tty
