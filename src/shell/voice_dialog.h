// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Ajustes de voz...": the voice, its rate, pitch and volume, kept in the
// player's settings.
#pragma once

#include <QDialog>

class QComboBox;
class QSlider;

namespace vk::shell {

class Speech;

class VoiceDialog : public QDialog {
  Q_OBJECT
public:
  VoiceDialog(Speech &speech, QWidget *parent);

private:
  void keep();
  Speech &speech_;
  QComboBox *voice_;
  QSlider *rate_, *pitch_, *volume_;
};

} // namespace vk::shell
