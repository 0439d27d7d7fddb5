// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command lines of the two programs (`velmarok` and `velmarok-script`) and
// the folders the game finds its files in: its pictures and documents, and the
// player's saved games. Pure rules, no toolkit, so that both front ends and the
// tests share them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/language.h"

namespace vk::app {

// The version both programs report with --version ("velmarok 1.5").
const char *version();

// What a command line asks for.
struct CommandLine {
  enum class Action { Play, Help, Version, Error };
  Action action = Action::Play;
  std::optional<std::string> dataDir; // --data-dir DIR
  bool continueGame = false;          // --continue: straight into the automatic save
  std::optional<Language> language;   // --lang es|en: the language, whatever the locale says
  std::string file;                   // velmarok-script: the script ("-" for standard input)
  std::string error;                  // the message for Action::Error, without the program's name
  // The same message in pieces: a catalog text, what the line wrote, a catalog text.
  const char *errorPiece = nullptr;
  std::string errorArgument;
  const char *errorTail = "";
};

// The game's arguments (without the program's name): --help, --version,
// --continue, --lang es|en (or --lang=en) and --data-dir DIR (or --data-dir=DIR). --help and
// --version stop the reading; anything else is an error. With `skipUnknown`, arguments it does not
// know are passed over (for a first look before the toolkit takes its own options).
CommandLine parseGameArguments(const std::vector<std::string> &args, bool skipUnknown = false);
// The driver's arguments: --help, --version, --lang es|en, and one script
// FILE ("-" for standard input).
CommandLine parseScriptArguments(const std::vector<std::string> &args);

// The texts the programs print for --help, in `language`.
std::string gameUsage(Language language = Language::Spanish);
std::string scriptUsage(Language language = Language::Spanish);
// The error of `line` in `language`, and the hint that follows it
// ("Prueba «velmarok --help» para más información.").
std::string errorMessage(const CommandLine &line, Language language);
std::string tryHelp(const std::string &program, Language language);

// The folder of the pictures and documents, with a trailing '/': `--data-dir`
// when given, else VELMAROK_DATA_DIR when set and not empty, else the
// executable's own folder when the pictures lie beside it (the build tree),
// else `<exe dir>/../share/velmarok` (an installed game). `exists` tells
// whether a file is there.
std::string dataFolder(const std::optional<std::string> &option, const char *environment,
                       const std::string &exeFolder,
                       const std::function<bool(const std::string &)> &exists);

// The player's saves folder, with a trailing '/':
// `$XDG_DATA_HOME/velmarok/partidas/`, with `$HOME/.local/share` when
// XDG_DATA_HOME is unset, empty or not an absolute path; empty when neither
// gives an absolute folder.
std::string savesFolder(const char *xdgDataHome, const char *home);

} // namespace vk::app
