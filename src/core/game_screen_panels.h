// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The panels of the game screen that front ends draw from rows rather than
// element by element: the exits, the character panel, the picture buttons and
// where each picture stands over the room picture.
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

// ---- Pictures over the room picture ----------------------------------------------

// The edge of its box a picture keeps to.
enum class Anchor { Bottom, Centre, Top };

// Where each picture stands over the room picture, as fractions of the room
// frame: x, y, width, height. The picture keeps its proportions inside that box
// and sits on its bottom edge (people and things on the ground), in its middle
// (flying things) or at its top (hanging things). Rows are drawn in order:
// scenery first, then objects, people, and the monsters in front.
struct PictureOver {
  int element;
  float x, y, w, h;
  Anchor anchor;
};

// clang-format off
inline constexpr PictureOver kPicturesOver[] = {
  // scenery and large objects
  {el::Bridge,      0.12f, 0.42f, 0.76f, 0.40f, Anchor::Centre},  // bridge (room 12)
  {el::SecretEntrance,     0.39f, 0.18f, 0.22f, 0.46f, Anchor::Bottom},  // opening in the rock (15)
  {el::SwordOnAltar,          0.36f, 0.08f, 0.28f, 0.40f, Anchor::Bottom},  // above the altar's buttons (163)
  {el::LogSeat,     0.14f, 0.60f, 0.38f, 0.32f, Anchor::Bottom},  // log (42)
  {el::Bonfires,    0.36f, 0.64f, 0.28f, 0.30f, Anchor::Bottom},  // campfires (12)
  {el::RopeOnWell,       0.46f, 0.00f, 0.08f, 0.78f, Anchor::Top},     // rope hanging down (5)
  {el::WhiteMushroom,       0.40f, 0.56f, 0.20f, 0.36f, Anchor::Bottom},  // (142)
  {el::ChestOpen,        0.37f, 0.54f, 0.26f, 0.38f, Anchor::Bottom},  // chest, open (123, 186)
  {el::ChestClosed,        0.37f, 0.54f, 0.26f, 0.38f, Anchor::Bottom},  // chest, closed
  {el::Canteen,         0.34f, 0.48f, 0.32f, 0.46f, Anchor::Bottom},  // (41)
  // the four stones beside the opening, and the remains (15, 122)
  {el::SmallStone1,     0.12f, 0.30f, 0.08f, 0.11f, Anchor::Centre},
  {el::SmallStone2,     0.22f, 0.30f, 0.08f, 0.11f, Anchor::Centre},
  {el::SmallStone3,     0.70f, 0.30f, 0.08f, 0.11f, Anchor::Centre},
  {el::SmallStone4,     0.80f, 0.30f, 0.08f, 0.11f, Anchor::Centre},
  {el::Skeleton,   0.56f, 0.68f, 0.36f, 0.26f, Anchor::Bottom},
  {el::Skull,      0.05f, 0.76f, 0.12f, 0.16f, Anchor::Bottom},
  {el::LegBones,        0.20f, 0.80f, 0.18f, 0.13f, Anchor::Bottom},
  // the altar's twelve buttons, two rows of six (163)
  {el::WallButton1,      0.29f, 0.52f, 0.065f, 0.09f, Anchor::Centre},
  {el::WallButton2,      0.36f, 0.52f, 0.065f, 0.09f, Anchor::Centre},
  {el::WallButton3,      0.43f, 0.52f, 0.065f, 0.09f, Anchor::Centre},
  {el::WallButton4,      0.50f, 0.52f, 0.065f, 0.09f, Anchor::Centre},
  {el::WallButton5,      0.57f, 0.52f, 0.065f, 0.09f, Anchor::Centre},
  {el::WallButton6,      0.64f, 0.52f, 0.065f, 0.09f, Anchor::Centre},
  {el::WallButton7,      0.29f, 0.64f, 0.065f, 0.09f, Anchor::Centre},
  {el::WallButton8,      0.36f, 0.64f, 0.065f, 0.09f, Anchor::Centre},
  {el::WallButton9,      0.43f, 0.64f, 0.065f, 0.09f, Anchor::Centre},
  {el::WallButton10,     0.50f, 0.64f, 0.065f, 0.09f, Anchor::Centre},
  {el::WallButton11,     0.57f, 0.64f, 0.065f, 0.09f, Anchor::Centre},
  {el::WallButton12,     0.64f, 0.64f, 0.065f, 0.09f, Anchor::Centre},
  // small things on the ground
  {el::Stick,        0.18f, 0.74f, 0.26f, 0.16f, Anchor::Bottom},  // (2)
  {el::Dagger,        0.40f, 0.84f, 0.14f, 0.10f, Anchor::Bottom},  // (15)
  {el::DaggerInRock,       0.44f, 0.80f, 0.16f, 0.12f, Anchor::Bottom},  // (4)
  {el::PaperScraps,     0.22f, 0.78f, 0.18f, 0.14f, Anchor::Bottom},  // (40)
  {el::Key,         0.46f, 0.82f, 0.08f, 0.11f, Anchor::Bottom},  // (319)
  // people and remains
  {el::StrangeMan,         0.56f, 0.20f, 0.30f, 0.76f, Anchor::Bottom},  // (2)
  {el::Merchant,    0.52f, 0.18f, 0.32f, 0.78f, Anchor::Bottom},  // (44)
  {el::Gnome,      0.58f, 0.40f, 0.24f, 0.56f, Anchor::Bottom},  // (42, 153)
  {el::Boy,        0.56f, 0.34f, 0.22f, 0.60f, Anchor::Bottom},  // (40)
  {el::Elf,        0.52f, 0.14f, 0.28f, 0.82f, Anchor::Bottom},  // (62)
  {el::FortuneTeller,     0.50f, 0.16f, 0.30f, 0.80f, Anchor::Bottom},  // (92, 107)
  {el::Sage,       0.50f, 0.16f, 0.30f, 0.80f, Anchor::Bottom},  // (105)
  {el::Guard,      0.56f, 0.12f, 0.30f, 0.84f, Anchor::Bottom},  // (14)
  {el::MaurkAlive,      0.38f, 0.22f, 0.34f, 0.74f, Anchor::Bottom},  // (38)
  {el::MaurkDead,      0.28f, 0.58f, 0.46f, 0.36f, Anchor::Bottom},
  {el::Brother1,        0.18f, 0.22f, 0.28f, 0.74f, Anchor::Bottom},  // (254)
  {el::Brother2,        0.56f, 0.22f, 0.28f, 0.74f, Anchor::Bottom},
  {el::Brother3,        0.38f, 0.22f, 0.28f, 0.74f, Anchor::Bottom},  // (259)
  {el::WitchStanding,       0.36f, 0.10f, 0.30f, 0.86f, Anchor::Bottom},  // (260)
  {el::Guide,          0.38f, 0.18f, 0.30f, 0.78f, Anchor::Bottom},  // (292, 314)
  {el::Troglodyte1,       0.06f, 0.24f, 0.26f, 0.72f, Anchor::Bottom},  // (318, 319)
  {el::Troglodyte2,       0.37f, 0.24f, 0.26f, 0.72f, Anchor::Bottom},
  {el::Troglodyte3,       0.68f, 0.24f, 0.26f, 0.72f, Anchor::Bottom},
  {el::DeadBear,        0.32f, 0.24f, 0.38f, 0.72f, Anchor::Bottom},  // (324)
  {el::SkinnedBear,        0.28f, 0.62f, 0.46f, 0.32f, Anchor::Bottom},
  // monsters, in front of everything
  {el::Wolf,        0.26f, 0.28f, 0.48f, 0.68f, Anchor::Bottom},
  {el::Spider,       0.28f, 0.30f, 0.44f, 0.60f, Anchor::Centre},
  {el::Bat, 0.32f, 0.08f, 0.36f, 0.46f, Anchor::Centre},
  {el::CaveBat,      0.38f, 0.10f, 0.24f, 0.34f, Anchor::Centre},  // the small bat
  {el::Orc,        0.30f, 0.10f, 0.40f, 0.86f, Anchor::Bottom},
  {el::Dwarf,     0.32f, 0.26f, 0.36f, 0.70f, Anchor::Bottom},
  {el::BlueBat,    0.30f, 0.08f, 0.40f, 0.50f, Anchor::Centre},
  {el::Troll,       0.26f, 0.04f, 0.48f, 0.92f, Anchor::Bottom},
  {el::Dragon,       0.12f, 0.02f, 0.76f, 0.94f, Anchor::Bottom},
  {el::Ghost,    0.30f, 0.06f, 0.40f, 0.80f, Anchor::Centre},
  {el::Demon,     0.26f, 0.04f, 0.48f, 0.92f, Anchor::Bottom},
  {el::WarTroll,      0.24f, 0.02f, 0.52f, 0.94f, Anchor::Bottom},
  {el::HighPriest,   0.32f, 0.10f, 0.36f, 0.86f, Anchor::Bottom},
  {el::Vampire,     0.32f, 0.08f, 0.36f, 0.88f, Anchor::Bottom},
  {el::Werewolf,  0.28f, 0.06f, 0.44f, 0.90f, Anchor::Bottom},
  {el::AirElemental,   0.26f, 0.04f, 0.48f, 0.88f, Anchor::Centre},
  {el::HellDemon,          0.22f, 0.02f, 0.56f, 0.94f, Anchor::Bottom},
  {el::Bear,         0.24f, 0.14f, 0.52f, 0.82f, Anchor::Bottom},
  {el::Witch,           0.34f, 0.08f, 0.32f, 0.88f, Anchor::Bottom},  // the witch (326)
};
// clang-format on

// The row of a picture over the room picture, or nullptr.
const PictureOver *pictureOverOf(int element);

} // namespace vk::panels
