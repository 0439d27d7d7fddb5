// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The programs' command lines, and where the game finds its pictures and the
// player's saved games.
#include <gtest/gtest.h>

#include <set>

#include "app/command_line.h"

namespace {

using vk::app::CommandLine;
using Action = CommandLine::Action;

// One row of the game's argument table: the words given, the action expected, the data folder the
// parse should keep (nullopt where none should be kept), and the exact message, which is empty
// unless the action is Error.
struct GameCase {
  std::vector<std::string> args;
  Action action;
  std::optional<std::string> dataDir;
  std::string error;
};

// The rows fix the rules of the full parse. The last --data-dir wins, so "/a" then "/b" gives
// "/b". A --help after a data folder still gives Help and keeps no folder. The first unknown
// option is an Error even with --help after it. A bare word is refused. --data-dir with nothing
// after it, or with nothing after '=', reports the missing argument.
TEST(CommandLine, GameArguments) {
  // clang-format off
  const GameCase cases[] = {
    {{},                                  Action::Play,    std::nullopt, ""},
    {{"--help"},                          Action::Help,    std::nullopt, ""},
    {{"--version"},                       Action::Version, std::nullopt, ""},
    {{"--data-dir", "/d"},                Action::Play,    "/d",         ""},
    {{"--data-dir=/d"},                   Action::Play,    "/d",         ""},
    {{"--data-dir", "/a", "--data-dir=/b"}, Action::Play,  "/b",         ""},
    {{"--data-dir", "/d", "--help"},      Action::Help,    std::nullopt, ""},
    {{"--x"},                             Action::Error,   std::nullopt, "opción desconocida: --x"},
    {{"--x", "--help"},                   Action::Error,   std::nullopt, "opción desconocida: --x"},
    {{"partida.sav"},                     Action::Error,   std::nullopt, "argumento inesperado: partida.sav"},
    {{"--data-dir"},                      Action::Error,   std::nullopt, "falta el argumento de --data-dir"},
    {{"--data-dir="},                     Action::Error,   std::nullopt, "falta el argumento de --data-dir"},
  };
  // clang-format on
  for (const GameCase &c : cases) {
    // The rows have no names, so each failure carries the row's arguments printed in full.
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CommandLine got = vk::app::parseGameArguments(c.args);
    EXPECT_EQ(got.action, c.action);
    EXPECT_EQ(got.dataDir, c.dataDir);
    EXPECT_EQ(got.error, c.error);
  }
}

// The first look, before the toolkit takes its own options, only finds --help
// and --version.
TEST(CommandLine, FirstLookPassesOverTheToolkitsOptions) {
  using Args = std::vector<std::string>;
  // With true as the second argument the first look refuses nothing it does not know: "-platform
  // offscreen" still gives Play, and a --version after those words is still found.
  EXPECT_EQ(vk::app::parseGameArguments(Args{"-platform", "offscreen"}, true).action, Action::Play);
  EXPECT_EQ(vk::app::parseGameArguments(Args{"-platform", "offscreen", "--version"}, true).action,
            Action::Version);
  // A --data-dir without its value is no error in the first look, though the full parse above
  // reports it.
  EXPECT_EQ(vk::app::parseGameArguments(Args{"--data-dir"}, true).action, Action::Play);
}

// --continue goes with the other options, in any place, and only where it is.
TEST(CommandLine, Continue) {
  using Args = std::vector<std::string>;
  // clang-format off
  const std::pair<Args, bool> cases[] = {
    {{},                                   false},
    {{"--continue"},                       true},
    {{"--data-dir", "/d", "--continue"},   true},
    {{"--continue", "--data-dir=/d"},      true},
  };
  // clang-format on
  for (const auto &[args, continues] : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const CommandLine got = vk::app::parseGameArguments(args);
    // --continue leaves the action at Play; only continueGame records it, wherever it stands among
    // the options.
    EXPECT_EQ(got.action, Action::Play);
    EXPECT_EQ(got.continueGame, continues);
  }
  // --continue takes no value: "--continue=1" is an Error, not a true flag.
  EXPECT_EQ(vk::app::parseGameArguments(Args{"--continue=1"}).action, Action::Error);
  EXPECT_NE(vk::app::gameUsage().find("--continue"), std::string::npos);
}

// The script driver needs exactly one file. "-" is taken as a file name like any other. None gives
// the missing-script error, a second one is an unexpected argument, and an option with a single
// dash is refused as unknown. file stays empty for Help, Version and Error.
TEST(CommandLine, ScriptArguments) {
  struct Case {
    std::vector<std::string> args;
    Action action;
    std::string file, error;
  };
  // clang-format off
  const Case cases[] = {
    {{"a.vks"},          Action::Play,    "a.vks", ""},
    {{"-"},              Action::Play,    "-",     ""},
    {{"--help"},         Action::Help,    "",      ""},
    {{"--version"},      Action::Version, "",      ""},
    {{},                 Action::Error,   "",      "falta el archivo del guion"},
    {{"a.vks", "b.vks"}, Action::Error,   "",      "argumento inesperado: b.vks"},
    {{"-x"},             Action::Error,   "",      "opción desconocida: -x"},
  };
  // clang-format on
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CommandLine got = vk::app::parseScriptArguments(c.args);
    EXPECT_EQ(got.action, c.action);
    EXPECT_EQ(got.file, c.file);
    EXPECT_EQ(got.error, c.error);
  }
}

