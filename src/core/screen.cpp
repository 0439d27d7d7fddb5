// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/screen.h"

#include "core/catalog.h"

#include <algorithm>

namespace vk {

// The names are indexed by the W value, so their order must follow the enum.
const char *windowName(W w) {
  static const char *const names[] = {"Formpre", "Form1", "Form2", "Form3", "Form4",
                                      "Form5",   "Form6", "Form7", "Form8", "Form9"};
  const int i = static_cast<int>(w);
  return i >= 0 && i < static_cast<int>(W::Count) ? names[i] : "";
}

// A strip cell reads as "strip/cell", for example strip 9 cell 3 gives "9/3"; anything else gives
// the id.
std::string Picture::describe() const {
  if (strip > 0) return std::to_string(strip) + "/" + std::to_string(cell);
  return id;
}

int Window::find(const std::string &elementName) const {
  auto it = index.find(elementName);
  return it == index.end() ? -1 : it->second;
}

// There is one window per W value, named from windowName(), so win() can index windows_ by the
// enum.
Screen::Screen() : windows_(static_cast<int>(W::Count)) {
  for (int i = 0; i < static_cast<int>(W::Count); ++i)
    windows_[i].name = windowName(static_cast<W>(i));
}

// Replaces the window's elements and index. An element's number e, used by every setter, is its
// row in the spec table. Null text, parent or shortcut pointers become empty strings. With
// duplicate names, emplace keeps the first row in the index. No observer is told.
void Screen::define(W w, const std::string &title, const ElementSpec *specs, int count) {
  Window &win = this->win(w);
  win.titleSource = title;
  win.title = catalog::inLanguage(language_, title);
  win.elements.clear();
  win.index.clear();
  win.elements.reserve(count);
  for (int i = 0; i < count; ++i) {
    const ElementSpec &s = specs[i];
    Element e;
    e.name = s.name;
    e.kind = s.kind;
    e.source = s.text ? s.text : "";
    // The element is shown in the language current at definition time.
    e.text = shown(e, e.source);
    e.enabled = s.enabled;
    e.visible = s.visible;
    e.parent = s.parent ? s.parent : "";
    e.shortcut = s.shortcut ? s.shortcut : "";
    if (s.picture && *s.picture) e.picture = Picture::ofId(s.picture);
    e.maxLength = s.maxLength;
    win.index.emplace(e.name, i);
    win.elements.push_back(std::move(e));
  }
}

void Screen::notify(W w, int e, Prop p) {
  for (auto *o : observers_)
    o->changed(w, e, p);
}

void Screen::removeObserver(ScreenObserver *o) {
  observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

bool Screen::translates(const Element &e) {
  switch (e.kind) {
  case Kind::Label:
  case Kind::Button:
  case Kind::Menu:
  case Kind::MenuItem:
    return true;
  case Kind::TextBox:
    // Text boxes with a length limit keep the player's own words untranslated.
    return e.maxLength == 0; // a box with a length limit is one the player types into
  default:
    return false;
  }
}

std::string Screen::shown(const Element &e, const std::string &text) const {
  return translates(e) ? catalog::inLanguage(language_, text) : text;
}

// Switching to the language already in use does nothing. Otherwise every window is told, whether
// or not its title changed. An element is told only when its shown text differs. The keep pairs
// are (window, element number).
void Screen::setLanguage(Language language, std::initializer_list<std::pair<W, int>> keep) {
  if (language == language_) return;
  language_ = language;
  for (int w = 0; w < static_cast<int>(windows_.size()); ++w) {
    Window &win = windows_[static_cast<std::size_t>(w)];
    // Every window hears of it: what its controls say to screen readers and
    // tooltips changes too, even where the title does not.
    win.title = catalog::inLanguage(language_, win.titleSource);
    notify(static_cast<W>(w), -1, Prop::Window);
    for (int e = 0; e < static_cast<int>(win.elements.size()); ++e) {
      Element &x = win.elements[static_cast<std::size_t>(e)];
      if (!translates(x) ||
          std::find(keep.begin(), keep.end(), std::pair(static_cast<W>(w), e)) != keep.end())
        continue;
      const std::string text = shown(x, x.source);
      if (text == x.text) continue;
      x.text = text;
      notify(static_cast<W>(w), e, Prop::Text);
    }
  }
}

// source is stored even when the shown text is unchanged, so a later language change translates
// the latest text.
void Screen::setText(W w, int e, const std::string &text) {
  Element &x = el(w, e);
  const std::string now = shown(x, text);
  x.source = text;
  if (x.text == now) return;
  x.text = now;
  notify(w, e, Prop::Text);
}

// Skips shown(), so the text appears exactly as passed.
void Screen::setVerbatim(W w, int e, const std::string &text) {
  Element &x = el(w, e);
  x.source = text;
  if (x.text == text) return;
  x.text = text;
  notify(w, e, Prop::Text);
}

// Translated elements get the translated piece joined by catalog::append. Observers are told of
// every non-empty append without any comparison.
void Screen::appendText(W w, int e, const std::string &text) {
  if (text.empty()) return;
  Element &x = el(w, e);
  x.source += text;
  if (translates(x))
    catalog::append(language_, x.text, shown(x, text));
  else
    x.text += text;
  notify(w, e, Prop::Text);
}

void Screen::setEnabled(W w, int e, bool on) {
  Element &x = el(w, e);
  if (x.enabled == on) return;
  x.enabled = on;
  // The game moves the focus through focusLeaving before observers hear of the change, and only
  // when the focused element is turned off.
  if (!on && win(w).focus == e && focusLeaving) focusLeaving(w, e);
  notify(w, e, Prop::Enabled);
}

void Screen::setVisible(W w, int e, bool on) {
  Element &x = el(w, e);
  if (x.visible == on) return;
  x.visible = on;
  if (!on && win(w).focus == e && focusLeaving) focusLeaving(w, e);
  notify(w, e, Prop::Visible);
}

void Screen::setChecked(W w, int e, bool on) {
  Element &x = el(w, e);
  if (x.checked == on) return;
  x.checked = on;
  notify(w, e, Prop::Checked);
}

void Screen::setPicture(W w, int e, const Picture &p) {
  Element &x = el(w, e);
  if (x.picture == p) return;
  x.picture = p;
  notify(w, e, Prop::Picture);
}

void Screen::setEntries(W w, int e, std::vector<std::string> entries) {
  Element &x = el(w, e);
  if (x.entries == entries) return;
  x.entries = std::move(entries);
  notify(w, e, Prop::Entries);
}

void Screen::setFocus(W w, int e) {
  Window &x = win(w);
  if (x.focus == e) return;
  x.focus = e;
  notify(w, e, Prop::Focus);
}

// Showing a window moves it to the end of shownOrder_ even when it is already visible, which
// raises it in topWindow(). Hiding removes it. Observers are told only when the visibility
// changes.
void Screen::showWindow(W w, bool on) {
  Window &x = win(w);
  shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), w), shownOrder_.end());
  if (on) shownOrder_.push_back(w);
  if (x.visible == on) return;
  x.visible = on;
  notify(w, -1, Prop::Window);
}

