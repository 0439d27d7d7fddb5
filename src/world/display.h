// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The room display: four stages that redraw the game screen for the current
// room from the game state. Stage 1 runs the common steps and the first part
// of the world; stages 2 and 3 the caves and the lands beyond; stage 4 the
// desert and the castle, and then sets the control mode and the focus.
#pragma once

#include <array>

#include "core/game_screen_panels.h"

namespace vk {
class Game;
namespace world {

void stage1(Game &g); // Timer1
void stage2(Game &g); // Timer5
void stage3(Game &g); // Timer6
void stage4(Game &g); // Timer7

// The room entries of each stage, laid out from the regions (world/stages.cpp).
void stage1Rooms(Game &g);
void stage2Rooms(Game &g);
void stage3Rooms(Game &g);
void stage4Rooms(Game &g);

// The six exit buttons, in the order of the exit table (panels::kExits) and
// of the room graph's directions: norte, sur, izquierda, derecha, subir, bajar.
inline constexpr std::array<int, panels::kExitCount> kExits = panels::exitElements();

// Movement (the six exit buttons) and the room graph.
void installMovement(Game &g);

// The room display, the rooms of every region and movement.
void install(Game &g);

} // namespace world
} // namespace vk
