// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assembly/assemble.h"
#include "core/inventory_list.h"
#include "persistence/save_format.h"
#include "persistence/savegame.h"
#include "script/driver.h"

namespace {

using namespace vk;
using persistence::Fault;

// A game right after a new game, its screen shown.
struct Play {
  // A new game with its game screen shown; the timer run lets its setup finish before any test
  // reads or writes it.
  Play() : g(timers, dice, host) {
    assembleGame(g);
    g.createGameScreen();
    g.ui.showWindow(W::GameScreen, true);
    timers.runDue();
  }
  Scheduler timers;
  script::ScriptRandom dice;
  script::ScriptHost host;
  Game g;
};

// Splits on CRLF only, so a bare LF stays inside its line. A final CRLF adds no empty line:
// "a\r\nb" gives {"a","b"}, "a\r\n" gives {"a"}, and "a\r\n\r\n" gives {"a",""}.
std::vector<std::string> linesOf(const std::string &bytes) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < bytes.size()) {
    const size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(at));
      break;
    }
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// Every line, the last included, gets a CRLF, so joinLines(linesOf(x)) gives back x for any file
// that ends in CRLF and has no bare LF.
std::string joinLines(const std::vector<std::string> &lines) {
  std::string out;
  for (const auto &l : lines)
    out += l + "\r\n";
  return out;
}

// A game in the middle of play: every saved variable holds a value of its
// own, some of them negative or large.
void playALot(Play &p) {
  Game &g = p.g;
  int n = 0;
  for (const std::string &name : storyVariableNames()) {
    VarRef r = findVariable(g.st, name);
    ++n;
    // n numbers the variables from 1. A 16-bit variable gets -n when n is odd and 250·n when it is
    // even (n=1 gives -1, n=2 gives 500). A wider one gets 1000003·n unless n is a multiple of 3
    // (n=3 gives -3, n=4 gives 4000012).
    if (r.type == VarRef::I16)
      *r.i16 = static_cast<int16_t>(n % 2 ? -n : 250 * n);
    else
      *r.num = n % 3 ? 1000003LL * n : -n;
  }
  // These are set after the loop and override whatever it gave them; room 163 is the value the
  // malformed-file test expects to survive.
  g.st.sala = 163;
  g.st.encuentro = 0;
  g.st.entendido = 1;
  g.st.aguafuente = 3;
  g.st.oro = 123456;
  // Rooms 7, 14, 21 and so on get state 1 and all others 0, so a shift between rooms would show.
  for (int r = 1; r <= kRoomStates; ++r)
    g.st.salaestado[r] = static_cast<int16_t>(r % 7 == 0);
  g.st.pvmonstruo[10] = 17; // a wounded dragon
  g.st.pvmonstruo[20] = -4;
  // One value for each C, in the order of its members; they include a life of 31 above a maximum
  // of 9, which the round trip must keep uncapped.
  const int64_t values[] = {7, 3, 4, 2, 31, 9, 45000, 47500, 10, 2, 123456};
  for (int c = 0; c < static_cast<int>(C::Count); ++c)
    g.setValueQuietly(static_cast<C>(c), values[c]);
  // The two intervals are set on the scheduler, which is how the round trip checks that a load
  // restored them.
  g.setFightSpeed(Speed::Rapida, 1000, 500);
  g.ui.setBackground(W::GameScreen, 0x804040);
  g.ui.setPointer(W::GameScreen, Pointer::UpArrow);
  for (const char *e : {"Capa negra(n.p)", "Espada Matadragones(p)", "Cantimplora(vacía)",
                        "Cubo con tinte negro", "Yelmo de Suerte(n.p)"})
    inventory::addItem(g, e);
}

TEST(SavedGame, FreshGameLayout) {
  Play p;
  const std::string bytes = persistence::writeGame(p.g);
  ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  const auto lines = linesOf(bytes);
  // Because the file ends in CRLF, linesOf gives exactly one entry per line of the file.
  ASSERT_EQ(lines.size(), 474u);
  // clang-format off
  const std::map<int, std::string> want = {
    {  1, " 50           " " 0            " " 1            " " 1            " " 0            "
          " 5            " " 4            " " 5            " " 5            " " 0 "},
    {  2, " 0 "},
    {351, " 0 "},
    {352, " 25 "},
    {366, "1             1             1"},
    {367, "1             0             5             5"},
    {368, "0             100           0             0              4194304 "},
    {369, " 0 "},
    {370, " 5000          1500 "},
    {371, " 0 "},
    {372, " 1 "},
    {373, " 0 "},
    {374, "Carne"},
    {375, "Pan"},
    {376, "Ropa(p)"},
    {377, ""},
    {474, ""},
  };
  // clang-format on
  for (const auto &[line, text] : want)
    EXPECT_EQ(lines[line - 1], text) << "line " << line;
}

