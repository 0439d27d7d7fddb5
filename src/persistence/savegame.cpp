// Saved games.
#include "core/game.h"
#include "core/subsystems.h"

namespace vk::persistence {

void install(Game &g) { (void)g; }

} // namespace vk::persistence

#include "persistence/savegame.h"

namespace vk::persistence {
bool available() { return false; }
void saveTo(Game &, const std::string &) {}
void loadFrom(Game &, const std::string &) {}
} // namespace vk::persistence
