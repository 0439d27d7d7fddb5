// Reactions of interpreter stage 2 (`segundo`): what works in every room
// (eating, drinking, the clothes), the town with its shops, and the first caves.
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

Stage stage2() { return {kRows, kWords}; }

} // namespace vk::commands
