// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command interpreter: confirming, clearing and recalling typed commands,
// and the four stages that answer a confirmed command.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commands/reactions.h"
#include "core/language.h"

namespace vk {
class Game;
namespace commands {

// A stage's table read into matching form.
struct CompiledStage;
struct Compiled {
  std::shared_ptr<const CompiledStage> stage;
  std::vector<std::string> errors; // one line per row that could not be read
};
// In English each keyword group is the catalog's English group, and a keyword
// matches whole words of the command (Ctx::saysWords) instead of any part of it.
Compiled compile(const Stage &stage, const char *name, Language language = Language::Spanish);

// Each row of a compiled stage, with its conversation cases right after it,
// and whether the command in the box meets its keyword groups (their entry
// marks for the way it was confirmed; rooms and conditions aside): what the
// tests of the English keyword groups compare.
std::vector<std::pair<const Row *, bool>> keywordsMet(const Ctx &c, const CompiledStage &stage);

// Evaluates a stage's rows for the command in the command box.
void runRows(Ctx &c, const CompiledStage &stage);

// The confirm, clear and recall handlers and the stages `segundo`, `tercero`
// and `Timer9`, running the given tables (the game's own are
// world::reactionTables()).
void install(Game &g, const ReactionTables &tables);

} // namespace commands
} // namespace vk
