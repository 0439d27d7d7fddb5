// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include "core/catalog.h"

#include <filesystem>

#ifndef VELMAROK_VERSION
// The build can define VELMAROK_VERSION to replace this default, which version() returns.
#define VELMAROK_VERSION "1.5"
#endif

namespace vk::app {

namespace {

// A picture the game screen always shows: when it lies beside the executable,
// so do all the others (the build tree).
constexpr const char *kPictureBesideProgram = "strip01.bmp";
// Relative to the executable's folder: dataFolder appends it to that folder and normalizes the
// result lexically, so "/opt/vk/bin/" becomes "/opt/vk/share/velmarok/" without touching the disk.
constexpr const char *kInstalledData = "../share/velmarok/";
// Both options are accepted as two arguments ("--data-dir DIR") or as one joined by '='
// ("--data-dir=DIR"); the parsers build the "NAME=" prefix from these names.
constexpr const char *kDataDirOption = "--data-dir";
constexpr const char *kLanguageOption = "--lang";

// Adds '/' only when the folder is not empty and lacks one: "bin" becomes "bin/", while "bin/" and
// "" come back unchanged.
std::string withSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// An error: `piece` (a catalog text) followed by what the line wrote. The
// language read so far goes with it, so that the message can be in it.
CommandLine error(const CommandLine &sofar, const char *piece, const std::string &argument = "",
                  const char *tail = "") {
  CommandLine c;
  c.action = CommandLine::Action::Error;
  // Only the language survives from the partial result; the data folder, the continue flag and the
  // file read so far are dropped.
  c.language = sofar.language;
  c.errorPiece = piece;
  c.errorArgument = argument;
  c.errorTail = tail;
  // The untranslated message in one piece, e.g. "opción desconocida: " + "-x" + "" gives "opción
  // desconocida: -x"; errorMessage builds the translated one from the three pieces.
  c.error = piece + argument + tail;
  return c;
}

// A problem found while reading an option, as error() takes it.
struct Problem {
  const char *piece;
  std::string argument;
  // Defaults to an empty text so that problems without a closing remark still fill every argument
  // of error().
  const char *tail = "";
};

// Reads `--lang CODE` or `--lang=CODE` at args[i] (moving past CODE); false
// when args[i] is another argument. A missing or unknown code is an error.
bool readLanguage(const std::vector<std::string> &args, size_t &i, CommandLine &c,
                  std::optional<Problem> &problem) {
  const std::string &a = args[i];
  const std::string joined = std::string(kLanguageOption) + "=";
  std::string code;
  if (a == kLanguageOption) {
    // "--lang" as the last argument has no code to read; returning true still marks the argument
    // as this function's.
    if (i + 1 == args.size()) {
      problem = Problem{N_("falta el argumento de "), kLanguageOption};
      return true;
    }
    // Moves i onto the code, so the caller's ++i resumes after it.
    code = args[++i];
  } else if (a.rfind(joined, 0) == 0) {
    code = a.substr(joined.size());
  } else {
    return false;
  }
  // Overwritten even when the code is unknown, so "--lang en --lang xx" leaves the language empty
  // rather than English.
  c.language = languageOfCode(code);
  if (!c.language) problem = Problem{N_("idioma desconocido: "), code, N_(" (es o en)")};
  return true;
}

// The result carries only the action, so --help and --version drop any language or folder read
// before them.
CommandLine just(CommandLine::Action action) {
  CommandLine c;
  c.action = action;
  return c;
}

} // namespace

const char *version() { return VELMAROK_VERSION; }

// Arguments are read left to right and the first decisive one wins: "--help --bogus" asks for
// help, while "--bogus --help" is an error unless skipUnknown is set.
CommandLine parseGameArguments(const std::vector<std::string> &args, bool skipUnknown) {
  CommandLine c;
  const std::string joined = std::string(kDataDirOption) + "=";
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &a = args[i];
    if (a == "--help") return just(CommandLine::Action::Help);
    if (a == "--version") return just(CommandLine::Action::Version);
    std::optional<Problem> problem;
    if (readLanguage(args, i, c, problem)) {
      // With skipUnknown a bad --lang is ignored, though readLanguage may already have emptied the
      // language.
      if (problem && !skipUnknown)
        return error(c, problem->piece, problem->argument, problem->tail);
      continue;
    }
    if (a == kDataDirOption) {
      if (i + 1 == args.size()) {
        if (skipUnknown) continue;
        return error(c, N_("falta el argumento de "), kDataDirOption);
      }
      // The next argument is taken whatever it is, so "--data-dir --continue" names a folder
      // called "--continue".
      c.dataDir = args[++i];
    } else if (a.rfind(joined, 0) == 0) {
      c.dataDir = a.substr(joined.size());
    } else if (a == "--continue") {
      c.continueGame = true;
      // Skips the empty-folder check below, which dereferences dataDir and is reached only after a
      // branch has set it.
      continue;
    } else if (skipUnknown) {
      continue;
    } else if (!a.empty() && a[0] == '-') {
      return error(c, N_("opción desconocida: "), a);
    } else {
      return error(c, N_("argumento inesperado: "), a);
    }
    // An empty value, as from "--data-dir=", is a missing argument.
    if (c.dataDir->empty()) {
      if (skipUnknown) continue;
      return error(c, N_("falta el argumento de "), kDataDirOption);
    }
  }
  return c;
}

