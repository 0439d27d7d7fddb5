// Room entries of the display's stage 2.
#include "core/game.h"
#include "world/display.h"

namespace vk::world {

void stage2Rooms(Game &g) { (void)g; }

} // namespace vk::world
