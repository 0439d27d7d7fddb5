// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds: every control of every window, walked through
// Qt's accessibility tree, has a role and a name; the names come from one
// table that names only elements that exist; the answer box tells screen
// readers its new text.
#include <QAccessible>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include "core/game_screen_elements.h"
#include "persistence/savegame.h"
#include "shell/accessible_names.h"
#include "shell/map_window.h"
#include "support.h"

using namespace vk;
using vk::test::Program;

namespace {

bool interactive(QAccessible::Role r) {
  switch (r) {
  case QAccessible::PushButton:
  case QAccessible::CheckBox:
  case QAccessible::RadioButton:
  case QAccessible::ComboBox:
  case QAccessible::EditableText:
  case QAccessible::List:
  case QAccessible::MenuItem:
  case QAccessible::SpinBox:
  case QAccessible::Slider:
  case QAccessible::ButtonMenu:
  case QAccessible::ButtonDropDown:
  case QAccessible::Link:
  case QAccessible::PageTab:
  case QAccessible::ProgressBar:
    return true;
  default:
    return false;
  }
}

// The interactive elements without a name (or without a role) under `iface`,
// described as "window/object (role)".
void unnamed(QAccessibleInterface *iface, const QString &where, QStringList &out, int depth = 0) {
  if (!iface || depth > 40) return;
  const QAccessible::Role role = iface->role();
  QObject *o = iface->object();
  const QString what =
      where + '/' + (o ? o->objectName() : QString()) + " (" + QString::number(role) + ")";
  if (role == QAccessible::NoRole) out << what + " no role";
  // Scroll bars and the parts Qt adds inside a control are named by Qt itself.
  const bool ownPart = o && (o->inherits("QScrollBar") || o->objectName().startsWith("qt_"));
  if (interactive(role) && !ownPart && iface->text(QAccessible::Name).trimmed().isEmpty())
    out << what;
  // A combo box's list is a part of it, read through the combo box.
  if (role == QAccessible::ComboBox) return;
  for (int i = 0; i < iface->childCount(); ++i)
    unnamed(iface->child(i), where, out, depth + 1);
}

QStringList unnamedIn(QWidget *top, const QString &where) {
  QStringList out;
  unnamed(QAccessible::queryAccessibleInterface(top), where, out);
  // The menus open as windows of their own.
  for (QMenu *menu : top->findChildren<QMenu *>())
    unnamed(QAccessible::queryAccessibleInterface(menu), where + "/" + menu->objectName(), out);
  return out;
}

} // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> p;

  void check(W w) {
    QWidget *top = p->shell->widget(w);
    QVERIFY2(top, windowName(w));
    const QStringList bad = unnamedIn(top, windowName(w));
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join("; ")));
  }

