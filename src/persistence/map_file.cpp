// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "persistence/map_file.h"

#include <cctype>

namespace vk::persistence {

// The last four characters are lower-cased only for the comparison, so "PARTIDA.SAV" gives
// "PARTIDA.mapa", while "notas.txt" gives "notas.txt.mapa".
std::string mapFileName(const std::string &savePath) {
  std::string base = savePath;
  if (base.size() >= 4) {
    std::string tail = base.substr(base.size() - 4);
    for (char &c : tail)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (tail == ".sav") base.resize(base.size() - 4);
  }
  return base + ".mapa";
}

// A std::set walks its rooms in increasing order, so the lines come out sorted and without
// repeats; rooms outside 0 to kMaxMapRoom are dropped, so readMap accepts everything written here.
std::string writeMap(const std::set<int> &rooms) {
  std::string out = std::string(kMapHeader) + "\r\n";
  for (int r : rooms)
    if (r >= 0 && r <= kMaxMapRoom) out += std::to_string(r) + "\r\n";
  return out;
}

std::optional<std::set<int>> readMap(const std::string &bytes) {
  if (bytes.size() > kMaxMapBytes) return std::nullopt;
  std::set<int> rooms;
  size_t at = 0;
  bool header = true;
  // A final line end leaves `at` at the size, so the loop ends without reading an empty line; an
  // empty line anywhere else is damage.
  while (at < bytes.size()) {
    size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (header) {
      if (line != kMapHeader) return std::nullopt;
      header = false;
      continue;
    }
    // At most four digits keeps every room within 0 to 9999 and the sum from overflowing;
    // increasing order is not checked.
    if (line.empty() || line.size() > 4) return std::nullopt;
    int room = 0;
    for (char c : line) {
      if (c < '0' || c > '9') return std::nullopt;
      room = room * 10 + (c - '0');
    }
    if (!rooms.insert(room).second) return std::nullopt;
  }
  if (header) return std::nullopt; // no header at all: an empty file
  return rooms;
}

} // namespace vk::persistence
