// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The timers of the game. Every chain of the game (room display, command
// interpreter, fights, new game, saving and loading, the ending) is a set of
// timers; the scheduler runs them. A timer is named here once: a misspelt timer
// does not build.
//
//  id      the name the code uses
//  name    the timer's own name, as scripts (`expect armed Timer3`) know it
//  waited  1: while it is armed the player waits on it (the next typed line of
//          a front end that reads ahead waits too); 0: it only paces what is
//          shown (the dice panel's reset, the ending's pages)
//
// X(id, name, waited)
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// clang-format off
#define VK_TIMERS(X)                                                                               \
  /* The loading window reads the pictures, one file per tick. */                                 \
  X(Loading,           "Formpre.Timer1", 1)                                                        \
  /* The room display, four stages one after the other. */                                        \
  X(DisplayStage1,     "Timer1",        1)                                                         \
  X(DisplayStage2,     "Timer5",        1)                                                         \
  X(DisplayStage3,     "Timer6",        1)                                                         \
  X(DisplayStage4,     "Timer7",        1)                                                         \
  /* The command interpreter's stages after the first (which runs on the click). */               \
  X(CommandStage2,     "segundo",       1)                                                         \
  X(CommandStage3,     "tercero",       1)                                                         \
  X(CommandStage4,     "Timer9",        1)                                                         \
  /* Fights: the dice panel's reset, the player's attack, the monster's turn and the prompt        \
     after it. */                                                                                  \
  X(DicePanelReset,    "Timer2",        0)                                                         \
  X(PlayerAttack,      "Timer8",        1)                                                         \
  X(MonsterTurn,       "Timer3",        1)                                                         \
  X(MonsterTurnPrompt, "Timer4",        1)                                                         \
  /* A new game, and the witch's death opening the ending. */                                     \
  X(NewGame,           "Timer11",       1)                                                         \
  X(EndingOpens,       "Timer10",       1)                                                         \
  /* Saving and loading, and the first showing of each file dialog. */                            \
  X(SaveWriter,        "Timer12",       1)                                                         \
  X(SaveReader,        "Timer13",       1)                                                         \
  X(SaveDialogSetup,   "Form5.Timer1",  1)                                                         \
  X(LoadDialogSetup,   "Form6.Timer1",  1)                                                         \
  /* The ending's pages. */                                                                        \
  X(EndingFirstPage,   "Form3.Timer2",  1)                                                         \
  X(EndingWait,        "Form3.Timer3",  0)                                                         \
  X(EndingNextPage,    "Form3.Timer1",  0)                                                         \
  X(EndingButtons,     "Form3.Timer4",  1)
// clang-format on

namespace vk {

enum class Timer : uint8_t {
#define VK_X(id, name, waited) id,
  VK_TIMERS(VK_X)
#undef VK_X
      Count
};
constexpr int kTimerCount = static_cast<int>(Timer::Count);

// The timer's own name ("Timer3").
const char *timerName(Timer t);
// The timer of that name, if there is one.
std::optional<Timer> timerByName(std::string_view name);
// Whether the player waits on the timer while it is armed (the `waited` column).
bool playerWaitsOn(Timer t);

} // namespace vk
