// The windows around the game: the main menu and the game screen's menus that
// lead out of the game.
#include "core/game.h"
#include "core/subsystems.h"

namespace vk::app {

namespace {
// The main menu.
enum MainMenu { RichTextBox1, Command1, Command2, Command5, Command4, Command3, MainMenuCount };
const ElementSpec kMainMenu[] = {
    {"RichTextBox1", Kind::RichText, "inicio2.rtf", true, true, "", "", "", 0},
    {"Command1", Kind::Button, "Comenzar nueva partida...", true, true, "", "", "", 0},
    {"Command2", Kind::Button, "Cargar partida...", true, true, "", "", "", 0},
    {"Command5", Kind::Button, "Ayuda", true, true, "", "", "", 0},
    {"Command4", Kind::Button, "Acerca de...", true, true, "", "", "", 0},
    {"Command3", Kind::Button, "SALIR", true, true, "", "", "", 0},
};
static_assert(sizeof kMainMenu / sizeof kMainMenu[0] == MainMenuCount);
} // namespace

void install(Game &g) {
  g.ui.define(W::Form1, "El Velmarok V1.5", kMainMenu, MainMenuCount);

  // "Comenzar nueva partida...": the game screen, reset on the next turn.
  g.onClick(W::Form1, Command1, [&g] {
    g.ui.showWindow(W::Form2, true);
    g.timers.arm("Timer11");
    g.ui.showWindow(W::Form1, false);
  });
  g.onClick(W::Form1, Command3, [&g] { g.quit(); });

  // "Volver a menú": the game waits behind the main menu.
  g.onClick(W::Form2, el::menu, [&g] {
    g.timers.disarm("Timer4");
    g.ui.showWindow(W::Form1, true);
    g.ui.showWindow(W::Form2, false);
  });

  // Leaving from the game screen.
  g.onClick(W::Form2, el::sali, [&g] { g.quit(); });
  g.onClick(W::Form2, el::SSCommand4, [&g] { g.quit(); });
}

} // namespace vk::app
