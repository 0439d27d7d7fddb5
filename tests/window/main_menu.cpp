// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main menu and the windows it opens: instructions, about box, load dialog.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include "support.h"

using namespace vk;
using vk::test::Program;
namespace mm = vk::app::mainmenu;

class MainMenuTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> p;
  QPushButton *button(W w, int e) { return p->widget<QPushButton>(w, e); }
  void press(W w, int e) {
    QTest::mouseClick(button(w, e), Qt::LeftButton);
    p->settle();
  }

private slots:
  void init() {
    p = std::make_unique<Program>();
    QVERIFY(p->waitForMainMenu());
  }
  void cleanup() { p.reset(); }

  void fiveButtons() {
    QStringList captions;
    for (int e : {mm::NewGame, mm::LoadGame, mm::Help, mm::About, mm::Quit})
      captions << button(W::MainMenu, e)->text();
    QCOMPARE(captions, QStringList({"Comenzar nueva partida...", "Cargar partida...", "Ayuda",
                                    "Acerca de...", "SALIR"}));
    // The fixture folder has no introduction: an empty box, not a failure.
    QVERIFY(p->widget<QTextBrowser>(W::MainMenu, mm::Introduction)->document()->isEmpty());
  }

  void helpAndBack() {
    press(W::MainMenu, mm::Help);
    QVERIFY(p->shown(W::InstructionsFromMenu));
    QVERIFY(!p->shown(W::MainMenu));
    QVERIFY(p->shell->widget(W::InstructionsFromMenu)->windowState() & Qt::WindowMaximized);
    QCOMPARE(p->shell->widget(W::InstructionsFromMenu)->windowTitle(), QString("Instrucciones..."));
    press(W::InstructionsFromMenu, app::instructions::Back);
    QVERIFY(p->shown(W::MainMenu));
    QVERIFY(!p->shown(W::InstructionsFromMenu));
  }

  // The about box keeps the main menu from taking input until "Volver".
  void aboutBox() {
    press(W::MainMenu, mm::About);
    QVERIFY(p->shown(W::AboutFromMenu));
    QVERIFY(p->shown(W::MainMenu));
    QVERIFY(!p->shell->widget(W::MainMenu)->isEnabled());
    QCOMPARE(p->shell->widget(W::AboutFromMenu)->windowTitle(),
             QString("Acerca de \"El Velmarok V1.5\"..."));
    QTest::mouseClick(button(W::MainMenu, mm::NewGame), Qt::LeftButton); // ignored
    QVERIFY(!p->shown(W::GameScreen));
    press(W::AboutFromMenu, app::about::Back);
    QVERIFY(!p->shown(W::AboutFromMenu));
    QVERIFY(p->shell->widget(W::MainMenu)->isEnabled());
  }

  void newGame() {
    press(W::MainMenu, mm::NewGame);
    QVERIFY(p->shown(W::GameScreen));
    QVERIFY(!p->shown(W::MainMenu));
  }

  // "Cargar partida..." opens the load dialog over a main menu that waits.
  void loadDialog() {
    press(W::MainMenu, mm::LoadGame);
    QVERIFY(p->shown(W::LoadDialog));
    QVERIFY(!p->shell->widget(W::MainMenu)->isEnabled());
    QCOMPARE(p->shell->widget(W::LoadDialog)->windowTitle(), QString("Cargar..."));
    QWidget *dialog = p->shell->widget(W::LoadDialog);
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog,
                    Qt::Key_Escape); // "Cancelar"
    p->settle();
    QVERIFY(!p->shown(W::LoadDialog));
    QVERIFY(p->shell->widget(W::MainMenu)->isEnabled());
  }

  void leaving() {
    press(W::MainMenu, mm::Quit);
    QVERIFY(p->shell->host().ended());
    QVERIFY(!p->shown(W::MainMenu));
  }

  void closeBoxLeaves() {
    p->shell->widget(W::MainMenu)->close();
    QVERIFY(p->shell->host().ended());
  }
};

QTEST_MAIN(MainMenuTest)
#include "main_menu.moc"
