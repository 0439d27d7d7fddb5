// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// velmarok: the game in its windows.
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/command_line.h"
#include "shell/resident_memory.h"
#include "shell/shell.h"
#include "shell/signals.h"

namespace {

// Prints what --help and --version ask for, or the error; the exit status, or
// nothing when the game is to start.
std::optional<int> answer(const vk::app::CommandLine &line) {
  using Action = vk::app::CommandLine::Action;
  const vk::Language language = line.language.value_or(vk::languageOfEnvironment());
  switch (line.action) {
  case Action::Help:
    std::fputs(vk::app::gameUsage(language).c_str(), stdout);
    return 0;
  case Action::Version:
    std::printf("velmarok %s\n", vk::app::version());
    return 0;
  case Action::Error:
    std::fprintf(stderr, "velmarok: %s\n%s\n", vk::app::errorMessage(line, language).c_str(),
                 vk::app::tryHelp("velmarok", language).c_str());
    return 2;
  case Action::Play:
    break;
  }
  return std::nullopt;
}

} // namespace

int main(int argc, char **argv) {
  // --help and --version answer without a screen; the rest waits until the
  // toolkit has taken its own options (-platform, -style...).
  const std::vector<std::string> given(argv + 1, argv + argc);
  if (const auto line = vk::app::parseGameArguments(given, true);
      line.action != vk::app::CommandLine::Action::Play)
    return *answer(line);

  QApplication app(argc, argv); // takes its own options out of argv
  const vk::app::CommandLine line =
      vk::app::parseGameArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto status = answer(line)) return *status;

  QApplication::setApplicationName(QStringLiteral("El Velmarok"));
  QApplication::setStyle(QStringLiteral("Fusion"));

  const QString folder = QString::fromStdString(vk::app::dataFolder(
      line.dataDir, std::getenv("VELMAROK_DATA_DIR"),
      QCoreApplication::applicationDirPath().toStdString(),
      [](const std::string &path) { return QFileInfo::exists(QString::fromStdString(path)); }));
  vk::shell::Shell shell(folder);
  // --continue: the main menu goes straight on with the automatic save.
  shell.game().session.continueAtStart = line.continueGame;
  // --lang, else the language chosen under "Opciones", else the locale's.
  vk::app::startLanguage(shell.game(), line.language, vk::languageOfEnvironment());
  // SIGTERM and SIGHUP end the game as "Salir" does, the game in progress kept.
  const vk::shell::EndOnSignals endOnSignals([&shell] { shell.quitOnSignal(); });
  if (qEnvironmentVariableIsSet("VELMAROK_EXIT_ON_FIRST_WINDOW")) {
    // For the start-up benchmark only: leave as soon as the first window is on
    // the screen, painted.
    shell.onFirstWindowExposed = vk::shell::reportAndLeaveOncePainted;
  }
  if (qEnvironmentVariableIsSet("VELMAROK_EXIT_ON_MAIN_MENU")) {
    // For the start-up benchmark and smoke tests only: leave as soon as the
    // main menu is on the screen, painted.
    shell.onMainMenuExposed = vk::shell::reportAndLeaveOncePainted;
  } else {
    // The program's icon is read once the main menu is up, so that nothing
    // keeps the first windows from the screen.
    shell.onMainMenuExposed = [&shell] {
      QTimer::singleShot(
          0, &shell, [&shell] { QApplication::setWindowIcon(shell.pictures().icon("velmarok")); });
    };
  }
  shell.start();
  if (shell.host().ended()) return 0;
  return app.exec();
}