TEST(SavedGame, NumberAndTextItems) {
  // A number is a sign slot, a space for zero or more and '-' for less, then its digits and one
  // trailing space; even INT64_MIN is written whole.
  EXPECT_EQ(persistence::numberItem(0), " 0 ");
  EXPECT_EQ(persistence::numberItem(25), " 25 ");
  EXPECT_EQ(persistence::numberItem(-3), "-3 ");
  EXPECT_EQ(persistence::numberItem(INT64_MIN), "-9223372036854775808 ");

  Play p;
  p.g.setValueQuietly(C::vidas, -3);
  inventory::addItem(p.g, "Poción curativa");
  const auto lines = linesOf(persistence::writeGame(p.g));
  EXPECT_EQ(lines[366], "1             0             -3            5");
  // Text leaves the game in the file's character set.
  EXPECT_EQ(lines[375], "Poci\xF3n curativa");
}

// Zones are 14 columns wide. A 14-character item fills its zone with no blank left, so the writer
// moves the next item one whole zone on, to column 29 (index 28).
TEST(SavedGame, ItemsLongerThanAZoneStillHaveABlankAfterThem) {
  Play p;
  p.g.setValueQuietly(C::experience, 12345678901234); // a 14-character caption
  const auto lines = linesOf(persistence::writeGame(p.g));
  // The next item starts at the next zone, column 29.
  EXPECT_EQ(lines[367].substr(0, 31), "12345678901234" + std::string(14, ' ') + "100");
}

TEST(SavedGame, ColoursAndPointers) {
  // The low and high bytes of the colour trade places: 0x804020 becomes 0x204080, and 0x000040
  // becomes 0x400000, which is 4194304; colourFromNumber swaps them back.
  EXPECT_EQ(persistence::colourNumber(0x000040), 4194304); // dark blue
  EXPECT_EQ(persistence::colourNumber(0x804020), 0x204080);
  EXPECT_EQ(persistence::colourFromNumber(4194304), 0x000040u);
  for (Pointer ptr : {Pointer::Default, Pointer::Cross, Pointer::UpArrow, Pointer::NoDrop}) {
    Pointer back = Pointer::Default;
    ASSERT_TRUE(persistence::pointerFromNumber(persistence::pointerNumber(ptr), back));
    EXPECT_EQ(back, ptr);
  }
  // 5 is a number that names no pointer, so it is refused and `unused` is left unread.
  Pointer unused;
  EXPECT_FALSE(persistence::pointerFromNumber(5, unused));
}

