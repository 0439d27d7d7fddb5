// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The save and load dialogs (Form5, Form6): the name box, the file list, the
// folder list and the drive list, "Aceptar" and "Cancelar".
#pragma once

#include <utility>
#include <vector>

#include "shell/binding.h"

class QComboBox;
class QLabel;

namespace vk::shell {

class FileDialogWindow : public WindowBinding {
  Q_OBJECT
public:
  FileDialogWindow(Shell &shell, W w);

  void elementChanged(int e, Prop p) override;
  void windowChanged() override;
  bool keyPreview(QWidget *receiver, QKeyEvent *key) override;
  void activated() override;

protected:
  void showTop(bool on) override;

private:
  // The captions over the lists, in the game's language.
  void useLanguage();
  std::vector<std::pair<QLabel *, const char *>> captions_; // with their Spanish
  Language shownIn_ = Language::Spanish;
  QComboBox *drives_ = nullptr;
  QLabel *folder_ = nullptr;
};

} // namespace vk::shell
