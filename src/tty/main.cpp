// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// velmarok-tty: the game in a terminal, full-screen (ncurses) or plain (one
// line per text, for screen readers and pipes).
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/command_line.h"
#include "core/catalog.h"
#include "core/language.h"
#include "tty/fullscreen.h"
#include "tty/plain.h"
#include "tty/session.h"
#include "tty/signals.h"

namespace {

const char *const kUsage =
    N_("Uso: velmarok-tty [OPCIÓN]...\n"
       "El Velmarok en una terminal: a pantalla completa, o en modo sencillo (una línea\n"
       "por cada texto, para lectores de pantalla y tuberías).\n"
       "\n"
       "  --continue      sigue la última partida guardada automáticamente\n"
       "  --plain         modo sencillo (también cuando la entrada o la salida no es\n"
       "                  una terminal); /ayuda lista sus órdenes\n"
       "  --no-pictures   sin dibujos\n"
       "  --data-dir DIR  toma los dibujos y los documentos de DIR\n"
       "                  (también la variable VELMAROK_DATA_DIR)\n"
       "  --dice N,N,...  las primeras tiradas de la partida (para pruebas)\n"
       "  --help          muestra esta ayuda y termina\n"
       "  --lang es|en    juega en español o en inglés (si no, el idioma elegido en\n"
       "                  Opciones, o el del sistema: LANGUAGE, LC_ALL, LANG...)\n"
       "  --version       muestra la versión y termina\n"
       "\n"
       "Las partidas se guardan en la misma carpeta que las de la ventana,\n"
       "$XDG_DATA_HOME/velmarok/partidas (~/.local/share/velmarok/partidas).\n");

// The terminal's own errors come before the line's --lang is read: they are in
// the locale's language.
int fail(const std::string &message, vk::Language language = vk::languageOfEnvironment()) {
  // Prints the message, then the hint about where to find help, on stderr. The function returns 2
  // for main to use as its exit status.
  std::fprintf(stderr, "velmarok-tty: %s\n%s\n", message.c_str(),
               vk::app::tryHelp("velmarok-tty", language).c_str());
  return 2;
}

std::string tr(const char *spanish) {
  // --lang has not been read yet at this point, so these messages follow the environment's
  // language.
  return vk::catalog::inLanguage(vk::languageOfEnvironment(), spanish);
}

// "6,6,3" (or "6 6 3"); nothing when a value is not a whole number.
std::optional<std::vector<int>> diceList(const std::string &text) {
  // Items are separated by commas or spaces, and empty items are skipped. For example, "6,,6 3"
  // gives {6,6,3}. A sign or any other character rejects the whole list.
  std::vector<int> out;
  std::string item;
  // The loop runs one step past the end, so the last item is closed like the others.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ',' || text[i] == ' ') {
      if (item.empty()) continue;
      // Six digits at most keeps std::stoi within the range of int.
      if (item.size() > 6 || item.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
      out.push_back(std::stoi(item));
      item.clear();
    } else {
      item += text[i];
    }
  }
  // A text made only of separators counts as missing.
  if (out.empty()) return std::nullopt;
  return out;
}

} // namespace

int main(int argc, char **argv) {
  std::setlocale(LC_ALL, "");
  vk::tty::Options options;
  // Plain mode is chosen automatically when either end is not a terminal. --plain can only turn it
  // on.
  options.plain = !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO);
  // The terminal's own options; the rest are the game's.
  std::vector<std::string> rest;
  // Terminal-only options are taken out here. Everything else goes, in its original order, to the
  // game's own argument parser.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--plain") {
      options.plain = true;
    } else if (a == "--no-pictures") {
      options.pictures = false;
    } else if (a == "--dice" || a.rfind("--dice=", 0) == 0) {
      std::string list;
      if (a == "--dice") {
        // A --dice option at the very end, with no value after it, is an error.
        if (i + 1 == argc) return fail(tr(N_("falta el argumento de --dice")));
        list = argv[++i];
      } else {
        // The value starts after the 7 characters of "--dice=".
        list = a.substr(7);
      }
      const auto dice = diceList(list);
      if (!dice) return fail(tr(N_("--dice espera números separados por comas: ")) + list);
      // When --dice is given more than once, the last list is the one used.
      options.dice = *dice;
    } else {
      rest.push_back(a);
    }
  }
  const vk::app::CommandLine line = vk::app::parseGameArguments(rest);
  // Help, version and the parser's errors all use --lang when it was given, and otherwise the
  // environment's language.
  const vk::Language language = line.language.value_or(vk::languageOfEnvironment());
  switch (line.action) {
  case vk::app::CommandLine::Action::Help:
    std::fputs(vk::catalog::inLanguage(language, kUsage), stdout);
    return 0;
  case vk::app::CommandLine::Action::Version:
    std::printf("velmarok-tty %s\n", vk::app::version());
    return 0;
  case vk::app::CommandLine::Action::Error:
    return fail(vk::app::errorMessage(line, language), language);
  case vk::app::CommandLine::Action::Play:
    break;
  }
  std::error_code ec;
  // /proc/self/exe is the running program's path on Linux. If it cannot be read, the current
  // folder stands in as the program's folder.
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::string exeFolder = ec ? std::string(".") : self.parent_path().string();
  options.dataDir = vk::app::dataFolder(line.dataDir, std::getenv("VELMAROK_DATA_DIR"), exeFolder,
                                        [](const std::string &path) {
                                          std::error_code e;
                                          return std::filesystem::exists(path, e);
                                        });
  vk::tty::watchSignals();
  vk::tty::Session session(options);
  // Set before the session runs, so the choice to continue the last game takes effect when play
  // starts.
  session.game->session.continueAtStart = line.continueGame;
  // --lang, else the language chosen under "Opciones", else the locale's.
  vk::app::startLanguage(*session.game, line.language, vk::languageOfEnvironment());
  // Both front ends share the same Session; only the way it is shown differs.
  const int status = options.plain ? vk::tty::PlainScreen(session, STDIN_FILENO, stdout).run()
                                   : vk::tty::runFullScreen(session);
  // A failed start overrides the front end's status with exit code 1, and the reason goes to
  // stderr.
  if (session.failedToStart()) {
    // The box has been shown; the reason also goes where a script sees it.
    std::fprintf(stderr, "velmarok-tty: %s\n", session.host.startFailure().c_str());
    return 1;
  }
  return status;
}
