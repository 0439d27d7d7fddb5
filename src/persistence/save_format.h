// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The saved-game file: 474 lines of Windows-1252 text ending in CR LF.
//
// A line holds one or more items. Every item but the last of its line is
// filled up with blanks to the next 14-column print zone, at least one blank
// after it (items start at columns 1, 15, 29, ...). A number item is a blank
// (zero and positive values) or a minus sign, the digits and one trailing blank;
// a text item is written unchanged. The reader takes the items of a line as the
// runs of characters between blanks and commas, except on the inventory lines,
// where the whole line is one text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/screen.h"

namespace vk {
class Game;
namespace persistence {

inline constexpr int kLines = 474;
inline constexpr int kZone = 14;
// The longest line the reader takes, in bytes without its line end. The
// longest line the writer makes from the game's values is a few hundred bytes.
inline constexpr size_t kMaxLineBytes = 1024;
// Enough bytes for 474 lines of the longest length: a file is read no further.
inline constexpr size_t kMaxFileBytes = kLines * (kMaxLineBytes + 2) + 1;

// ---- the layout -------------------------------------------------------------------

// What an item of the file holds.
enum class Item {
  Variable,  // a game variable a saved game carries, its type as the game's table gives it
             // (number item)
  RoomState, // salaestado(1 + position in the block) (number item, 16-bit)
  Caption,   // the caption of character value `arg` (text item: a whole number)
  Colour,    // the game screen's background, blue in the high byte (number item)
  Pointer,   // the game screen's mouse pointer (number item)
  Delay1,    // the interval of Timer3, the monster's turn (number item)
  Delay2,    // the interval of Timer4, the prompt after it (number item)
  Check,     // 1 when speed item `arg` (0 lent, 1 nor, 2 rap) has its check mark
  Entry,     // inventory position (position in the block): the whole line
};

struct Field {
  Item item;
  const char *name; // as the game knows it
  VarId var = {};   // Variable and RoomState: the variable in the game's table
  int arg = 0;
};

// Lines `first` to `last` (a block repeats its one field, with the position of
// the line in the block as index).
struct Line {
  int first, last;
  std::vector<Field> fields;
};

// The whole file, line by line, walked by both the writer and the reader.
const std::vector<Line> &layout();

// ---- writing and reading ------------------------------------------------------------

// The file for the current game, as bytes.
std::string writeGame(const Game &g);

// Why a file was rejected.
enum class Fault {
  None,
  Truncated,      // the file ends before line 474
  MissingItem,    // a line holds fewer items than its layout row
  ExtraItem,      // a line holds more items than its layout row
  NotWholeNumber, // an item is not a whole number
  OutOfRange,     // a value does not fit its field (16-bit, colour, pointer, interval)
  LongLine,       // a line longer than kMaxLineBytes
  NotText,        // a control character: the file is not text
  NoRoom,         // the player stands in a room that does not exist (nothing is read then)
};
struct ReadResult {
  Fault fault = Fault::None;
  int line = 0; // the line where the reader stopped
  explicit operator bool() const { return fault == Fault::None; }
};

// Reads a saved game into the game: every variable, the room states, the
// monsters' life, the fight speed, the inventory, the character values, the
// background and the pointer, then resets the fight and command display. It
// does not start the room display. On a fault it stops where it is: the
// variables of lines 1 to 365 read so far keep their new values, and the fight
// speed stays applied when the fault came in the inventory lines; the
// inventory, the character values, the background and the pointer are not
// touched. A file whose room does not exist (Game::roomExists) is rejected
// before anything is read.
ReadResult readGame(Game &g, const std::string &bytes);

// ---- items and names ------------------------------------------------------------------

// A number item: " 25 ", " 0 ", "-3 ".
std::string numberItem(int64_t n);
// The pointer numbers of the file: 0 the default pointer, 2 the cross-hair,
// 10 the upward arrow, 12 the no-drop sign. pointerFromNumber is false for any
// other number.
int64_t pointerNumber(Pointer p);
bool pointerFromNumber(int64_t n, Pointer &p);
// The background as the file holds it (blue high, red low) and back.
int64_t colourNumber(uint32_t rgb);
uint32_t colourFromNumber(int64_t n);

// The path of `name` in `folder`: the folder, one separator, the name.
std::string fullPath(const std::string &folder, const std::string &name);
// The file the save dialog writes for a typed name (already a full path): the
// name itself when it ends in ".sav" (any letter case), else the name and ".sav".
std::string saveFileName(const std::string &path);
// The file the load dialog reads for a typed name: the name itself when it
// contains ".sav" anywhere (any letter case), else the name and ".sav".
std::string loadFileName(const std::string &path);
// True when a file name matches the dialogs' pattern "*.sav" (any letter case).
bool matchesSavePattern(const std::string &name);

} // namespace persistence
} // namespace vk