void Screen::enableWindow(W w, bool on) {
  Window &x = win(w);
  if (x.enabled == on) return;
  x.enabled = on;
  notify(w, -1, Prop::Window);
}

void Screen::setBackground(W w, uint32_t rgb) {
  Window &x = win(w);
  if (x.background == rgb) return;
  x.background = rgb;
  notify(w, -1, Prop::Window);
}

void Screen::setPointer(W w, Pointer p) {
  Window &x = win(w);
  if (x.pointer == p) return;
  x.pointer = p;
  notify(w, -1, Prop::Window);
}

void Screen::setFullScreen(W w, bool on) {
  Window &x = win(w);
  if (x.fullScreen == on) return;
  x.fullScreen = on;
  notify(w, -1, Prop::Window);
}

// For example, with shown order [MainMenu, SaveDialog] and SaveDialog disabled, the answer is
// MainMenu if it is visible and enabled. W::Count means no window is visible.
W Screen::topWindow() const {
  for (auto it = shownOrder_.rbegin(); it != shownOrder_.rend(); ++it)
    if (win(*it).visible && win(*it).enabled) return *it;
  for (auto it = shownOrder_.rbegin(); it != shownOrder_.rend(); ++it)
    if (win(*it).visible) return *it;
  return W::Count;
}

} // namespace vk
