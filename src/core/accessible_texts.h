// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of each control: one table, by window and element
// name, for every front end (the window applies it to its widgets in
// shell/accessible_names.cpp). The names are short and say what the control
// is ("Norte"); the descriptions say what it does.
#pragma once

#include <span>
#include <string>

#include "core/language.h"

namespace vk {

struct AccessibleText {
  const char *window;  // the window's own name ("Form2"), or "Mapa" for the map window
  const char *element; // the element's own name ("norte")
  const char *name;
  const char *description;
};

// Every row, in the order of the windows.
std::span<const AccessibleText> accessibleTexts();
// A row's name and description in `language`, for the front ends to give
// their widgets as they are.
std::string nameIn(const AccessibleText &t, Language language);
std::string descriptionIn(const AccessibleText &t, Language language);

// The row of an element, or nullptr.
const AccessibleText *accessibleText(const std::string &window, const std::string &element);

} // namespace vk
