// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows around the game: the loading window, the main menu, the two
// instruction windows, the two about boxes, and the game screen's menu items
// that lead out of the game or change its looks.
#include "app/app.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/ending.h"
#include "core/catalog.h"
#include "core/game.h"
#include "persistence/autosave.h"
#include "persistence/savegame.h"

namespace vk::app {

namespace {

// clang-format off

// ---- the loading window ------------------------------------------------------
const ElementSpec kLoader[] = {
  // name            kind            text                                               en    vis   parent  key pic max
  {"Label1",       Kind::Label,    N_("El Velmarok V1.5"),                                  true, true, "",     "", "", 0},
  {"Label2",       Kind::Label,    N_("Una aventura de rol en el Mundo de las Tinieblas"),  true, true, "",     "", "", 0},
  {"Label3",       Kind::Label,    N_("Cargando..."),                                       true, true, "",     "", "", 0},
  {"ProgressBar1", Kind::Progress, "0",                                                 true, true, "",     "", "", 0},
};
static_assert(sizeof kLoader / sizeof kLoader[0] == loader::Count);

// The sixteen bitmap files beside the program, in the order they are read.
struct StripFile {
  const char *file; // bare name in the program's folder
  int strip;        // the game screen's strip it fills
  int progress;     // the loading bar after it
};
const StripFile kStripFiles[] = {
  {"03.g.bmp",  3,  10},
  {"04.g.bmp",  4,  20},
  {"05g.bmp",   5,  25},
  {"06g.bmp",   6,  35},
  {"07g.bmp",   7,  40},
  {"08g.bmp",   8,  45},
  {"09g.bmp",   9,  50},
  {"10g.bmp",  10,  55},
  {"11g.bmp",  11,  60},
  {"12g.bmp",  12,  70},
  {"13g.bmp",  13,  75},
  {"14g.bmp",  14,  78},
  {"15g.bmp",  15,  80},
  {"16g.bmp",  16,  85},
  {"17g.bmp",  17,  95},
  {"18g.bmp",  18, 100},
};

// ---- the main menu -------------------------------------------------------------
// The documents, by their file names beside the program.
const char *const kIntroductionDocument = "inicio2.rtf";
const char *const kInstructionsDocument = "Instrucciones.txt";

const ElementSpec kMainMenu[] = {
  // name            kind            text                          en    vis   parent key pic max
  {"RichTextBox1", Kind::RichText, kIntroductionDocument,                true, true, "",    "", "", 0},
  {"Command1",     Kind::Button,   N_("Comenzar nueva partida..."),  true, true, "",    "", "", 0},
  {"Command2",     Kind::Button,   N_("Cargar partida..."),          true, true, "",    "", "", 0},
  {"Command5",     Kind::Button,   "Ayuda",                      true, true, "",    "", "", 0},
  {"Command4",     Kind::Button,   N_("Acerca de..."),               true, true, "",    "", "", 0},
  {"Command3",     Kind::Button,   "SALIR",                      true, true, "",    "", "", 0},
  // Shown only while there is an automatic save to go on with.
  {"continuar",    Kind::Button,   N_("Continuar partida"),          true, false, "",   "", "", 0},
};
static_assert(sizeof kMainMenu / sizeof kMainMenu[0] == mainmenu::Count);

// ---- the instruction windows (Form7 over the main menu, Form8 over the game) ----
const ElementSpec kInstructions[] = {
  // name            kind            text                  en    vis   parent key       pic max
  {"RichTextBox1", Kind::RichText, kInstructionsDocument,        true, true, "",    "",       "", 0},
  {"Command1",     Kind::Button,   N_("Volver..."),          true, true, "",    "Escape", "", 0},
};
static_assert(sizeof kInstructions / sizeof kInstructions[0] == instructions::Count);

// ---- the about boxes (Form9 over the main menu, Form4 over the game) -------------
const ElementSpec kAbout[] = {
  // name        kind          text                                                              en    vis   parent key pic max
  {"SSPanel1", Kind::Label,  N_("El Velmarok V1.5"),                                                 true, true, "",    "", "", 0},
  {"Label1",   Kind::Label,  N_("Una aventura de rol en el Mundo de las Tinieblas.\n"
                             "Programa,textos e imágenes:el equipo de El Velmarok."),             true, true, "",    "", "", 0},
  {"Command1", Kind::Button, "Volver",                                                           true, true, "",    "", "", 0},
};
static_assert(sizeof kAbout / sizeof kAbout[0] == about::Count);

// ---- the options of the game screen -----------------------------------------------
// "&Cambiar color de fondo": the next background colour (0xRRGGBB); a colour
// outside the cycle stays.
const std::pair<uint32_t, uint32_t> kBackgroundCycle[] = {
  // current   next
  {0x808080, 0x404040}, // grey            -> dark grey
  {0x404040, 0x000000}, // dark grey       -> black
  {0x000000, 0x804040}, // black           -> dark red-brown
  {0x804040, 0x404000}, // dark red-brown  -> dark olive
  {0x404000, 0x000040}, // dark olive      -> dark blue
  {0x000040, 0x004040}, // dark blue       -> dark teal
  {0x004040, 0x400000}, // dark teal       -> dark red
  {0x400000, 0x808080}, // dark red        -> grey
};

// "&Cambiar puntero de ratón": the next mouse pointer.
const std::pair<Pointer, Pointer> kPointerCycle[] = {
  // current          next
  {Pointer::Default, Pointer::Cross},
  {Pointer::Cross,   Pointer::UpArrow},
  {Pointer::UpArrow, Pointer::NoDrop},
  {Pointer::NoDrop,  Pointer::Default},
};

// clang-format on

const char *const kAttention = N_("¡Atención!");

const char *const kPictureFileMissing = N_(
    "No se pudo cargar un archivo de imagen.Asegurese de que se encuentran en el mismo "
    "directorio que el archivo ejecutable.Si el problema continua,vuelva a instalar el programa.");

const char *const kScreenTooSmall =
    N_("Su sistema está configurado a una resolución de 640x400 píxeles o menos.Este programa no "
       "funcionará bien a menos que la pantalla esté configurada a 800x600 píxeles.Se recomienda "
       "también el modo de color de alta densidad (16 bits).Puede cambiar estos valores en la "
       "configuración de pantalla de su sistema operativo.¿Desea continuar la ejecución del "
       "programa de todas formas?");

const char *const kScreenTooLarge =
    N_("Su sistema está configurado a una resolución de 1024x768 píxeles o más.Este programa no "
       "funcionará bien a menos que la pantalla esté configurada a 800x600 píxeles.Se recomienda "
       "también el modo de color de alta densidad (16 bits).Puede cambiar estos valores en la "
       "configuración de pantalla de su sistema operativo.¿Desea continuar la ejecución del "
       "programa de todas formas?");

// The screen check's box can be switched off for later starts.
const char *const kNoScreenWarning = "aviso-pantalla/no-mostrar";
const char *const kNoScreenWarningCaption = N_("No volver a mostrar este aviso");

// The full-screen option, remembered for the next start.
const char *const kFullScreen = "ventana/pantalla-completa";

void setFullScreen(Game &g, bool on) {
  g.ui.setFullScreen(W::GameScreen, on);
  g.check(el::FullScreenItem, on);
}

// The main menu, the game screen and the instruction windows take turns: showing
// one of them hides the others.
class OneMainWindow : public ScreenObserver {
public:
  explicit OneMainWindow(Screen &ui) : ui_(ui) {}
  void changed(W window, int element, Prop prop) override {
    if (element != -1 || prop != Prop::Window || !isMain(window)) return;
    if (!ui_.win(window).visible) {
      // An about box closes with the window it stands over (a death or the
      // ending can hide the game screen behind it) and gives that window its
      // input back, as its "Volver" would.
      const W box = window == W::GameScreen ? W::AboutFromGame
                    : window == W::MainMenu ? W::AboutFromMenu
                                            : W::Count;
      if (box != W::Count && ui_.win(box).visible) {
        ui_.showWindow(box, false);
        ui_.enableWindow(window, true);
      }
      return;
    }
    for (W other : kMainWindows)
      if (other != window) ui_.showWindow(other, false);
  }

private:
  static constexpr W kMainWindows[] = {W::MainMenu, W::GameScreen, W::InstructionsFromMenu,
                                       W::InstructionsFromGame};
  static bool isMain(W w) {
    for (W m : kMainWindows)
      if (m == w) return true;
    return false;
  }
  Screen &ui_;
};

// "Continuar partida" is on the main menu whenever it opens with an automatic
// save to go on with.
class ContinueOffer : public ScreenObserver {
public:
  explicit ContinueOffer(Game &g) : g_(g) {}
  void changed(W window, int element, Prop prop) override {
    if (window != W::MainMenu || element != -1 || prop != Prop::Window) return;
    if (g_.ui.win(W::MainMenu).visible)
      g_.ui.setVisible(W::MainMenu, mainmenu::Continue, persistence::autosave::exists(g_));
  }

private:
  Game &g_;
};

void beepTwice(Game &g) {
  g.host.beep();
  g.host.beep();
}

// The loading window's timer: fills the strips, creates the game screen, checks
// the screen and opens the main menu. Any file that cannot be read ends the
// program before anything else starts.
void load(Game &g) {
  g.timers.disarm(Timer::Loading); // once
  persistence::autosave::programStarts(g);
  const std::string folder = g.host.programFolder();
  for (const StripFile &f : kStripFiles) {
    if (!g.host.loadStrip(f.strip, folder + f.file)) {
      g.messageBox(kPictureFileMissing, kAttention, MsgIcon::Critical, MsgButtons::Ok);
      beepTwice(g);
      g.quit();
      return;
    }
    g.ui.setText(W::Loader, loader::Progress, std::to_string(f.progress));
  }
  g.createGameScreen();

  const ScreenSize size = screenSize(g.host.screenHeightPixels(), g.host.screenDpi());
  if (size != ScreenSize::Right && g.host.setting(kNoScreenWarning) != "1") {
    beepTwice(g);
    Host::Check never{kNoScreenWarningCaption};
    const MsgAnswer a =
        g.messageBoxWithCheck(size == ScreenSize::TooSmall ? kScreenTooSmall : kScreenTooLarge,
                              kAttention, MsgIcon::Question, MsgButtons::YesNo, never);
    if (a == MsgAnswer::No) {
      g.quit();
      return;
    }
    // Ticked and answered Yes: later starts go on without asking.
    if (never.ticked) g.host.setSetting(kNoScreenWarning, "1");
  }
  g.ui.showWindow(W::MainMenu, true);
  g.ui.showWindow(W::Loader, false);
  if (g.session.continueAtStart) g.click(W::MainMenu, mainmenu::Continue);
}

// "Volver" of an about box, and the like: the window below takes input again.
void giveBack(Game &g, W w) {
  g.ui.enableWindow(w, true);
  g.focusGained(w, -1);
}

} // namespace

ScreenSize screenSize(int heightPixels, double dpi) {
  const double twips = heightPixels * 1440.0 / (dpi > 0 ? dpi : 96.0);
  if (twips < 9000) return ScreenSize::TooSmall;
  if (twips >= 11000) return ScreenSize::TooLarge;
  return ScreenSize::Right;
}

uint32_t nextBackground(uint32_t rgb) {
  for (const auto &[current, next] : kBackgroundCycle)
    if (current == rgb) return next;
  return rgb;
}

Pointer nextPointer(Pointer p) {
  for (const auto &[current, next] : kPointerCycle)
    if (current == p) return next;
  return p;
}

namespace {
double luminance(uint32_t rgb) {
  auto channel = [](uint32_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel((rgb >> 16) & 0xFF) + 0.7152 * channel((rgb >> 8) & 0xFF) +
         0.0722 * channel(rgb & 0xFF);
}
} // namespace

double contrastRatio(uint32_t a, uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t readableText(uint32_t background, uint32_t preferred) {
  if (contrastRatio(background, preferred) >= 4.5) return preferred;
  return contrastRatio(background, 0x000000) >= contrastRatio(background, 0xFFFFFF) ? 0x000000
                                                                                    : 0xFFFFFF;
}

void fullScreenIs(Game &g, bool on) { setFullScreen(g, on); }

void startLanguage(Game &g, std::optional<Language> option, Language locale) {
  if (!option)
    if (const std::optional<std::string> chosen = g.host.setting(kLanguageSetting))
      option = languageOfCode(*chosen);
  g.setLanguage(option ? *option : locale);
}

void install(Game &g) {
  g.ui.define(W::Loader, N_("El Velmarok V1.5"), kLoader, loader::Count);
  g.ui.define(W::MainMenu, N_("El Velmarok V1.5"), kMainMenu, mainmenu::Count);
  g.ui.define(W::InstructionsFromMenu, N_("Instrucciones..."), kInstructions, instructions::Count);
  g.ui.define(W::InstructionsFromGame, N_("Instrucciones..."), kInstructions, instructions::Count);
  g.ui.define(W::AboutFromMenu, N_("Acerca de \"El Velmarok V1.5\"..."), kAbout, about::Count);
  g.ui.define(W::AboutFromGame, N_("Acerca de \"El Velmarok V1.5\"..."), kAbout, about::Count);
  g.ui.win(W::Loader).background = 0xC0C0C0;
  g.ui.win(W::InstructionsFromMenu).background = 0xC0C0C0;
  g.ui.win(W::InstructionsFromGame).background = 0xC0C0C0;
  g.ui.win(W::AboutFromMenu).background = 0x000000;
  g.ui.win(W::AboutFromGame).background = 0x000000;
  g.addRule(std::make_unique<OneMainWindow>(g.ui));
  g.addRule(std::make_unique<ContinueOffer>(g));

  g.timers.define(Timer::Loading, 10, [&g] { load(g); });

  // ---- main menu ----
  // "Comenzar nueva partida...": the game screen, reset on the next turn.
  g.onClick(W::MainMenu, mainmenu::NewGame, [&g] {
    if (!g.keepGame(Game::Going::Replaced)) return; // the player went back to the game
    persistence::autosave::gameBegins(g);
    g.ui.showWindow(W::GameScreen, true);
    g.timers.arm(Timer::NewGame);
    g.ui.showWindow(W::MainMenu, false);
  });
  // "Cargar partida...": the load dialog over the main menu.
  g.onClick(W::MainMenu, mainmenu::LoadGame, [&g] { persistence::openLoadDialog(g, W::MainMenu); });
  // "Ayuda".
  g.onClick(W::MainMenu, mainmenu::Help, [&g] {
    g.ui.showWindow(W::InstructionsFromMenu, true);
    g.ui.showWindow(W::MainMenu, false);
  });
  // "Acerca de...".
  g.onClick(W::MainMenu, mainmenu::About, [&g] {
    g.ui.enableWindow(W::MainMenu, false);
    g.ui.showWindow(W::AboutFromMenu, true);
  });
  // "SALIR".
  g.onClick(W::MainMenu, mainmenu::Quit, [&g] { g.quit(); });
  // "Continuar partida": the automatic save, as "Cargar partida..." loads a file.
  g.onClick(W::MainMenu, mainmenu::Continue, [&g] { persistence::autosave::continueGame(g); });

  // ---- instruction windows: "Volver..." ----
  g.onClick(W::InstructionsFromMenu, instructions::Back, [&g] {
    g.ui.showWindow(W::MainMenu, true);
    g.ui.showWindow(W::InstructionsFromMenu, false);
  });
  g.onClick(W::InstructionsFromGame, instructions::Back, [&g] {
    g.ui.showWindow(W::GameScreen, true);
    g.ui.showWindow(W::InstructionsFromGame, false);
  });

  // ---- about boxes: "Volver" ----
  g.onClick(W::AboutFromMenu, about::Back, [&g] {
    giveBack(g, W::MainMenu);
    g.ui.showWindow(W::AboutFromMenu, false);
  });
  g.onClick(W::AboutFromGame, about::Back, [&g] {
    giveBack(g, W::GameScreen);
    g.ui.showWindow(W::AboutFromGame, false);
  });

  // ---- the game screen ----
  // "Volver a menú": the game waits behind the main menu.
  g.onClick(W::GameScreen, el::BackToMenuItem, [&g] {
    g.timers.disarm(Timer::MonsterTurnPrompt);
    g.ui.showWindow(W::MainMenu, true);
    g.ui.showWindow(W::GameScreen, false);
  });
  // "&Instrucciones" and the instructions button.
  g.onClick(W::GameScreen, el::InstructionsItem, [&g] {
    g.ui.showWindow(W::InstructionsFromGame, true);
    g.ui.showWindow(W::GameScreen, false);
  });
  g.onClick(W::GameScreen, el::InstructionsButton, [&g] {
    g.ui.showWindow(W::GameScreen, false);
    g.ui.showWindow(W::InstructionsFromGame, true);
  });
  // "&Acerca de "El Velmarok V1.5"".
  g.onClick(W::GameScreen, el::AboutItem, [&g] {
    g.ui.enableWindow(W::GameScreen, false);
    g.ui.showWindow(W::AboutFromGame, true);
  });
  // The options.
  g.onClick(W::GameScreen, el::BackgroundItem, [&g] {
    g.ui.setBackground(W::GameScreen, nextBackground(g.ui.win(W::GameScreen).background));
  });
  g.onClick(W::GameScreen, el::PointerItem,
            [&g] { g.ui.setPointer(W::GameScreen, nextPointer(g.ui.win(W::GameScreen).pointer)); });
  // "Pantalla completa" (F11): the game screen fills the screen, or no longer.
  setFullScreen(g, g.host.setting(kFullScreen) == "1");
  g.onClick(W::GameScreen, el::FullScreenItem, [&g] {
    const bool on = !g.ui.win(W::GameScreen).fullScreen;
    setFullScreen(g, on);
    g.host.setSetting(kFullScreen, on ? "1" : "0");
  });
  // The introduction and the instructions in the game's language: the English
  // ones lie in en/ beside the Spanish ones; a missing one stays Spanish.
  g.languageChanged = [&g] {
    auto document = [&g](const std::string &name) {
      const std::string english = "en/" + name;
      if (g.language() == Language::English && g.host.readFile(g.host.programFolder() + english))
        return english;
      return name;
    };
    g.ui.setText(W::MainMenu, mainmenu::Introduction, document(kIntroductionDocument));
    for (W w : {W::InstructionsFromMenu, W::InstructionsFromGame})
      g.ui.setText(w, instructions::Text, document(kInstructionsDocument));
  };
  // "Idioma / Language": Spanish and English in turn, at once, and remembered.
  g.onClick(W::GameScreen, el::LanguageItem, [&g] {
    const Language next = g.language() == Language::English ? Language::Spanish : Language::English;
    g.setLanguage(next);
    g.host.setSetting(kLanguageSetting, languageCode(next));
  });
  // Leaving from the game screen.
  g.onClick(W::GameScreen, el::QuitItem, [&g] { g.quit(); });
  g.onClick(W::GameScreen, el::QuitButton, [&g] { g.quit(); });

  ending::install(g);
}

} // namespace vk::app
