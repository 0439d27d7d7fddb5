// Each part of the game installs its timers and element handlers into the Game.
#pragma once

namespace vk {
class Game;
namespace world {
void install(Game &g); // room display, room catalogues, movement
}
namespace commands {
struct ReactionTables;
void install(Game &g, const ReactionTables &tables); // command entry, interpreter stages
} // namespace commands
namespace monsters {
struct Lairs;
}
namespace combat {
void install(Game &g,
             const monsters::Lairs &lairs); // encounters, dice, fights, character progression
}
namespace inventory {
void install(Game &g); // using objects from the inventory list
}
namespace persistence {
void install(Game &g); // saved games and their dialogs
}
namespace app {
void install(Game &g); // loading window, main menu, help, about, options, ending
}
} // namespace vk
