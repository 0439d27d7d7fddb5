// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of each control: the table of every front end
// (core/accessible_texts.h), applied here when a window binds its widgets
// (shell/binding.cpp); and what the answer box tells screen readers.
#pragma once

#include <functional>
#include <string>

#include "core/language.h"

#include "core/accessible_texts.h"
#include "core/screen.h"

class QAction;
class QString;
class QWidget;

namespace vk::shell {

using vk::AccessibleText;
using vk::accessibleText;
using vk::accessibleTexts;

// Gives the widget (or the menu item) its accessible name and description
// from the table; nothing when the table has no row for it.
void applyAccessibleText(QWidget *w, const std::string &window, const std::string &element,
                         Language language = Language::Spanish);
void applyAccessibleText(QAction *a, const std::string &window, const std::string &element,
                         Language language = Language::Spanish);

// What screen readers find beyond the names: a label named for what it is
// (the room's description, the dice, the character's numbers) also gives its
// text, and each window says whether it is a window or a dialog. Once, before
// the first window.
void installAccessibility();
// The window `top` reports itself as a dialog, or as a window.
void setWindowRole(QWidget *top, bool dialog);
// A named label's text changed: screen readers that listen hear it.
void labelChanged(QWidget *label, const QString &oldText, const QString &newText);

// A box the game writes to (the answer box) tells screen readers its new text:
// a text update and a value change of the box, sent while Qt's accessibility
// is active (a screen reader is listening).
void announceText(QWidget *box, const QString &oldText, const QString &newText);
// Also hands each announcement to `listener` (the window tests record them
// there; an empty function: none).
void listenToAnnouncements(std::function<void(QWidget *box, const QString &text)> listener);

} // namespace vk::shell
