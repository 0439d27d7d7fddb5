// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of each control: one table, by window and element
// name, applied when a window binds its widgets (shell/binding.cpp). The names
// are short and say what the control is ("Norte"); the descriptions say what
// it does.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "core/screen.h"

class QAction;
class QString;
class QWidget;

namespace vk::shell {

struct AccessibleText {
  const char *window;  // the window's own name ("Form2"), or "Mapa" for the map window
  const char *element; // the element's own name ("norte")
  const char *name;
  const char *description;
};

// Every row, in the order of the windows.
std::span<const AccessibleText> accessibleTexts();
// The row of an element, or nullptr.
const AccessibleText *accessibleText(const std::string &window, const std::string &element);

// Gives the widget (or the menu item) its accessible name and description
// from the table; nothing when the table has no row for it.
void applyAccessibleText(QWidget *w, const std::string &window, const std::string &element);
void applyAccessibleText(QAction *a, const std::string &window, const std::string &element);

// A box the game writes to (the answer box) tells screen readers its new text:
// a text update and a value change of the box, sent while Qt's accessibility
// is active (a screen reader is listening).
void announceText(QWidget *box, const QString &oldText, const QString &newText);
// Also hands each announcement to `listener` (the window tests record them
// there; an empty function: none).
void listenToAnnouncements(std::function<void(QWidget *box, const QString &text)> listener);

} // namespace vk::shell
