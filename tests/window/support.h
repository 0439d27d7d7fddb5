// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window tests share: a running program on the offscreen platform,
// with message boxes answered as they come up.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

#include "app/app.h"
#include "core/game.h"
#include "shell/binding.h"
#include "shell/shell.h"

namespace vk::test {

// A folder of picture files beside the script tests: "complete" holds the
// sixteen strips, "without05" stops after the second.
inline QString pictureFolder(const char *name) {
  return QDir::cleanPath(QFileInfo(QStringLiteral(__FILE__)).absolutePath() +
                         QStringLiteral("/../scripts/app/pictures/") + QLatin1String(name)) +
         '/';
}

// Answers every message box that comes up: Yes or No to questions, OK to the rest.
class BoxAnswerer : public QObject {
public:
  explicit BoxAnswerer(bool yes = true) : yes_(yes) {
    connect(&timer_, &QTimer::timeout, this, [this] { answer(); });
    timer_.start(10);
  }
  QStringList texts;
  QList<QMessageBox::Icon> icons;
  void setYes(bool yes) { yes_ = yes; }

private:
  void answer() {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    texts << box->text();
    icons << box->icon();
    QAbstractButton *b = box->button(yes_ ? QMessageBox::Yes : QMessageBox::No);
    if (!b) b = box->button(QMessageBox::Ok);
    if (b) b->click();
  }
  QTimer timer_;
  bool yes_;
};

// The program, started with the given picture folder; waits for the main menu.
// The game screen opens at its fitted size unless `keepGeometry` keeps the
// size an earlier program left.
struct Program {
  explicit Program(const QString &folder = pictureFolder("complete"), bool keepGeometry = false)
      : shell(std::make_unique<shell::Shell>(folder)) {
    if (!keepGeometry) shell->host().setSetting("ventana/geometria", "");
    shell->exitOnQuit = false;
    shell->start();
  }
  bool waitForMainMenu(int ms = 5000) {
    return QTest::qWaitFor([this] { return shown(W::MainMenu) || shell->host().ended(); }, ms) &&
           shown(W::MainMenu);
  }
  // "Comenzar nueva partida..." on the main menu, through to the game screen
  // with its first room shown; false when the menu or the screen never comes.
  bool startNewGame(int ms = 5000) {
    if (!waitForMainMenu(ms)) return false;
    game().click(W::MainMenu, app::mainmenu::NewGame);
    if (!QTest::qWaitFor([this] { return shown(W::GameScreen); }, ms)) return false;
    settle();
    return true;
  }
  bool shown(W w) const {
    QWidget *t = shell->widget(w);
    return t && t->isVisible();
  }
  Game &game() { return shell->game(); }
  shell::WindowBinding *window(W w) { return shell->window(w); }
  template <typename T = QWidget> T *widget(W w, int e) {
    shell::WindowBinding *b = shell->window(w);
    return b ? qobject_cast<T *>(b->widgetOf(e)) : nullptr;
  }
  // Runs the event loop until no game stage is pending.
  void settle(int ms = 2000) {
    (void)QTest::qWaitFor([this] { return !game().timers.hasDue() && !anyStageArmed(); }, ms);
    QTest::qWait(10);
  }
  bool anyStageArmed() {
    for (vk::Timer t : game().timers.armed())
      if (game().timers.interval(t) == 0) return true;
    return false;
  }

  BoxAnswerer boxes;
  std::unique_ptr<shell::Shell> shell;
};

} // namespace vk::test
