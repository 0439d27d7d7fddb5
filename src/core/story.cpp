// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game offers beside itself: the narration that the window reads
// aloud, the journal of the run, and the commands confirmed in this run for
// the Up and Down keys. None of it changes what the game does.
#include "core/game.h"

namespace vk {

void Game::installStory() {
  ui.addObserver(&narration);
  timers.afterTurn = [this](Timer t) { narration.turnEnded(t); };
  narration.told.add([this](const Tellings &t) { journal.add(t, language()); });

  // "Leer en voz alta": the player's choice, kept between runs.
  check(el::SpeechItem, host.setting("voz/activa").value_or("0") == "1");
  onClick(W::GameScreen, el::SpeechItem, [this] {
    const bool on = !ui.el(W::GameScreen, el::SpeechItem).checked;
    check(el::SpeechItem, on);
    host.setSetting("voz/activa", on ? "1" : "0");
  });
  onClick(W::GameScreen, el::VoiceItem, [this] { narration.voiceSettingsRequested(); });

  // "Diario", also F2 and Ctrl+L.
  onClick(W::GameScreen, el::JournalItem, [this] { journal.showRequested(); });
  for (const char *chord : {"F2", "Ctrl+L"})
    onKeyChord(W::GameScreen, chord, [this] { return click(W::GameScreen, el::JournalItem); });

  onKeyChord(W::GameScreen, "Up", [this] { return recallCommand(true); });
  onKeyChord(W::GameScreen, "Down", [this] { return recallCommand(false); });
}

void Game::noteClick(W w, int element) {
  if (w != W::GameScreen) return;
  switch (element) {
  case el::ConfirmButton:
  case el::ConfirmItem:
    history.record(command());
    narration.confirmed(command());
    break;
  case el::ContinueButton:
  case el::ContinueItem:
    narration.confirmed(command());
    break;
  default:
    break;
  }
}

bool Game::recallCommand(bool older) {
  if (ui.win(W::GameScreen).focus != el::CommandBox || !enabled(el::CommandBox) ||
      !shown(el::CommandBox))
    return false;
  const std::optional<std::string> text = older ? history.older() : history.newer();
  if (!text) return false;
  typeText(W::GameScreen, el::CommandBox, *text);
  return true;
}

} // namespace vk
