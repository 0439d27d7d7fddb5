// Reactions of interpreter stage 1, run when a command is confirmed: the first
// part of the world, from the forest and the gnome's clearing to the town gate.
//
// One row per reaction, in evaluation order; the columns are described in
// commands/reactions.h.
#include <vector>

#include "commands/reactions.h"

namespace vk::commands {

namespace {
// clang-format off
// Keyword lists the rows name as bare words.
const std::vector<Words> kWords = {
};

const std::vector<Row> kRows = {
//  rooms   condition   keywords   effects   answer
};
// clang-format on
} // namespace

Stage stage1() { return {kRows, kWords}; }

} // namespace vk::commands
