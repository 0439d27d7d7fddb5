// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Diario" window: the journal of this run, newest at the bottom; it can
// be read, selected, searched, copied whole and saved as a text file.
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QShowEvent;

namespace vk {
class Game;
}

namespace vk::shell {

class JournalWindow : public QDialog {
  Q_OBJECT
public:
  JournalWindow(Game &game, QWidget *parent);
  ~JournalWindow() override;

  // Selects the next place (after the selection, from the top again at the
  // end) where the find box's text stands, ignoring case; false when nowhere.
  bool findNext();
  // Copies the whole journal to the clipboard.
  void copyAll();
  // "Guardar diario...": asks where, then writes the journal there as UTF-8.
  void saveAs();
  // Writes the journal to `path` as UTF-8; a message box says why it could not.
  bool saveTo(const QString &path);

  // Where "Guardar diario..." writes (the file dialog; tests answer it).
  std::function<QString()> chooseFile;

  QPlainTextEdit *view() const { return view_; }
  QLineEdit *findBox() const { return find_; }

protected:
  void showEvent(QShowEvent *event) override;

private:
  void refresh();
  // The window's own words, in the game's language (again at each showing).
  void name();
  QString words(const char *spanish) const;

  Game &game_;
  int listener_ = 0;
  QPlainTextEdit *view_;
  QLineEdit *find_;
  QLabel *notFound_, *findLabel_;
  QPushButton *next_, *copy_, *save_, *close_;
};

} // namespace vk::shell
