// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The stages of the room display and of the command interpreter, each laid
// out from the regions' segments in the order in which its rows run.
#pragma once

#include <span>

#include "combat/monsters.h"
#include "commands/reactions.h"
#include "world/room_entry.h"

namespace vk::world {

// The rows of display stage 1..4.
std::span<const rooms::Row> displayStage(int stage);
// The rows and keyword lists of interpreter stage 1..4.
commands::Stage reactionStage(int stage);
// The four interpreter stages, the refusals and the default answers.
commands::ReactionTables reactionTables();
// Where the monsters wait, gathered from the regions. The display rows that
// meet a monster and the lairs are checked against each other on first use.
monsters::Lairs lairs();
// The pictures bound to rooms, gathered from the regions.
std::span<const rooms::BoundPictures> boundPictures();

} // namespace vk::world
