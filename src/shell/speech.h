// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the game aloud: the narration's texts go to a voice while "Leer en
// voz alta" is ticked. The voice is Qt TextToSpeech when the program was built
// with it and a speech engine is installed; without one the menu items are
// disabled and say why, and the game goes on as ever.
#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

#include "core/catalog.h"
#include "core/language.h"
#include "core/narration.h"
#include "core/screen.h"

namespace vk {
class Game;
}

namespace vk::shell {

// How the voice sounds, as the player set it ("voz/..." settings).
struct VoiceSettings {
  QString voice; // a voice's name; empty: the engine's default for the language
  // The game's language: the engine reads in it (speechLocale), and a chosen
  // voice of another language waits until the game is in its language again.
  Language language = Language::Spanish;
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
  // The sink calls this once its engine has answered a call.
  std::function<void()> working;
};

// A new voice, or nothing with the reason in `why`.
using SinkMaker = std::function<std::unique_ptr<SpeechSink>(QString &why)>;

class Speech : public QObject, public ScreenObserver {
  Q_OBJECT
public:
  explicit Speech(Game &game);
  ~Speech() override;

  // Why the voice is silent, in the game's language (empty: it is not).
  QString unavailable() const;
  // Replaces the voice (the window tests record what would be spoken).
  void setSink(std::unique_ptr<SpeechSink> sink);
  // Where new voices come from, in place of the speech engine's: the first
  // time speech is wanted, and every `retryMs` after a voice broke down.
  void setSinkMaker(SinkMaker make, int retryMs = kRetryMs);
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
  SinkMaker make_;
  bool canRetry_ = false; // an engine may answer again later
  bool lost_ = false;     // the player was told the voice stopped; no voice has answered since
  Language applied_ = Language::Spanish; // the language the voice was last given
  QString unavailable_;
  QTimer retry_;
};

// What a voice drives in its own thread: Qt TextToSpeech, or a stand-in in the
// tests. It is made, called and deleted only in that thread, and any call may
// block.
class SpeechEngine {
public:
  virtual ~SpeechEngine() = default;
  virtual void say(const QString &text) = 0;
  virtual void stop() = 0;
  virtual QStringList voices() = 0;
  virtual void apply(const VoiceSettings &settings) = 0;
  // Whether the engine is broken (why, in the engine's own words).
  virtual bool broken(QString &error) const {
    (void)error;
    return false;
  }
  // The engine calls this when it breaks down (the engine's own words).
  std::function<void(const QString &error)> failed;
};

// Makes an engine, in the voice's thread (nullptr: none could start).
using EngineMaker = std::function<std::unique_ptr<SpeechEngine>()>;

// A voice whose engine runs in a thread of its own: a call that hangs holds up
// that thread only, never the window. A call not answered within `noAnswerMs`
// breaks the voice down. Nothing while the thread of an earlier voice is still
// stuck in its engine (a new one would hang the same way).
std::unique_ptr<SpeechSink> makeThreadedSink(EngineMaker make, QString &why, int noAnswerMs = 4000);

// The language to read in, of those an engine offers: for Spanish, Spain's
// Spanish, whose "vosotros" the texts use, else any Spanish; for English,
// British English, whose spelling the texts use, else any English; -1 when
// the language is not offered.
int speechLocale(const QList<QLocale> &offered, Language language);
inline int spanishLocale(const QList<QLocale> &offered) {
  return speechLocale(offered, Language::Spanish);
}

// The Qt TextToSpeech voice, or nothing with the reason in `why`.
std::unique_ptr<SpeechSink> makeEngineSink(QString &why);
// The engines Qt TextToSpeech offers (none when built without it).
QStringList speechEngines();
// The voice of Qt TextToSpeech's engine `engine` (such as "speechd") whatever
// the screen, or nothing with the reason in `why`.
std::unique_ptr<SpeechSink> makeQtSink(const QString &engine, QString &why, int noAnswerMs = 4000);
// Why no engine can be started at all, without starting one (empty: one may).
QString engineMissing();
// Why the voice is silent, as the game says it in Spanish; %1 stands for the
// engine's own words or the platform's name.
namespace trouble {
inline constexpr const char *kStopped = N_("El motor de voz dejó de funcionar.");
inline constexpr const char *kFailed = N_("El motor de voz falló.");
inline constexpr const char *kFailedSaying = N_("El motor de voz falló: %1.");
inline constexpr const char *kNoAnswer =
    N_("El motor de voz no responde y la lectura en voz alta se ha desactivado; volverá cuando "
       "el motor responda de nuevo.");
inline constexpr const char *kStillNoAnswer = N_("El motor de voz sigue sin responder.");
inline constexpr const char *kNoScreenVoice = N_("No hay voz en esta pantalla (plataforma «%1»).");
inline constexpr const char *kNoEngine = N_("No hay ningún motor de voz instalado (por ejemplo, "
                                            "el de speech-dispatcher con espeak-ng).");
inline constexpr const char *kBuiltWithout =
    N_("Este programa se construyó sin voz (Qt TextToSpeech).");
} // namespace trouble
// The reasons above and those a voice gives when it breaks down are written in
// Spanish; this is one of them in `language` (the engine's own words and the
// platform's name that it quotes stay as they are).
QString troubleIn(Language language, const QString &spanish);

} // namespace vk::shell
