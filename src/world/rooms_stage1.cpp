// Room entries of the display's stage 1.
#include "core/game.h"
#include "world/display.h"

namespace vk::world {

void stage1Rooms(Game &g) { (void)g; }

} // namespace vk::world
