// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt TextToSpeech voice (when the program is built with it).
#include <QGuiApplication>

#include "shell/speech.h"

#if VELMAROK_SPEECH
#include <QLocale>
#include <QTextToSpeech>
#include <QVoice>
#endif

namespace vk::shell {

#if VELMAROK_SPEECH

namespace {

class EngineSink : public SpeechSink {
public:
  explicit EngineSink(const QString &engine) : tts_(engine) {
    // Spanish, when the engine has it.
    for (const QLocale &l : tts_.availableLocales())
      if (l.language() == QLocale::Spanish) {
        tts_.setLocale(l);
        break;
      }
    QObject::connect(&tts_, &QTextToSpeech::stateChanged, [this](QTextToSpeech::State s) {
      if (s == QTextToSpeech::Error && failed) failed(reason());
    });
  }
  bool broken() const { return tts_.state() == QTextToSpeech::Error; }
  QString reason() const {
    const QString e = tts_.errorString();
    return QStringLiteral("El motor de voz falló") + (e.isEmpty() ? QString() : ": " + e) + '.';
  }
  void say(const QString &text) override { tts_.say(text); } // stops what is being read
  void stop() override { tts_.stop(); }
  QStringList voices() const override {
    QStringList out;
    for (const QVoice &v : tts_.availableVoices())
      out << v.name();
    return out;
  }
  void apply(const VoiceSettings &s) override {
    for (const QVoice &v : tts_.availableVoices())
      if (v.name() == s.voice) tts_.setVoice(v);
    tts_.setRate(s.rate / 100.0);
    tts_.setPitch(s.pitch / 100.0);
    tts_.setVolume(s.volume / 100.0);
  }

private:
  QTextToSpeech tts_;
};

} // namespace

QString engineMissing() {
  // The offscreen and minimal platforms (tests, servers) have no one to hear.
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
    return QStringLiteral("No hay voz en esta pantalla (plataforma «%1»).").arg(platform);
  if (QTextToSpeech::availableEngines().isEmpty())
    return QStringLiteral("No hay ningún motor de voz instalado (por ejemplo, el de "
                          "speech-dispatcher con espeak-ng).");
  return {};
}

std::unique_ptr<SpeechSink> makeEngineSink(QString &why) {
  if (why = engineMissing(); !why.isEmpty()) return nullptr;
  const QStringList engines = QTextToSpeech::availableEngines();
  const QString engine =
      engines.contains(QLatin1String("speechd")) ? QStringLiteral("speechd") : engines.front();
  auto sink = std::make_unique<EngineSink>(engine);
  if (sink->broken()) {
    why = sink->reason();
    return nullptr;
  }
  return sink;
}

#else

QString engineMissing() {
  return QStringLiteral("Este programa se construyó sin voz (Qt TextToSpeech).");
}

std::unique_ptr<SpeechSink> makeEngineSink(QString &why) {
  why = engineMissing();
  return nullptr;
}

#endif

} // namespace vk::shell
