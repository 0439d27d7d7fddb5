// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt TextToSpeech voice (when the program is built with it).
#include <QGuiApplication>

#include "shell/speech.h"

#if VELMAROK_SPEECH
#include <QElapsedTimer>
#include <QLocale>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>
#include <QVoice>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#endif

namespace vk::shell {

#if VELMAROK_SPEECH

namespace {

// How long the engine may take over one call before it counts as no longer
// answering (a speech server that has lost its audio hangs on the next text).
constexpr int kNoAnswerMs = 4000;

// Engines dropped whose thread has not ended yet (one stuck in a call that
// never came back). No new engine starts while there is one: it would hang
// the same way.
std::atomic<int> stuckEngines{0};

// What the window and the engine's thread share. The engine itself is made,
// used and deleted only in its thread.
struct Shared {
  QTextToSpeech *tts = nullptr;
  std::atomic<int> answered{0};
  std::mutex lock; // guards the three below
  QStringList voices;
  bool broken = false;
  QString error;
};

QString failure(const QString &e) {
  return QStringLiteral("El motor de voz falló") + (e.isEmpty() ? QString() : ": " + e) + '.';
}

// The voice lives in a thread of its own: a call into the engine that hangs
// holds up only that thread, never the window. Every call is posted to the
// thread and counted back when it returns; one that does not come back in
// time stops the voice, and the menu says why.
class EngineSink : public SpeechSink {
public:
  explicit EngineSink(const QString &engine) : shared_(std::make_shared<Shared>()) {
    thread_ = new QThread;
    worker_ = new QObject;
    worker_->moveToThread(thread_);
    QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    QObject::connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
    thread_->start();
    QObject::connect(&watchdog_, &QTimer::timeout, [this] { watch(); });
    watchdog_.start(250);
    call([engine](Shared &s) {
      s.tts = new QTextToSpeech(engine);
      // Spain's Spanish, whose "vosotros" the texts use; any Spanish else.
      std::optional<QLocale> chosen;
      for (const QLocale &l : s.tts->availableLocales())
        if (l.language() == QLocale::Spanish &&
            (!chosen || (l.territory() == QLocale::Spain && chosen->territory() != QLocale::Spain)))
          chosen = l;
      if (chosen) s.tts->setLocale(*chosen);
      QStringList names;
      for (const QVoice &v : s.tts->availableVoices())
        names << v.name();
      std::lock_guard<std::mutex> hold(s.lock);
      s.voices = names;
      if (s.tts->state() == QTextToSpeech::Error) {
        s.broken = true;
        s.error = s.tts->errorString();
      }
      QObject::connect(s.tts, &QTextToSpeech::stateChanged, [&s](QTextToSpeech::State st) {
        if (st != QTextToSpeech::Error) return;
        std::lock_guard<std::mutex> again(s.lock);
        s.broken = true;
        s.error = s.tts->errorString();
      });
    });
  }
  ~EngineSink() override {
    // The engine goes in its own thread, which then ends. A thread stuck in
    // the engine is left to do so on its own (it deletes itself then): the
    // window never waits for it, and no new engine starts until it has.
    ++stuckEngines;
    QMetaObject::invokeMethod(
        worker_,
        [shared = shared_] {
          delete shared->tts;
          shared->tts = nullptr;
          --stuckEngines;
          QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    thread_->wait(kStopWaitMs);
  }

  void say(const QString &text) override {
    call([text](Shared &s) { s.tts->say(text); }); // stops what is being read
  }
  void stop() override {
    call([](Shared &s) { s.tts->stop(); });
  }
  QStringList voices() const override {
    std::lock_guard<std::mutex> hold(shared_->lock);
    return shared_->voices;
  }
  void apply(const VoiceSettings &settings) override {
    call([settings](Shared &s) {
      for (const QVoice &v : s.tts->availableVoices())
        if (v.name() == settings.voice) s.tts->setVoice(v);
      s.tts->setRate(settings.rate / 100.0);
      s.tts->setPitch(settings.pitch / 100.0);
      s.tts->setVolume(settings.volume / 100.0);
    });
  }

private:
  static constexpr int kStopWaitMs = 100;

  // Posts a call to the engine's thread; it is counted when it returns.
  void call(std::function<void(Shared &)> f) {
    if (done_) return;
    if (sent_ == shared_->answered) since_.start(); // the clock runs from the oldest unanswered
    ++sent_;
    QMetaObject::invokeMethod(
        worker_,
        [shared = shared_, f = std::move(f)] {
          if (shared->tts || !shared->answered) f(*shared);
          ++shared->answered;
        },
        Qt::QueuedConnection);
  }
  void watch() {
    if (done_) return;
    QString why;
    {
      std::lock_guard<std::mutex> hold(shared_->lock);
      if (shared_->broken) why = failure(shared_->error);
    }
    const int answered = shared_->answered;
    if (why.isEmpty() && answered < sent_ && since_.elapsed() > kNoAnswerMs)
      why = QStringLiteral("El motor de voz no responde y la lectura en voz alta se ha "
                           "desactivado; volverá cuando el motor responda de nuevo.");
    if (answered == sent_ || answered > seen_) since_.start();
    seen_ = answered;
    if (why.isEmpty()) return;
    done_ = true;
    watchdog_.stop();
    if (failed) failed(why);
  }

  std::shared_ptr<Shared> shared_;
  QThread *thread_ = nullptr;
  QObject *worker_ = nullptr; // lives in thread_
  QTimer watchdog_;
  QElapsedTimer since_; // since the oldest call still unanswered was sent
  int sent_ = 0, seen_ = 0;
  bool done_ = false;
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
  if (stuckEngines > 0) {
    why = QStringLiteral("El motor de voz sigue sin responder.");
    return nullptr;
  }
  const QStringList engines = QTextToSpeech::availableEngines();
  const QString engine =
      engines.contains(QLatin1String("speechd")) ? QStringLiteral("speechd") : engines.front();
  // The engine starts in its own thread; a failure there is told through
  // `failed` once the sink has been given to the speech.
  return std::make_unique<EngineSink>(engine);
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
