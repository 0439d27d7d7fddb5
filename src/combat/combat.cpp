// Encounters, dice, fights and the character's progression.
#include "core/game.h"
#include "core/subsystems.h"

namespace vk::combat {

void install(Game &g) { (void)g; }

} // namespace vk::combat
