// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard on the game screen through real key events, full screen, the
// dice panel's drawing, readable labels on every background, and the screen
// warning that can be switched off. The player's settings go to a folder of
// the test's own.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "core/game_screen_elements.h"
#include "support.h"

using namespace vk;
using vk::test::Program;

namespace {

// Where screenshots go when VELMAROK_SHOTS names a folder.
void shoot(QWidget *w, const QString &name) {
  const QString folder = qEnvironmentVariable("VELMAROK_SHOTS");
  if (!folder.isEmpty()) w->grab().save(folder + '/' + name + ".png");
}

uint32_t packed(const QColor &c) { return (c.red() << 16) | (c.green() << 8) | c.blue(); }

} // namespace

class KeysTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> p;
  QMainWindow *main() { return qobject_cast<QMainWindow *>(p->shell->widget(W::GameScreen)); }
  QAction *action(int e) { return p->window(W::GameScreen)->actionOf(e); }
  QPlainTextEdit *box(int e) { return p->widget<QPlainTextEdit>(W::GameScreen, e); }
  QPushButton *button(int e) { return p->widget<QPushButton>(W::GameScreen, e); }
  void startGame() {
    p = std::make_unique<Program>();
    QVERIFY(p->startNewGame());
    main()->activateWindow();
    QTRY_VERIFY(box(el::CommandBox)->hasFocus());
  }

private slots:
  void init() { startGame(); }
  void cleanup() { p.reset(); }

  // Alt and an arrow walk while the exit is open; a closed one ignores its key.
  void altArrowsWalk() {
    QTest::keyClick(box(el::CommandBox), Qt::Key_Left, Qt::AltModifier);
    p->settle();
    QCOMPARE(int(p->game().st.sala), 0);
    QTest::keyClick(box(el::CommandBox), Qt::Key_Up, Qt::AltModifier);
    p->settle();
    QCOMPARE(int(p->game().st.sala), 2);
    QTest::keyClick(box(el::CommandBox), Qt::Key_Down, Qt::AltModifier | Qt::KeypadModifier);
    p->settle();
    QCOMPARE(int(p->game().st.sala), 0);
    QTRY_VERIFY(box(el::CommandBox)->hasFocus());
  }

  // At an encounter Enter is "Seguir"; in the fight, "Tirar".
  void enterFightsAnEncounter() {
    p->shell->run([this] {
      p->game().st.sala = 6;
      p->game().st.salaestado[6] = 0;
      p->game().startDisplay();
    });
    p->settle();
    QVERIFY(!button(el::ConfirmButton)->isEnabled());
    QTest::keyClicks(box(el::CommandBox), "a");
    QTest::keyClick(box(el::CommandBox), Qt::Key_Return);
    p->settle();
    QVERIFY(button(el::RollButton)->isEnabled());
    QCOMPARE(p->game().st.fightPhase, FightPhase::FirstStrike);
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : main();
    QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
    p->settle();
    QVERIFY(!p->game().text(el::DiceLog).empty());
  }

  // While the monster's turn keeps every control of the game closed, the
  // focus leaves the roll button for nothing that Enter would press: Enter
  // opens no window behind the fight.
  void enterPressesNothingDuringTheMonstersTurn() {
    p->shell->run([this] {
      p->game().st.sala = 6;
      p->game().st.salaestado[6] = 0;
      p->game().startDisplay();
    });
    p->settle();
    QTest::keyClicks(box(el::CommandBox), "a");
    QTest::keyClick(box(el::CommandBox), Qt::Key_Return);
    p->settle();
    QVERIFY(!box(el::CommandBox)->isEnabled());
    button(el::RollButton)->setFocus();
    QTRY_VERIFY(button(el::RollButton)->hasFocus());
    // The first attack failed: the roll closes while the monster attacks.
    p->shell->run([this] {
      p->game().disable(el::RollButton);
      p->game().disable(el::RollItem);
    });
    QCOMPARE(p->game().ui.win(W::GameScreen).focus, -1);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(!qobject_cast<QPushButton *>(focus));
    QTest::keyClick(focus ? focus : main(), Qt::Key_Return);
    p->settle();
    QVERIFY(!p->shown(W::InstructionsFromGame));
    QVERIFY(main()->isVisible());
  }

  // Closed with Escape, the map leaves no window active; keys still go to
  // the command box, and Enter still confirms the command.
  void enterConfirmsAfterTheMapIsClosed() {
    QTest::keyClick(box(el::CommandBox), Qt::Key_F7);
    QWidget *map = nullptr;
    QTRY_VERIFY((map = QApplication::activeWindow()) && map != main());
    QTest::keyClick(map, Qt::Key_Escape);
    QTRY_VERIFY(!map->isVisible());
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(nullptr);
    QT_WARNING_POP
    QVERIFY(!QApplication::focusWidget());
    for (char c : std::string("mirar"))
      QTest::keyClick(main()->windowHandle(), c);
    QCOMPARE(box(el::CommandBox)->toPlainText(), QString("mirar"));
    QTest::keyClick(main()->windowHandle(), Qt::Key_Return);
    p->settle();
    QVERIFY(!box(el::CommandBox)->toPlainText().contains('\n'));
    QCOMPARE(p->game().text(el::PreviousCommand), std::string("mirar"));
  }

  // Tab goes from the command box to "Vale", then "Borrar".
  void tabOrder() {
    auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
      QTest::keyClick(QApplication::focusWidget(), k, m);
    };
    key(Qt::Key_Tab);
    QTRY_VERIFY(button(el::ConfirmButton)->hasFocus());
    key(Qt::Key_Tab);
    QTRY_VERIFY(button(el::ClearButton)->hasFocus());
  }

  void exitTooltips() {
    QCOMPARE(button(el::ExitNorth)->toolTip(), QString("Norte (Alt+Arriba)"));
    for (int e : {el::ExitSouth, el::ExitLeft, el::ExitRight, el::ExitUp, el::ExitDown})
      QVERIFY(button(e)->toolTip().contains("(Alt+"));
  }

  // F11 and the menu item: the window fills the screen, the item is ticked,
  // and the next start remembers it.
  void fullScreen() {
    QVERIFY(action(el::FullScreenItem)->isCheckable());
    QVERIFY(!action(el::FullScreenItem)->isChecked());
    QTest::keyClick(box(el::CommandBox), Qt::Key_F11);
    QTRY_VERIFY(main()->isFullScreen());
    QVERIFY(action(el::FullScreenItem)->isChecked());
    startGame();
    QTRY_VERIFY(main()->isFullScreen());
    action(el::FullScreenItem)->trigger();
    QTRY_VERIFY(!main()->isFullScreen());
    QVERIFY(!action(el::FullScreenItem)->isChecked());
    QCOMPARE(QSettings(QSettings::IniFormat, QSettings::UserScope, "velmarok", "velmarok")
                 .value("ventana/pantalla-completa")
                 .toString(),
             QString("0"));
  }

  // The tick follows what the window really is: left full screen through
  // the window system, it is unticked, and F11 asks for full screen again.
  void fullScreenTickFollowsTheWindow() {
    QTest::keyClick(box(el::CommandBox), Qt::Key_F11);
    QTRY_VERIFY(main()->isFullScreen());
    QVERIFY(action(el::FullScreenItem)->isChecked());
    main()->showNormal();
    QTRY_VERIFY(!action(el::FullScreenItem)->isChecked());
    QVERIFY(!p->game().ui.win(W::GameScreen).fullScreen);
    QTest::keyClick(box(el::CommandBox), Qt::Key_F11);
    QTRY_VERIFY(main()->isFullScreen());
    action(el::FullScreenItem)->trigger();
    QTRY_VERIFY(!main()->isFullScreen());
  }

  // Ten dice fit one line of the log, more break only between dice, and the
  // log reads back as the game wrote it. The die is drawn as a face.
  void dicePanel() {
    auto *log = box(el::DiceLog);
    for (int dice : {10, 23}) {
      QString text;
      for (int i = 0; i < dice; ++i)
        text += QString::number(i % 6 + 1) + " + ";
      p->shell->run([&] { p->game().setText(el::DiceLog, text.toStdString()); });
      QCOMPARE(log->toPlainText(), text);
      int lines = 0;
      for (QTextBlock b = log->document()->begin(); b.isValid(); b = b.next())
        for (int i = 0; i < b.layout()->lineCount(); ++i) {
          const QTextLine line = b.layout()->lineAt(i);
          QVERIFY2(!b.text().mid(line.textStart(), line.textLength()).startsWith('+'),
                   qPrintable(b.text()));
          ++lines;
        }
      if (dice == 10) QCOMPARE(lines, 1);
    }
    p->shell->run([this] { p->game().setText(el::LastDie, "5"); });
    QCOMPARE(p->widget<QLabel>(W::GameScreen, el::LastDie)->text(), QString("5"));
    shoot(log->parentWidget(), "dice-panel");
    shoot(main(), "dice-game-screen");
  }

  // Every label stands out from each background of the colour cycle.
  void readableOnEveryBackground() {
    for (int i = 0; i < 8; ++i) {
      const QPalette pal = main()->centralWidget()->palette();
      const uint32_t bg = packed(pal.color(QPalette::Window));
      QCOMPARE(bg, p->game().ui.win(W::GameScreen).background);
      const auto *caption = p->widget<QLabel>(W::GameScreen, el::StrengthCaption);
      QVERIFY2(app::contrastRatio(bg, packed(caption->palette().color(QPalette::WindowText))) >=
                   4.5,
               qPrintable(QString::number(bg, 16)));
      if (bg == 0x808080 || bg == 0x000040) shoot(main(), QString("background-%1").arg(bg, 6, 16));
      QTest::keyClick(box(el::CommandBox), Qt::Key_C, Qt::ControlModifier);
    }
  }
};

