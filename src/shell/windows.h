// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows around the game: the loading window, the main menu, the
// instruction windows, the about boxes, and a plain window for any other
// window of the model.
#pragma once

#include "shell/binding.h"

namespace vk::shell {

// Formpre: the title, a credit line, "Cargando..." and the loading bar.
class LoaderWindow : public WindowBinding {
  Q_OBJECT
public:
  explicit LoaderWindow(Shell &shell);

protected:
  // Once hidden, the window gives its screen resources back.
  void showTop(bool on) override;
};

// The main menu (Form1): the introduction and the five buttons.
class MainMenuWindow : public WindowBinding {
  Q_OBJECT
public:
  explicit MainMenuWindow(Shell &shell);
};

// The instructions (Form7 and Form8), maximised.
class InstructionsWindow : public WindowBinding {
  Q_OBJECT
public:
  InstructionsWindow(Shell &shell, W w);

protected:
  void showTop(bool on) override;
};

// The about boxes (Form9 and Form4), over the window that opened them.
class AboutWindow : public WindowBinding {
  Q_OBJECT
public:
  AboutWindow(Shell &shell, W w);

protected:
  void showTop(bool on) override;
};

// The ending (Form3)'s pages, a picture over its text, and three buttons.
class EndingWindow : public WindowBinding {
  Q_OBJECT
public:
  explicit EndingWindow(Shell &shell);
  void elementChanged(int e, Prop p) override;

protected:
  void showTop(bool on) override;
};

// Any other window: its elements one under the other, its buttons in a row.
class PlainWindow : public WindowBinding {
  Q_OBJECT
public:
  PlainWindow(Shell &shell, W w);
  void elementChanged(int e, Prop p) override;
};

// Centres `w` over `over` (or over the screen when `over` is null or hidden).
void centre(QWidget *w, QWidget *over);

} // namespace vk::shell
