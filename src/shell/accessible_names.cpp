// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/accessible_names.h"

#include <QAccessible>
#include <QAction>
#include <QString>
#include <QWidget>

namespace vk::shell {

void applyAccessibleText(QWidget *w, const std::string &window, const std::string &element) {
  if (const AccessibleText *t = accessibleText(window, element)) {
    w->setAccessibleName(QString::fromUtf8(t->name));
    w->setAccessibleDescription(QString::fromUtf8(t->description));
  }
}

void applyAccessibleText(QAction *a, const std::string &window, const std::string &element) {
  // A menu item's name is its caption; the description goes where screen
  // readers look for a menu item's help.
  if (const AccessibleText *t = accessibleText(window, element)) {
    a->setStatusTip(QString::fromUtf8(t->description));
    a->setWhatsThis(QString::fromUtf8(t->description));
  }
}

namespace {
std::function<void(QWidget *, const QString &)> &listener() {
  static std::function<void(QWidget *, const QString &)> l;
  return l;
}
} // namespace

void listenToAnnouncements(std::function<void(QWidget *box, const QString &text)> l) {
  listener() = std::move(l);
}

void announceText(QWidget *box, const QString &oldText, const QString &newText) {
  if (oldText == newText) return;
  if (listener()) listener()(box, newText);
  if (!QAccessible::isActive()) return;
  QAccessibleTextUpdateEvent update(box, 0, oldText, newText);
  QAccessible::updateAccessibility(&update);
  QAccessibleValueChangeEvent value(box, newText);
  QAccessible::updateAccessibility(&value);
}

} // namespace vk::shell
