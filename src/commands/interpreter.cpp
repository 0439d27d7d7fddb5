// Command entry: confirming, clearing and recalling typed commands, and the
// four interpreter stages.
#include "core/game.h"
#include "core/subsystems.h"

namespace vk::commands {

void install(Game &g) { (void)g; }

} // namespace vk::commands