// The layout against the game state: every variable of the game but the
// fight's working totals is saved, the nine of line 1 twice, and every line
// holds the number of items the format gives it.
TEST(SavedGame, LayoutCoversTheGameState) {
  // A row covers the lines from `first` to `last`; a variable is counted only on the row's first
  // line, so a row repeated over many lines counts as one place, while `items` takes each line's
  // field count.
  std::map<std::string, int> seen;
  std::map<int, size_t> items;
  for (const auto &row : persistence::layout())
    for (int line = row.first; line <= row.last; ++line) {
      items[line] = row.fields.size();
      for (const auto &f : row.fields)
        if (f.item == persistence::Item::Variable) seen[f.name] += line == row.first ? 1 : 0;
    }
  // Every line from 1 to 474 is covered by some row.
  ASSERT_EQ(items.size(), 474u);
  const std::map<int, size_t> counts = {
      {1,   10},
      {353, 12},
      {354, 11},
      {355, 8 },
      {356, 10},
      {357, 12},
      {358, 13},
      {359, 11},
      {360, 9 },
      {361, 6 },
      {362, 8 },
      {363, 9 },
      {364, 7 },
      {365, 12},
      {366, 3 },
      {367, 4 },
      {368, 5 },
      {369, 1 },
      {370, 2 }
  };
  // Lines missing from `counts` hold exactly one item.
  for (int line = 1; line <= 474; ++line) {
    const auto c = counts.find(line);
    EXPECT_EQ(items[line], c == counts.end() ? 1u : c->second) << "line " << line;
  }

  const std::set<std::string> notSaved = {"numdados", "totaljugador", "totalenemigo"};
  const std::set<std::string> twice = {"oro",   "carnetienda", "pantienda",  "reserva2", "pan",
                                       "carne", "fruta",       "nachofruta", "nachopan"};
  std::vector<std::string> names = storyVariableNames();
  for (const char *core : {"sala", "encuentro", "entendido", "aguafuente", "oro"})
    names.push_back(core);
  for (const std::string &name : names) {
    const int want = notSaved.count(name) ? 0 : twice.count(name) ? 2 : 1;
    EXPECT_EQ(seen[name], want) << name;
  }
  // The game's table says which variables a saved game carries.
  for (const Variable &v : variables()) {
    // Only plain variables not held as character values are checked, since those are the only ones
    // `seen` can account for.
    if (!v.indexed() && v.where != Variable::Where::value) {
      EXPECT_EQ(v.saved, seen[v.name] > 0) << v.name;
    }
  }
}

// A busy game written, read into a fresh game and written again must give the same bytes, and the
// fields checked below must match one by one.
TEST(SavedGame, RoundTripRestoresTheGameExactly) {
  Play a;
  playALot(a);
  const std::string first = persistence::writeGame(a.g);

  Play b;
  const auto r = persistence::readGame(b.g, first);
  ASSERT_TRUE(r) << "line " << r.line;
  EXPECT_EQ(persistence::writeGame(b.g), first);

  for (const std::string &name : storyVariableNames()) {
    // These three are not in the file, so the two games may differ in them.
    if (name == "numdados" || name == "totaljugador" || name == "totalenemigo") continue;
    VarRef x = findVariable(a.g.st, name), y = findVariable(b.g.st, name);
    EXPECT_EQ(x.get(), y.get()) << name;
  }
  EXPECT_EQ(b.g.st.salaestado, a.g.st.salaestado);
  EXPECT_EQ(b.g.st.pvmonstruo[10], 17);
  EXPECT_EQ(b.g.st.inventario, a.g.st.inventario);
  EXPECT_EQ(b.g.ui.el(W::GameScreen, el::InventoryList).entries, a.g.st.inventario);
  // The values as they were saved: no level-up, no life cap.
  EXPECT_EQ(b.g.value(C::vidas), 31);
  EXPECT_EQ(b.g.value(C::maxLife), 9);
  EXPECT_EQ(b.g.value(C::level), 10);
  EXPECT_EQ(b.g.text(el::Experience), "45000");
  EXPECT_EQ(b.g.st.oro, 123456);
  EXPECT_EQ(b.g.st.retardo1, 1000);
  EXPECT_TRUE(b.g.ui.el(W::GameScreen, el::FastItem).checked);
  EXPECT_FALSE(b.g.ui.el(W::GameScreen, el::NormalItem).checked);
  EXPECT_EQ(b.timers.interval(Timer::MonsterTurn), 1000);
  EXPECT_EQ(b.timers.interval(Timer::MonsterTurnPrompt), 500);
  EXPECT_EQ(b.g.ui.win(W::GameScreen).background, 0x804040u);
  EXPECT_EQ(b.g.ui.win(W::GameScreen).pointer, Pointer::UpArrow);
  // Two skill points: the "+" buttons up to the price of two.
  EXPECT_TRUE(b.g.enabled(el::RaiseIntelligence));
  EXPECT_TRUE(b.g.enabled(el::RaiseMaxLife));
  EXPECT_FALSE(b.g.enabled(el::RaiseStrength));
}

TEST(SavedGame, TheLaterPlaceOfADuplicatedVariableWins) {
  Play p;
  auto lines = linesOf(persistence::writeGame(p.g));
  lines[0].replace(28, 3, " 7 "); // pan on line 1
  Play q;
  ASSERT_TRUE(persistence::readGame(q.g, joinLines(lines)));
  EXPECT_EQ(q.g.st.pan, 1); // line 354 still says 1
}

