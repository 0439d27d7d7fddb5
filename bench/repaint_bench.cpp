// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Repaint benchmark: the time a full repaint of the game screen takes in a
// 3840 by 2160 window, with a room picture and a monster over it (target: 16
// ms). Runs on the offscreen platform unless a display is given.
//
//   velmarok-repaint-bench [PICTURE_FOLDER] [RUNS]
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/app.h"
#include "core/game.h"
#include "core/game_screen_elements.h"
#include "shell/shell.h"

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) + '/'
                                  : QCoreApplication::applicationDirPath() + '/';
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 30;

  vk::shell::Shell shell(folder);
  shell.exitOnQuit = false;
  shell.host().screenHeight = 600; // no question about the screen
  shell.start();
  auto shown = [&shell](vk::W w) {
    QWidget *t = shell.widget(w);
    return t && t->isVisible();
  };
  if (!QTest::qWaitFor([&] { return shown(vk::W::MainMenu) || shell.host().ended(); }, 10000) ||
      !shown(vk::W::MainMenu)) {
    std::fprintf(stderr, "velmarok-repaint-bench: no main menu (pictures in %s?)\n",
                 qPrintable(folder));
    return 1;
  }
  shell.click(vk::W::MainMenu, vk::app::mainmenu::NewGame);
  QTest::qWait(300);
  QWidget *top = shell.widget(vk::W::GameScreen);
  if (!top || !top->isVisible()) {
    std::fprintf(stderr, "velmarok-repaint-bench: the game screen did not open\n");
    return 1;
  }
  // A room with a monster in front of it: the most the picture panel draws.
  shell.game().setRoomPicture(9, 3);
  shell.game().ui.setVisible(vk::W::GameScreen, vk::el::Wolf, true);
  top->resize(3840, 2160);
  QTest::qWait(100);

  // Every widget of the window painted into a picture of its device pixels,
  // as a full repaint paints them into the window's own.
  const double dpr = top->devicePixelRatioF();
  QImage target(top->size() * dpr, QImage::Format_ARGB32_Premultiplied);
  target.setDevicePixelRatio(dpr);
  std::vector<double> ms;
  for (int i = 0; i < runs + 3; ++i) {
    QElapsedTimer t;
    t.start();
    top->render(&target);
    if (i >= 3)
      ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6); // the first ones fill the caches
  }
  std::sort(ms.begin(), ms.end());
  std::printf("full repaint of the game screen at %dx%d (device pixel ratio %.2g): "
              "%.2f ms median, %.2f ms worst of %d (target: 16 ms)\n",
              top->width(), top->height(), top->devicePixelRatioF(), ms[ms.size() / 2], ms.back(),
              runs);
  return 0;
}
