// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The terminal front end's own rules: what the command line takes, the
// bitmaps it decodes, the documents it reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/app.h"
#include "persistence/autosave.h"
#include "tty/session.h"

#include "tty/bitmap.h"
#include "tty/keys.h"
#include "tty/line_editor.h"
#include "tty/pictures.h"
#include "tty/text_input.h"
#include "tty/text_map.h"

namespace vk::tty {
namespace {

TEST(TtyInput, DropsInvalidUtf8AndControlCharacters) {
  struct Case {
    const char *typed, *kept;
  };
  const Case cases[] = {
      {"coger palo",              "coger palo"     },
      {"examinar\x01 cartel\x7f", "examinar cartel"},
      {"ca\xffja",                "caja"           }, // a byte that starts nothing
      {"\xc3\xb1o\xc3",           "ño"            }, // a sequence cut short
      {"\xc0\xaf",                ""               }, // an overlong form
      {"\xed\xa0\x80x",           "x"              }, // a surrogate
      {"tab\there\r\n",           "tabhere"        }, // C0 controls
      {"\xc2\x85x",               "x"              }, // a C1 control
      {"¿Qué?",                 "¿Qué?"        },
  };
  for (const Case &c : cases)
    EXPECT_EQ(cleanInput(c.typed), c.kept) << c.typed;
}

TEST(TtyInput, WrapsAtBlanksAndCountsCharacters) {
  EXPECT_EQ(wrap("uno dos tres", 7), (std::vector<std::string>{"uno dos", "tres"}));
  EXPECT_EQ(wrap("ñññññ", 3), (std::vector<std::string>{"ñññ", "ññ"}));
  EXPECT_EQ(wrap("a\nb", 10), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(dropLastChar("sí"), "s");
}

std::string le(uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i)
    s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// A bitmap of 2 by 2 pixels, bottom row first as the format keeps it.
std::string bitmap(int bpp, const std::string &palette, const std::string &rows) {
  const uint32_t offset = 54 + static_cast<uint32_t>(palette.size());
  return "BM" + le(offset + static_cast<uint32_t>(rows.size()), 4) + le(0, 4) + le(offset, 4) +
         le(40, 4) + le(2, 4) + le(2, 4) + le(1, 2) + le(static_cast<uint32_t>(bpp), 2) + le(0, 4) +
         le(static_cast<uint32_t>(rows.size()), 4) + le(0, 4) + le(0, 4) + le(bpp == 8 ? 2 : 0, 4) +
         le(0, 4) + palette + rows;
}

TEST(TtyPictures, DecodesUncompressedBitmaps) {
  // 24-bit: rows padded to 4 bytes; blue, green, red in each pixel.
  const std::string rows24 = le(0x0000FF, 3) + le(0x00FF00, 3) + std::string(2, '\0') +
                             le(0xFF0000, 3) + le(0xFFFFFF, 3) + std::string(2, '\0');
  const auto img = decodeBmp(bitmap(24, "", rows24));
  ASSERT_TRUE(img);
  EXPECT_EQ(img->at(0, 0), 0xFFFF0000u); // the top row is the file's last
  EXPECT_EQ(img->at(0, 1), 0xFF0000FFu);
  EXPECT_EQ(img->at(1, 1), 0xFF00FF00u);
  // 8-bit: two palette entries.
  const std::string palette = le(0x102030, 4) + le(0x405060, 4);
  const std::string rows8 = std::string("\x00\x01\x00\x00", 4) + std::string("\x01\x01\x00\x00", 4);
  const auto img8 = decodeBmp(bitmap(8, palette, rows8));
  ASSERT_TRUE(img8);
  EXPECT_EQ(img8->at(0, 1), 0xFF102030u);
  EXPECT_EQ(img8->at(0, 0), 0xFF405060u);
  // 8-bit with the count of colours left at 0: a whole palette of 256, as
  // the room strips of 256 colours are written.
  std::string full;
  for (uint32_t i = 0; i < 256; ++i)
    full += le(i * 0x010101u, 4);
  std::string whole =
      bitmap(8, full, std::string("\x00\xFF\x00\x00", 4) + std::string("\x80\x7F\x00\x00", 4));
  whole.replace(46, 4, le(0, 4));
  const auto img256 = decodeBmp(whole);
  ASSERT_TRUE(img256);
  EXPECT_EQ(img256->at(0, 0), 0xFF808080u);
  EXPECT_EQ(img256->at(1, 0), 0xFF7F7F7Fu);
  EXPECT_EQ(img256->at(1, 1), 0xFFFFFFFFu);
  // A palette running into the pixels is refused.
  std::string overlong = bitmap(8, palette, rows8);
  overlong.replace(46, 4, le(200, 4));
  EXPECT_FALSE(decodeBmp(overlong));
  // Cut short, or not a bitmap at all.
  EXPECT_FALSE(decodeBmp(bitmap(24, "", rows24).substr(0, 60)));
  EXPECT_FALSE(decodeBmp(bitmap(8, palette, rows8).substr(0, 60)));
  EXPECT_FALSE(decodeBmp("GIF89a"));
}

TEST(TtyPictures, PaletteTakesTheNearestColour) {
  EXPECT_EQ(paletteIndex(0x000000), 16);
  EXPECT_EQ(paletteIndex(0xFF0000), 196);
  EXPECT_EQ(paletteIndex(0x808080), 244);
  EXPECT_EQ(colourDepth("truecolor", true), ColourDepth::TrueColour);
  EXPECT_EQ(colourDepth(nullptr, true), ColourDepth::Palette256);
  EXPECT_EQ(colourDepth("24bit", false), ColourDepth::None);
}

TEST(TtyDocuments, ReadsTheLettersOfRichText) {
  const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}}\\pard\\b El Velmarok\\b0\\par "
                          "Eras uno m\\'e1s \\u241?o.\\par}";
  EXPECT_EQ(documentText(rtf), "El Velmarok\nEras uno más ño.\n");
  EXPECT_EQ(documentText("a\xe1"), "aá"); // Windows-1252 plain text
}

// The terminal runs the game on the real clock through the game's own loop, so
// the five-minute automatic save is made while a game is in progress, with no
// input at all: here on a clock the test moves.
TEST(TtyClock, KeepsTheGameEveryFiveMinutes) {
  namespace fs = std::filesystem;
  const fs::path home = fs::temp_directory_path() / "velmarok-tty-clock";
  fs::remove_all(home);
  fs::create_directories(home);
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);
  int64_t now = 0;
  Options options;
  options.plain = true;
  options.clock = [&now] { return now; };
  Session s(options);
  s.start();
  auto runUntilIdle = [&] {
    for (int i = 0; i < 1000; ++i) {
      const int wait = s.runDue();
      if (s.settled()) break;
      if (wait > 0) now += wait;
    }
  };
  runUntilIdle();
  ASSERT_EQ(s.game->ui.topWindow(), W::MainMenu);
  s.sync();
  const int64_t begun = now;
  ASSERT_TRUE(s.game->click(W::MainMenu, app::mainmenu::NewGame));
  runUntilIdle();
  ASSERT_EQ(s.game->ui.topWindow(), W::GameScreen);
  const std::string saved = persistence::autosave::path(*s.game);
  EXPECT_FALSE(fs::exists(saved));

