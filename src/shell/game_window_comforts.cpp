// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game screen's comforts beside the game: the speech items, the "Diario"
// window and the text size of the description, answer and command boxes.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>

#include "core/catalog.h"
#include "core/game.h"
#include "shell/canvas.h"
#include "shell/game_window.h"
#include "shell/journal_window.h"
#include "shell/shell.h"
#include "shell/speech.h"
#include "shell/text_zoom.h"
#include "shell/voice_dialog.h"

namespace vk::shell {

void GameWindow::installComforts() {
  // Bigger text: the boxes keep their places on the canvas, and their text
  // wraps and scrolls inside them.
  zoom_ = std::make_unique<TextZoom>(game().host);
  for (int box : {el::Description, el::AnswerBox, el::CommandBox})
    if (QWidget *w = widgetOf(box)) zoom_->add(w);

  // "Leer en voz alta" carries a check mark from the start; the speech items
  // say why when the window cannot speak.
  if (QAction *a = actionOf(el::SpeechItem)) {
    a->setCheckable(true);
    a->setChecked(element(el::SpeechItem).checked);
  }
  if (QAction *options = actionOf(el::OptionsMenu))
    if (QMenu *menu = options->menu()) menu->setToolTipsVisible(true);
  shell_.speech().availabilityChanged = [this] { speechAvailabilityChanged(); };
  speechAvailabilityChanged();

  journalListener_ = game().journal.showRequested.add([this] { showJournal(); });
  voiceListener_ = game().narration.voiceSettingsRequested.add([this] {
    auto *dialog = new VoiceDialog(shell_.speech(), top_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // At the game screen's scale, as its message boxes.
    const double s = canvasScale(widgetOf(el::Description));
    dialog->setFont(scaledFont(QApplication::font(), s));
    dressAt(dialog, s);
    dialog->open();
  });
}

void GameWindow::removeComforts() {
  shell_.speech().availabilityChanged = nullptr;
  game().journal.showRequested.remove(journalListener_);
  game().narration.voiceSettingsRequested.remove(voiceListener_);
  delete journal_;
}

void GameWindow::speechAvailabilityChanged() {
  const QString why = shell_.speech().unavailable();
  const auto words = [this](const char *spanish) {
    return QString::fromUtf8(catalog::inLanguage(game().language(), spanish));
  };
  const QString speak = why.isEmpty() ? words(N_("Lee en voz alta la descripción, las respuestas "
                                                 "y los avisos del juego."))
                                      : why;
  for (int e : {el::SpeechItem, el::VoiceItem})
    if (QAction *a = actionOf(e)) {
      a->setToolTip(e == el::SpeechItem || !why.isEmpty()
                        ? speak
                        : words(N_("La voz, su velocidad, su tono y su volumen.")));
      a->setStatusTip(a->toolTip());
    }
}

void GameWindow::showJournal() {
  if (!journal_) {
    journal_ = new JournalWindow(game(), top_);
    // As big as the game screen is drawn.
    scaleWindow(journal_, QSize(620, 460), canvasScale(widgetOf(el::Description)));
  }
  journal_->show();
  journal_->raise();
  journal_->activateWindow();
}

} // namespace vk::shell