// Commas, tabs and runs of blanks all separate items, a leading '+' is taken, and lines may end in
// a bare LF.
TEST(SavedGame, ReaderTakesBlanksCommasTabsAndBareLineFeeds) {
  Play p;
  auto lines = linesOf(persistence::writeGame(p.g));
  lines[368 - 1] = "0,100,\t0 ,  0, 4194304";
  lines[353 - 1] = "12 0 0 0 0 0 0 0 0 +4 5 -2";
  std::string bytes;
  for (const auto &l : lines)
    bytes += l + "\n";
  Play q;
  ASSERT_TRUE(persistence::readGame(q.g, bytes));
  EXPECT_EQ(q.g.st.sala, 12);
  EXPECT_EQ(q.g.st.capa, -2);
  EXPECT_EQ(q.g.value(C::nextLevel), 100);
}

// Each malformed file is rejected at its line; what the reader had taken from
// lines 1 to 365 stays, the inventory and the character values do not change.
TEST(SavedGame, MalformedFilesAreRejected) {
  Play source;
  playALot(source);
  const auto good = linesOf(persistence::writeGame(source.g));

  // `line` and `at` are 1-based; a negative `line` cuts the file so that the reader stops at that
  // line.
  struct Case {
    const char *what;
    int line;        // 1-based line to change (0: the whole file)
    std::string set; // its new content
    Fault fault;
    int at; // where the reader stops
  };
  // One byte over the longest line the reader takes.
  const std::string longLine(persistence::kMaxLineBytes + 1, 'x');
  // clang-format off
  const std::vector<Case> cases = {
      {"empty file", 0, "", Fault::Truncated, 1},
      {"truncated in the room block", -101, "", Fault::Truncated, 101},
      {"truncated in the inventory", -380, "", Fault::Truncated, 380},
      {"missing item", 353, " 1  2  3", Fault::MissingItem, 353},
      {"empty line of numbers", 2, "", Fault::MissingItem, 2},
      {"empty item between commas", 370, " 5000 ,, 1500", Fault::NotWholeNumber, 370},
      {"extra item", 352, " 25  26", Fault::ExtraItem, 352},
      {"letters", 354, " 1 2 3 4 5 6 7 8 9 10 once", Fault::NotWholeNumber, 354},
      {"a fraction", 2, " 1.5", Fault::NotWholeNumber, 2},
      {"a caption that is no number", 366, "1 1 uno", Fault::NotWholeNumber, 366},
      {"16-bit room state", 40, " 40000", Fault::OutOfRange, 40},
      {"16-bit room", 353, "-32769 0 0 0 0 0 0 0 0 4 5 0", Fault::OutOfRange, 353},
      {"beyond any number", 1, "99999999999999999999 0 1 1 0 5 4 5 5 0", Fault::OutOfRange, 1},
      {"no colour", 368, "0 100 0 0 16777216", Fault::OutOfRange, 368},
      {"no pointer", 369, " 5", Fault::OutOfRange, 369},
      {"no interval", 370, "-1 1500", Fault::OutOfRange, 370},
      {"overlong line", 400, longLine, Fault::LongLine, 400},
      {"a NUL byte", 1, std::string(" 50\0 ", 5), Fault::NotText, 1},
      {"a byte that is no character", 376, "Ropa\x81", Fault::NotText, 376},
      {"a lone CR", 375, "Pan\rCarne", Fault::NotText, 375},
      {"binary", 0, std::string("\x89PNG\x1a\x00\x00\x01\x02", 9), Fault::NotText, 1},
  };
  // clang-format on
  for (const Case &c : cases) {
    std::string bytes;
    if (c.line == 0) {
      bytes = c.set;
    } else if (c.line < 0) {
      bytes = joinLines(std::vector<std::string>(good.begin(), good.begin() + (-c.line - 1)));
    } else {
      auto lines = good;
      lines[c.line - 1] = c.set;
      bytes = joinLines(lines);
    }
    // A fresh game for each case, so a case sees nothing left by the one before it.
    Play p;
    const auto before = p.g.st.inventario;
    const auto r = persistence::readGame(p.g, bytes);
    EXPECT_EQ(r.fault, c.fault) << c.what;
    EXPECT_EQ(r.line, c.at) << c.what;
    EXPECT_EQ(p.g.st.inventario, before) << c.what;
    // A life of 5 and a background of 0x000040 are the new game's values, so they show that none
    // of the busy game's values came through.
    EXPECT_EQ(p.g.value(C::vidas), 5) << c.what;
    EXPECT_EQ(p.g.ui.win(W::GameScreen).background, 0x000040u) << c.what;
    // Lines 1 to 365 read before the fault keep their values.
    if (c.at > 1) {
      // 17 was set by playALot and sits in a line before 353, so it shows that lines read before
      // the fault were applied.
      EXPECT_EQ(p.g.st.pvmonstruo[10], 17) << c.what;
    }
    if (c.at > 353) {
      EXPECT_EQ(p.g.st.sala, 163) << c.what;
    }
    // The fight speed is applied once the reader got to the inventory.
    EXPECT_EQ(p.g.ui.el(W::GameScreen, el::FastItem).checked, c.at >= 374) << c.what;
  }
}

