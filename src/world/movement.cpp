// Movement: the six exit buttons and the room graph.
#include "core/game.h"
#include "world/display.h"

namespace vk::world {

void installMovement(Game &g) { (void)g; }

} // namespace vk::world
