// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The map's companion file of a saved game: the rooms the player has arrived
// in, kept beside the saved game under the same name with the extension
// ".mapa" ("partida.sav" -> "partida.mapa"), so that the saved game itself
// stays as it always was.
//
// The file is ASCII text, lines ending in CR LF (a reader takes LF alone too):
//
//   VELMAROK MAPA 1        the header: the format's name and version
//   0                      then one room number per line, in increasing order
//   2
//   5
//
// A file that is missing, has another header, or holds a line that is not a
// room number (0 to kMaxMapRoom, digits only) or a number twice, is damaged:
// the game then has an empty map, and the load goes on.
#pragma once

#include <optional>
#include <set>
#include <string>

namespace vk::persistence {

inline constexpr const char *kMapHeader = "VELMAROK MAPA 1";
inline constexpr int kMaxMapRoom = 9999;
// A companion file is read no further than this (about 500 rooms of 4 digits
// fit many times over).
inline constexpr size_t kMaxMapBytes = 64 * 1024;

// The companion file of the saved game at `savePath`: the name with its
// ".sav" (any letter case) replaced by ".mapa", or ".mapa" added to a name
// without it.
std::string mapFileName(const std::string &savePath);

// The companion file's bytes for these rooms.
std::string writeMap(const std::set<int> &rooms);
// The rooms of a companion file; nothing when it is damaged.
std::optional<std::set<int>> readMap(const std::string &bytes);

} // namespace vk::persistence
