// The command interpreter: confirming, clearing and recalling typed commands,
// and the four stages that answer a confirmed command.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "commands/reactions.h"

namespace vk {
class Game;
namespace commands {

// A stage's table read into matching form.
struct CompiledStage;
struct Compiled {
  std::shared_ptr<const CompiledStage> stage;
  std::vector<std::string> errors; // one line per row that could not be read
};
Compiled compile(const Stage &stage, const char *name);

// Evaluates a stage's rows for the command in the command box.
void runRows(Ctx &c, const CompiledStage &stage);

// The confirm, clear and recall handlers and the stages `segundo`, `tercero`
// and `Timer9`, running the given tables (the game's own by `install`).
void installWith(Game &g, const std::array<Stage, 4> &stages);
// Command entry, the interpreter's stages and the game's reactions.
void install(Game &g);

} // namespace commands
} // namespace vk