// A write error: the message, and the saved game that was there is still whole.
TEST(SavedGame, AWriteErrorLosesNothing) {
  // A host whose every write fails, as on a full or protected disk.
  struct FullDisk : script::ScriptHost {
    bool writeFile(const std::string &, const std::string &) override { return false; }
  };
  Scheduler timers;
  script::ScriptRandom dice;
  FullDisk host;
  Game g(timers, dice, host);
  assembleGame(g);
  g.createGameScreen();
  timers.runDue();
  // The older game is written through an ordinary host, because the failing one cannot write it.
  const std::string path = testing::TempDir() + "velmarok_full_disk.sav";
  {
    script::ScriptHost real;
    ASSERT_TRUE(real.writeFile(path, "an older game"));
  }
  // saveTo only starts the save and returns true; the failing write and its box come with the
  // timer run that follows.
  ASSERT_TRUE(persistence::saveTo(g, path));
  timers.runDue();
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].text, "Se ha producido un error mientras se gravaba el archivo.Asegurese "
                                "que el disco no esté lleno,o protegido contra escritura.");
  EXPECT_EQ(host.boxes[0].title, "¡Atención!");
  EXPECT_EQ(host.boxes[0].icon, MsgIcon::Exclamation);
  // The failed write leaves the older file as it was.
  EXPECT_EQ(host.readFile(path), std::optional<std::string>("an older game"));
  // After a failure the writer's timer is left unarmed.
  EXPECT_FALSE(timers.isArmed(Timer::SaveWriter));
  std::remove(path.c_str());
}

// A name that already ends in ".sav", in any case, is saved as typed, and any other name gets
// ".sav" added; loading always uses the name as typed.
TEST(SavedGame, FileNames) {
  struct Case {
    const char *typed, *saved, *loaded;
  };
  // clang-format off
  const Case cases[] = {
      {"/p/uno", "/p/uno.sav", "/p/uno.sav"},
      {"/p/UNO.SAV", "/p/UNO.SAV", "/p/UNO.SAV"},
      {"/p/uno.Sav", "/p/uno.Sav", "/p/uno.Sav"},
      // Only a name that ends in ".sav" is written as it is: the save never
      // overwrites a file that is not a saved game.
      {"/p/uno.sav.bak", "/p/uno.sav.bak.sav", "/p/uno.sav.bak"},
      {"/p/datos.savia", "/p/datos.savia.sav", "/p/datos.savia"},
  };
  // clang-format on
  for (const Case &c : cases) {
    EXPECT_EQ(persistence::saveFileName(c.typed), c.saved) << c.typed;
    EXPECT_EQ(persistence::loadFileName(c.typed), c.loaded) << c.typed;
  }
  // Folder and name are joined with one slash, so the root folder gives "/uno" and not "//uno".
  EXPECT_EQ(persistence::fullPath("/home/ana/partidas", "uno"), "/home/ana/partidas/uno");
  EXPECT_EQ(persistence::fullPath("/", "uno"), "/uno");
  // The pattern ignores case and must match the end of the name, so "partida.sav.bak" is not a
  // saved game.
  EXPECT_TRUE(persistence::matchesSavePattern("Partida.SAV"));
  EXPECT_FALSE(persistence::matchesSavePattern("partida.sav.bak"));
}

} // namespace
