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
  setWindowTitle(QStringLiteral("Ajustes de voz"));
  const VoiceSettings s = speech_.settings();
  voice_ = new QComboBox;
  // The first item is the engine's voice for the game's language.
  voice_->addItem(
      QString::fromUtf8(catalog::inLanguage(s.language, N_("La voz española del sistema"))),
      QString());
  for (const QString &name : speech_.voices())
    voice_->addItem(name, name);
  voice_->setCurrentIndex(std::max(0, voice_->findData(s.voice)));
  voice_->setAccessibleName(QStringLiteral("Voz"));
  rate_ = slider(-100, 100, s.rate, QStringLiteral("Velocidad"));
  pitch_ = slider(-100, 100, s.pitch, QStringLiteral("Tono"));
  volume_ = slider(0, 100, s.volume, QStringLiteral("Volumen"));

  auto *form = new QFormLayout(this);
  form->addRow(QStringLiteral("&Voz:"), voice_);
  form->addRow(QStringLiteral("V&elocidad:"), rate_);
  form->addRow(QStringLiteral("&Tono:"), pitch_);
  form->addRow(QStringLiteral("V&olumen:"), volume_);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Aceptar"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
  QPushButton *test = buttons->addButton(QStringLiteral("&Probar"), QDialogButtonBox::ActionRole);
  form->addRow(buttons);
  connect(test, &QPushButton::clicked, this, [this] {
    keep();
    speech_.test(QStringLiteral("Así leerá el juego en voz alta."));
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
  s.voice = voice_->currentData().toString();
  s.rate = rate_->value();
  s.pitch = pitch_->value();
  s.volume = volume_->value();
  speech_.setSettings(s);
}

} // namespace vk::shell
