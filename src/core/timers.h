// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The timers of the game. Every chain of the game (room display, command
// interpreter, fights, new game, saving and loading, the ending) is a set of
// timers; the scheduler runs them. A timer is named here once: a misspelt timer
// does not build.
//
//  id      the name the code uses
//  name    the timer's own name, as scripts (`expect armed Timer3`) know it
//
// X(id, name)
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// clang-format off
#define VK_TIMERS(X)                                                                               \
  /* The loading window reads the pictures, one file per tick. */                                 \
  X(Loading,            "Formpre.Timer1")                                                          \
  /* The room display, four stages one after the other. */                                        \
  X(DisplayStage1,      "Timer1")                                                                  \
  X(DisplayStage2,      "Timer5")                                                                  \
  X(DisplayStage3,      "Timer6")                                                                  \
  X(DisplayStage4,      "Timer7")                                                                  \
  /* The command interpreter's stages after the first (which runs on the click). */               \
  X(CommandStage2,      "segundo")                                                                 \
  X(CommandStage3,      "tercero")                                                                 \
  X(CommandStage4,      "Timer9")                                                                  \
  /* Fights: the dice panel's reset, the player's attack, the monster's turn and the prompt        \
     after it. */                                                                                  \
  X(DicePanelReset,     "Timer2")                                                                  \
  X(PlayerAttack,       "Timer8")                                                                  \
  X(MonsterTurn,        "Timer3")                                                                  \
  X(MonsterTurnPrompt,  "Timer4")                                                                  \
  /* A new game, and the witch's death opening the ending. */                                     \
  X(NewGame,            "Timer11")                                                                 \
  X(EndingOpens,        "Timer10")                                                                 \
  /* Saving and loading, and the first showing of each file dialog. */                            \
  X(SaveWriter,         "Timer12")                                                                 \
  X(SaveReader,         "Timer13")                                                                 \
  X(SaveDialogSetup,    "Form5.Timer1")                                                            \
  X(LoadDialogSetup,    "Form6.Timer1")                                                            \
  /* The ending's pages. */                                                                        \
  X(EndingFirstPage,    "Form3.Timer2")                                                            \
  X(EndingWait,         "Form3.Timer3")                                                            \
  X(EndingNextPage,     "Form3.Timer1")                                                            \
  X(EndingButtons,      "Form3.Timer4")
// clang-format on

namespace vk {

enum class Timer : uint8_t {
#define VK_X(id, name) id,
  VK_TIMERS(VK_X)
#undef VK_X
      Count
};
constexpr int kTimerCount = static_cast<int>(Timer::Count);

// The timer's own name ("Timer3").
const char *timerName(Timer t);
// The timer of that name, if there is one.
std::optional<Timer> timerByName(std::string_view name);

} // namespace vk
