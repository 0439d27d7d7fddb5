// velmarok: the game in its windows.
#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

#include "shell/shell.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("El Velmarok"));
  QApplication::setStyle(QStringLiteral("Fusion"));

  vk::shell::Shell shell;
  if (qEnvironmentVariableIsSet("VELMAROK_EXIT_ON_FIRST_WINDOW")) {
    // For the start-up benchmark only: leave as soon as the first window is on
    // the screen.
    shell.onFirstWindowExposed = [] {
      std::fflush(stdout);
      std::_Exit(0);
    };
  } else {
    // The icon is read once the loading window is up, so that nothing keeps
    // the first window from the screen.
    shell.onFirstWindowExposed = [] {
      QApplication::setWindowIcon(
          QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/icons/velmarok.png")));
    };
  }
  shell.start();
  if (shell.host().ended()) return 0;
  return app.exec();
}
