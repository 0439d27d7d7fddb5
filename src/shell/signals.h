// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// SIGTERM, SIGHUP and SIGINT (Ctrl+C in the terminal that started the window)
// end the game as its own ways of leaving do, the game in
// progress kept first. The signal handler only writes one byte into a socket
// pair; the event loop reads it and ends the game between two of its turns.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace vk::shell {

class EndOnSignals : public QObject {
public:
  // `end` runs on the event loop once one of those signals has come.
  explicit EndOnSignals(std::function<void()> end, QObject *parent = nullptr);
  // The signals go back to what they did before.
  ~EndOnSignals() override;
  EndOnSignals(const EndOnSignals &) = delete;
  EndOnSignals &operator=(const EndOnSignals &) = delete;

  // False when the signals could not be taken (the program then ends on them as
  // any program does).
  bool installed() const { return notifier_ != nullptr; }

private:
  std::function<void()> end_;
  QSocketNotifier *notifier_ = nullptr;
};

} // namespace vk::shell
