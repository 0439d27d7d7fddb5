// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the start-up benchmark: the least a Qt program does to put
// a window like the game's main menu on the screen. It is as big as the main
// menu (760x560), in the same style, and shows text in the application's font,
// a label and a button, so that both programs have loaded a font and drawn text
// when they are measured. It leaves once the window has been exposed and
// painted, as the game does at its main menu.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include "shell/resident_memory.h"

namespace {

class LeaveWhenExposed : public QObject {
protected:
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::Expose && !leaving_) {
      auto *w = qobject_cast<QWindow *>(o);
      if (w && w->isExposed()) {
        leaving_ = true;
        vk::shell::reportAndLeaveOncePainted();
      }
    }
    return QObject::eventFilter(o, e);
  }

private:
  bool leaving_ = false;
};

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  LeaveWhenExposed leave;
  app.installEventFilter(&leave);
  QWidget window;
  auto *column = new QVBoxLayout(&window);
  column->addWidget(new QLabel(QStringLiteral("Hola, esto es una ventana de Qt")), 1);
  column->addWidget(new QPushButton(QStringLiteral("Salir")));
  window.resize(760, 560);
  window.show();
  return app.exec();
}
