// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The voice's thread, and the Qt TextToSpeech engine it drives (when the
// program is built with it).
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "shell/speech.h"

#if VELMAROK_SPEECH
#include <QTextToSpeech>
#include <QVoice>
#endif

namespace vk::shell {

namespace {

// Voices dropped whose thread has not ended yet (one stuck in a call that
// never came back).
std::atomic<int> stuckEngines{0};

// What the window and the voice's thread share. The engine itself is made,
// used and deleted only in that thread.
struct Shared {
  std::unique_ptr<SpeechEngine> engine;
  std::atomic<int> answered{0};
  std::atomic<bool> dropped{false}; // calls still queued are not made
  std::mutex lock;                  // guards the three below
  QStringList voices;
  bool broken = false;
  QString error;
};

QString failure(const QString &e) {
  return e.isEmpty() ? QString::fromUtf8(trouble::kFailed)
                     : QString::fromUtf8(trouble::kFailedSaying).arg(e);
}

// Every call is posted to the voice's thread and counted back when it
// returns; one that does not come back in time stops the voice, and the menu
// says why.
class ThreadedSink : public SpeechSink {
public:
  ThreadedSink(EngineMaker make, int noAnswerMs)
      : shared_(std::make_shared<Shared>()), noAnswerMs_(noAnswerMs) {
    thread_ = new QThread;
    worker_ = new QObject;
    worker_->moveToThread(thread_);
    QObject::connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    QObject::connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
    thread_->start();
    QObject::connect(&watchdog_, &QTimer::timeout, [this] { watch(); });
    watchdog_.start(kWatchMs);
    call([make = std::move(make)](Shared &s) {
      s.engine = make();
      auto breaks = [&s](const QString &error) {
        std::lock_guard<std::mutex> hold(s.lock);
        s.broken = true;
        s.error = error;
      };
      if (!s.engine) {
        breaks(QString());
        return;
      }
      s.engine->failed = breaks;
      if (QString error; s.engine->broken(error)) breaks(error);
      const QStringList names = s.engine->voices();
      std::lock_guard<std::mutex> hold(s.lock);
      s.voices = names;
    });
  }
  ~ThreadedSink() override {
    // The engine goes in its own thread, which then ends. A thread stuck in
    // the engine is left to do so on its own (it deletes itself then): the
    // window never waits for it, and no new voice starts until it has.
    ++stuckEngines;
    shared_->dropped = true;
    QMetaObject::invokeMethod(
        worker_,
        [shared = shared_] {
          shared->engine.reset();
          --stuckEngines;
          QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    thread_->wait(kStopWaitMs);
  }

  void say(const QString &text) override {
    call([text](Shared &s) { s.engine->say(text); }); // stops what is being read
  }
  void stop() override {
    call([](Shared &s) { s.engine->stop(); });
  }
  QStringList voices() const override {
    std::lock_guard<std::mutex> hold(shared_->lock);
    return shared_->voices;
  }
  void apply(const VoiceSettings &settings) override {
    call([settings](Shared &s) { s.engine->apply(settings); });
  }

private:
  static constexpr int kStopWaitMs = 100;
  static constexpr int kWatchMs = 100;
  static constexpr int kStartMs = 60000;

  // Posts a call to the voice's thread; it is counted when it returns. The
  // first call makes the engine; the others are made only while there is one.
  void call(std::function<void(Shared &)> f) {
    if (done_) return;
    if (sent_ == shared_->answered) since_.start(); // the clock runs from the oldest unanswered
    const bool first = sent_ == 0;
    ++sent_;
    QMetaObject::invokeMethod(
        worker_,
        [shared = shared_, f = std::move(f), first] {
          if (first || (shared->engine && !shared->dropped)) f(*shared);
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
    // Starting an engine may take long (a speech server lists every voice it
    // has); a text that is not read soon means the engine hangs.
    const int limit = answered == 0 ? std::max(noAnswerMs_, kStartMs) : noAnswerMs_;
    if (why.isEmpty() && answered < sent_ && since_.elapsed() > limit)
      why = QString::fromUtf8(trouble::kNoAnswer);
    if (answered == sent_ || answered > seen_) since_.start();
    seen_ = answered;
    if (why.isEmpty()) {
      if (answered > 0 && !told_) {
        told_ = true;
        if (working) working();
      }
      return;
    }
    done_ = true;
    watchdog_.stop();
    if (failed) failed(why);
  }

  std::shared_ptr<Shared> shared_;
  int noAnswerMs_;
  QThread *thread_ = nullptr;
  QObject *worker_ = nullptr; // lives in thread_
  QTimer watchdog_;
  QElapsedTimer since_; // since the oldest call still unanswered was sent
  int sent_ = 0, seen_ = 0;
  bool done_ = false;
  bool told_ = false; // `working` was called
};

} // namespace

std::unique_ptr<SpeechSink> makeThreadedSink(EngineMaker make, QString &why, int noAnswerMs) {
  if (stuckEngines > 0) {
    why = QString::fromUtf8(trouble::kStillNoAnswer);
    return nullptr;
  }
  why.clear();
  return std::make_unique<ThreadedSink>(std::move(make), noAnswerMs);
}

int speechLocale(const QList<QLocale> &offered, Language language) {
  // Each language, and the country whose speech it prefers.
  const bool english = language == Language::English;
  const QLocale::Language wanted = english ? QLocale::English : QLocale::Spanish;
  const QLocale::Territory home = english ? QLocale::UnitedKingdom : QLocale::Spain;
  int chosen = -1;
  for (int i = 0; i < offered.size(); ++i) {
    const QLocale &l = offered[i];
    if (l.language() != wanted) continue;
    if (chosen < 0 || (l.territory() == home && offered[chosen].territory() != home)) chosen = i;
  }
  return chosen;
}

QString troubleIn(Language language, const QString &spanish) {
  using namespace trouble;
  for (const char *row : {kStopped, kFailed, kFailedSaying, kNoAnswer, kStillNoAnswer,
                          kNoScreenVoice, kNoEngine, kBuiltWithout}) {
    const QString text = QString::fromUtf8(row);
    const QString shown = QString::fromUtf8(catalog::inLanguage(language, row));
    const qsizetype slot = text.indexOf(QLatin1String("%1"));
    if (slot < 0) {
      if (spanish == text) return shown;
      continue;
    }
    // The words quoted in the slot are kept.
    const QString before = text.left(slot), after = text.mid(slot + 2);
    if (spanish.size() >= before.size() + after.size() && spanish.startsWith(before) &&
        spanish.endsWith(after))
      return shown.arg(spanish.mid(before.size(), spanish.size() - before.size() - after.size()));
  }
  return spanish;
}

#if VELMAROK_SPEECH

namespace {

// Qt TextToSpeech, reading in the game's language.
class QtEngine : public SpeechEngine {
public:
  explicit QtEngine(const QString &engine) : tts_(engine) {
    readIn(Language::Spanish);
    QObject::connect(&tts_, &QTextToSpeech::stateChanged, [this](QTextToSpeech::State st) {
      if (st == QTextToSpeech::Error && failed) failed(tts_.errorString());
    });
  }
  bool broken(QString &error) const override {
    error = tts_.errorString();
    return tts_.state() == QTextToSpeech::Error;
  }

  void say(const QString &text) override { tts_.say(text); }
  void stop() override { tts_.stop(); }
  QStringList voices() override {
    QStringList names;
    for (const QVoice &v : tts_.availableVoices())
      names << v.name();
    return names;
  }
  void apply(const VoiceSettings &settings) override {
    readIn(settings.language);
    // The chosen voice, when it speaks the language being read.
    for (const QVoice &v : tts_.availableVoices())
      if (v.name() == settings.voice && v.locale().language() == tts_.locale().language())
        tts_.setVoice(v);
    tts_.setRate(settings.rate / 100.0);
    tts_.setPitch(settings.pitch / 100.0);
    tts_.setVolume(settings.volume / 100.0);
  }

private:
  void readIn(Language language) {
    const QList<QLocale> locales = tts_.availableLocales();
    if (const int i = speechLocale(locales, language); i >= 0 && tts_.locale() != locales[i])
      tts_.setLocale(locales[i]);
  }
  QTextToSpeech tts_;
};

} // namespace

QString engineMissing() {
  // The offscreen and minimal platforms (tests, servers) have no one to hear.
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
    return QString::fromUtf8(trouble::kNoScreenVoice).arg(platform);
  if (QTextToSpeech::availableEngines().isEmpty()) return QString::fromUtf8(trouble::kNoEngine);
  return {};
}

std::unique_ptr<SpeechSink> makeEngineSink(QString &why) {
  if (why = engineMissing(); !why.isEmpty()) return nullptr;
  const QStringList engines = QTextToSpeech::availableEngines();
  const QString name =
      engines.contains(QLatin1String("speechd")) ? QStringLiteral("speechd") : engines.front();
  return makeQtSink(name, why);
}

QStringList speechEngines() { return QTextToSpeech::availableEngines(); }

std::unique_ptr<SpeechSink> makeQtSink(const QString &engine, QString &why, int noAnswerMs) {
  // The engine starts in the voice's thread; a failure there is told through
  // `failed` once the sink has been given to the speech.
  return makeThreadedSink([engine] { return std::make_unique<QtEngine>(engine); }, why, noAnswerMs);
}

#else

QString engineMissing() { return QString::fromUtf8(trouble::kBuiltWithout); }

std::unique_ptr<SpeechSink> makeEngineSink(QString &why) {
  why = engineMissing();
  return nullptr;
}

QStringList speechEngines() { return {}; }

std::unique_ptr<SpeechSink> makeQtSink(const QString &engine, QString &why, int noAnswerMs) {
  (void)engine;
  (void)noAnswerMs;
  why = engineMissing();
  return nullptr;
}

#endif

} // namespace vk::shell
