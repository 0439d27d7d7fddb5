// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/speech.h"

#include "core/game.h"

namespace vk::shell {

namespace {
int settingOr(Game &g, const char *key, int fallback, int lo, int hi) {
  const std::optional<std::string> v = g.host.setting(key);
  if (!v) return fallback;
  bool ok = false;
  const int n = QString::fromStdString(*v).toInt(&ok);
  return ok ? std::clamp(n, lo, hi) : fallback;
}
} // namespace

Speech::Speech(Game &game) : game_(game), make_(makeEngineSink) {
  retry_.setSingleShot(true);
  retry_.setInterval(kRetryMs);
  connect(&retry_, &QTimer::timeout, this, [this] { tryAgain(); });
  unavailable_ = engineMissing();
  canRetry_ = unavailable_.isEmpty();
  if (!unavailable_.isEmpty()) game_.narration.setSpeechAvailable(false);
  listener_ = game_.narration.told.add([this](const Tellings &t) { told(t); });
  game_.ui.addObserver(this);
}

Speech::~Speech() {
  game_.ui.removeObserver(this);
  game_.narration.told.remove(listener_);
}

bool Speech::on() const {
  const Element &item = game_.ui.el(W::GameScreen, el::SpeechItem);
  return item.checked && item.enabled;
}

void Speech::setSink(std::unique_ptr<SpeechSink> sink) {
  sink_ = std::move(sink);
  unavailable_.clear();
  if (sink_) {
    sink_->failed = [this](const QString &why) { breakDown(why); };
    sink_->working = [this] { lost_ = false; };
    sink_->apply(settings());
    applied_ = game_.language();
  }
  game_.narration.setSpeechAvailable(sink_ != nullptr);
  if (availabilityChanged) availabilityChanged();
}

void Speech::setSinkMaker(SinkMaker make, int retryMs) {
  make_ = std::move(make);
  retry_.setInterval(retryMs);
  canRetry_ = true;
  sink_.reset();
  unavailable_.clear();
  game_.narration.setSpeechAvailable(true);
  if (availabilityChanged) availabilityChanged();
}

bool Speech::ensureSink() {
  if (sink_) return true;
  if (!unavailable_.isEmpty()) return false;
  QString why;
  std::unique_ptr<SpeechSink> engine = make_(why);
  if (!engine) {
    breakDown(why);
    return false;
  }
  setSink(std::move(engine));
  return true;
}

QString Speech::unavailable() const { return troubleIn(game_.language(), unavailable_); }

void Speech::breakDown(const QString &why) {
  // The voice stops; the game goes on, and the menu says why.
  unavailable_ = why.isEmpty() ? QString::fromUtf8(trouble::kStopped) : why;
  game_.narration.setSpeechAvailable(false);
  if (availabilityChanged) availabilityChanged();
  // The player hears no more, so a box says so once, after the sink's call
  // has returned (the box waits in an event loop of its own). No new box
  // until a voice has answered again.
  if (!lost_) {
    lost_ = true;
    QTimer::singleShot(0, this, [this] {
      game_.messageBox(unavailable().toStdString(), "El Velmarok", MsgIcon::Exclamation,
                       MsgButtons::Ok);
    });
  }
  // An engine that stopped answering (its server hung, or was restarted) is
  // tried again now and then: the voice comes back by itself once it answers.
  if (canRetry_) retry_.start();
}

void Speech::tryAgain() {
  sink_.reset();
  QString why;
  std::unique_ptr<SpeechSink> engine = make_(why);
  if (!engine) {
    retry_.start(); // still nothing: the menu keeps saying why
    return;
  }
  setSink(std::move(engine));
}

VoiceSettings Speech::settings() const {
  VoiceSettings s;
  s.language = game_.language();
  if (auto v = game_.host.setting("voz/voz")) s.voice = QString::fromStdString(*v);
  s.rate = settingOr(game_, "voz/velocidad", 0, -100, 100);
  s.pitch = settingOr(game_, "voz/tono", 0, -100, 100);
  s.volume = settingOr(game_, "voz/volumen", 80, 0, 100);
  return s;
}

void Speech::setSettings(const VoiceSettings &s) {
  game_.host.setSetting("voz/voz", s.voice.toStdString());
  game_.host.setSetting("voz/velocidad", std::to_string(s.rate));
  game_.host.setSetting("voz/tono", std::to_string(s.pitch));
  game_.host.setSetting("voz/volumen", std::to_string(s.volume));
  if (sink_) {
    sink_->apply(s);
    applied_ = s.language;
  }
}

QStringList Speech::voices() { return ensureSink() ? sink_->voices() : QStringList(); }

void Speech::test(const QString &text) {
  if (ensureSink()) sink_->say(text);
}

void Speech::told(const Tellings &t) {
  if (!on()) return;
  const std::string text = Narration::spoken(t);
  if (text.empty() || !ensureSink()) return;
  // The game's language changed since the voice was set: it reads in the new one.
  if (applied_ != game_.language()) {
    sink_->apply(settings());
    applied_ = game_.language();
  }
  sink_->say(QString::fromStdString(text));
}

void Speech::changed(W w, int e, Prop p) {
  // Unticking "Leer en voz alta" silences what is being read.
  if (w == W::GameScreen && e == el::SpeechItem && p == Prop::Checked && !on() && sink_)
    sink_->stop();
}

} // namespace vk::shell