  now = begun + persistence::autosave::kEveryMs - 1;
  s.runDue();
  EXPECT_FALSE(fs::exists(saved)) << "kept too early";
  now += 1;
  const int wait = s.runDue();
  EXPECT_TRUE(fs::exists(saved)) << "the alarm did not ring";
  // The next one is five minutes on: the loop says to wait for it.
  EXPECT_GT(wait, 0);
  EXPECT_LE(wait, persistence::autosave::kEveryMs);
  fs::remove_all(home);
}

// The keys as terminals send them, read without the terminal type's
// description: each sequence (what follows ESC) names one key combination,
// and one that names none is dropped whole, never typed.
TEST(TtyKeys, ReadsEscapeSequencesWhateverTheTerminalType) {
  struct Case {
    const char *sequence, *chord;
  };
  // clang-format off
  const Case cases[] = {
    {"[1;3A",  "Alt+Up"},        // xterm, tmux: Alt with the cursor keys
    {"[1;3B",  "Alt+Down"},
    {"[1;3D",  "Alt+Left"},
    {"[1;3C",  "Alt+Right"},
    {"[5;3~",  "Alt+PgUp"},
    {"[6;3~",  "Alt+PgDown"},
    {"\x1b[A", "Alt+Up"},        // rxvt: ESC before the key's own sequence
    {"\x1b[5~", "Alt+PgUp"},
    {"\x1bOB", "Alt+Down"},
    {"[A",     "Up"},            // normal and application cursor keys
    {"OA",     "Up"},
    {"[1~",    "Home"},          // screen, tmux, the Linux console
    {"[4~",    "End"},
    {"[7~",    "Home"},          // rxvt
    {"[8~",    "End"},
    {"[H",     "Home"},          // xterm
    {"OF",     "End"},
    {"[3~",    "Del"},
    {"[5~",    "PgUp"},
    {"[6~",    "PgDown"},
    {"[1;5C",  "Ctrl+Right"},
    {"[1;2D",  "Shift+Left"},
    {"[1;7A",  "Ctrl+Alt+Up"},
    {"[Z",     "Shift+Tab"},
    {"OP",     "F1"},
    {"[[B",    "F2"},            // the Linux console's F1 to F5
    {"[15~",   "F5"},
    {"[18~",   "F7"},
    {"[21~",   "F10"},
    {"[1;5P",  "Ctrl+F1"},
    {"[5^",    "Ctrl+PgUp"},     // rxvt's modifiers
    {"n",      "Alt+N"},         // Alt with a letter
    {"\r",     "Alt+Return"},
    {"[200~",  ""},              // a bracketed paste's mark
    {"[?1;2c", ""},              // a terminal's answer
    {"[1;3X",  ""},
    {"[99~",   ""},
  };
  // clang-format on
  for (const Case &c : cases) {
    EXPECT_EQ(escapeLength(c.sequence), std::string_view(c.sequence).size()) << c.sequence;
    EXPECT_EQ(escapeChord(c.sequence), c.chord) << c.sequence;
  }
  // Still incomplete: the rest is waited for.
  for (const char *partial : {"", "[", "[1;3", "O", "\x1b", "\x1b[", "[[", "\xc3"})
    EXPECT_EQ(escapeLength(partial), 0u) << partial;
  // A sequence ends at its final byte; what follows is the next key.
  EXPECT_EQ(escapeLength("[1;3Aabc"), 5u);
}

