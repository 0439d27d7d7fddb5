// Room entries of the display's stage 4.
#include "core/game.h"
#include "world/display.h"

namespace vk::world {

void stage4Rooms(Game &g) { (void)g; }

} // namespace vk::world
