// Saved games: writing and reading a game at a path (used by the script driver
// and the dialogs).
#pragma once

#include <string>

namespace vk {
class Game;
namespace persistence {

// False until saved games exist.
bool available();
// Writes the game at `path` (through the writer stage) / reads it (through the
// reader stage). Both only arm their stage; the caller runs the loop.
void saveTo(Game &g, const std::string &path);
void loadFrom(Game &g, const std::string &path);

} // namespace persistence
} // namespace vk
