// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The panels of the game screen that front ends draw from rows rather than
// element by element: the exits, the character panel and the picture buttons.
// Each fact is written here once; the window (shell), the terminal (tty) and
// the driver (script) read these tables, the game binds its keys from them.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "core/game_screen_elements.h"
#include "core/language.h"
#include "core/screen.h"

namespace vk {
class Game;
} // namespace vk

namespace vk::panels {

// ---- Exits ---------------------------------------------------------------------

struct Exit {
  int element;       // the exit button
  const char *word;  // the direction in words, as the exits are told ("norte")
  const char *chord; // the key that presses it while it is open ("Alt+Up")
  const char *tip;   // the window's tooltip: the direction and its key
};

// The six exits, in the order of the room graph's directions (world::Dir).
// clang-format off
inline constexpr Exit kExits[] = {
  // element      word         chord         tooltip
  {el::ExitNorth,     "norte",     "Alt+Up",     "Norte (Alt+Arriba)"       },
  {el::ExitSouth,       "sur",       "Alt+Down",   "Sur (Alt+Abajo)"          },
  {el::ExitLeft, "izquierda", "Alt+Left",   "Izquierda (Alt+Izquierda)"},
  {el::ExitRight,   "derecha",   "Alt+Right",  "Derecha (Alt+Derecha)"    },
  {el::ExitUp,     "subir",     "Alt+PgUp",   "Subir (Alt+Re Pág)"       },
  {el::ExitDown,     "bajar",     "Alt+PgDown", "Bajar (Alt+Av Pág)"       },
};
// clang-format on
inline constexpr std::size_t kExitCount = std::size(kExits);

// The exit buttons alone, in the order of kExits.
constexpr std::array<int, kExitCount> exitElements() {
  std::array<int, kExitCount> out{};
  for (std::size_t i = 0; i < kExitCount; ++i)
    out[i] = kExits[i].element;
  return out;
}

// The row of an exit button, or nullptr.
const Exit *exitOf(int element);

// The exits open now (enabled and shown), in words in the game's language:
// "norte, sur" ("north, south"), or "ninguna" ("none") when there is none.
std::string exitsInWords(const Game &g);

// ---- The character panel --------------------------------------------------------

// The panel's two columns: the attributes and the life with their "+"
// buttons, and the rest.
enum class Side { Left, Right };

struct CharacterRow {
  int caption; // the caption label ("Fortaleza :")
  int value;   // the value label
  int slash;   // a label between the value and its maximum ("/"), or -1
  int maximum; // the most the value goes to (the maximum life), or -1
  int raise;   // the "+" button that raises it, or -1
  Side side;
};

// Every row of the panel, column by column, top to bottom.
// clang-format off
inline constexpr CharacterRow kCharacter[] = {
  // caption                  value             slash              maximum      raise                  side
  {el::StrengthCaption,     el::Strength,    -1,                -1,          el::RaiseStrength,     Side::Left },
  {el::DexterityCaption,    el::Dexterity,     -1,                -1,          el::RaiseDexterity,    Side::Left },
  {el::PerceptionCaption,   el::Perception,   -1,                -1,          el::RaisePerception,   Side::Left },
  {el::IntelligenceCaption, el::Intelligence, -1,                -1,          el::RaiseIntelligence, Side::Left },
  {el::LifeCaption,         el::Life,        el::LifeSeparator, el::MaxLife, el::RaiseMaxLife,      Side::Left },
  {el::ExperienceCaption,   el::Experience,   -1,                -1,          -1,                    Side::Right},
  {el::NextLevelCaption,    el::NextLevel,    -1,                -1,          -1,                    Side::Right},
  {el::GoldCaption,         el::Gold,      -1,                -1,          -1,                    Side::Right},
  {el::SkillPointsCaption,  el::SkillPoints,  -1,                -1,          -1,                    Side::Right},
  {el::LevelCaption,        el::Level,        -1,                -1,          -1,                    Side::Right},
};
// clang-format on

// The "+" buttons, top to bottom.
std::span<const int> raiseButtons();

// ---- Picture buttons --------------------------------------------------------------

struct PictureButton {
  int element;
  const char *name;  // what it is called: what screen readers say of it
  const char *tip;   // the window's tooltip when it says more than the name ("": the name)
  const char *label; // the terminal's label, short ("": the button's own caption)
};

// The buttons the window shows as pictures, with no caption or a small one,
// in the order Tab visits them.
// clang-format off
inline constexpr PictureButton kPictureButtons[] = {
  // element                name                  tooltip                               label
  {el::RepeatAnswerButton,  "Respuesta anterior", "Volver a ver la respuesta anterior", "Respuesta"    },
  {el::RepeatCommandButton, "Última orden",       "Recuperar la última orden",          "Orden"        },
  {el::SaveButton,          "Salvar juego",       "",                                   "Salvar"       },
  {el::LoadButton,          "Cargar juego",       "",                                   "Cargar"       },
  {el::InstructionsButton,  "Instrucciones",      "",                                   "Instrucciones"},
  {el::QuitButton,          "Salir",              "",                                   ""             },
};
// clang-format on

// The row of a picture button. Only for the elements of kPictureButtons: any
// other stops the build where it is called at compile time.
constexpr const PictureButton &pictureButton(int element) {
  for (const PictureButton &b : kPictureButtons)
    if (b.element == element) return b;
  throw "not a picture button";
}

// The row of a picture button, or nullptr.
const PictureButton *pictureButtonOf(int element);

// The window's tooltip of a picture button.
inline const char *tipOf(const PictureButton &b) { return *b.tip ? b.tip : b.name; }
// The tooltips in `language`, for the front ends to show as they are.
std::string tipIn(const PictureButton &b, Language language);
std::string tipIn(const Exit &x, Language language);
// The tooltip a front end shows on an element, in `language`: the game
// screen's exits and picture buttons have one; "" for any other.
std::string tooltipOf(W w, int element, Language language);

} // namespace vk::panels