// The usage texts are only searched for each option's name as a substring, so any wording that
// contains it passes.
TEST(CommandLine, UsageListsEveryOption) {
  for (const char *option : {"--help", "--version", "--data-dir"})
    EXPECT_NE(vk::app::gameUsage().find(option), std::string::npos) << option;
  for (const char *option : {"--help", "--version"})
    EXPECT_NE(vk::app::scriptUsage().find(option), std::string::npos) << option;
}

// The rows set the order. An option wins over everything and gets one trailing slash ("/mine" and
// "/mine/" both give "/mine/"). Next comes a non-empty variable, and an empty one counts as unset.
// Then comes the program's folder if strip01.bmp lies beside it, then share/velmarok under the
// program folder's parent. With neither, the program's folder is still the answer.
TEST(DataFolder, OptionThenVariableThenBesideTheProgramThenInstalled) {
  struct Case {
    std::optional<std::string> option;
    const char *environment;
    std::set<std::string> files;
    std::string folder;
  };
  // From bin "/opt/vk/bin" the installed folder is "/opt/vk/share/velmarok/": the sibling share
  // folder under "/opt/vk".
  const std::string bin = "/opt/vk/bin";
  const std::string beside = "/opt/vk/bin/strip01.bmp", share = "/opt/vk/share/velmarok/";
  // clang-format off
  const Case cases[] = {
    {"/mine",       "/env", {beside, share}, "/mine/"},
    {"/mine/",      nullptr, {},             "/mine/"},
    {std::nullopt,  "/env", {beside, share}, "/env/"},
    {std::nullopt,  "",     {beside, share}, "/opt/vk/bin/"},
    {std::nullopt,  nullptr, {beside},       "/opt/vk/bin/"},
    {std::nullopt,  nullptr, {share},        "/opt/vk/share/velmarok/"},
    {std::nullopt,  nullptr, {},             "/opt/vk/bin/"},
  };
  // clang-format on
  for (const Case &c : cases) {
    SCOPED_TRACE(c.folder);
    // The existence check asks only the row's set, so no file is needed on disk; dataFolder takes
    // it as its fourth argument.
    const auto exists = [&c](const std::string &path) { return c.files.count(path) > 0; };
    EXPECT_EQ(vk::app::dataFolder(c.option, c.environment, bin, exists), c.folder);
  }
}

