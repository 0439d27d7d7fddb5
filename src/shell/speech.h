// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the game aloud: the narration's texts go to a voice while "Leer en
// voz alta" is ticked. The voice is Qt TextToSpeech when the program was built
// with it and a speech engine is installed; without one the menu items are
// disabled and say why, and the game goes on as ever.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

#include "core/narration.h"
#include "core/screen.h"

namespace vk {
class Game;
}

namespace vk::shell {

// How the voice sounds, as the player set it ("voz/..." settings).
struct VoiceSettings {
  QString voice;   // a voice's name; empty: the engine's Spanish default
  int rate = 0;    // -100 (slowest) .. 100 (fastest)
  int pitch = 0;   // -100 .. 100
  int volume = 80; // 0 .. 100
};

// What speaks. A new text interrupts the one being read.
class SpeechSink {
public:
  virtual ~SpeechSink() = default;
  virtual void say(const QString &text) = 0;
  virtual void stop() = 0;
  virtual QStringList voices() const { return {}; }
  virtual void apply(const VoiceSettings &settings) { (void)settings; }
  // The sink calls this when it breaks down (why, in Spanish).
  std::function<void(const QString &why)> failed;
};

class Speech : public QObject, public ScreenObserver {
  Q_OBJECT
public:
  explicit Speech(Game &game);
  ~Speech() override;

  // Why the window cannot speak (empty: it can).
  QString unavailable() const { return unavailable_; }
  // Replaces the voice (the window tests record what would be spoken).
  void setSink(std::unique_ptr<SpeechSink> sink);
  SpeechSink *sink() const { return sink_.get(); }

  VoiceSettings settings() const;
  // Keeps the settings and gives them to the voice.
  void setSettings(const VoiceSettings &s);
  // The voices to choose from (starts the engine when it can).
  QStringList voices();
  // Reads a text now, whatever the menu says (the settings' "Probar").
  void test(const QString &text);

  // The availability changed (the menu items' tooltips follow it).
  std::function<void()> availabilityChanged;

  void changed(W w, int e, Prop p) override;

private:
  bool on() const;
  void told(const Tellings &t);
  // The engine's voice, started the first time speech is wanted.
  bool ensureSink();
  void breakDown(const QString &why);
  // A new engine in place of one that broke down.
  void tryAgain();
  static constexpr int kRetryMs = 5000;

  Game &game_;
  int listener_ = 0;
  std::unique_ptr<SpeechSink> sink_;
  QString unavailable_;
  QTimer retry_;
};

// The Qt TextToSpeech voice, or nothing with the reason in `why`.
std::unique_ptr<SpeechSink> makeEngineSink(QString &why);
// Why no engine can be started at all, without starting one (empty: one may).
QString engineMissing();

} // namespace vk::shell
