// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vk::shell {

namespace {

int gPair[2] = {-1, -1}; // [0] written by the handler, [1] read by the event loop
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kCount = sizeof kSignals / sizeof kSignals[0];
struct sigaction gBefore[kCount];

extern "C" void onSignal(int) {
  // The handler's write may change errno, which the interrupted code could be reading, so it is
  // put back.
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(gPair[0], &byte, 1);
  errno = saved;
}

} // namespace

EndOnSignals::EndOnSignals(std::function<void()> end, QObject *parent)
    : QObject(parent), end_(std::move(end)) {
  if (gPair[0] >= 0) return; // one taker at a time
  // On failure both ends return to -1, so notifier_ stays null and installed() reports false.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gPair) != 0) {
    gPair[0] = gPair[1] = -1;
    return;
  }
  ::fcntl(gPair[0], F_SETFL, ::fcntl(gPair[0], F_GETFL) | O_NONBLOCK);
  notifier_ = new QSocketNotifier(gPair[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char byte;
    // One byte is taken per activation, so each signal that got through calls end_ once.
    if (::read(gPair[1], &byte, 1) != 1) return;
    if (end_) end_();
  });
  for (int i = 0; i < kCount; ++i) {
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART lets system calls the signal interrupted carry on.
    sa.sa_flags = SA_RESTART;
    ::sigaction(kSignals[i], &sa, &gBefore[i]);
  }
}

EndOnSignals::~EndOnSignals() {
  if (!notifier_) return;
  for (int i = 0; i < kCount; ++i)
    ::sigaction(kSignals[i], &gBefore[i], nullptr);
  // The notifier goes before the socket it watches is closed.
  delete notifier_;
  ::close(gPair[0]);
  ::close(gPair[1]);
  gPair[0] = gPair[1] = -1;
}

} // namespace vk::shell
