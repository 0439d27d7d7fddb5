// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The save and load dialogs (Form5, Form6): the name box, the file list, the
// folder list and the drive list, "Aceptar" and "Cancelar".
#pragma once

#include "shell/binding.h"

class QComboBox;
class QLabel;

namespace vk::shell {

class FileDialogWindow : public WindowBinding {
  Q_OBJECT
public:
  FileDialogWindow(Shell &shell, W w);

  void elementChanged(int e, Prop p) override;
  bool keyPreview(QWidget *receiver, QKeyEvent *key) override;
  void activated() override;

protected:
  void showTop(bool on) override;

private:
  QComboBox *drives_ = nullptr;
  QLabel *folder_ = nullptr;
};

} // namespace vk::shell