// The plain screen's line editing on a terminal: each case types the bytes
// and gives the lines ended with Enter and the line left being typed.
TEST(TtyLineEditor, EditsTheLineAndRecallsTheLinesBefore) {
  struct Case {
    std::vector<std::string> typed;
    std::vector<std::string> lines;
    std::string left;
  };
  // clang-format off
  const Case cases[] = {
    {{"examinar\r"},                          {"examinar"},            ""},
    {{"xaminar", "\x1b[H", "e", "\x1b[F!"},   {},                      "examinar!"},
    {{"abc", "\x1b[D\x1b[D", "\x7f", "X\r"},  {"Xbc"},                 ""},
    {{"uno\r", "dos\r", "\x1b[A\x1b[A\r"},    {"uno", "dos", "uno"},   ""},
    {{"uno\r", "tr", "\x1b[A\x1b[B"},         {"uno"},                 "tr"},
    {{"ab", "\x1b[1;3A", "\x1b[200~", "c"},   {},                      "abc"},   // never typed
    {{"ab", "\x1b[1;", "3Dc"},                {},                      "abc"},   // a sequence cut in two
    {{"\xc3", "\xb1o\r\n"},                   {"ño"},                  ""},      // a character cut in two
    {{"coger palo", "\x01", "\x0b"},          {},                      ""},      // Ctrl+A, Ctrl+K
    {{"abc\x15", "d"},                        {},                      "d"},     // Ctrl+U
  };
  // clang-format on
  for (const Case &c : cases) {
    LineEditor e;
    std::vector<std::string> lines;
    bool eof = false;
    for (const std::string &bytes : c.typed)
      e.feed(bytes, lines, eof);
    EXPECT_EQ(lines, c.lines) << c.typed.front();
    EXPECT_EQ(e.text(), c.left) << c.typed.front();
    EXPECT_FALSE(eof);
  }
  LineEditor e;
  std::vector<std::string> lines;
  bool eof = false;
  e.feed("\x04", lines, eof);
  EXPECT_TRUE(eof) << "Ctrl+D on an empty line ends the input";
  EXPECT_EQ(e.render(), "\r> \x1b[K");
}

