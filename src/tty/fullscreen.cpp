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
#include "core/game_screen_panels.h"
#include "core/text.h"
#include "persistence/savegame.h"
#include "tty/pictures.h"
#include "tty/signals.h"
#include "tty/text_input.h"

namespace vk::tty {

namespace {

constexpr int kMinCols = 80, kMinRows = 24;

// Colour pairs.
enum Pair : short { Normal = 1, Open, Title, Focus, Dim, Box, GameBg };

// The game screen's panels, in the order Tab walks them.
enum class Panel { Command, Exits, Inventory, Character, Actions, Count };

// The buttons of the bottom row, left to right.
const int kActions[] = {el::ConfirmButton, el::ClearButton,        el::ContinueButton,
                        el::RollButton,    el::RepeatAnswerButton, el::RepeatCommandButton,
                        el::SaveButton,    el::LoadButton,         el::InstructionsButton,
                        el::QuitButton};

// A line of `n` box-drawing dashes.
std::string rule(int n) {
  std::string out;
  for (int i = 0; i < n; ++i)
    out += "─";
  return out;
}

// A button's caption without the '&' of its access key.
std::string caption(const Element &e) {
  std::string out;
  for (size_t i = 0; i < e.text.size(); ++i)
    if (e.text[i] != '&' || (i + 1 < e.text.size() && e.text[i + 1] == '&')) out += e.text[i];
  return out;
}

// A button's label: for the picture buttons their short label from the panel
// table, for the others their caption.
std::string actionName(const Game &g, int e) {
  const panels::PictureButton *b = panels::pictureButtonOf(e);
  return b && *b->label ? b->label : caption(g.ui.el(W::GameScreen, e));
}

class FullScreen {
public:
  explicit FullScreen(Session &s) : s_(s), g_(*s.game), pictures_(s.host) {}
  int run();

private:
  // ---- drawing ----
  void draw();
  void put(int y, int x, const std::string &text, int width, attr_t attr = A_NORMAL);
  int block(int y, int x, int h, int w, const std::string &text, int scroll = 0);
  void button(int y, int &x, const std::string &text, bool enabled, bool focused);
  void drawGame();
  void drawMainMenu();
  void drawPager(W w);
  void drawAbout(W w);
  void drawDialog(W w);
  void drawEnding();
  void drawMenu();
  void drawTooSmall();
  void drawBox(const std::string &title, const std::string &text,
               const std::vector<std::string> &buttons, int chosen);
  void showPicture(const Image &img, int y, int x, int cols, int rows);
  // ---- keys ----
  void key(wint_t ch, bool code);
  void gameKey(wint_t ch, bool code, const std::string &chord);
  void menuKey(wint_t ch, bool code);
  void listKey(W w, wint_t ch, bool code, int count);
  void dialogKey(W w, wint_t ch, bool code, const std::string &chord);
  void typeInto(W w, int box, const std::string &text);
  MsgAnswer box(const std::string &text, const std::string &title, MsgButtons buttons);
  // The shown buttons of a window, in the order of its table.
  std::vector<int> buttonsOf(W w) const;
  bool tooSmall() const { return COLS < kMinCols || LINES < kMinRows; }

