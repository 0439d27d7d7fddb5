// Using objects: the double-click on the inventory list.
#include "core/game.h"
#include "core/subsystems.h"

namespace vk::inventory {

void install(Game &g) { (void)g; }

} // namespace vk::inventory