// The map in text: the visited rooms of one level on a grid, the player's
// cell marked, the exits between neighbours drawn as lines.
TEST(TtyMap, DrawsTheMapModelInText) {
  world::map::MapView v;
  world::map::Cell a, b, c, d;
  a.place = {0, 0, 0};
  a.caption = "1";
  a.current = true;
  b.place = {0, -1, 0};
  b.caption = "2";
  b.monster = true;
  c.place = {1, 0, 0};
  c.caption = "Bosque";
  c.up = true;
  d.place = {0, 0, 1};
  d.caption = "9";
  v.cells = {a, b, c, d};
  v.links = {
      {0, 1},
      {0, 2}
  };
  v.levels = {0, 1};
  const TextMap m = textMap(v, 0);
  const std::vector<std::string> want = {
      "[2   ] !",
      "   │",
      "[@1  ]────[Bosq]▲",
  };
  EXPECT_EQ(m.lines, want);
  EXPECT_EQ(m.row, 2);
  EXPECT_EQ(m.column, 0);
  EXPECT_EQ(textMap(v, 1).lines, std::vector<std::string>{"[9   ]"});
  EXPECT_EQ(textMap(v, 1).row, -1) << "the player is not on that level";
  EXPECT_EQ(levelName(1), "Nivel +1 (arriba)");
}

// Both screens list the main menu as the window shows it, "Continuar partida"
// above the rest, and number it 0 so that the others keep their numbers.
TEST(TtyMenus, ListTheMainMenuInTheWindowsOrder) {
  Options options;
  options.plain = true;
  Session s(options);
  Window &menu = s.game->ui.win(W::MainMenu);
  const auto numbers = [&] {
    std::vector<std::pair<int, int>> out;
    for (const Session::NumberedButton &b : s.buttonsShown(W::MainMenu))
      out.emplace_back(b.number, b.element);
    return out;
  };
  using P = std::vector<std::pair<int, int>>;
  namespace mm = app::mainmenu;
  menu.elements[mm::Continue].visible = false;
  EXPECT_EQ(
      numbers(),
      (P{
          {1, mm::NewGame },
          {2, mm::LoadGame},
          {3, mm::Help    },
          {4, mm::About   },
          {5, mm::Quit    }
  }));
  menu.elements[mm::Continue].visible = true;
  EXPECT_EQ(numbers(), (P{
                           {0, mm::Continue},
                           {1, mm::NewGame },
                           {2, mm::LoadGame},
                           {3, mm::Help    },
                           {4, mm::About   },
                           {5, mm::Quit    }
  }));
}

} // namespace
} // namespace vk::tty