  Session &s_;
  Game &g_;
  PictureStore pictures_;
  ColourDepth depth_ = ColourDepth::None;
  Panel panel_ = Panel::Command;
  int exitSel_ = 0, inventorySel_ = 0, raiseSel_ = 0, actionSel_ = 0;
  int listSel_ = 0, scroll_ = 0, menuSel_ = 0;
  bool menuOpen_ = false, dialogList_ = false;
  W shown_ = W::Count;
  std::string pictureKey_; // what the picture area shows now
  bool forcePicture_ = true;
  std::string pendingPicture_;
  // A message box over the screen, drawn last; no picture shows under a box
  // or the menus.
  std::function<void()> boxOver_;
  bool overlaid_ = false;
};

// ---- drawing --------------------------------------------------------------------

std::vector<int> FullScreen::buttonsOf(W w) const {
  std::vector<int> out;
  const Window &win = g_.ui.win(w);
  for (int e = 0; e < static_cast<int>(win.elements.size()); ++e)
    if (win.elements[e].kind == Kind::Button && win.elements[e].visible) out.push_back(e);
  return out;
}

void FullScreen::put(int y, int x, const std::string &text, int width, attr_t attr) {
  if (width <= 0 || y < 0 || y >= LINES) return;
  std::string shown = firstChars(text, width);
  attron(attr);
  mvaddstr(y, x, shown.c_str());
  attroff(attr);
}

int FullScreen::block(int y, int x, int h, int w, const std::string &text, int scroll) {
  const auto lines = wrap(text, w);
  const int first = std::clamp(scroll, 0, std::max(0, static_cast<int>(lines.size()) - h));
  for (int i = 0; i < h && first + i < static_cast<int>(lines.size()); ++i)
    put(y + i, x, lines[first + i], w);
  if (static_cast<int>(lines.size()) > first + h) put(y + h - 1, x + w - 1, "↓", 1, A_BOLD);
  return static_cast<int>(lines.size());
}

void FullScreen::button(int y, int &x, const std::string &text, bool enabled, bool focused) {
  const std::string shown = "[" + text + "]";
  attr_t a = enabled ? COLOR_PAIR(Open) | A_BOLD : COLOR_PAIR(Dim) | A_DIM;
  if (focused) a = COLOR_PAIR(Focus) | A_REVERSE | A_BOLD;
  put(y, x, shown, COLS - x, a);
  x += charCount(shown) + 1;
}

void FullScreen::showPicture(const Image &img, int y, int x, int cols, int rows) {
  if (depth_ == ColourDepth::None || !s_.options.pictures || img.empty() || overlaid_) {
    pictureKey_.clear();
    return;
  }
  char geometry[64];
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
  const std::string a = "La terminal es demasiado pequeña (" + std::to_string(COLS) + "x" +
                        std::to_string(LINES) + ").";
  const std::string b = "Agrándala hasta 80x24 como mínimo para seguir jugando.";
  block(0, 0, LINES, COLS, a + "\n" + b);
}

void FullScreen::drawGame() {
  const int rightW = std::min(40, std::max(30, COLS * 35 / 100));
  const int leftW = COLS - rightW - 1;
  const int rx = leftW + 1;
  const int mid = LINES - 4; // rows 1 .. LINES-4
  // Title and menu bar.
  put(0, 0, std::string(COLS, ' '), COLS, COLOR_PAIR(Title) | A_REVERSE);
  put(0, 1, g_.ui.win(W::GameScreen).title + "   F10: Archivo Acciones Opciones Ayuda", COLS - 2,
      COLOR_PAIR(Title) | A_REVERSE);
  for (int y = 1; y <= mid; ++y)
    mvaddstr(y, leftW, "│");

  // Left: picture, description, answer.
  int y = 1;
  int pictureRows = 0;
  if (s_.options.pictures && depth_ != ColourDepth::None && LINES >= 34) {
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
  const int descRows = mid - (y - 1) - answerRows - 1;
  block(y, 1, descRows, leftW - 2, g_.text(el::Description), scroll_);
  y += descRows;
  put(y, 0, rule(leftW), leftW);
  put(y, 1, " Respuesta ", leftW - 2, A_BOLD);
  block(y + 1, 1, answerRows, leftW - 2, g_.text(el::AnswerBox));

  // Right: dice, exits, character, inventory.
  int ry = 1;
  put(ry++, rx, g_.text(el::RollCaption) + " " + g_.text(el::RollKind), rightW, A_BOLD);
  // The die and the total, with "Tirar" beside them.
  const std::string die = "Dado: " + g_.text(el::LastDie) + "   " + g_.text(el::DiceTotal);
  put(ry, rx, die, rightW);
  int bx = rx + charCount(die) + 1;
  button(ry++, bx, caption(g_.ui.el(W::GameScreen, el::RollButton)),
         g_.usable(W::GameScreen, el::RollButton), false);
  put(ry++, rx, g_.text(el::DiceLog), rightW);
  put(ry, rx, rule(rightW), rightW);
  put(ry++, rx + 1, " Salidas ", rightW - 2, panel_ == Panel::Exits ? A_REVERSE : A_BOLD);
  bx = rx;
  for (int i = 0; i < static_cast<int>(panels::kExitCount); ++i) {
    const Element &e = g_.ui.el(W::GameScreen, panels::kExits[i].element);
    button(ry, bx, e.text, e.enabled && e.visible, panel_ == Panel::Exits && exitSel_ == i);
  }
  ++ry;
  put(ry, rx, rule(rightW), rightW);
  put(ry++, rx + 1, " Personaje ", rightW - 2, panel_ == Panel::Character ? A_REVERSE : A_BOLD);
  // The rows with a "+" button: caption, value and button; then the others,
  // caption and value.
  int raise = 0;
  for (const panels::CharacterRow &r : panels::kCharacter) {
    std::string v = g_.text(r.value);
    if (r.maximum >= 0) v += g_.text(r.slash) + g_.text(r.maximum);
    if (r.raise < 0) {
      put(ry++, rx, g_.text(r.caption) + " " + v, rightW);
      continue;
    }
    put(ry, rx, g_.text(r.caption), 15);
    put(ry, rx + 15, v, 6);
    bx = rx + 21;
    button(ry++, bx, g_.ui.el(W::GameScreen, r.raise).text, g_.usable(W::GameScreen, r.raise),
           panel_ == Panel::Character && raiseSel_ == raise);
    ++raise;
  }
  put(ry, rx, rule(rightW), rightW);
  put(ry++, rx + 1, " " + g_.text(el::InventoryCaption) + " ", rightW - 2,
      panel_ == Panel::Inventory ? A_REVERSE : A_BOLD);
  const auto &items = g_.ui.el(W::GameScreen, el::InventoryList).entries;
  const int rows = mid + 1 - ry;
  inventorySel_ = std::clamp(inventorySel_, 0, std::max(0, static_cast<int>(items.size()) - 1));
  const int first = std::max(0, inventorySel_ - rows + 1);
  const bool listOn = g_.usable(W::GameScreen, el::InventoryList);
  for (int i = 0; i < rows && first + i < static_cast<int>(items.size()); ++i) {
    const bool sel = panel_ == Panel::Inventory && first + i == inventorySel_;
    put(ry + i, rx + 1, items[first + i], rightW - 1, sel ? A_REVERSE : listOn ? A_NORMAL : A_DIM);
  }

  // Bottom: the command line, the buttons and the keys.
  const int cy = LINES - 3;
  const Element &box = g_.ui.el(W::GameScreen, el::CommandBox);
  const std::string prompt = "Orden> ";
  put(cy, 0, prompt, COLS, A_BOLD);
  put(cy, charCount(prompt), box.text, COLS - charCount(prompt) - 1,
      box.enabled ? A_UNDERLINE : A_DIM);
  bx = 0;
  for (int i = 0; i < static_cast<int>(std::size(kActions)); ++i)
    button(LINES - 2, bx, actionName(g_, kActions[i]), g_.usable(W::GameScreen, kActions[i]),
           panel_ == Panel::Actions && actionSel_ == i);
  put(LINES - 1, 0,
      "Intro: Vale/Seguir/Tirar  Tab: panel  Alt+flechas/AvPág: caminar  F3-F6  F10: menú", COLS,
      A_DIM);
  if (panel_ == Panel::Command && box.enabled) {
    move(cy, std::min(COLS - 1, charCount(prompt) + charCount(box.text)));
    curs_set(1);
  } else {
    curs_set(0);
  }
  if (menuOpen_) drawMenu();
}

void FullScreen::drawMenu() {
  // The game screen's menus, one item a line, as a box over the screen.
  const Window &win = g_.ui.win(W::GameScreen);
  std::vector<int> items;
  for (int e = 0; e < static_cast<int>(win.elements.size()); ++e)
    if (win.elements[e].kind == Kind::MenuItem || win.elements[e].kind == Kind::Menu)
      items.push_back(e);
  const int h = static_cast<int>(items.size()) + 2, w = 44;
  const int y0 = std::max(0, (LINES - h) / 2), x0 = (COLS - w) / 2;
  menuSel_ = std::clamp(menuSel_, 0, static_cast<int>(items.size()) - 1);
  for (int i = 0; i < h && y0 + i < LINES; ++i)
    put(y0 + i, x0, std::string(w, ' '), w, COLOR_PAIR(Box));
  for (int i = 0; i < static_cast<int>(items.size()) && y0 + 1 + i < LINES; ++i) {
    const Element &e = win.elements[items[i]];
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
    if (e.kind == Kind::MenuItem && !g_.usable(W::GameScreen, items[i])) a |= A_DIM;
    if (i == menuSel_) a = A_REVERSE;
    put(y0 + 1 + i, x0 + 1, line, w - 2, a);
  }
}

void FullScreen::drawMainMenu() {
  const Window &win = g_.ui.win(W::MainMenu);
  put(0, 0, std::string(COLS, ' '), COLS, COLOR_PAIR(Title) | A_REVERSE);
  put(0, 1, win.title, COLS - 2, COLOR_PAIR(Title) | A_REVERSE);
  static std::string intro;
  if (intro.empty())
    if (auto bytes = s_.host.readFile(s_.host.programFolder() + win.elements[0].text))
      intro = documentText(*bytes);
  const int textRows = LINES - 11;
  const int total = block(2, 2, textRows, COLS - 4, intro, scroll_);
  scroll_ = std::clamp(scroll_, 0, std::max(0, total - textRows));
  const std::vector<int> buttons = buttonsOf(W::MainMenu);
  for (int k = 0; k < static_cast<int>(buttons.size()); ++k) {
    const Element &b = win.elements[buttons[k]];
    put(LINES - 8 + k, 4, std::to_string(k + 1) + ". " + caption(b), COLS - 8,
        listSel_ == k ? A_REVERSE | A_BOLD
        : b.enabled   ? A_BOLD
                      : A_DIM);
  }
  put(LINES - 1, 0, "Flechas y Intro, o el número.  AvPág/RePág: leer la introducción.", COLS,
      A_DIM);
  curs_set(0);
}

void FullScreen::drawPager(W w) {
  const Window &win = g_.ui.win(w);
  put(0, 0, std::string(COLS, ' '), COLS, COLOR_PAIR(Title) | A_REVERSE);
  put(0, 1, win.title, COLS - 2, COLOR_PAIR(Title) | A_REVERSE);
  std::string textOf;
  if (auto bytes = s_.host.readFile(s_.host.programFolder() + win.elements[0].text))
    textOf = documentText(*bytes);
  const int rows = LINES - 3;
  const int total = block(1, 1, rows, COLS - 2, textOf, scroll_);
  scroll_ = std::clamp(scroll_, 0, std::max(0, total - rows));
  int bx = 1;
  button(LINES - 2, bx, caption(win.elements[app::instructions::Back]), true, true);
  put(LINES - 1, 0,
      "Flechas, AvPág/RePág, Inicio/Fin: leer.  Intro o Esc: " +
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
  put(1, 1, "Carpeta: " + text::shownName(win.elements[persistence::dialog::Folders].text),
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
  if (rows.empty()) put(2, 2, "(ninguna partida)", COLS - 4, A_DIM);
  const std::string label = "Nombre: ";
  const std::string &name = win.elements[persistence::dialog::NameBox].text;
  put(LINES - 4, 1, label, COLS, A_BOLD);
  put(LINES - 4, 1 + charCount(label), text::shownName(name), COLS - 10, A_UNDERLINE);
  int bx = 1;
  button(LINES - 3, bx, caption(win.elements[persistence::dialog::Accept]), true, false);
  button(LINES - 3, bx, caption(win.elements[persistence::dialog::Cancel]), true, false);
  put(LINES - 1, 0,
      "Tab: lista o nombre.  Intro: " + caption(win.elements[persistence::dialog::Accept]) +
          " (en la lista: abrir).  Esc: " + caption(win.elements[persistence::dialog::Cancel]),
      COLS, A_DIM);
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
    const int rows = std::min(LINES - 14, 20), cols = std::min(COLS - 2, rows * 2 * 365 / 217);
    showPicture(pictures_.endingPage(g_), y, (COLS - cols) / 2, cols, rows);
    y += rows + 1;
  } else {
    pictureKey_.clear();
  }
  block(y, 2, LINES - y - 3, COLS - 4, win.elements[app::ending::PageText].text);
  int bx = 2, k = 0;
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

void FullScreen::draw() {
  const W top = g_.ui.topWindow();
  bkgdset(COLOR_PAIR(top == W::GameScreen ? GameBg : Normal));
  erase();
  pendingPicture_.clear();
  if (top != shown_) {
    shown_ = top;
    scroll_ = listSel_ = 0;
    dialogList_ = false;
    forcePicture_ = true;
    clearok(stdscr, TRUE);
  }
  const bool overlaid = boxOver_ || (top == W::GameScreen && menuOpen_);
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
      put(LINES / 2, 2, g_.ui.win(W::Loader).elements.empty() ? "" : "Cargando...", COLS - 4);
      curs_set(0);
      break;
    }
    if (boxOver_) boxOver_();
  }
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
    name = std::string("Ctrl+") + static_cast<char>('A' + ch - 1);
  } else if (alt && ch < 128) {
    name = std::string(1, static_cast<char>(std::toupper(static_cast<int>(ch))));
  }
  if (alt && !name.empty()) name = "Alt+" + name;
  return name;
}

// Extended key codes of the terminal for Alt with a cursor key ("kUP3"...).
struct AltKey {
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

void FullScreen::typeInto(W w, int box, const std::string &text) { g_.typeText(w, box, text); }

void FullScreen::listKey(W w, wint_t ch, bool code, int count) {
  (void)w;
  if (code && ch == KEY_UP) listSel_ = std::max(0, listSel_ - 1);
  if (code && ch == KEY_DOWN) listSel_ = std::min(count - 1, listSel_ + 1);
}

void FullScreen::menuKey(wint_t ch, bool code) {
  const Window &win = g_.ui.win(W::GameScreen);
  std::vector<int> items;
  for (int e = 0; e < static_cast<int>(win.elements.size()); ++e)
    if (win.elements[e].kind == Kind::MenuItem || win.elements[e].kind == Kind::Menu)
      items.push_back(e);
  if (code && ch == KEY_UP) menuSel_ = std::max(0, menuSel_ - 1);
  if (code && ch == KEY_DOWN) menuSel_ = std::min(static_cast<int>(items.size()) - 1, menuSel_ + 1);
  if (!code && ch == 27) menuOpen_ = false;
  if (code && ch == KEY_F(10)) menuOpen_ = false;
  if ((!code && (ch == '\r' || ch == '\n')) || (code && ch == KEY_ENTER)) {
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
    panel_ = static_cast<Panel>((static_cast<int>(panel_) + (chord == "Tab" ? 1 : n - 1)) % n);
    return;
  }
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
    if (enter && n > 0) g_.doubleClick(W::GameScreen, el::InventoryList, inventorySel_);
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
    if (s_.press(W::GameScreen, chord)) return;
    if (!box.enabled) return;
    if (chord == "Backspace") typeInto(W::GameScreen, el::CommandBox, dropLastChar(box.text));
    if (chord == "PgUp") scroll_ = std::max(0, scroll_ - 5);
    if (chord == "PgDown") scroll_ += 5;
    return;
  }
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
    dialogList_ = !dialogList_ && count > 0;
    return;
  }
  if (dialogList_ && (chord == "Up" || chord == "Down")) {
    listKey(w, ch, code, count);
    return;
  }
  if (dialogList_ && chord == "Return") {
    const int n = static_cast<int>(folders.size());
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

void FullScreen::key(wint_t ch, bool code) {
  bool alt = false;
  std::string chord;
  if (code)
    for (const AltKey &k : gAltKeys)
      if (k.code > 0 && static_cast<int>(ch) == k.code) chord = k.chord;
  if (!code && ch == 27) {
    // Escape, or Alt with the key that follows it at once.
    wint_t next = 0;
    const int r = get_wch(&next);
    if (r != ERR) {
      alt = true;
      ch = next;
      code = r == KEY_CODE_YES;
    }
  }
  if (chord.empty()) chord = chordOf(ch, code, alt);
  if (code && ch == KEY_RESIZE) {
    forcePicture_ = true;
    return;
  }
  if (tooSmall()) return;
  s_.sync();
  const W top = g_.ui.topWindow();
  switch (top) {
  case W::GameScreen:
    if (menuOpen_)
      menuKey(ch, code);
    else
      gameKey(ch, code, chord);
    break;
  case W::MainMenu: {
    if (s_.press(top, chord)) break;
    const std::vector<int> buttons = buttonsOf(top);
    const int n = static_cast<int>(buttons.size());
    const bool digit = !code && ch >= '1' && ch < static_cast<wint_t>('1' + n);
    if (chord == "Up") listSel_ = std::max(0, listSel_ - 1);
    if (chord == "Down") listSel_ = std::min(n - 1, listSel_ + 1);
    if (chord == "PgUp") scroll_ = std::max(0, scroll_ - (LINES - 12));
    if (chord == "PgDown") scroll_ += LINES - 12;
    if (digit) listSel_ = static_cast<int>(ch - '1');
    if ((chord == "Return" || digit) && listSel_ < n) g_.click(top, buttons[listSel_]);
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
                                             : std::vector<std::string>{"Sí", "No"};
  int chosen = buttons == MsgButtons::YesNoNoDefault ? 1 : 0;
  struct Over {
    std::function<void()> &slot;
    ~Over() { slot = nullptr; }
  } over{boxOver_};
  while (!hungUp()) {
    boxOver_ = [&] { drawBox(title, text, names, chosen); };
    draw();
    wint_t ch = 0;
    timeout(-1);
    const int r = get_wch(&ch);
    timeout(0);
    if (r == ERR) continue;
    const bool code = r == KEY_CODE_YES;
    if (code && (ch == KEY_LEFT || ch == KEY_RIGHT || ch == KEY_BTAB)) chosen = 1 - chosen;
    if (!code && ch == '\t') chosen = 1 - chosen;
    if (names.size() == 1) chosen = 0;
    if (!code && (ch == 's' || ch == 'S') && names.size() == 2) return MsgAnswer::Yes;
    if (!code && (ch == 'n' || ch == 'N') && names.size() == 2) return MsgAnswer::No;
    if (!code && ch == 27) return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
    if ((!code && (ch == '\r' || ch == '\n' || ch == ' ')) || (code && ch == KEY_ENTER)) {
      if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
      return chosen == 0 ? MsgAnswer::Yes : MsgAnswer::No;
    }
  }
  return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::No;
}

int FullScreen::run() {
  if (!std::getenv("ESCDELAY")) set_escdelay(25);
  initscr();
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  timeout(0);
  if (has_colors()) {
    start_color();
    use_default_colors();
    init_pair(Normal, -1, -1);
    init_pair(Open, COLOR_GREEN, -1);
    init_pair(Title, COLOR_YELLOW, COLOR_BLUE);
    init_pair(Focus, COLOR_YELLOW, -1);
    init_pair(Dim, -1, -1);
    init_pair(Box, COLOR_WHITE, COLOR_BLUE);
    init_pair(GameBg, -1, -1);
  }
  depth_ = colourDepth(std::getenv("COLORTERM"), has_colors());
  for (AltKey &k : gAltKeys) {
    const char *seq = tigetstr(const_cast<char *>(k.cap));
    if (seq && seq != reinterpret_cast<char *>(-1)) k.code = key_defined(seq);
  }
  s_.host.onMessageBox = [this](const std::string &text, const std::string &title, MsgIcon,
                                MsgButtons buttons) {
    const MsgAnswer a = box(text, title, buttons);
    s_.sync();
    return a;
  };
  s_.host.onBeep = [] { beep(); };
  s_.start();
  bool dirty = true;
  while (!s_.ended()) {
    if (hungUp()) {
      s_.hangUp();
      break;
    }
    const int wait = s_.runDue();
    if (s_.clock->ran()) dirty = true;
    if (s_.ended()) break;
    uint32_t bg = g_.ui.win(W::GameScreen).background;
    if (has_colors() && COLORS >= 256) init_pair(GameBg, -1, static_cast<short>(paletteIndex(bg)));
    if (dirty) draw();
    dirty = false;
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (poll(&p, 1, wait) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) &&
        !(p.revents & POLLIN)) {
      s_.hangUp(); // the terminal is gone
      break;
    }
    wint_t ch = 0;
    for (int r; (r = get_wch(&ch)) != ERR;) {
      key(ch, r == KEY_CODE_YES);
      dirty = true;
      if (s_.ended()) break;
    }
  }
  endwin();
  return 0;
}

} // namespace

int runFullScreen(Session &session) { return FullScreen(session).run(); }

} // namespace vk::tty
