// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Command entry: confirming, clearing and recalling typed commands, and the
// four interpreter stages.
//
// Confirming runs stage 1 at once, in the click handler; stages 2, 3 and 4 are
// the stages `segundo`, `tercero` and `Timer9`, each armed by the one before
// on every path, so all four run once per confirmed command on successive
// turns of the event loop. The command box keeps the typed text until the end
// of stage 4. A row that restarts the room display arms its first stage while
// the interpreter's later stages are pending: the two chains then advance one
// stage each per turn, and since the display has four stages and the
// interpreter at most three left, the display's emptying of the command box
// always comes after stage 4.
#include "commands/interpreter.h"

#include <cstdio>
#include <cstdlib>

#include "core/catalog.h"
#include "core/game.h"
#include "core/text.h"

namespace vk::commands {

namespace {

const char *const kPrompt = N_("¿Qué vas a hacer ahora? >>>>");

struct Interpreter {
  std::array<std::shared_ptr<const CompiledStage>, 4> stages;
  std::array<std::shared_ptr<const CompiledStage>, 4> englishStages;
  std::span<const Refusal> refusals;
  std::span<const char *const> defaultAnswers;
  bool viaMenu = false; // the entry point of the command being answered
};

// Runs one stage's rows; true when a row jumped to the end of the chain.
bool runStage(Game &g, Interpreter &in, int stage) {
  Ctx c(g, in.viaMenu);
  runRows(c, g.language() == Language::English ? *in.englishStages[stage] : *in.stages[stage]);
  return c.jumped();
}

// Whether the command names a refused verb: in Spanish its keyword anywhere in
// it, in English one of the catalog's English words for it, as whole words.
bool saysRefused(const Ctx &c, const char *keyword) {
  if (c.g.language() != Language::English) return c.has(keyword);
  const char *group = catalog::english(catalog::kRefusalKeyword, keyword);
  if (group == nullptr) return c.has(keyword);
  return c.saysOneOf(group);
}

// The end of the chain after stage 4's rows: refusals, a default answer, the
// life test; then the command is kept for recall and the box emptied.
void endOfChain(Game &g, Interpreter &in, bool jumped) {
  if (!jumped) {
    Ctx c(g, in.viaMenu);
    if (g.st.entendido < 1)
      for (const Refusal &r : in.refusals)
        if (saysRefused(c, r.keyword)) {
          g.setAnswer(r.answer);
          g.st.entendido = 1;
        }
    if (g.st.entendido < 1) {
      const auto answers = in.defaultAnswers;
      const int n = g.dice.draw(static_cast<int>(answers.size()));
      g.setAnswer(answers[n - 1]);
      g.st.entendido = 0;
    }
    // A dead player's command stays where it is.
    if (g.value(C::vidas) <= 0) return;
  }
  g.ui.setVerbatim(W::GameScreen, el::PreviousCommand, g.command());
  g.setCommand("");
  g.focusCommandBox();
}

void confirm(Game &g, Interpreter &in, bool viaMenu) {
  if (!g.command().empty()) g.ui.setVerbatim(W::GameScreen, el::PreviousCommand, g.command());
  g.ui.setVerbatim(W::GameScreen, el::PreviousAnswer, g.answer());
  g.st.entendido = 0;
  in.viaMenu = viaMenu;
  runStage(g, in, 0);
  g.timers.arm(Timer::CommandStage2);
}

void clear(Game &g) {
  if (!g.command().empty()) g.ui.setVerbatim(W::GameScreen, el::PreviousCommand, g.command());
  g.ui.setVerbatim(W::GameScreen, el::PreviousAnswer, g.answer());
  g.setCommand("");
  g.setAnswer(kPrompt);
  g.focusCommandBox();
}

void previousAnswer(Game &g) {
  if (!g.text(el::PreviousAnswer).empty()) g.setAnswer(g.text(el::PreviousAnswer));
  g.focusCommandBox();
}

void lastCommand(Game &g) {
  if (!g.text(el::PreviousCommand).empty()) g.setCommand(g.text(el::PreviousCommand));
  g.focusCommandBox();
}

} // namespace

void install(Game &g, const ReactionTables &tables) {
  auto in = std::make_shared<Interpreter>();
  in->refusals = tables.refusals;
  in->defaultAnswers = tables.defaultAnswers;
  static const char *const names[] = {"stage 1", "stage 2", "stage 3", "stage 4"};
  bool broken = false;
  for (int i = 0; i < 4; ++i) {
    Compiled c = compile(tables.stages[i], names[i]);
    for (const std::string &e : c.errors) {
      std::fprintf(stderr, "reaction table, %s\n", e.c_str());
      broken = true;
    }
    in->stages[i] = c.stage;
    Compiled english = compile(tables.stages[i], names[i], Language::English);
    for (const std::string &e : english.errors) {
      std::fprintf(stderr, "reaction table in English, %s\n", e.c_str());
      broken = true;
    }
    in->englishStages[i] = english.stage;
  }
  // A table that cannot be read is a fault of the program itself.
  if (broken) std::abort();

  g.onClick(W::GameScreen, el::ConfirmButton, [&g, in] { confirm(g, *in, false); });
  g.onClick(W::GameScreen, el::ConfirmItem, [&g, in] { confirm(g, *in, true); });
  g.timers.define(Timer::CommandStage2, 0, [&g, in] {
    runStage(g, *in, 1);
    g.timers.arm(Timer::CommandStage3);
    g.timers.disarm(Timer::CommandStage2);
  });
  g.timers.define(Timer::CommandStage3, 0, [&g, in] {
    runStage(g, *in, 2);
    g.timers.arm(Timer::CommandStage4);
    g.timers.disarm(Timer::CommandStage3);
  });
  g.timers.define(Timer::CommandStage4, 0, [&g, in] {
    const bool jumped = runStage(g, *in, 3);
    endOfChain(g, *in, jumped);
    g.timers.disarm(Timer::CommandStage4);
  });
  for (int e : {el::ClearButton, el::ClearItem})
    g.onClick(W::GameScreen, e, [&g] { clear(g); });
  g.onClick(W::GameScreen, el::RepeatAnswerButton, [&g] { previousAnswer(g); });
  g.onClick(W::GameScreen, el::RepeatCommandButton, [&g] { lastCommand(g); });
}

} // namespace vk::commands