private slots:
  void init() {
    p = std::make_unique<Program>();
    QVERIFY(p->waitForMainMenu());
  }
  void cleanup() { p.reset(); }

  // Every window the program has, opened in turn, and the map window.
  void everyControlHasARoleAndAName() {
    check(W::Loader);
    check(W::MainMenu);
    Game &g = p->game();
    g.click(W::MainMenu, app::mainmenu::About);
    QTRY_VERIFY(p->shown(W::AboutFromMenu));
    check(W::AboutFromMenu);
    g.click(W::AboutFromMenu, app::about::Back);
    g.click(W::MainMenu, app::mainmenu::Help);
    QTRY_VERIFY(p->shown(W::InstructionsFromMenu));
    check(W::InstructionsFromMenu);
    g.click(W::InstructionsFromMenu, app::instructions::Back);
    g.click(W::MainMenu, app::mainmenu::NewGame);
    QTRY_VERIFY(p->shown(W::GameScreen));
    p->settle();
    check(W::GameScreen);
    for (const char *item : {"command1", "command6", "command9", "acerca"}) {
      QVERIFY(g.click(W::GameScreen, item));
      p->settle();
      const W shown = g.ui.topWindow();
      QVERIFY(shown != W::GameScreen);
      check(shown);
      // Cancel in the file dialogs, "Volver" in the others.
      for (const char *back : {"Command2", "Command1"})
        if (g.ui.win(shown).visible && g.ui.win(shown).find(back) >= 0)
          g.click(shown, g.ui.win(shown).find(back));
      p->settle();
      QVERIFY2(!g.ui.win(shown).visible, windowName(shown));
    }
    g.ui.showWindow(W::Ending, true);
    QTRY_VERIFY(p->shown(W::Ending));
    check(W::Ending);
    g.ui.showWindow(W::Ending, false);

    QVERIFY(g.click(W::GameScreen, el::MapItem));
    auto *map = p->shell->mapWindow();
    QVERIFY(map && map->isVisible());
    const QStringList bad = unnamedIn(map, "Mapa");
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join("; ")));
  }

  // The names say what a control does, beyond its caption.
  void namesSayWhatControlsDo() {
    p->game().click(W::MainMenu, app::mainmenu::NewGame);
    QTRY_VERIFY(p->shown(W::GameScreen));
    struct Case {
      int e;
      const char *name;
    };
    const Case cases[] = {
        {el::ExitNorth,         "Norte"                          },
        {el::ExitSouth,         "Sur"                            },
        {el::RaiseStrength,     "Subir fortaleza por 3 puntos"   },
        {el::RaiseIntelligence, "Subir inteligencia por 2 puntos"},
        {el::SaveButton,        "Salvar juego"                   },
        {el::CommandBox,        "Orden"                          }
    };
    for (const Case &c : cases) {
      QWidget *w = p->window(W::GameScreen)->widgetOf(c.e);
      auto *iface = QAccessible::queryAccessibleInterface(w);
      QVERIFY(iface);
      QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
      QVERIFY(!iface->text(QAccessible::Description).isEmpty());
    }
  }

  // In English, the names, descriptions and tooltips are the catalog's, at
  // once when the language changes, and back again.
  void namesFollowTheLanguage() {
    p->game().click(W::MainMenu, app::mainmenu::NewGame);
    QTRY_VERIFY(p->shown(W::GameScreen));
    QWidget *north = p->window(W::GameScreen)->widgetOf(el::ExitNorth);
    QWidget *save = p->window(W::GameScreen)->widgetOf(el::SaveButton);
    auto *iface = QAccessible::queryAccessibleInterface(north);
    QVERIFY(iface);
    const QString spanishTip = north->toolTip(), spanishSaveTip = save->toolTip();
    QVERIFY(!spanishTip.isEmpty());
    p->shell->run([this] { p->game().setLanguage(Language::English); });
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("North"));
    QVERIFY(north->toolTip() != spanishTip);
    QVERIFY(save->toolTip() != spanishSaveTip);
    p->shell->run([this] { p->game().setLanguage(Language::Spanish); });
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Norte"));
    QCOMPARE(north->toolTip(), spanishTip);
    QCOMPARE(save->toolTip(), spanishSaveTip);
  }

  // A label the game writes to is named for what it is, and gives what it
  // says as its value and its text.
  void labelsGiveTheirText() {
    p->game().click(W::MainMenu, app::mainmenu::NewGame);
    QTRY_VERIFY(p->shown(W::GameScreen));
    p->settle();
    p->shell->run([this] {
      p->game().setValue(C::fortaleza, 7);
      p->game().setText(el::LastDie, "5");
    });
    struct Case {
      int e;
      const char *name;
    };
    const Case cases[] = {
        {el::Description, "Descripción de la sala"},
        {el::Strength,    "Fortaleza"              },
        {el::LastDie,     "Dado"                   },
    };
    for (const Case &c : cases) {
      const QString said = QString::fromStdString(p->game().text(c.e));
      QVERIFY(!said.isEmpty());
      QWidget *w = p->window(W::GameScreen)->widgetOf(c.e);
      QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
      QVERIFY(iface);
      if (*c.name) QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
      QVERIFY(!iface->text(QAccessible::Name).isEmpty());
      QCOMPARE(iface->text(QAccessible::Value), said);
      QAccessibleTextInterface *text = iface->textInterface();
      QVERIFY2(text, p->game().ui.el(W::GameScreen, c.e).name.c_str());
      QCOMPARE(text->text(0, text->characterCount()), said);
    }
  }

  // Windows say they are windows, dialogs that they are dialogs.
  void windowsHaveTheirRoles() {
    auto role = [](QWidget *w) { return QAccessible::queryAccessibleInterface(w)->role(); };
    QCOMPARE(role(p->shell->widget(W::MainMenu)), QAccessible::Window);
    QCOMPARE(role(p->shell->widget(W::Loader)), QAccessible::Dialog);
    Game &g = p->game();
    g.click(W::MainMenu, app::mainmenu::About);
    QTRY_VERIFY(p->shown(W::AboutFromMenu));
    QVERIFY(role(p->shell->widget(W::AboutFromMenu)) == QAccessible::Dialog ||
            role(p->shell->widget(W::AboutFromMenu)) == QAccessible::Window);
    g.click(W::AboutFromMenu, app::about::Back);
    g.click(W::MainMenu, app::mainmenu::Help);
    QTRY_VERIFY(p->shown(W::InstructionsFromMenu));
    QCOMPARE(role(p->shell->widget(W::InstructionsFromMenu)), QAccessible::Window);
    g.click(W::InstructionsFromMenu, app::instructions::Back);
    g.click(W::MainMenu, app::mainmenu::NewGame);
    QTRY_VERIFY(p->shown(W::GameScreen));
    p->settle();
    QVERIFY(g.click(W::GameScreen, "command1"));
    p->settle();
    QCOMPARE(role(p->shell->widget(g.ui.topWindow())), QAccessible::Dialog);
    g.click(g.ui.topWindow(), g.ui.win(g.ui.topWindow()).find("Command2"));
    p->settle();
    QVERIFY(g.click(W::GameScreen, el::MapItem));
    QCOMPARE(role(p->shell->mapWindow()), QAccessible::Window);
  }

  // Every row of the table names an element its window has.
  void theTableNamesRealElements() {
    const Game &g = p->game();
    for (const shell::AccessibleText &t : shell::accessibleTexts()) {
      if (std::string(t.window) == "Mapa") continue;
      bool found = false;
      for (int w = 0; w < static_cast<int>(W::Count); ++w)
        if (g.ui.win(static_cast<W>(w)).name == t.window)
          found = g.ui.win(static_cast<W>(w)).find(t.element) >= 0;
      QVERIFY2(found, (std::string(t.window) + "/" + t.element).c_str());
    }
  }

  // A new answer reaches screen readers; the command box the player types in does not.
  void theAnswerBoxAnnouncesItsText() {
    p->game().click(W::MainMenu, app::mainmenu::NewGame);
    QTRY_VERIFY(p->shown(W::GameScreen));
    p->settle();
    QList<QPair<QWidget *, QString>> heard;
    shell::listenToAnnouncements([&](QWidget *box, const QString &text) {
      heard.append({box, text});
    });
    QWidget *answer = p->window(W::GameScreen)->widgetOf(el::AnswerBox);
    p->game().setAnswer("Una respuesta nueva.");
    p->game().setCommand("coger palo");
    shell::listenToAnnouncements(nullptr);
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard[0].first, answer);
    QCOMPARE(heard[0].second, QString("Una respuesta nueva."));
  }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility.moc"
