// velmarok: the game in its windows.
#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

#include "shell/shell.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("El Velmarok"));
  if (QStyleFactory::keys().contains(QStringLiteral("Fusion")))
    QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setWindowIcon(
      QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/icons/velmarok.png")));

  vk::shell::Shell shell;
  // For the start-up benchmark only: leave as soon as the first window is on
  // the screen.
  if (qEnvironmentVariableIsSet("VELMAROK_EXIT_ON_FIRST_WINDOW"))
    shell.onFirstWindowExposed = [] {
      std::fflush(stdout);
      std::_Exit(0);
    };
  shell.start();
  if (shell.host().ended()) return 0;
  return app.exec();
}
