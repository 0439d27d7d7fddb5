// Reactions of interpreter stage 3 (`tercero`): the deep caves and the altar,
// the cemetery, the dragon's treasure, the talking tree and the sect's house.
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

Stage stage3() { return {kRows, kWords}; }

} // namespace vk::commands
