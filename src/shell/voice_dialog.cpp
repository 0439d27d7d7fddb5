// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/voice_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSlider>

#include "core/catalog.h"
#include "shell/speech.h"

namespace vk::shell {

namespace {
// A page step of 10 moves the slider ten units for each Page Up, Page Down or click on the groove.
// The accessible name is what a screen reader announces.
QSlider *slider(int lo, int hi, int value, const QString &name) {
  auto *s = new QSlider(Qt::Horizontal);
  s->setRange(lo, hi);
  s->setValue(value);
  s->setPageStep(10);
  s->setAccessibleName(name);
  return s;
}
} // namespace

VoiceDialog::VoiceDialog(Speech &speech, QWidget *parent) : QDialog(parent), speech_(speech) {
  setObjectName(QStringLiteral("ajustesVoz"));
  const VoiceSettings s = speech_.settings();
  // The dialog's words, in the game's language.
  const auto words = [language = s.language](const char *spanish) {
    return QString::fromUtf8(catalog::inLanguage(language, spanish));
  };
  setWindowTitle(words(N_("Ajustes de voz")));
  voice_ = new QComboBox;
  // The first item is the engine's voice for the game's language.
  voice_->addItem(words(N_("La voz española del sistema")), QString());
  for (const QString &name : speech_.voices())
    voice_->addItem(name, name);
  // findData gives -1 for a stored voice that is no longer listed, and max turns that into 0, the
  // system voice.
  voice_->setCurrentIndex(std::max(0, voice_->findData(s.voice)));
  voice_->setAccessibleName(words(N_("Voz")));
  // Rate and pitch run from -100 to 100, and volume from 0 to 100. QtEngine divides each of them
  // by 100.
  rate_ = slider(-100, 100, s.rate, words(N_("Velocidad")));
  pitch_ = slider(-100, 100, s.pitch, words(N_("Tono")));
  volume_ = slider(0, 100, s.volume, words(N_("Volumen")));

  auto *form = new QFormLayout(this);
  form->addRow(words(N_("&Voz:")), voice_);
  form->addRow(words(N_("V&elocidad:")), rate_);
  form->addRow(words(N_("&Tono:")), pitch_);
  form->addRow(words(N_("V&olumen:")), volume_);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(words(N_("Aceptar")));
  buttons->button(QDialogButtonBox::Cancel)->setText(words(N_("Cancelar")));
  QPushButton *test = buttons->addButton(words(N_("&Probar")), QDialogButtonBox::ActionRole);
  form->addRow(buttons);
  // The dialog's current values are applied to the speech before the sample is read, so the sample
  // is heard with what is on screen.
  connect(test, &QPushButton::clicked, this, [this, words] {
    keep();
    speech_.test(words(N_("Así leerá el juego en voz alta.")));
  });
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    keep();
    accept();
  });
  // "Cancelar" undoes what "Probar" tried.
  connect(buttons, &QDialogButtonBox::rejected, this, [this, s] {
    speech_.setSettings(s);
    reject();
  });
}

void VoiceDialog::keep() {
  VoiceSettings s;
  // The dialog has no language control, so the current language is carried over and keep never
  // changes it.
  s.language = speech_.settings().language;
  s.voice = voice_->currentData().toString();
  s.rate = rate_->value();
  s.pitch = pitch_->value();
  s.volume = volume_->value();
  speech_.setSettings(s);
}

} // namespace vk::shell
