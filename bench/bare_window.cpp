// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the start-up benchmark: the least a Qt program does to put
// a window on the screen. It leaves as soon as the window is exposed.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWindow>

#include "shell/resident_memory.h"

#include <cstdio>
#include <cstdlib>

namespace {

class LeaveWhenExposed : public QObject {
protected:
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::Expose) {
      auto *w = qobject_cast<QWindow *>(o);
      if (w && w->isExposed()) {
        vk::shell::reportResidentMemory();
        std::fflush(stdout);
        std::_Exit(0);
      }
    }
    return QObject::eventFilter(o, e);
  }
};
} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  LeaveWhenExposed leave;
  app.installEventFilter(&leave);
  QLabel window(QStringLiteral("Hola"));
  window.resize(440, 180);
  window.show();
  return app.exec();
}
