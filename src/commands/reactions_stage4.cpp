// Reactions of interpreter stage 4 (`Timer9`): the far side of the world, from
// the desert to the castle; then what the chain answers when no row did.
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

// When no row answered: the verbs the game refuses, tried in this order (a
// later match replaces an earlier one).
const Refusal kRefusals[] = {
  {"coger",    "No puedes coger eso."},
  {"abrir",    "No puedes abrir eso."},
  {"cerrar",   "No puedes cerrar eso."},
  {"examinar", "No puedes examinar eso."},
  {"mover",    "No puedes mover eso."},
  {"empujar",  "No puedes empujar eso."},
  {"golpear",  "No puedes golpear eso."},
  {"dar",      "No puedes dar eso."},
};

// When not even a verb was refused: one of these, each as likely (draw 1..10).
const char *const kDefaultAnswers[] = {
  "No puedes hacer eso.",
  "Tú estás loco.No puedes hacer eso.",
  "De eso ni hablar.",
  "Vamos,hombre.Tú no estás bien del coco.",
  "Tú le das al vino,¿verdad?...",
  "No puedes.",
  "No sé de que me hablas.",
  "No seas ´pesao´.",
  "No creo que sea así.",
  "No parece que funcione.",
};
// clang-format on
} // namespace

Stage stage4() { return {kRows, kWords}; }
std::span<const Refusal> refusals() { return kRefusals; }
std::span<const char *const> defaultAnswers() { return kDefaultAnswers; }

} // namespace vk::commands
