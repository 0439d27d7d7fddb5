// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tty/fullscreen.h"

#include <poll.h>
#include <unistd.h>

#include <curses.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <functional>

#include "app/app.h"
#include "app/ending.h"
#include "core/catalog.h"
#include "core/game_screen_panels.h"
#include "core/text.h"
#include "persistence/savegame.h"
#include "tty/keys.h"
#include "tty/pictures.h"
#include "tty/signals.h"
#include "tty/text_input.h"
#include "tty/text_map.h"
#include "world/map.h"

namespace vk::tty {

namespace {

// Below this size, drawing shows only the notice from drawTooSmall, and key() ignores every key
// except a resize.
constexpr int kMinCols = 80, kMinRows = 24;

// Colour pairs.
enum Pair : short { Normal = 1, Open, Title, Focus, Dim, Box };

// The game screen's panels, in the order Tab walks them.
enum class Panel { Command, Exits, Inventory, Character, Actions, Count };

// The buttons of the bottom row, left to right.
const int kActions[] = {el::ConfirmButton, el::ClearButton,        el::ContinueButton,
                        el::RollButton,    el::RepeatAnswerButton, el::RepeatCommandButton,
                        el::SaveButton,    el::LoadButton,         el::InstructionsButton,
                        el::QuitButton};

// A line of `n` box-drawing dashes.
std::string rule(int n) {
  // The dash is a three-byte UTF-8 character that fills one cell, so the byte length of the result
  // is three times its width.
  std::string out;
  for (int i = 0; i < n; ++i)
    out += "─";
  return out;
}

// A button's caption without the '&' of its access key.
std::string caption(const Element &e) {
  // A lone '&' is dropped. For "&&" the first '&' is kept and the second, followed by a letter, is
  // dropped, so "a&&b" shows as "a&b" and "&Salir" shows as "Salir".
  std::string out;
  for (size_t i = 0; i < e.text.size(); ++i)
    if (e.text[i] != '&' || (i + 1 < e.text.size() && e.text[i + 1] == '&')) out += e.text[i];
  return out;
}

// A button's label: for the picture buttons their short label from the panel
// table, for the others their caption.
std::string actionName(const Game &g, int e) {
  // A picture button with a non-empty label uses that label; any other button uses its caption on
  // the game screen.
  const panels::PictureButton *b = panels::pictureButtonOf(e);
  return b && *b->label ? b->label : caption(g.ui.el(W::GameScreen, e));
}

// Runs the curses front end for one Session. run() sets up curses and the host hooks, then draws
// and dispatches keys until the session ends. Each draw erases and rebuilds the whole screen. The
// picture is escape output that is written to stdout after refresh, so ncurses does not know about
// it.
class FullScreen {
public:
  explicit FullScreen(Session &s) : s_(s), g_(*s.game), pictures_(s.host) {}
  FullScreen(const FullScreen &) = delete;
  FullScreen &operator=(const FullScreen &) = delete;
  // Both the listener and the map hook capture `this`, so they are removed before the object goes
  // away.
  ~FullScreen() {
    g_.journal.showRequested.remove(journalListener_);
    s_.host.onShowMap = nullptr;
  }
  int run();

private:
  // ---- drawing ----
  void draw();
  void colours(W top);
  void put(int y, int x, const std::string &text, int width, attr_t attr = A_NORMAL);
  // Returns the number of wrapped lines, not the number drawn, so callers can clamp their scroll
  // position against it.
  int block(int y, int x, int h, int w, const std::string &text, int scroll = 0);
  void button(int y, int &x, const std::string &text, bool enabled, bool focused);
  void drawGame();
  void drawMainMenu();
  void drawPager(W w);
  void drawAbout(W w);
  void drawDialog(W w);
  void drawEnding();
  void drawMenu();
  void drawJournal();
  void drawMap();
  void journalKey(wint_t ch, bool code, const std::string &chord);
  void mapKey(const std::string &chord);
  // The journal's line from `from` on (backwards with `step` -1) holding the
  // search text; -1 when none does.
  int findInJournal(int from, int step) const;
  void drawTooSmall();
  void drawBox(const std::string &title, const std::string &text,
               const std::vector<std::string> &buttons, int chosen);
  void showPicture(const Image &img, int y, int x, int cols, int rows);
  // ---- keys ----
  // A key read: a character or ncurses' code for it, and its name as the
  // game writes key combinations (empty for a typed character).
  struct Key {
    wint_t ch = 0;
    bool code = false;
    std::string chord;
  };
  // The next key waiting, escape sequences read whole; false when none is.
  bool nextKey(Key &k);
  void key(wint_t ch, bool code, const std::string &chord);
  void gameKey(wint_t ch, bool code, const std::string &chord);
  void menuKey(wint_t ch, bool code);
  void listKey(W w, wint_t ch, bool code, int count);
  void dialogKey(W w, wint_t ch, bool code, const std::string &chord);
  void typeInto(W w, int box, const std::string &text);
  MsgAnswer box(const std::string &text, const std::string &title, MsgButtons buttons);
  bool tooSmall() const { return COLS < kMinCols || LINES < kMinRows; }

