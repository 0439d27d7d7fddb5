// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the start-up benchmark: the least a Qt program does to put
// a window on the screen. It leaves as soon as the window is exposed.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
// The resident memory at this moment, when VELMAROK_BENCH_RSS is set (as the
// game reports it).
void reportMemory() {
  if (!qEnvironmentVariableIsSet("VELMAROK_BENCH_RSS")) return;
  long pages = 0, resident = 0;
  if (FILE *f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  std::printf("rss-kb: %ld\n", resident * (sysconf(_SC_PAGESIZE) / 1024));
}

class LeaveWhenExposed : public QObject {
protected:
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::Expose) {
      auto *w = qobject_cast<QWindow *>(o);
      if (w && w->isExposed()) {
        reportMemory();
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