// XDG_DATA_HOME counts only when it is an absolute path: "relativo" and "" fall back to the home's
// .local/share. A trailing slash on either is not doubled. With no home, or an empty one, and no
// usable XDG value, the folder is the empty string.
TEST(SavesFolder, XdgDataHomeElseTheHomesLocalShare) {
  struct Case {
    const char *xdg, *home;
    std::string folder;
  };
  // clang-format off
  const Case cases[] = {
    {"/x/data",  "/home/ana",  "/x/data/velmarok/partidas/"},
    {"/x/data/", "/home/ana",  "/x/data/velmarok/partidas/"},
    {nullptr,    "/home/ana",  "/home/ana/.local/share/velmarok/partidas/"},
    {"",         "/home/ana/", "/home/ana/.local/share/velmarok/partidas/"},
    {"relativo", "/home/ana",  "/home/ana/.local/share/velmarok/partidas/"},
    {nullptr,    nullptr,      ""},
    {nullptr,    "",           ""},
  };
  // clang-format on
  for (const Case &c : cases) {
    SCOPED_TRACE(c.folder);
    EXPECT_EQ(vk::app::savesFolder(c.xdg, c.home), c.folder);
  }
}

} // namespace

// --lang on every program, and the language a locale asks for.
namespace {

// language is nullopt where the command line should choose none, on error as well.
struct LanguageCase {
  std::vector<std::string> args;
  Action action;
  std::optional<vk::Language> language;
  std::string error;
};

// The language name is matched without regard to case ("EN"), and the last --lang wins. An unknown
// name gives an error that lists the two accepted ones.
TEST(CommandLine, LanguageOption) {
  using vk::Language;
  // clang-format off
  const LanguageCase cases[] = {
    {{},                          Action::Play,  std::nullopt,      ""},
    {{"--lang", "en"},            Action::Play,  Language::English, ""},
    {{"--lang=es"},               Action::Play,  Language::Spanish, ""},
    {{"--lang", "EN"},            Action::Play,  Language::English, ""},
    {{"--lang", "en", "--lang=es"}, Action::Play, Language::Spanish, ""},
    {{"--lang", "fr"},            Action::Error, std::nullopt,      "idioma desconocido: fr (es o en)"},
    {{"--lang"},                  Action::Error, std::nullopt,      "falta el argumento de --lang"},
  };
  // clang-format on
  for (const LanguageCase &c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const CommandLine game = vk::app::parseGameArguments(c.args);
    EXPECT_EQ(game.action, c.action);
    EXPECT_EQ(game.language, c.language);
    EXPECT_EQ(game.error, c.error);
    // The driver takes it too, after its script.
    std::vector<std::string> withScript = {"guion.vks"};
    withScript.insert(withScript.end(), c.args.begin(), c.args.end());
    const CommandLine script = vk::app::parseScriptArguments(withScript);
    EXPECT_EQ(script.action, c.action);
    EXPECT_EQ(script.language, c.language);
    EXPECT_EQ(script.error, c.error);
  }
}

// Only the first entry of a colon-separated list decides: "en_US:es_ES" gives English and
// "es_ES:en_GB" Spanish. Any value not starting with en, including C, POSIX and the empty string,
// gives Spanish.
TEST(Language, OfLocale) {
  using vk::Language;
  // clang-format off
  const std::pair<const char *, Language> cases[] = {
    {"en_GB.UTF-8",   Language::English},
    {"en",            Language::English},
    {"en_US:es_ES",   Language::English},
    {"es_ES.UTF-8",   Language::Spanish},
    {"es_ES:en_GB",   Language::Spanish},
    {"C.UTF-8",       Language::Spanish},
    {"POSIX",         Language::Spanish},
    {"",              Language::Spanish},
  };
  // clang-format on
  for (const auto &[value, language] : cases)
    EXPECT_EQ(vk::languageOfLocale(value), language) << value;
}

} // namespace
