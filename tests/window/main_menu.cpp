// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main menu and the windows it opens: instructions, about box, load dialog.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

#include "core/game_screen_elements.h"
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

  // The focus starts on the first button, so Enter begins a game at once;
  // Escape closes the instructions, from the menu and from the game.
  void keysOnTheMenuAndTheInstructions() {
    QTRY_COMPARE(QApplication::focusWidget(), button(W::MainMenu, mm::NewGame));
    press(W::MainMenu, mm::Help);
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : p->shell->widget(W::InstructionsFromMenu), Qt::Key_Escape);
    p->settle();
    QVERIFY(!p->shown(W::InstructionsFromMenu));
    QVERIFY(p->shown(W::MainMenu));
    p->shell->widget(W::MainMenu)->activateWindow();
    button(W::MainMenu, mm::NewGame)->setFocus();
    QTest::keyClick(button(W::MainMenu, mm::NewGame), Qt::Key_Return);
    QTRY_VERIFY(p->shown(W::GameScreen));
    p->settle();
    p->game().click(W::GameScreen, el::InstructionsButton);
    QTRY_VERIFY(p->shown(W::InstructionsFromGame));
    focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : p->shell->widget(W::InstructionsFromGame), Qt::Key_Escape);
    p->settle();
    QVERIFY(!p->shown(W::InstructionsFromGame));
    QVERIFY(p->shown(W::GameScreen));
  }

  // Every window opens inside the screen's available area, its frame and
  // menu bar included, even on a screen no bigger than the game screen.
  void windowsOpenInsideTheScreen() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    auto inside = [&](W w) {
      QWidget *top = p->shell->widget(w);
      QTRY_VERIFY(top && top->isVisible());
      if (const QString shots = qEnvironmentVariable("VELMAROK_SHOTS"); !shots.isEmpty())
        top->grab().save(shots + '/' + windowName(w) + ".png");
      QVERIFY2(area.contains(top->frameGeometry()),
               qPrintable(QStringLiteral("%1: %2,%3 %4x%5")
                              .arg(windowName(w))
                              .arg(top->frameGeometry().x())
                              .arg(top->frameGeometry().y())
                              .arg(top->frameGeometry().width())
                              .arg(top->frameGeometry().height())));
    };
    inside(W::MainMenu);
    press(W::MainMenu, mm::About);
    inside(W::AboutFromMenu);
    press(W::AboutFromMenu, app::about::Back);
    press(W::MainMenu, mm::NewGame);
    p->settle();
    inside(W::GameScreen);
    // Never so small that its text cannot be read.
    QVERIFY(p->shell->widget(W::GameScreen)->minimumWidth() >= 520);
    QVERIFY(p->shell->widget(W::GameScreen)->minimumHeight() >= 400);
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
