// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/host.h"

#include <QApplication>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStorageInfo>
#include <algorithm>
#include <cstdio>

#include "app/command_line.h"
#include "core/catalog.h"
#include "shell/canvas.h"
#include "shell/pictures.h"

namespace vk::shell {

namespace {
// Turns a game string into a QString, reading its bytes as UTF-8.
QString q(const std::string &s) { return QString::fromStdString(s); }

// A function-local static, so there is one settings object, made on the first call and shared by
// setting() and setSetting(); the organization and application names are both "velmarok", in INI
// format under the user's scope.
QSettings &playerSettings() {
  static QSettings settings(QSettings::IniFormat, QSettings::UserScope, "velmarok", "velmarok");
  return settings;
}
} // namespace

QtHost::QtHost(PictureStore &pictures) : pictures_(pictures) {}

// Both public box calls go to showBox; the only difference is whether a check box is passed.
MsgAnswer QtHost::messageBox(const std::string &text, const std::string &title, MsgIcon icon,
                             MsgButtons buttons) {
  return showBox(text, title, icon, buttons, nullptr);
}

MsgAnswer QtHost::messageBoxWithCheck(const std::string &text, const std::string &title,
                                      MsgIcon icon, MsgButtons buttons, Check &check) {
  return showBox(text, title, icon, buttons, &check);
}

MsgAnswer QtHost::showBox(const std::string &text, const std::string &title, MsgIcon icon,
                          MsgButtons buttons, Check *check) {
  // Without parentWindow set, the box has no parent window.
  QMessageBox box(parentWindow ? parentWindow() : nullptr);
  // The language is read once, so every button caption of one box is in the same language.
  const Language shownIn = language();
  const auto words = [shownIn](const char *spanish) {
    return QString::fromUtf8(catalog::inLanguage(shownIn, spanish));
  };
  // The check box under the text starts unticked (it belongs to the box: no
  // delete here).
  QCheckBox *tick = nullptr;
  if (check) {
    tick = new QCheckBox(q(check->caption));
    box.setCheckBox(tick);
  }
  box.setWindowTitle(q(title));
  box.setText(q(text));
  switch (icon) {
  case MsgIcon::Exclamation:
    box.setIcon(QMessageBox::Warning);
    break;
  case MsgIcon::Question:
    box.setIcon(QMessageBox::Question);
    break;
  case MsgIcon::Critical:
    box.setIcon(QMessageBox::Critical);
    break;
  case MsgIcon::Information:
    box.setIcon(QMessageBox::Information);
    break;
  case MsgIcon::None:
    box.setIcon(QMessageBox::NoIcon);
    break;
  }
  // Any choice other than Ok gets Yes and No. The default is No only for YesNoNoDefault and Yes
  // for the rest, and Escape or closing the box always counts as No.
  if (buttons != MsgButtons::Ok) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(words(N_("&Sí")));
    box.button(QMessageBox::No)->setText(words(N_("&No")));
    box.setDefaultButton(buttons == MsgButtons::YesNoNoDefault ? QMessageBox::No
                                                               : QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
  } else {
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(words(N_("Aceptar")));
  }
  scaleMessageBox(&box);
  // beforeBox runs after the box is sized and just before it blocks in exec; afterBox runs once it
  // is closed.
  if (beforeBox) beforeBox();
  const int pressed = box.exec();
  // The tick is read after exec and before afterBox; tick is never null here, since it was made
  // whenever check was given.
  if (check) check->ticked = tick->isChecked();
  if (afterBox) afterBox();
  // An Ok box answers Ok however it was closed; a Yes/No box answers Yes only for the Yes button.
  if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
  return pressed == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
}

void QtHost::beep() {
  ++beeps_;
  QApplication::beep();
}

void QtHost::notice(const std::string &text) {
  messageBox(text, "El Velmarok", MsgIcon::Exclamation, MsgButtons::Ok);
}

// The program folder is wherever the picture store reads its pictures from.
std::string QtHost::programFolder() { return pictures_.folder().toStdString(); }

std::string QtHost::savesFolder() {
  // An unset variable reaches app::savesFolder as a null pointer, not as an empty string.
  const QByteArray xdg = qgetenv("XDG_DATA_HOME"), home = qgetenv("HOME");
  const std::string folder = app::savesFolder(xdg.isNull() ? nullptr : xdg.constData(),
                                              home.isNull() ? nullptr : home.constData());
  // If no folder comes back, or it cannot be created, the home path with a trailing '/' is used
  // instead.
  if (!folder.empty() && QDir().mkpath(q(folder))) return folder;
  return QDir::homePath().toStdString() + '/';
}

bool QtHost::loadStrip(int strip, const std::string &path) {
  // Only a regular file is handed to the picture store; a missing path or a folder gives false
  // without trying.
  return QFileInfo(q(path)).isFile() && pictures_.loadStrip(strip, q(path));
}

std::optional<std::string> QtHost::setting(const std::string &key) {
  QSettings &s = playerSettings();
  // A settings file with an error reads as no value for every key, as does a key that is not
  // there.
  if (s.status() != QSettings::NoError) return std::nullopt;
  const QVariant v = s.value(q(key));
  if (!v.isValid()) return std::nullopt;
  return v.toString().toStdString();
}

void QtHost::setSetting(const std::string &key, const std::string &value) {
  QSettings &s = playerSettings();
  s.setValue(q(key), q(value));
  // sync writes the change to disk at once instead of waiting for the settings object to flush.
  s.sync();
}

int QtHost::screenHeightPixels() {
  // A positive screenHeight wins; otherwise the primary screen's height, or 600 when there is no
  // screen.
  if (screenHeight > 0) return screenHeight;
  // Device-independent pixels: the game measures the screen at 96 dots per inch.
  const QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 600;
}

std::vector<std::string> QtHost::drives() {
  // The root, the home folder, and the mounted file systems the player can read
  // (not the system's own pseudo file systems).
  static const QStringList kSystem = {
      "proc",       "sysfs",   "devpts",     "devtmpfs",    "cgroup",  "cgroup2",
      "securityfs", "pstore",  "bpf",        "tracefs",     "debugfs", "mqueue",
      "hugetlbfs",  "fusectl", "configfs",   "binfmt_misc", "autofs",  "nsfs",
      "efivarfs",   "ramfs",   "rpc_pipefs", "selinuxfs",   "squashfs"};
  std::vector<std::string> out = {"/"};
  // Paths are cleaned before the duplicate check, so "/home/x/" and "/home/x" count once; only
  // readable folders are kept.
  auto add = [&out](const QString &path) {
    const std::string p = QDir::cleanPath(path).toStdString();
    if (p.empty() || std::find(out.begin(), out.end(), p) != out.end()) return;
    const QFileInfo info(QString::fromStdString(p));
    if (info.isDir() && info.isReadable()) out.push_back(p);
  };
  add(QDir::homePath());
  for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
    if (!v.isValid() || !v.isReady()) continue;
    const QString type = QString::fromLatin1(v.fileSystemType());
    const QString root = v.rootPath();
    // Roots are matched by prefix, so any mount below these paths is skipped too.
    if (kSystem.contains(type) || root.startsWith("/proc") || root.startsWith("/sys") ||
        root.startsWith("/dev") || root.startsWith("/run") || root.startsWith("/snap"))
      continue;
    add(root);
  }
  return out;
}

// Only the first call runs onQuit; later calls return at once.
void QtHost::quit() {
  if (ended_) return;
  ended_ = true;
  if (onQuit) onQuit();
}

} // namespace vk::shell
