// Room entries of the display's stage 3.
#include "core/game.h"
#include "world/display.h"

namespace vk::world {

void stage3Rooms(Game &g) { (void)g; }

} // namespace vk::world