  Session &s_;
  // A text of the terminal's own, in the game's language.
  std::string tr(const char *spanish) const { return catalog::inLanguage(g_.language(), spanish); }
  Game &g_;
  PictureStore pictures_;
  // Set in run() from COLORTERM and from whether the terminal has colours; None turns pictures
  // off.
  ColourDepth depth_ = ColourDepth::None;
  Panel panel_ = Panel::Command;
  int exitSel_ = 0, inventorySel_ = 0, raiseSel_ = 0, actionSel_ = 0;
  int listSel_ = 0, scroll_ = 0, menuSel_ = 0;
  bool menuOpen_ = false, dialogList_ = false;
  // Starts at W::Count so that the first draw counts as a change of window and resets the
  // selections.
  W shown_ = W::Count;
  std::string pictureKey_; // what the picture area shows now
  // While this is true, showPicture sends the picture even when its key has not changed. It is set
  // after anything that may have drawn over the picture's cells and cleared at the end of each
  // draw.
  bool forcePicture_ = true;
  // The picture's escape output built during a draw, written only after refresh so that ncurses'
  // own output does not cover it.
  std::string pendingPicture_;
  // A message box over the screen, drawn last; no picture shows under a box
  // or the menus.
  std::function<void()> boxOver_;
  // The overlay state at the last draw; draw() compares against it to notice when a box, menu,
  // journal or map appears or goes.
  bool overlaid_ = false;
  int pairBack_ = -2; // the background of the pairs now made (-1: the terminal's own)
  // The journal and the map, shown over the game screen.
  enum class View { Game, Journal, Map };
  View view_ = View::Game;
  int journalListener_ = 0;
  // journalTop_ is the first wrapped line shown; journalWidth_ and journalLines_ hold the last
  // wrap, which findInJournal searches.
  int journalTop_ = 0, journalWidth_ = 0;
  std::vector<std::string> journalLines_;
  std::string search_;
  bool searching_ = false;
  std::string journalNote_;
  // mapDx_ and mapDy_ move the view away from the player's cell; Home and a change of level reset
  // them.
  int mapLevel_ = 0, mapPlayerLevel_ = 0, mapDx_ = 0, mapDy_ = 0;
};

// ---- drawing --------------------------------------------------------------------

void FullScreen::put(int y, int x, const std::string &text, int width, attr_t attr) {
  // Rows off the screen are skipped. The text is cut to `width` characters, not bytes.
  if (width <= 0 || y < 0 || y >= LINES) return;
  std::string shown = firstChars(text, width);
  attron(attr);
  mvaddstr(y, x, shown.c_str());
  attroff(attr);
}

int FullScreen::block(int y, int x, int h, int w, const std::string &text, int scroll) {
  const auto lines = wrap(text, w);
  // The scroll is clamped so that the last page is full: with 30 lines and h 10, the first line
  // shown is at most 20.
  const int first = std::clamp(scroll, 0, std::max(0, static_cast<int>(lines.size()) - h));
  for (int i = 0; i < h && first + i < static_cast<int>(lines.size()); ++i)
    put(y + i, x, lines[first + i], w);
  if (static_cast<int>(lines.size()) > first + h) put(y + h - 1, x + w - 1, "↓", 1, A_BOLD);
  return static_cast<int>(lines.size());
}

void FullScreen::button(int y, int &x, const std::string &text, bool enabled, bool focused) {
  const std::string shown = "[" + text + "]";
  attr_t a = enabled ? COLOR_PAIR(Open) | A_BOLD : COLOR_PAIR(Dim) | A_DIM;
  // Focus replaces the enabled or disabled style entirely.
  if (focused) a = COLOR_PAIR(Focus) | A_REVERSE | A_BOLD;
  put(y, x, shown, COLS - x, a);
  // Moves x past the button and one space, so repeated calls lay the buttons out in a row.
  x += charCount(shown) + 1;
}

void FullScreen::showPicture(const Image &img, int y, int x, int cols, int rows) {
  // With nothing to show, the key is cleared so that the next picture shown is sent in full.
  if (depth_ == ColourDepth::None || !s_.options.pictures || img.empty() || overlaid_) {
    pictureKey_.clear();
    return;
  }
  char geometry[64];
  // The key is the geometry, the pixel count and the low byte of every 97th pixel. An unchanged
  // key with no force sends nothing, so a still picture is not sent again on every draw.
  std::snprintf(geometry, sizeof geometry, "%d,%d,%d,%d,%zu,", y, x, cols, rows, img.pixels.size());
  std::string key = geometry;
  // A cheap fingerprint of the picture.
  for (size_t i = 0; i < img.pixels.size(); i += 97)
    key += static_cast<char>(img.pixels[i] & 0xFF);
  if (!forcePicture_ && key == pictureKey_) return;
  pictureKey_ = key;
  pendingPicture_ = halfBlocks(img, cols, rows, y, x, depth_);
}

void FullScreen::drawTooSmall() {
  const std::string a = tr(N_("La terminal es demasiado pequeña (")) + std::to_string(COLS) + "x" +
                        std::to_string(LINES) + ").";
  const std::string b = tr(N_("Agrándala hasta 80x24 como mínimo para seguir jugando."));
  block(0, 0, LINES, COLS, a + "\n" + b);
}

void FullScreen::drawGame() {
  // The right column takes 35% of the width, between 30 and 40 columns: at 100 columns that is 35,
  // so leftW is 64 and the divider sits at column 64.
  const int rightW = std::min(40, std::max(30, COLS * 35 / 100));
  const int leftW = COLS - rightW - 1;
  const int rx = leftW + 1;
  // The buttons of the bottom, on a second row when one is not wide enough.
  struct Place {
    int row, x;
  };
  std::vector<Place> places;
  int actionRows = 1;
  // The first button on a row is always placed; a later one that would pass COLS starts a new row.
  // Each button is as wide as its label plus 2 brackets, with a gap of 1.
  for (int i = 0, x = 0; i < static_cast<int>(std::size(kActions)); ++i) {
    const int w = charCount(actionName(g_, kActions[i])) + 2;
    if (x > 0 && x + w > COLS) {
      ++actionRows;
      x = 0;
    }
    places.push_back({actionRows - 1, x});
    x += w + 1;
  }
  // The rows are the title (0), the body (1..mid), the command line, actionRows rows of buttons
  // and the key help, and together they fill all LINES.
  const int mid = LINES - 3 - actionRows; // rows 1 .. mid
  // Title and menu bar.
  put(0, 0, std::string(COLS, ' '), COLS, COLOR_PAIR(Title) | A_REVERSE);
  put(0, 1, g_.ui.win(W::GameScreen).title + tr(N_("   F10: Archivo Acciones Opciones Ayuda")),
      COLS - 2, COLOR_PAIR(Title) | A_REVERSE);
  for (int y = 1; y <= mid; ++y)
    mvaddstr(y, leftW, "│");

  // Left: picture, description, answer.
  int y = 1;
  int pictureRows = 0;
  if (s_.options.pictures && depth_ != ColourDepth::None && LINES >= 34) {
    // Each character row holds two pixel rows, and the height keeps the 365:217 ratio for leftW
    // columns while leaving 16 rows for text. At leftW 64 that is 64*217/365 = 38 pixels, so 19
    // rows; a picture under 8 rows is not shown.
    pictureRows = std::min(leftW * 217 / 365 / 2, mid - 16);
    if (pictureRows >= 8) {
      const int cols = std::min(leftW, pictureRows * 2 * 365 / 217);
      const Image img = pictures_.room(g_);
      showPicture(img, y, (leftW - cols) / 2, cols, pictureRows);
      y += pictureRows;
    } else {
      pictureRows = 0;
    }
  }
  if (pictureRows == 0) pictureKey_.clear();
  const int answerRows = 5;
  // The description gets what is left after the picture, the 5 answer rows and the rule above
  // them.
  const int descRows = mid - (y - 1) - answerRows - 1;
  block(y, 1, descRows, leftW - 2, g_.text(el::Description), scroll_);
  y += descRows;
  put(y, 0, rule(leftW), leftW);
  put(y, 1, tr(N_(" Respuesta ")), leftW - 2, A_BOLD);
  block(y + 1, 1, answerRows, leftW - 2, g_.text(el::AnswerBox));

  // Right: dice, exits, character, inventory.
  int ry = 1;
  put(ry++, rx, g_.text(el::RollCaption) + " " + g_.text(el::RollKind), rightW, A_BOLD);
  // The die and the total, with "Tirar" beside them.
  const std::string die = tr(N_("Dado: ")) + g_.text(el::LastDie) + "   " + g_.text(el::DiceTotal);
  put(ry, rx, die, rightW);
  // The roll button goes on the same row, just after the die text.
  int bx = rx + charCount(die) + 1;
  button(ry++, bx, caption(g_.ui.el(W::GameScreen, el::RollButton)),
         g_.usable(W::GameScreen, el::RollButton), false);
  put(ry++, rx, g_.text(el::DiceLog), rightW);
  put(ry, rx, rule(rightW), rightW);
  put(ry++, rx + 1, tr(N_(" Salidas ")), rightW - 2, panel_ == Panel::Exits ? A_REVERSE : A_BOLD);
  bx = rx;
  for (int i = 0; i < static_cast<int>(panels::kExitCount); ++i) {
    const Element &e = g_.ui.el(W::GameScreen, panels::kExits[i].element);
    button(ry, bx, e.text, e.enabled && e.visible, panel_ == Panel::Exits && exitSel_ == i);
  }
  ++ry;
  put(ry, rx, rule(rightW), rightW);
  put(ry++, rx + 1, tr(N_(" Personaje ")), rightW - 2,
      panel_ == Panel::Character ? A_REVERSE : A_BOLD);
  // The rows with a "+" button: caption, value and button; then the others,
  // caption and value.
  // Two rows without a button share a line where both fit.
  int raise = 0, shared = -1;
  for (const panels::CharacterRow &r : panels::kCharacter) {
    std::string v = g_.text(r.value);
    if (r.maximum >= 0) v += g_.text(r.slash) + g_.text(r.maximum);
    if (r.raise < 0) {
      const std::string row = g_.text(r.caption) + " " + v;
      if (shared >= 0 && shared + 2 + charCount(row) <= rightW) {
        put(ry - 1, rx + shared + 2, row, rightW - shared - 2);
        shared = -1;
      } else {
        put(ry++, rx, row, rightW);
        shared = charCount(row);
      }
      continue;
    }
    put(ry, rx, g_.text(r.caption), 15);
    put(ry, rx + 15, v, 6);
    bx = rx + 21;
    button(ry++, bx, g_.ui.el(W::GameScreen, r.raise).text, g_.usable(W::GameScreen, r.raise),
           panel_ == Panel::Character && raiseSel_ == raise);
    // `raise` counts only the rows with a button, so raiseSel_ numbers those rows in order.
    ++raise;
  }
  put(ry, rx, rule(rightW), rightW);
  put(ry++, rx + 1, " " + g_.text(el::InventoryCaption) + " ", rightW - 2,
      panel_ == Panel::Inventory ? A_REVERSE : A_BOLD);
  const auto &items = g_.ui.el(W::GameScreen, el::InventoryList).entries;
  const int count = static_cast<int>(items.size());
  const int rows = mid + 1 - ry;
  inventorySel_ = std::clamp(inventorySel_, 0, std::max(0, count - 1));
  // The list scrolls only as far as it must to keep the selection on screen: with 5 rows and
  // selection 7, the first row shown is 3.
  const int first = std::max(0, inventorySel_ - rows + 1);
  const bool listOn = g_.usable(W::GameScreen, el::InventoryList);
  for (int i = 0; i < rows && first + i < count; ++i) {
    const bool sel = panel_ == Panel::Inventory && first + i == inventorySel_;
    put(ry + i, rx + 1, items[first + i], rightW - 3, sel ? A_REVERSE : listOn ? A_NORMAL : A_DIM);
  }
  // Where the list goes on past what is shown: arrows at its edge, and how
  // many entries there are in its heading.
  if (count > rows) {
    // For example "(4-8 de 12)" in the heading, followed by arrows at the list's edge.
    const std::string many = "(" + std::to_string(first + 1) + "-" +
                             std::to_string(std::min(count, first + rows)) + tr(N_(" de ")) +
                             std::to_string(count) + ")";
    put(ry - 1, rx + rightW - charCount(many) - 2, " " + many + " ", charCount(many) + 2, A_BOLD);
    if (first > 0) put(ry, rx + rightW - 1, "↑", 1, A_BOLD);
    if (first + rows < count) put(ry + rows - 1, rx + rightW - 1, "↓", 1, A_BOLD);
  }

  // Bottom: the command line, the buttons and the keys.
  const int cy = mid + 1;
  const Element &box = g_.ui.el(W::GameScreen, el::CommandBox);
  const std::string prompt = tr(N_("Orden> "));
  put(cy, 0, prompt, COLS, A_BOLD);
  put(cy, charCount(prompt), box.text, COLS - charCount(prompt) - 1,
      box.enabled ? A_UNDERLINE : A_DIM);
  for (int i = 0; i < static_cast<int>(std::size(kActions)); ++i) {
    bx = places[static_cast<size_t>(i)].x;
    button(cy + 1 + places[static_cast<size_t>(i)].row, bx, actionName(g_, kActions[i]),
           g_.usable(W::GameScreen, kActions[i]), panel_ == Panel::Actions && actionSel_ == i);
  }
  put(LINES - 1, 0,
      tr(N_("Intro: Vale/Seguir/Tirar  Alt+flechas o Tab y flechas: caminar  F10: menú")), COLS,
      A_DIM);
  // The cursor is shown at the end of the typed text only while the command panel has focus and
  // the box is enabled.
  if (panel_ == Panel::Command && box.enabled) {
    move(cy, std::min(COLS - 1, charCount(prompt) + charCount(box.text)));
    curs_set(1);
  } else {
    curs_set(0);
  }
  // The menu is drawn last so that it sits over the game screen.
  if (menuOpen_) drawMenu();
}

// The menu items that mean nothing in a terminal: no full screen to switch to,
// no voice, no mouse pointer.
constexpr int kNotInTerminal[] = {el::FullScreenItem, el::SpeechItem, el::VoiceItem,
                                  el::PointerItem};

// The game screen's menus and their items, in order, as the F10 menu lists them.
std::vector<int> menuEntries(const Window &win) {
  // Collects the indexes of the visible menus and menu items in table order, leaving out the items
  // listed above.
  std::vector<int> items;
  for (int e = 0; e < static_cast<int>(win.elements.size()); ++e) {
    const Element &x = win.elements[e];
    if (x.kind != Kind::MenuItem && x.kind != Kind::Menu) continue;
    if (!x.visible || std::find(std::begin(kNotInTerminal), std::end(kNotInTerminal), e) !=
                          std::end(kNotInTerminal))
      continue;
    items.push_back(e);
  }
  // The items added later sit at the end of the table; the two left here
  // belong to "Ayuda", the last menu.
  return items;
}

void FullScreen::drawMenu() {
  // The game screen's menus, one item a line, as a box over the screen; when
  // the screen is too short for them all, the box scrolls with the choice.
  const Window &win = g_.ui.win(W::GameScreen);
  const std::vector<int> items = menuEntries(win);
  const int count = static_cast<int>(items.size());
  // Four rows are kept free. The box adds a blank row above and below its items.
  const int shown = std::min(count, LINES - 4);
  const int h = shown + 2, w = 44;
  const int y0 = std::max(0, (LINES - h) / 2), x0 = (COLS - w) / 2;
  menuSel_ = std::clamp(menuSel_, 0, count - 1);
  // The choice is kept near the middle of the box: with 30 entries, 20 shown and choice 25, the
  // first row is clamp(15, 0, 10) = 10.
  const int first = std::clamp(menuSel_ - shown / 2, 0, count - shown);
  for (int i = 0; i < h; ++i)
    put(y0 + i, x0, std::string(w, ' '), w, COLOR_PAIR(Box));
  if (first > 0) put(y0, x0 + w - 3, "▲", 1, COLOR_PAIR(Box) | A_BOLD);
  if (first + shown < count) put(y0 + h - 1, x0 + w - 3, "▼", 1, COLOR_PAIR(Box) | A_BOLD);
  for (int i = 0; i < shown; ++i) {
    const int k = first + i;
    const Element &e = win.elements[items[k]];
    // Top-level menus sit flush left. Submenus are indented by 2 and end in a colon, their
    // parents' items are indented by 2, and a submenu's items by 4.
    std::string line = e.kind == Kind::Menu && e.parent.empty() ? caption(e) : "  " + caption(e);
    if (e.kind == Kind::Menu && !e.parent.empty()) line = "  " + caption(e) + ":";
    if (e.kind == Kind::MenuItem) {
      const Element &parent = win.elements[win.find(e.parent)];
      if (!parent.parent.empty()) line = "    " + caption(e);
      if (e.checked) line += " ✓";
      if (!e.shortcut.empty()) line += "  (" + e.shortcut + ")";
    }
    attr_t a = COLOR_PAIR(Box);
    if (e.kind == Kind::Menu) a |= A_BOLD;
    if (e.kind == Kind::MenuItem && !g_.usable(W::GameScreen, items[k])) a |= A_DIM;
    // The chosen line drops the box colour and is only reversed.
    if (k == menuSel_) a = A_REVERSE;
    put(y0 + 1 + i, x0 + 1, line, w - 2, a);
  }
}

// ---- the journal and the map ---------------------------------------------------

void FullScreen::drawJournal() {
  put(0, 0, std::string(COLS, ' '), COLS, COLOR_PAIR(Title) | A_REVERSE);
  put(0, 1, "Diario", COLS - 2, COLOR_PAIR(Title) | A_REVERSE);
  journalWidth_ = COLS - 2;
  // The text is wrapped again on every draw so that a resize reflows it; the clamp that follows
  // turns 1<<20 into the last page.
  journalLines_ = wrap(g_.journal.text(), journalWidth_);
  const int rows = LINES - 3, total = static_cast<int>(journalLines_.size());
  journalTop_ = std::clamp(journalTop_, 0, std::max(0, total - rows));
  // Lines are matched after decoding and case folding, and each line that holds the search text is
  // reversed.
  const std::u32string wanted = text::foldCase(text::decode(search_));
  for (int i = 0; i < rows && journalTop_ + i < total; ++i) {
    const std::string &line = journalLines_[static_cast<size_t>(journalTop_ + i)];
    const bool hit =
        !wanted.empty() && text::foldCase(text::decode(line)).find(wanted) != std::u32string::npos;
    put(1 + i, 1, line, COLS - 2, hit ? A_REVERSE : A_NORMAL);
  }
  if (total > journalTop_ + rows) put(LINES - 3, COLS - 1, "↓", 1, A_BOLD);
  if (journalTop_ > 0) put(1, COLS - 1, "↑", 1, A_BOLD);
  if (searching_) {
    put(LINES - 2, 0, tr(N_("Buscar: ")) + search_, COLS, A_BOLD);
    move(LINES - 2, std::min(COLS - 1, 8 + charCount(search_)));
    curs_set(1);
  } else {
    put(LINES - 2, 0, journalNote_, COLS, A_BOLD);
    curs_set(0);
  }
  put(LINES - 1, 0,
      tr(N_("Flechas, AvPág/RePág: leer  /: buscar  n/N: siguiente/anterior  Esc: volver")), COLS,
      A_DIM);
}

// Walks from `from` by `step` while it stays inside the lines of the last wrap; an empty search
// finds nothing.
int FullScreen::findInJournal(int from, int step) const {
  const std::u32string wanted = text::foldCase(text::decode(search_));
  if (wanted.empty()) return -1;
  for (int i = from; i >= 0 && i < static_cast<int>(journalLines_.size()); i += step)
    if (text::foldCase(text::decode(journalLines_[static_cast<size_t>(i)])).find(wanted) !=
        std::u32string::npos)
      return i;
  return -1;
}

void FullScreen::journalKey(wint_t ch, bool code, const std::string &chord) {
  const int rows = LINES - 3;
  // While searching, keys edit the search text. Return searches forward from the top line shown,
  // and that line is included.
  if (searching_) {
    if (chord == "Escape") {
      searching_ = false;
    } else if (chord == "Return") {
      searching_ = false;
      const int at = findInJournal(journalTop_, 1);
      journalNote_ = at < 0 ? tr(N_("No aparece «")) + search_ + tr(N_("».")) : "";
      if (at >= 0) journalTop_ = at;
    } else if (chord == "Backspace") {
      search_ = dropLastChar(search_);
    } else if (!code && chord.empty()) {
      search_ += cleanInput(text::encode(std::u32string(1, static_cast<char32_t>(ch))));
    }
    return;
  }
  // Any key outside the search clears the last message, such as "no more".
  journalNote_.clear();
  if (chord == "Escape" || chord == "F2" || chord == "Ctrl+L" || (!code && ch == 'q')) {
    view_ = View::Game;
    // The game screen's picture has to be sent again over the cells the journal used.
    forcePicture_ = true;
  } else if (chord == "Up") {
    journalTop_ = std::max(0, journalTop_ - 1);
  } else if (chord == "Down") {
    ++journalTop_;
  } else if (chord == "PgUp") {
    journalTop_ = std::max(0, journalTop_ - rows);
  } else if (chord == "PgDown" || (!code && ch == ' ')) {
    journalTop_ += rows;
  } else if (chord == "Home") {
    journalTop_ = 0;
  } else if (chord == "End") {
    // This is past any line count; drawJournal clamps it to the last page.
    journalTop_ = 1 << 20;
  } else if (!code && ch == '/') {
    searching_ = true;
    search_.clear();
  } else if (!code && (ch == 'n' || ch == 'N')) {
    // 'n' searches forward from the line after the top, and 'N' searches backward from the line
    // before it.
    const int at =
        ch == 'n' ? findInJournal(journalTop_ + 1, 1) : findInJournal(journalTop_ - 1, -1);
    if (at >= 0)
      journalTop_ = at;
    else
      journalNote_ = search_.empty() ? tr(N_("Escribe / para buscar.")) : tr(N_("No hay más."));
  }
}

void FullScreen::drawMap() {
  const world::map::MapView view = world::map::mapView(g_.st, g_.language());
  // The player's level, again whenever the player changes level.
  if (view.currentLevel != mapPlayerLevel_ ||
      std::find(view.levels.begin(), view.levels.end(), mapLevel_) == view.levels.end())
    mapLevel_ = mapPlayerLevel_ = view.currentLevel;
  put(0, 0, std::string(COLS, ' '), COLS, COLOR_PAIR(Title) | A_REVERSE);
  put(0, 1, tr(N_("Mapa: ")) + levelName(mapLevel_, g_.language()), COLS - 2,
      COLOR_PAIR(Title) | A_REVERSE);
  const TextMap map = textMap(view, mapLevel_);
  const int rows = LINES - 4, cols = COLS - 2;
  // The player's cell in the middle, unless moved with the arrows.
  int top = 0, left = 0;
  // row is -1 when the player is not on this level, and then the map starts at its top-left
  // corner.
  if (map.row >= 0) {
    top = map.row - rows / 2;
    // The player's cell is six columns wide (see the highlight below), so adding 3 centres its
    // middle.
    left = map.column + 3 - cols / 2;
  }
  top += mapDy_;
  left += mapDx_;
  for (int i = 0; i < rows; ++i) {
    const int r = top + i;
    if (r < 0 || r >= static_cast<int>(map.lines.size())) continue;
    const std::string &line = map.lines[static_cast<size_t>(r)];
    // A negative `left` moves the line right by -left columns. A positive one skips that many
    // characters, found as a byte offset because the lines are UTF-8.
    const int skip = std::max(0, left), at = std::max(0, -left);
    const std::string shown = line.substr(firstChars(line, skip).size());
    put(1 + i, 1 + at, shown, cols - at);
    // The player's six-character cell is drawn again, highlighted, but only when it is wholly in
    // view.
    if (r == map.row && map.column - left >= 0 && map.column - left + 6 <= cols)
      put(1 + i, 1 + map.column - left, line.substr(firstChars(line, map.column).size()), 6,
          A_REVERSE | A_BOLD);
  }
  std::string here;
  // If more than one cell is current, the last one's description is used.
  for (const auto &c : view.cells)
    if (c.current) here = c.description;
  put(LINES - 3, 1, here, COLS - 2, A_BOLD);
  std::string levels;
  if (view.levels.size() > 1) levels = tr(N_("  AvPág/RePág: otro nivel."));
  put(LINES - 2, 0, tr(N_("@: estás aquí  ▲ subir  ▼ bajar  ↕ subir y bajar  !: un monstruo")),
      COLS, A_DIM);
  put(LINES - 1, 0,
      tr(N_("Flechas: mover el mapa  Inicio: a ti.")) + levels + tr(N_("  Esc: volver")), COLS,
      A_DIM);
  curs_set(0);
}

void FullScreen::mapKey(const std::string &chord) {
  const world::map::MapView view = world::map::mapView(g_.st, g_.language());
  if (chord == "Escape" || chord == "F7") {
    view_ = View::Game;
    forcePicture_ = true;
  } else if (chord == "Up") {
    // Up and Down move the view 2 rows at a time, and Left and Right move it 10 columns.
    mapDy_ -= 2;
  } else if (chord == "Down") {
    mapDy_ += 2;
  } else if (chord == "Left") {
    mapDx_ -= 10;
  } else if (chord == "Right") {
    mapDx_ += 10;
  } else if (chord == "Home") {
    mapDx_ = mapDy_ = 0;
    mapLevel_ = view.currentLevel;
  } else if (chord == "PgUp" || chord == "PgDown") {
    auto it = std::find(view.levels.begin(), view.levels.end(), mapLevel_);
    if (it == view.levels.end()) return;
    // PgUp moves to the next level in view.levels order and PgDown to the previous one; at either
    // end the level stays the same.
    if (chord == "PgUp" && it + 1 != view.levels.end()) mapLevel_ = *(it + 1);
    if (chord == "PgDown" && it != view.levels.begin()) mapLevel_ = *(it - 1);
    mapDx_ = mapDy_ = 0;
  }
}

void FullScreen::drawMainMenu() {
  const Window &win = g_.ui.win(W::MainMenu);
  put(0, 0, std::string(COLS, ' '), COLS, COLOR_PAIR(Title) | A_REVERSE);
  put(0, 1, win.title, COLS - 2, COLOR_PAIR(Title) | A_REVERSE);
  // The static intro is read once per process from the file named by the first element, taken
  // relative to the program folder. An empty result is read again on the next draw.
  static std::string intro;
  if (intro.empty())
    if (auto bytes = s_.host.readFile(s_.host.programFolder() + win.elements[0].text))
      intro = documentText(*bytes);
  const int textRows = LINES - 11;
  const int total = block(2, 2, textRows, COLS - 4, intro, scroll_);
  // The display is already clamped by block, and this clamp lets a large PgDown shrink back on the
  // next draw.
  scroll_ = std::clamp(scroll_, 0, std::max(0, total - textRows));
  const auto buttons = s_.buttonsShown(W::MainMenu);
  for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
    const Element &b = win.elements[buttons[k].element];
    put(LINES - 8 + k, 4, std::to_string(buttons[k].number) + ". " + caption(b), COLS - 8,
        listSel_ == k ? A_REVERSE | A_BOLD
        : b.enabled   ? A_BOLD
                      : A_DIM);
  }
  put(LINES - 1, 0, tr(N_("Flechas y Intro, o el número.  AvPág/RePág: leer la introducción.")),
      COLS, A_DIM);
  curs_set(0);
}

void FullScreen::drawPager(W w) {
  const Window &win = g_.ui.win(w);
  put(0, 0, std::string(COLS, ' '), COLS, COLOR_PAIR(Title) | A_REVERSE);
  put(0, 1, win.title, COLS - 2, COLOR_PAIR(Title) | A_REVERSE);
  // Unlike the main menu's intro, this text is read again on every draw.
  std::string textOf;
  if (auto bytes = s_.host.readFile(s_.host.programFolder() + win.elements[0].text))
    textOf = documentText(*bytes);
  const int rows = LINES - 3;
  const int total = block(1, 1, rows, COLS - 2, textOf, scroll_);
  scroll_ = std::clamp(scroll_, 0, std::max(0, total - rows));
  int bx = 1;
  // The one button is always drawn with focus.
  button(LINES - 2, bx, caption(win.elements[app::instructions::Back]), true, true);
  put(LINES - 1, 0,
      tr(N_("Flechas, AvPág/RePág, Inicio/Fin: leer.  Intro o Esc: ")) +
          caption(win.elements[app::instructions::Back]),
      COLS, A_DIM);
  curs_set(0);
}

void FullScreen::drawAbout(W w) {
  const Window &win = g_.ui.win(w);
  const std::string body =
      win.elements[app::about::Title].text + "\n\n" + win.elements[app::about::Text].text;
  drawBox(win.title, body, {caption(win.elements[app::about::Back])}, 0);
}

void FullScreen::drawDialog(W w) {
  const Window &win = g_.ui.win(w);
  put(0, 0, std::string(COLS, ' '), COLS, COLOR_PAIR(Title) | A_REVERSE);
  put(0, 1, win.title, COLS - 2, COLOR_PAIR(Title) | A_REVERSE);
  // Names as they may reach a terminal: no escape sequence, no line end.
  put(1, 1, tr(N_("Carpeta: ")) + text::shownName(win.elements[persistence::dialog::Folders].text),
      COLS - 2, A_BOLD);
  std::vector<std::string> rows;
  for (const std::string &f : win.elements[persistence::dialog::Folders].entries)
    rows.push_back("[" + text::shownName(f) + "]");
  for (const std::string &f : win.elements[persistence::dialog::Files].entries)
    rows.push_back(text::shownName(f));
  const int h = LINES - 7;
  listSel_ = std::clamp(listSel_, 0, std::max(0, static_cast<int>(rows.size()) - 1));
  const int first = std::max(0, listSel_ - h + 1);
  for (int i = 0; i < h && first + i < static_cast<int>(rows.size()); ++i)
    put(2 + i, 2, rows[first + i], COLS - 4,
        dialogList_ && first + i == listSel_ ? A_REVERSE : A_NORMAL);
  if (rows.empty()) put(2, 2, tr(N_("(ninguna partida)")), COLS - 4, A_DIM);
  const std::string label = tr(N_("Nombre: "));
  const std::string &name = win.elements[persistence::dialog::NameBox].text;
  put(LINES - 4, 1, label, COLS, A_BOLD);
  put(LINES - 4, 1 + charCount(label), text::shownName(name), COLS - 10, A_UNDERLINE);
  int bx = 1;
  button(LINES - 3, bx, caption(win.elements[persistence::dialog::Accept]), true, false);
  button(LINES - 3, bx, caption(win.elements[persistence::dialog::Cancel]), true, false);
  put(LINES - 1, 0,
      tr(N_("Tab: lista o nombre.  Intro: ")) + caption(win.elements[persistence::dialog::Accept]) +
          tr(N_(" (en la lista: abrir).  Esc: ")) +
          caption(win.elements[persistence::dialog::Cancel]),
      COLS, A_DIM);
  // The cursor shows at the end of the name only while the name box, not the list, has focus.
  if (dialogList_) {
    curs_set(0);
  } else {
    move(LINES - 4, std::min(COLS - 1, 1 + charCount(label) + charCount(name)));
    curs_set(1);
  }
}

void FullScreen::drawEnding() {
  const Window &win = g_.ui.win(W::Ending);
  put(0, 0, std::string(COLS, ' '), COLS, COLOR_PAIR(Title) | A_REVERSE);
  put(0, 1, win.title, COLS - 2, COLOR_PAIR(Title) | A_REVERSE);
  int y = 2;
  if (s_.options.pictures && depth_ != ColourDepth::None && LINES >= 34) {
    // At most 20 rows, leaving 14 for the title, text and buttons. The width follows the same
    // 365:217 ratio as the game screen's picture.
    const int rows = std::min(LINES - 14, 20), cols = std::min(COLS - 2, rows * 2 * 365 / 217);
    showPicture(pictures_.endingPage(g_), y, (COLS - cols) / 2, cols, rows);
    y += rows + 1;
  } else {
    pictureKey_.clear();
  }
  block(y, 2, LINES - y - 3, COLS - 4, win.elements[app::ending::PageText].text);
  int bx = 2, k = 0;
  // listSel_ indexes these three buttons in this order, the same order key() uses for Return.
  for (int e : {app::ending::Again, app::ending::BackToMenu, app::ending::Quit}) {
    button(LINES - 2, bx, caption(win.elements[e]), win.elements[e].enabled, listSel_ == k);
    ++k;
  }
  curs_set(0);
}

void FullScreen::drawBox(const std::string &title, const std::string &text,
                         const std::vector<std::string> &buttons, int chosen) {
  const int w = std::min(COLS - 4, 64);
  const auto lines = wrap(text, w - 4);
  // Besides the text, there are two border rows, a blank row and the button row. When the height
  // is capped at LINES-2, only h-4 text lines are shown.
  const int h = std::min(LINES - 2, static_cast<int>(lines.size()) + 5);
  const int y0 = (LINES - h) / 2, x0 = (COLS - w) / 2;
  for (int i = 0; i < h; ++i)
    put(y0 + i, x0, std::string(w, ' '), w, COLOR_PAIR(Box));
  put(y0, x0, "┌" + rule(w - 2) + "┐", w, COLOR_PAIR(Box));
  put(y0 + h - 1, x0, "└" + rule(w - 2) + "┘", w, COLOR_PAIR(Box));
  for (int i = 1; i < h - 1; ++i) {
    put(y0 + i, x0, "│", 1, COLOR_PAIR(Box));
    put(y0 + i, x0 + w - 1, "│", 1, COLOR_PAIR(Box));
  }
  put(y0, x0 + 2, " " + title + " ", w - 4, COLOR_PAIR(Box) | A_BOLD);
  for (int i = 0; i < static_cast<int>(lines.size()) && i < h - 4; ++i)
    put(y0 + 1 + i, x0 + 2, lines[i], w - 4, COLOR_PAIR(Box));
  int bx = x0 + 2;
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
    button(y0 + h - 2, bx, buttons[i], true, i == chosen);
  curs_set(0);
}

void FullScreen::colours(W top) {
  // The game screen's background colour behind everything on it: labels,
  // buttons and the ends of the lines. The pairs are made again only when the
  // colour changes, since a pair made again repaints every cell that uses it,
  // and the picture is not ncurses' own.
  if (!has_colors()) return;
  int back = -1, text = -1;
  // Only the game screen on a 256-colour terminal gets the window's own background, with text
  // colour chosen to read against it; otherwise -1, the terminal's default, is used.
  if (top == W::GameScreen && COLORS >= 256) {
    const uint32_t bg = g_.ui.win(W::GameScreen).background;
    back = paletteIndex(bg);
    text = paletteIndex(app::readableText(bg, 0xFFFFFF));
  }
  if (back == pairBack_) return;
  pairBack_ = back;
  const auto b = static_cast<short>(back);
  init_pair(Normal, static_cast<short>(text), b);
  init_pair(Open, COLOR_GREEN, b);
  init_pair(Focus, COLOR_YELLOW, b);
  init_pair(Dim, static_cast<short>(text), b);
  forcePicture_ = true;
  // Makes the next refresh repaint the whole terminal, which covers the picture cells ncurses does
  // not track.
  clearok(curscr, TRUE);
}

void FullScreen::draw() {
  const W top = g_.ui.topWindow();
  colours(top);
  bkgdset(COLOR_PAIR(Normal));
  erase();
  pendingPicture_.clear();
  // A new top window resets the scroll, selections, list focus and journal or map view, and the
  // screen is repainted in full.
  if (top != shown_) {
    shown_ = top;
    scroll_ = listSel_ = 0;
    dialogList_ = false;
    view_ = View::Game;
    forcePicture_ = true;
    clearok(stdscr, TRUE);
  }
  // A message box, the menu, the journal or the map counts as an overlay, and showPicture sends no
  // picture while one is up.
  const bool overlaid = boxOver_ || (top == W::GameScreen && (menuOpen_ || view_ != View::Game));
  if (overlaid != overlaid_) {
    // The picture is not ncurses' own: the whole screen is drawn afresh.
    overlaid_ = overlaid;
    forcePicture_ = true;
    clearok(curscr, TRUE);
  }
  if (tooSmall()) {
    drawTooSmall();
    curs_set(0);
  } else {
    switch (top) {
    case W::GameScreen:
      if (view_ == View::Journal)
        drawJournal();
      else if (view_ == View::Map)
        drawMap();
      else
        drawGame();
      break;
    case W::MainMenu:
      drawMainMenu();
      break;
    case W::InstructionsFromMenu:
    case W::InstructionsFromGame:
      drawPager(top);
      break;
    case W::AboutFromMenu:
    case W::AboutFromGame:
      drawAbout(top);
      break;
    case W::SaveDialog:
    case W::LoadDialog:
      drawDialog(top);
      break;
    case W::Ending:
      drawEnding();
      break;
    default:
      // Any other window is drawn as the loading screen. It shows its text only once the loader
      // window has elements.
      put(LINES / 2, 2, g_.ui.win(W::Loader).elements.empty() ? "" : "Cargando...", COLS - 4);
      curs_set(0);
      break;
    }
    if (boxOver_) boxOver_();
  }
  // ncurses writes first, then the picture bytes go straight to stdout so that they land on top.
  refresh();
  if (!pendingPicture_.empty()) {
    std::fwrite(pendingPicture_.data(), 1, pendingPicture_.size(), stdout);
    std::fflush(stdout);
  }
  forcePicture_ = false;
}

// ---- keys -----------------------------------------------------------------------

// The name of a key as the game writes key combinations ("Return", "F5",
// "Ctrl+S", "Alt+Up"); empty for a typed letter.
std::string chordOf(wint_t ch, bool code, bool alt) {
  std::string name;
  if (code) {
    switch (ch) {
    case KEY_UP:
      name = "Up";
      break;
    case KEY_DOWN:
      name = "Down";
      break;
    case KEY_LEFT:
      name = "Left";
      break;
    case KEY_RIGHT:
      name = "Right";
      break;
    case KEY_PPAGE:
      name = "PgUp";
      break;
    case KEY_NPAGE:
      name = "PgDown";
      break;
    case KEY_HOME:
      name = "Home";
      break;
    case KEY_END:
      name = "End";
      break;
    case KEY_ENTER:
      name = "Return";
      break;
    case KEY_BACKSPACE:
      name = "Backspace";
      break;
    case KEY_DC:
      name = "Del";
      break;
    case KEY_BTAB:
      name = "Shift+Tab";
      break;
    default:
      // KEY_F(n) - KEY_F(0) is n, so the key gives "F1" to "F12".
      if (ch >= KEY_F(1) && ch <= KEY_F(12)) name = "F" + std::to_string(ch - KEY_F(0));
      break;
    }
  } else if (ch == '\r' || ch == '\n') {
    name = "Return";
  } else if (ch == 27) {
    name = "Escape";
  } else if (ch == '\t') {
    name = "Tab";
  } else if (ch == 127 || ch == 8) {
    name = "Backspace";
  } else if (ch >= 1 && ch <= 26) {
    // Tab, Return and Backspace are tested first, so 9, 10, 13 and 8 never reach here. The
    // remaining codes 1..26 become "Ctrl+A".."Ctrl+Z".
    name = std::string("Ctrl+") + static_cast<char>('A' + ch - 1);
  } else if (alt && ch < 128) {
    // With Alt, a plain character below 128 is named in upper case: 's' gives "Alt+S".
    name = std::string(1, static_cast<char>(std::toupper(static_cast<int>(ch))));
  }
  if (alt && !name.empty()) name = "Alt+" + name;
  return name;
}

// Extended key codes of the terminal for Alt with a cursor key ("kUP3"...).
struct AltKey {
  // `code` is filled in by run() from the terminfo string named `cap`; a value of 0 or less means
  // the terminal does not define the key, and it is skipped.
  const char *cap;
  const char *chord;
  int code = -1;
};
AltKey gAltKeys[] = {
    {"kUP3",  "Alt+Up"    },
    {"kDN3",  "Alt+Down"  },
    {"kLFT3", "Alt+Left"  },
    {"kRIT3", "Alt+Right" },
    {"kPRV3", "Alt+PgUp"  },
    {"kNXT3", "Alt+PgDown"}
};

// The game is given the box's whole new text, not the key that was pressed.
void FullScreen::typeInto(W w, int box, const std::string &text) { g_.typeText(w, box, text); }

void FullScreen::listKey(W w, wint_t ch, bool code, int count) {
  (void)w;
  if (code && ch == KEY_UP) listSel_ = std::max(0, listSel_ - 1);
  if (code && ch == KEY_DOWN) listSel_ = std::min(count - 1, listSel_ + 1);
}

void FullScreen::menuKey(wint_t ch, bool code) {
  const std::vector<int> items = menuEntries(g_.ui.win(W::GameScreen));
  if (code && ch == KEY_UP) menuSel_ = std::max(0, menuSel_ - 1);
  // The choice is kept within the menu's entries.
  if (code && ch == KEY_DOWN) menuSel_ = std::min(static_cast<int>(items.size()) - 1, menuSel_ + 1);
  if (!code && ch == 27) menuOpen_ = false;
  if (code && ch == KEY_F(10)) menuOpen_ = false;
  if ((!code && (ch == '\r' || ch == '\n')) || (code && ch == KEY_ENTER)) {
    // The menu closes before the click, so a message box opened by the item draws without the
    // menu.
    menuOpen_ = false;
    forcePicture_ = true;
    g_.click(W::GameScreen, items[menuSel_]);
  }
  if (!menuOpen_) forcePicture_ = true;
}

void FullScreen::gameKey(wint_t ch, bool code, const std::string &chord) {
  const Element &box = g_.ui.el(W::GameScreen, el::CommandBox);
  const bool enter = chord == "Return";
  // Panel keys first: Tab, and what a focused list or button does with a key.
  if (chord == "Tab" || chord == "Shift+Tab") {
    const int n = static_cast<int>(Panel::Count);
    // Tab moves forward and Shift+Tab moves back by adding n-1 mod n: from Command (0), (0+4)%5 =
    // 4 reaches Actions.
    panel_ = static_cast<Panel>((static_cast<int>(panel_) + (chord == "Tab" ? 1 : n - 1)) % n);
    return;
  }
  // Escape opens the menu rather than clearing the command line.
  if (chord == "F10" || chord == "Escape") {
    menuOpen_ = true;
    menuSel_ = 0;
    return;
  }
  switch (panel_) {
  case Panel::Inventory: {
    const int n = static_cast<int>(g_.ui.el(W::GameScreen, el::InventoryList).entries.size());
    if (chord == "Up") inventorySel_ = std::max(0, inventorySel_ - 1);
    if (chord == "Down") inventorySel_ = std::min(std::max(0, n - 1), inventorySel_ + 1);
    // Return on the inventory double-clicks the selected entry, as a mouse would.
    if (enter && n > 0) g_.doubleClick(W::GameScreen, el::InventoryList, inventorySel_);
    // Keys that a panel uses end here; any other key falls through to the game's shortcuts and
    // typing.
    if (chord == "Up" || chord == "Down" || enter) return;
    break;
  }
  case Panel::Character:
    if (chord == "Up") raiseSel_ = std::max(0, raiseSel_ - 1);
    if (chord == "Down")
      raiseSel_ = std::min(static_cast<int>(panels::raiseButtons().size()) - 1, raiseSel_ + 1);
    if (enter) g_.click(W::GameScreen, panels::raiseButtons()[raiseSel_]);
    if (chord == "Up" || chord == "Down" || enter) return;
    break;
  case Panel::Actions: {
    const int n = static_cast<int>(std::size(kActions));
    if (chord == "Left") actionSel_ = (actionSel_ + n - 1) % n;
    if (chord == "Right") actionSel_ = (actionSel_ + 1) % n;
    if (enter) g_.click(W::GameScreen, kActions[actionSel_]);
    if (chord == "Left" || chord == "Right" || enter) return;
    break;
  }
  case Panel::Exits:
    // Plain arrows walk while the command line is empty: each exit's key
    // without its Alt.
    if (box.text.empty())
      for (const panels::Exit &x : panels::kExits)
        if ("Alt+" + chord == x.chord) {
          g_.click(W::GameScreen, x.element);
          return;
        }
    break;
  default:
    break;
  }
  // Any key sends the focus to the command box (the game's key preview).
  g_.keyPressed(W::GameScreen);
  if (!chord.empty()) {
    // The game's key combinations come first. Otherwise Backspace shortens the command, and PgUp
    // or PgDown scroll the description 5 lines.
    if (s_.press(W::GameScreen, chord)) return;
    if (!box.enabled) return;
    if (chord == "Backspace") typeInto(W::GameScreen, el::CommandBox, dropLastChar(box.text));
    if (chord == "PgUp") scroll_ = std::max(0, scroll_ - 5);
    if (chord == "PgDown") scroll_ += 5;
    return;
  }
  // A typed character moves the focus back to the command line and is added to the end of the
  // command text after cleanInput.
  if (code || !box.enabled) return;
  panel_ = Panel::Command;
  char32_t c = static_cast<char32_t>(ch);
  const std::string typed = cleanInput(text::encode(std::u32string(1, c)));
  if (!typed.empty()) typeInto(W::GameScreen, el::CommandBox, box.text + typed);
}

void FullScreen::dialogKey(W w, wint_t ch, bool code, const std::string &chord) {
  const Window &win = g_.ui.win(w);
  const auto &folders = win.elements[persistence::dialog::Folders].entries;
  const auto &files = win.elements[persistence::dialog::Files].entries;
  const int count = static_cast<int>(folders.size() + files.size());
  if (chord == "Tab" || chord == "Shift+Tab") {
    // Tab switches between the list and the name box; the list can take focus only when it has
    // entries.
    dialogList_ = !dialogList_ && count > 0;
    return;
  }
  if (dialogList_ && (chord == "Up" || chord == "Down")) {
    listKey(w, ch, code, count);
    return;
  }
  if (dialogList_ && chord == "Return") {
    const int n = static_cast<int>(folders.size());
    // An index below the folder count is a folder: opening it lists new entries, so the selection
    // goes back to the top. A file is selected first and then double-clicked.
    if (listSel_ < n) {
      g_.doubleClick(w, persistence::dialog::Folders, listSel_);
      listSel_ = 0;
    } else {
      g_.select(w, persistence::dialog::Files, listSel_ - n);
      g_.doubleClick(w, persistence::dialog::Files, listSel_ - n);
    }
    return;
  }
  g_.keyPressed(w); // any key: the name box
  // Any key that reaches the name box also takes the focus off the list.
  dialogList_ = false;
  if (!chord.empty()) {
    if (s_.press(w, chord)) return;
    const std::string &name = win.elements[persistence::dialog::NameBox].text;
    if (chord == "Backspace") typeInto(w, persistence::dialog::NameBox, dropLastChar(name));
    return;
  }
  if (code) return;
  const std::string typed = cleanInput(text::encode(std::u32string(1, static_cast<char32_t>(ch))));
  if (!typed.empty())
    typeInto(w, persistence::dialog::NameBox,
             win.elements[persistence::dialog::NameBox].text + typed);
}

// ncurses' codes of the keys without modifiers, by their names.
struct KeyCode {
  // Maps a named escape sequence back to ncurses' code, so handlers that test `ch` (listKey,
  // menuKey, box) also work for sequences the terminal description lacks.
  const char *chord;
  int code;
};
// clang-format off
const KeyCode kKeyCodes[] = {
  {"Up",   KEY_UP},   {"Down", KEY_DOWN}, {"Left",  KEY_LEFT},  {"Right",  KEY_RIGHT},
  {"Home", KEY_HOME}, {"End",  KEY_END},  {"PgUp",  KEY_PPAGE}, {"PgDown", KEY_NPAGE},
  {"Del",  KEY_DC},   {"Ins",  KEY_IC},   {"Shift+Tab", KEY_BTAB}, {"Return", KEY_ENTER},
  {"F1",  KEY_F(1)},  {"F2",  KEY_F(2)},  {"F3",  KEY_F(3)},  {"F4",  KEY_F(4)},
  {"F5",  KEY_F(5)},  {"F6",  KEY_F(6)},  {"F7",  KEY_F(7)},  {"F8",  KEY_F(8)},
  {"F9",  KEY_F(9)},  {"F10", KEY_F(10)}, {"F11", KEY_F(11)}, {"F12", KEY_F(12)},
};
// clang-format on

bool FullScreen::nextKey(Key &k) {
  wint_t ch = 0;
  // get_wch does not wait, because run() set timeout(0); ERR means no key is waiting.
  const int r = get_wch(&ch);
  if (r == ERR) return false;
  k = Key{ch, r == KEY_CODE_YES, ""};
  if (k.code)
    for (const AltKey &a : gAltKeys)
      if (a.code > 0 && static_cast<int>(ch) == a.code) k.chord = a.chord;
  // Every key except a bare Escape character is returned at once.
  if (k.code || ch != 27) {
    if (k.chord.empty()) k.chord = chordOf(ch, k.code, false);
    return true;
  }
  // Escape, Alt with the key that follows it at once, or a sequence the
  // terminal type's description does not name: read whole, never typed.
  std::string seq;
  bool waited = false;
  while (true) {
    wint_t next = 0;
    const int n = get_wch(&next);
    if (n == ERR) {
      // After part of a sequence has arrived, the first ERR waits up to 30 ms, once, for the rest.
      // An Escape with nothing after it ends the loop at once.
      if (seq.empty() || waited) break;
      // The rest of a sequence cut in two by the terminal.
      waited = true;
      pollfd p{STDIN_FILENO, POLLIN, 0};
      poll(&p, 1, 30);
      continue;
    }
    if (n == KEY_CODE_YES) {
      if (seq.empty()) {
        // Alt with a key ncurses knows.
        k = Key{next, true, ""};
        k.chord = chordOf(next, true, true);
        return true;
      }
      // A decoded key arriving in the middle of a sequence is pushed back for the next call.
      ungetch(static_cast<int>(next));
      break;
    }
    seq += text::encode(std::u32string(1, static_cast<char32_t>(next)));
    // A non-zero escapeLength means the sequence is complete.
    if (escapeLength(seq) != 0) break;
  }
  if (seq.empty()) {
    k.chord = "Escape";
    return true;
  }
  // When the name matches kKeyCodes, `ch` gets that code. Otherwise it stays 0 with `code` set,
  // which key() drops when the chord is empty too.
  k.chord = escapeChord(seq);
  k.ch = 0;
  k.code = true; // never typed, even when it names nothing
  for (const KeyCode &c : kKeyCodes)
    if (k.chord == c.chord) k.ch = static_cast<wint_t>(c.code);
  return true;
}

void FullScreen::key(wint_t ch, bool code, const std::string &chord) {
  if (code && ch == KEY_RESIZE) {
    // curses has already updated LINES and COLS; the caller's redraw lays everything out again and
    // sends the picture anew.
    forcePicture_ = true;
    return;
  }
  if (tooSmall()) return;
  if (code && ch == 0 && chord.empty()) return; // a sequence that names no key
  // The session is brought up to date before the top window is read.
  s_.sync();
  const W top = g_.ui.topWindow();
  switch (top) {
  case W::GameScreen:
    if (view_ == View::Journal)
      journalKey(ch, code, chord);
    else if (view_ == View::Map)
      mapKey(chord);
    else if (menuOpen_)
      menuKey(ch, code);
    else
      gameKey(ch, code, chord);
    break;
  case W::MainMenu: {
    if (s_.press(top, chord)) break;
    const auto buttons = s_.buttonsShown(top);
    const int n = static_cast<int>(buttons.size());
    if (chord == "Up") listSel_ = std::max(0, listSel_ - 1);
    if (chord == "Down") listSel_ = std::min(n - 1, listSel_ + 1);
    if (chord == "PgUp") scroll_ = std::max(0, scroll_ - (LINES - 12));
    if (chord == "PgDown") scroll_ += LINES - 12;
    bool digit = false;
    for (int k = 0; k < n; ++k)
      if (!code && ch == static_cast<wint_t>('0' + buttons[k].number)) {
        listSel_ = k;
        digit = true;
      }
    // The check against n keeps Return from indexing an empty list.
    if ((chord == "Return" || digit) && listSel_ < n) g_.click(top, buttons[listSel_].element);
    break;
  }
  case W::InstructionsFromMenu:
  case W::InstructionsFromGame:
    if (s_.press(top, chord)) break;
    if (chord == "Up") scroll_ = std::max(0, scroll_ - 1);
    if (chord == "Down") scroll_ += 1;
    if (chord == "PgUp") scroll_ = std::max(0, scroll_ - (LINES - 4));
    if (chord == "PgDown" || (!code && ch == ' ')) scroll_ += LINES - 4;
    if (chord == "Home") scroll_ = 0;
    // Scrolls past the end; drawPager then clamps this to the last page.
    if (chord == "End") scroll_ = 1 << 20;
    if (chord == "Return" || chord == "Escape" || (!code && ch == 'q'))
      g_.click(top, app::instructions::Back);
    break;
  case W::AboutFromMenu:
  case W::AboutFromGame:
    if (s_.press(top, chord)) break;
    if (chord == "Return" || chord == "Escape") g_.click(top, app::about::Back);
    break;
  case W::SaveDialog:
  case W::LoadDialog:
    dialogKey(top, ch, code, chord);
    break;
  case W::Ending: {
    if (s_.press(top, chord)) break;
    // Adding 2 mod 3 steps back by one: 0 goes to 2.
    if (chord == "Left" || chord == "Shift+Tab") listSel_ = (listSel_ + 2) % 3;
    if (chord == "Right" || chord == "Tab") listSel_ = (listSel_ + 1) % 3;
    const int buttons[] = {app::ending::Again, app::ending::BackToMenu, app::ending::Quit};
    if (chord == "Return") g_.click(top, buttons[listSel_]);
    break;
  }
  default:
    break;
  }
}

MsgAnswer FullScreen::box(const std::string &text, const std::string &title, MsgButtons buttons) {
  const std::vector<std::string> names = buttons == MsgButtons::Ok
                                             ? std::vector<std::string>{"Aceptar"}
                                             : std::vector<std::string>{tr(N_("Sí")), tr(N_("No"))};
  // YesNoNoDefault starts with No chosen.
  int chosen = buttons == MsgButtons::YesNoNoDefault ? 1 : 0;
  // Clears boxOver_ on every way out, so that later draws no longer show the box, whose lambda
  // holds references to this frame's locals.
  struct Over {
    std::function<void()> &slot;
    ~Over() { slot = nullptr; }
  } over{boxOver_};
  while (!hungUp()) {
    // Set again on each pass, because `chosen` changes; draw() calls it after everything else.
    boxOver_ = [&] { drawBox(title, text, names, chosen); };
    draw();
    Key k;
    // With no key waiting, the loop blocks in poll until input arrives.
    if (!nextKey(k)) {
      pollfd p{STDIN_FILENO, POLLIN, 0};
      poll(&p, 1, -1);
      continue;
    }
    const wint_t ch = k.ch;
    const bool code = k.code;
    // Escape answers Ok for a one-button box and No otherwise.
    if (k.chord == "Escape") return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
    if (code && (ch == KEY_LEFT || ch == KEY_RIGHT || ch == KEY_BTAB)) chosen = 1 - chosen;
    if (!code && ch == '\t') chosen = 1 - chosen;
    // A one-button box keeps its only button chosen whatever the arrows do.
    if (names.size() == 1) chosen = 0;
    if (!code && (ch == 's' || ch == 'S') && names.size() == 2) return MsgAnswer::Yes;
    if (!code && (ch == 'n' || ch == 'N') && names.size() == 2) return MsgAnswer::No;
    if ((!code && (ch == '\r' || ch == '\n' || ch == ' ')) || (code && ch == KEY_ENTER)) {
      if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
      return chosen == 0 ? MsgAnswer::Yes : MsgAnswer::No;
    }
  }
  // When the terminal hangs up, the box answers as Escape would.
  return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
}

int FullScreen::run() {
  // A short Escape delay, unless ESCDELAY says otherwise, so that a lone Escape is reported
  // quickly.
  if (!std::getenv("ESCDELAY")) set_escdelay(25);
  initscr();
  // raw() passes control characters through as keys, keypad() decodes function keys, and
  // timeout(0) stops reads from waiting, leaving all waiting to poll.
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  timeout(0);
  if (has_colors()) {
    start_color();
    // Lets -1 in a pair stand for the terminal's own colour.
    use_default_colors();
    init_pair(Normal, -1, -1);
    init_pair(Open, COLOR_GREEN, -1);
    init_pair(Title, COLOR_YELLOW, COLOR_BLUE);
    init_pair(Focus, COLOR_YELLOW, -1);
    init_pair(Dim, -1, -1);
    init_pair(Box, COLOR_WHITE, COLOR_BLUE);
  }
  depth_ = colourDepth(std::getenv("COLORTERM"), has_colors());
  for (AltKey &k : gAltKeys) {
    const char *seq = tigetstr(const_cast<char *>(k.cap));
    // tigetstr returns null for an absent capability and (char *)-1 for one that is not a string;
    // key_defined gives the key code bound to the sequence.
    if (seq && seq != reinterpret_cast<char *>(-1)) k.code = key_defined(seq);
  }
  // A message box runs its own key loop inside the game's call and syncs the session before
  // answering.
  s_.host.onMessageBox = [this](const std::string &text, const std::string &title, MsgIcon,
                                MsgButtons buttons) {
    const MsgAnswer a = box(text, title, buttons);
    s_.sync();
    return a;
  };
  s_.host.onBeep = [] { beep(); };
  s_.host.onShowMap = [this] {
    view_ = View::Map;
    mapDx_ = mapDy_ = 0;
    mapLevel_ = mapPlayerLevel_ = world::map::mapView(g_.st, g_.language()).currentLevel;
  };
  journalListener_ = g_.journal.showRequested.add([this] {
    view_ = View::Journal;
    searching_ = false;
    journalNote_.clear();
    journalTop_ = 1 << 20; // the newest lines
  });
  s_.start();
  bool dirty = true;
  while (!s_.ended()) {
    if (hungUp()) {
      s_.hangUp();
      break;
    }
    // runDue's result is used as poll's timeout in milliseconds.
    const int wait = s_.runDue();
    // The screen is drawn only after a timer has run or a key has arrived.
    if (s_.clock->ran()) dirty = true;
    if (s_.ended()) break;
    if (dirty) draw();
    dirty = false;
    pollfd p{STDIN_FILENO, POLLIN, 0};
    // A hang-up or error with no input means the terminal has gone.
    if (poll(&p, 1, wait) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) &&
        !(p.revents & POLLIN)) {
      s_.hangUp(); // the terminal is gone
      break;
    }
    // Every waiting key is handled before the next draw.
    for (Key k; nextKey(k);) {
      key(k.ch, k.code, k.chord);
      dirty = true;
      if (s_.ended()) break;
    }
  }
  // Gives the terminal back to its normal state before returning.
  endwin();
  return 0;
}

} // namespace

int runFullScreen(Session &session) { return FullScreen(session).run(); }

} // namespace vk::tty
