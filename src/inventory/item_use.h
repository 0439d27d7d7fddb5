// Using objects: what a double-click on an inventory entry does.
#pragma once

namespace vk {
class Game;
namespace inventory {

// The double-click on the game screen's inventory list.
void install(Game &g);

} // namespace inventory
} // namespace vk