CommandLine parseScriptArguments(const std::vector<std::string> &args) {
  CommandLine c;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &a = args[i];
    if (a == "--help") return just(CommandLine::Action::Help);
    if (a == "--version") return just(CommandLine::Action::Version);
    std::optional<Problem> problem;
    if (readLanguage(args, i, c, problem)) {
      if (problem) return error(c, problem->piece, problem->argument, problem->tail);
      continue;
    }
    // The size test lets a lone "-" through as the script file, meaning standard input.
    if (a.size() > 1 && a[0] == '-') return error(c, N_("opción desconocida: "), a);
    // Only one script file is taken; a second positional argument is an error.
    if (!c.file.empty()) return error(c, N_("argumento inesperado: "), a);
    c.file = a;
  }
  // With no file at all the error has no argument, only the catalog text.
  if (c.file.empty()) return error(c, N_("falta el archivo del guion"));
  return c;
}

std::string gameUsage(Language language) {
  return catalog::inLanguage(
      language, N_("Uso: velmarok [OPCIÓN]...\n"
                   "El Velmarok, una aventura en el Mundo de las Tinieblas.\n"
                   "\n"
                   "  --continue      sigue la última partida guardada automáticamente\n"
                   "  --data-dir DIR  toma los dibujos y los documentos de DIR\n"
                   "                  (también la variable VELMAROK_DATA_DIR)\n"
                   "  --help          muestra esta ayuda y termina\n"
                   "  --lang es|en    juega en español o en inglés (si no, el idioma elegido en\n"
                   "                  Opciones, o el del sistema: LANGUAGE, LC_ALL, LANG...)\n"
                   "  --version       muestra la versión y termina\n"
                   "\n"
                   "Las partidas se guardan por omisión en $XDG_DATA_HOME/velmarok/partidas\n"
                   "(~/.local/share/velmarok/partidas); la partida en curso se guarda sola en\n"
                   "autoguardado.sav al salir y cada cinco minutos.\n"));
}

std::string scriptUsage(Language language) {
  return catalog::inLanguage(
      language,
      N_("Uso: velmarok-script ARCHIVO|-\n"
         "Juega un guion contra El Velmarok, sin ventanas (\"-\": la entrada estándar).\n"
         "Termina con 0 si el guion se cumple, 1 si falla una expectativa y 2 si el\n"
         "guion está mal escrito o no se puede leer.\n"
         "\n"
         "  --help     muestra esta ayuda y termina\n"
         "  --lang en  juega en inglés (por omisión, en español, sea cual sea el sistema)\n"
         "  --version  muestra la versión y termina\n"));
}

std::string errorMessage(const CommandLine &line, Language language) {
  // A line not built by error() has no pieces; its whole message is returned as it stands.
  if (line.errorPiece == nullptr) return line.error;
  // Only the catalog pieces are translated; what the user wrote is kept verbatim between them.
  return catalog::inLanguage(language, line.errorPiece) + line.errorArgument +
         catalog::inLanguage(language, line.errorTail);
}

std::string tryHelp(const std::string &program, Language language) {
  std::string text = catalog::inLanguage(language, N_("Prueba «{} --help» para más información."));
  // Replaces the first "{}" with the program name; each translation of this text must keep "{}",
  // since find would return npos and replace would throw std::out_of_range.
  return text.replace(text.find("{}"), 2, program);
}

std::string dataFolder(const std::optional<std::string> &option, const char *environment,
                       const std::string &exeFolder,
                       const std::function<bool(const std::string &)> &exists) {
  // An empty --data-dir value falls through to the environment rather than naming the current
  // folder.
  if (option && !option->empty()) return withSlash(*option);
  // A null or empty variable counts as unset.
  if (environment && *environment) return withSlash(environment);
  const std::string beside = withSlash(exeFolder);
  // The build tree is recognized by one picture beside the executable.
  if (exists(beside + kPictureBesideProgram)) return beside;
  const std::string installed =
      std::filesystem::path(beside + kInstalledData).lexically_normal().string();
  // The installed folder is tested as a whole, not by any one file inside it.
  if (exists(installed)) return installed;
  return beside; // neither: the loading window tells the player what is missing
}

std::string savesFolder(const char *xdgDataHome, const char *home) {
  std::string base;
  // Only an absolute XDG_DATA_HOME is used; a relative one is ignored as if unset.
  if (xdgDataHome && xdgDataHome[0] == '/') {
    base = xdgDataHome;
  } else if (home && home[0] == '/') {
    // A HOME of "/home/u" gives "/home/u/.local/share".
    base = withSlash(home) + ".local/share";
  } else {
    // An empty result means no saves folder could be found.
    return {};
  }
  // "/x/data" becomes "/x/data/velmarok/partidas/".
  return withSlash(base) + "velmarok/partidas/";
}

} // namespace vk::app
