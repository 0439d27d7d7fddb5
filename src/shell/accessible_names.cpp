// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/accessible_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace vk::shell {

namespace {

const char *const kWindowRole = "vkWindowRole";

// A label: screen readers get its name (for a label the game writes to, what
// it is: "Fortaleza", "Descripción de la sala"; for a caption, what it says),
// and what it says as its value and as its text, as they read any text.
class NamedLabel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
  explicit NamedLabel(QLabel *l) : QAccessibleWidget(l, QAccessible::StaticText) {}
  QLabel *label() const { return static_cast<QLabel *>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return label()->text();
    // A caption without a name of its own is named by what it says.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return label()->text();
    return QAccessibleWidget::text(t);
  }
  void *interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  // QAccessibleTextInterface: the label's text, read only.
  void selection(int, int *start, int *end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override {
    return label()->text().mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(label()->text().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint &) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int *start, int *end) const override {
    *start = *end = offset;
    return {};
  }
};

QAccessibleInterface *accessibleFactory(const QString &, QObject *o) {
  auto *w = qobject_cast<QWidget *>(o);
  if (!w) return nullptr;
  if (auto *l = qobject_cast<QLabel *>(w); l && l->pixmap().isNull()) return new NamedLabel(l);
  const QVariant role = w->property(kWindowRole);
  if (w->isWindow() && role.isValid())
    return new QAccessibleWidget(w, static_cast<QAccessible::Role>(role.toInt()));
  return nullptr;
}

} // namespace

void installAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(accessibleFactory);
}

void setWindowRole(QWidget *top, bool dialog) {
  top->setProperty(kWindowRole,
                   static_cast<int>(dialog ? QAccessible::Dialog : QAccessible::Window));
  // What screen readers were told of the window before it had its role is
  // made again.
  if (QAccessibleInterface *before = QAccessible::queryAccessibleInterface(top))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
}

void labelChanged(QWidget *label, const QString &oldText, const QString &newText) {
  if (oldText == newText || !QAccessible::isActive()) return;
  QAccessibleTextUpdateEvent update(label, 0, oldText, newText);
  QAccessible::updateAccessibility(&update);
  QAccessibleValueChangeEvent value(label, newText);
  QAccessible::updateAccessibility(&value);
}

void applyAccessibleText(QWidget *w, const std::string &window, const std::string &element,
                         Language language) {
  if (const AccessibleText *t = accessibleText(window, element)) {
    w->setAccessibleName(QString::fromStdString(nameIn(*t, language)));
    w->setAccessibleDescription(QString::fromStdString(descriptionIn(*t, language)));
  }
}

void applyAccessibleText(QAction *a, const std::string &window, const std::string &element,
                         Language language) {
  // A menu item's name is its caption; the description goes where screen
  // readers look for a menu item's help.
  if (const AccessibleText *t = accessibleText(window, element)) {
    const QString description = QString::fromStdString(descriptionIn(*t, language));
    a->setStatusTip(description);
    a->setWhatsThis(description);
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