// The screen warning's check box: ticked and answered Yes, the next start
// goes on without it.
class ScreenWarningTest : public QObject {
  Q_OBJECT

private slots:
  void tickedOnce() {
    for (int start = 0; start < 2; ++start) {
      shell::Shell shell(vk::test::pictureFolder("complete"));
      shell.exitOnQuit = false;
      QStringList asked;
      QTimer answer;
      connect(&answer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        asked << box->text();
        QVERIFY(box->checkBox());
        QCOMPARE(box->checkBox()->text(), QString("No volver a mostrar este aviso"));
        QVERIFY(!box->checkBox()->isChecked());
        box->checkBox()->setChecked(true);
        box->button(QMessageBox::Yes)->click();
      });
      answer.start(10);
      shell.start();
      QTRY_VERIFY(shell.widget(W::MainMenu) && shell.widget(W::MainMenu)->isVisible());
      QCOMPARE(asked.size(), start == 0 ? 1 : 0);
      QCOMPARE(shell.host().beeps(), start == 0 ? 2 : 0);
    }
    QSettings(QSettings::IniFormat, QSettings::UserScope, "velmarok", "velmarok")
        .remove("aviso-pantalla");
  }
};

int main(int argc, char **argv) {
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  KeysTest keys;
  ScreenWarningTest warning;
  return QTest::qExec(&keys, argc, argv) | QTest::qExec(&warning, argc, argv);
}

#include "keys.moc"
