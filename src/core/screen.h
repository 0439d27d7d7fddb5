// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The screen model: every window of the game and every element in it, with the
// few properties the game logic reads and writes. The logic talks only to this
// model; a front end (the Qt windows, or nothing at all in the script driver)
// observes it and mirrors it.
#pragma once

#include "core/language.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vk {

enum class Kind {
  Label,       // caption text
  TextBox,     // text, enabled, visible, focus
  Button,      // caption, enabled; a click runs its handler
  Picture,     // a picture element, stretched
  RoomPicture, // one cell of one picture strip
  List,        // sorted entries; a double-click runs its handler
  Menu,        // a menu title or submenu
  MenuItem,    // caption, enabled, check mark, shortcut
  Separator,   // a menu separator
  Progress,    // a progress bar (value in `text`)
  RichText,    // a formatted document box (document file name in `text`)
  FileList,    // the dialogs' drive, folder and file lists
};

// The windows of the program.
// Each window's own name ("Form2") is its entry in windowName().
enum class W {
  Loader,               // Formpre: the loading window
  MainMenu,             // Form1
  GameScreen,           // Form2
  Ending,               // Form3
  AboutFromGame,        // Form4: the about box opened from the game screen
  SaveDialog,           // Form5
  LoadDialog,           // Form6
  InstructionsFromMenu, // Form7
  InstructionsFromGame, // Form8
  AboutFromMenu,        // Form9
  Count
};
const char *windowName(W w);

// Mouse pointers of the game screen.
enum class Pointer { Default, Cross, UpArrow, NoDrop };

// A picture is either nothing, the design picture of an element (by its picture
// id, e.g. "lobo"), or cell `cell` of picture strip `strip` ("strip/cell").
struct Picture {
  std::string id; // empty: no picture
  int strip = 0;  // > 0 for a strip cell
  int cell = 0;
  bool empty() const { return id.empty() && strip == 0; }
  bool operator==(const Picture &) const = default;
  std::string describe() const; // "9/3", "lobo" or ""
  static Picture ofStrip(int strip, int cell) { return Picture{"", strip, cell}; }
  static Picture ofId(std::string id) { return Picture{std::move(id), 0, 0}; }
};

// One row of a window's element table.
struct ElementSpec {
  const char *name;
  Kind kind;
  const char *text; // caption or text at start
  bool enabled;
  bool visible;
  const char *parent;   // menu items: the menu they belong to; others: the panel
  const char *shortcut; // menu items: "F3", "Ctrl+S", ...
  const char *picture;  // design picture id, if any
  int maxLength;        // text boxes: 0 = no limit
};

struct Element {
  std::string name;
  Kind kind = Kind::Label;
  std::string text;   // as shown, in the screen's language
  std::string source; // as the game wrote it, in Spanish
  bool enabled = true;
  bool visible = true;
  bool checked = false;
  Picture picture;
  std::vector<std::string> entries;
  std::string parent;
  std::string shortcut;
  int maxLength = 0;
};

enum class Prop { Text, Enabled, Visible, Checked, Picture, Entries, Focus, Window };

class ScreenObserver {
public:
  virtual ~ScreenObserver() = default;
  // `element` is -1 for a property of the window itself.
  virtual void changed(W window, int element, Prop prop) = 0;
};

struct Window {
  std::string name;
  std::string title;       // as shown, in the screen's language
  std::string titleSource; // as the game wrote it, in Spanish
  bool visible = false;
  bool enabled = true;
  int focus = -1;          // element holding the keyboard focus, -1 none
  uint32_t background = 0; // 0xRRGGBB
  Pointer pointer = Pointer::Default;
  bool fullScreen = false; // the window fills the screen (a preference of the player)
  std::vector<Element> elements;
  std::unordered_map<std::string, int> index;

  int find(const std::string &elementName) const; // -1 when unknown
};

class Screen {
public:
  Screen();

  // Builds window `w` from its element table.
  void define(W w, const std::string &title, const ElementSpec *specs, int count);

  Window &win(W w) { return windows_[static_cast<int>(w)]; }
  const Window &win(W w) const { return windows_[static_cast<int>(w)]; }
  Element &el(W w, int e) { return win(w).elements[e]; }
  const Element &el(W w, int e) const { return win(w).elements[e]; }

  // The language the texts are shown in. The game writes every text in
  // Spanish; a caption, a label and a read-only text box show its English
  // (core/catalog.h) while the language is English, a box the player types
  // into shows what was typed. Changing the language shows every caption,
  // label and title again in the new one, except the elements in `keep`,
  // whose texts stay as they were shown.
  Language language() const { return language_; }
  void setLanguage(Language language, std::initializer_list<std::pair<W, int>> keep = {});
  // Whether an element shows its text in the screen's language.
  static bool translates(const Element &e);

  // The element operations.
  void setText(W w, int e, const std::string &text);
  void appendText(W w, int e, const std::string &text);
  // Sets a text that is shown as it is, in any language (a copy of a text
  // already shown, such as the answer kept for "Respuesta anterior").
  void setVerbatim(W w, int e, const std::string &text);
  void setEnabled(W w, int e, bool on);
  void setVisible(W w, int e, bool on);
  void setChecked(W w, int e, bool on);
  void setPicture(W w, int e, const Picture &p);
  void setEntries(W w, int e, std::vector<std::string> entries);
  void setFocus(W w, int e);

  void showWindow(W w, bool on);
  void enableWindow(W w, bool on);
  void setBackground(W w, uint32_t rgb);
  void setPointer(W w, Pointer p);
  void setFullScreen(W w, bool on);

  // The shown windows: the top one is the last shown that is still visible
  // and enabled, falling back to any visible one.
  W topWindow() const;

  // Called when the element that holds a window's focus is disabled or
  // hidden, before any observer hears of it: where the focus goes then is a
  // rule of the game (Game sets it).
  std::function<void(W w, int element)> focusLeaving;

  void addObserver(ScreenObserver *o) { observers_.push_back(o); }
  void removeObserver(ScreenObserver *o);

private:
  void notify(W w, int e, Prop p);
  std::vector<Window> windows_;
  Language language_ = Language::Spanish;
  std::string shown(const Element &e, const std::string &text) const;
  std::vector<ScreenObserver *> observers_;
  std::vector<W> shownOrder_;
};

} // namespace vk
