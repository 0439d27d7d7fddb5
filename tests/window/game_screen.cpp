// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game screen's window: its elements, menus, shortcuts, focus rules and
// modes, driven through the widgets as a player would.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "core/game_screen_elements.h"
#include "shell/game_window.h"
#include "shell/picture_panel.h"
#include "support.h"

using namespace vk;
using vk::test::Program;

class GameScreenTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> p;
  QMainWindow *main() { return qobject_cast<QMainWindow *>(p->shell->widget(W::GameScreen)); }
  QAction *action(int e) { return p->window(W::GameScreen)->actionOf(e); }
  QPlainTextEdit *box(int e) { return p->widget<QPlainTextEdit>(W::GameScreen, e); }
  QPushButton *button(int e) { return p->widget<QPushButton>(W::GameScreen, e); }
  void typeCommand(const QString &text) {
    box(el::CommandBox)->setFocus();
    QTest::keyClicks(box(el::CommandBox), text);
  }

private slots:
  void init() {
    p = std::make_unique<Program>();
    QVERIFY(p->startNewGame());
    main()->activateWindow();
  }
  void cleanup() { p.reset(); }

  // Every element of the game screen is there: as a widget, a menu entry, or a
  // picture that stands over the room picture.
  void everyElementIsThere() {
    const Window &m = p->game().ui.win(W::GameScreen);
    for (int e = 0; e < static_cast<int>(m.elements.size()); ++e) {
      const Element &x = m.elements[e];
      const bool there = p->window(W::GameScreen)->widgetOf(e) || action(e) ||
                         shell::GameWindow::isHolder(e) || shell::PicturePanel::standsOver(e);
      QVERIFY2(there, x.name.c_str());
    }
  }

  void startTexts() {
    QCOMPARE(box(el::AnswerBox)->toPlainText(), QString("¿Qué vas a hacer ahora? >>>>"));
    QCOMPARE(p->widget<QLabel>(W::GameScreen, el::LastDie)->text(), QString("0"));
    QCOMPARE(p->widget<QLabel>(W::GameScreen, el::DiceTotal)->text(), QString("Total=--"));
    QCOMPARE(p->widget<QLabel>(W::GameScreen, el::PerceptionCaption)->text(),
             QString("Percepción :"));
    QCOMPARE(button(el::ExitNorth)->text(), QString("/\\"));
    QCOMPARE(button(el::RollButton)->text(), QString("&Tirar"));
    for (int e : {el::RollButton, el::ContinueButton, el::RaiseStrength, el::RaiseDexterity,
                  el::RaisePerception, el::RaiseIntelligence, el::RaiseMaxLife})
      QVERIFY2(!button(e)->isEnabled(), p->game().ui.el(W::GameScreen, e).name.c_str());
    QCOMPARE(p->widget<QListWidget>(W::GameScreen, el::InventoryList)->count(), 3);
    QCOMPARE(p->widget<QListWidget>(W::GameScreen, el::InventoryList)->item(2)->text(),
             QString("Ropa(p)"));
    QVERIFY(main()->centralWidget()->palette().color(QPalette::Window) == QColor(0, 0, 64));
  }

  void menus() {
    const QList<QAction *> top = main()->menuBar()->actions();
    QStringList captions;
    for (QAction *a : top)
      captions << a->text();
    QCOMPARE(captions, QStringList({"&Archivo", "A&cciones", "&Opciones", "Ay&uda"}));
    // Captions and shortcut keys.
    const struct {
      int e;
      const char *caption, *key;
    } items[] = {
        {el::BackToMenuItem,   "&Volver a menú",                 ""      },
        {el::LoadItem,         "&Cargar juego",                   ""      },
        {el::SaveItem,         "&Salvar juego",                   ""      },
        {el::QuitItem,         "S&alir",                          "Ctrl+S"},
        {el::ConfirmItem,      "Vale",                            "F3"    },
        {el::ClearItem,        "Borrar",                          "F4"    },
        {el::ContinueItem,     "Seguir",                          "F5"    },
        {el::RollItem,         "Tirar",                           "F6"    },
        {el::BackgroundItem,   "&Cambiar color de fondo",         "Ctrl+C"},
        {el::PointerItem,      "&Cambiar puntero de ratón",      "Ctrl+I"},
        {el::SlowItem,         "Lenta",                           ""      },
        {el::NormalItem,       "Normal",                          ""      },
        {el::FastItem,         "Rápida",                         ""      },
        {el::InstructionsItem, "&Instrucciones",                  ""      },
        {el::AboutItem,        "&Acerca de \"El Velmarok V1.5\"", ""      },
    };
    for (const auto &i : items) {
      QVERIFY2(action(i.e), i.caption);
      QCOMPARE(action(i.e)->text(), QString::fromUtf8(i.caption));
      QCOMPARE(action(i.e)->shortcut(), QKeySequence(QString::fromLatin1(i.key)));
    }
    for (int e : {el::FileSeparator1, el::FileSeparator2, el::ActionsSeparator,
                  el::OptionsSeparator, el::HelpSeparator})
      QVERIFY(action(e)->isSeparator());
    QVERIFY(action(el::SpeedMenu)->menu());
    QCOMPARE(action(el::SpeedMenu)->text(), QString("&Velocidad de la lucha"));
    QVERIFY(action(el::NormalItem)->isChecked());
    QVERIFY(!action(el::SlowItem)->isChecked());
    // Checks follow the game: "Rápida" takes the mark from "Normal".
    action(el::FastItem)->trigger();
    QVERIFY(action(el::FastItem)->isChecked());
    QVERIFY(!action(el::NormalItem)->isChecked());
    action(el::FastItem)->trigger(); // choosing it again keeps its mark
    QVERIFY(action(el::FastItem)->isChecked());
  }

  // F3 and Enter confirm the command box; the command is taken and the box emptied.
  void confirmingCommands() {
    for (int how = 0; how < 2; ++how) {
      typeCommand("mirar");
      QCOMPARE(QString::fromStdString(p->game().command()), QString("mirar"));
      QTest::keyClick(box(el::CommandBox), how == 0 ? Qt::Key_F3 : Qt::Key_Return);
      p->settle();
      QCOMPARE(box(el::CommandBox)->toPlainText(), QString());
      QCOMPARE(QString::fromStdString(p->game().text(el::PreviousCommand)), QString("mirar"));
    }
  }

  // The command box takes at most 134 characters.
  void commandBoxLimit() {
    typeCommand(QString(140, 'a'));
    QCOMPARE(box(el::CommandBox)->toPlainText().size(), 134);
    QCOMPARE(p->game().command().size(), size_t(134));
  }

  void shortcutsOfTheOptions() {
    typeCommand("x");
    QTest::keyClick(box(el::CommandBox), Qt::Key_C, Qt::ControlModifier); // not a copy: the colour
    QCOMPARE(p->game().ui.win(W::GameScreen).background, 0x004040u);
    QCOMPARE(main()->centralWidget()->palette().color(QPalette::Window), QColor(0, 64, 64));
    QTest::keyClick(box(el::CommandBox), Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(main()->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(box(el::CommandBox)->cursor().shape(), Qt::CrossCursor);
    for (int i = 0; i < 3; ++i)
      QTest::keyClick(box(el::CommandBox), Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(p->game().ui.win(W::GameScreen).pointer, Pointer::Default);
    QCOMPARE(box(el::CommandBox)->viewport()->cursor().shape(), Qt::IBeamCursor);
  }

  // A disabled exit ignores the player; an open one moves.
  void exits() {
    QVERIFY(!button(el::ExitLeft)->isEnabled());
    QTest::mouseClick(button(el::ExitLeft), Qt::LeftButton);
    p->settle();
    QCOMPARE(int(p->game().st.sala), 0);
    QVERIFY(button(el::ExitNorth)->isEnabled());
    QTest::mouseClick(button(el::ExitNorth), Qt::LeftButton);
    p->settle();
    QVERIFY(p->game().st.sala != 0);
  }

  // The command box holds the focus whenever it can.
  void focusRules() {
    QTRY_VERIFY(box(el::CommandBox)->hasFocus());
    box(el::AnswerBox)->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(box(el::CommandBox)->hasFocus());
    box(el::DiceLog)->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(box(el::CommandBox)->hasFocus());
    // A key pressed anywhere sends the focus there, and the letter with it.
    auto *list = p->widget<QListWidget>(W::GameScreen, el::InventoryList);
    list->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Z);
    QTRY_VERIFY(box(el::CommandBox)->hasFocus());
    QCOMPARE(box(el::CommandBox)->toPlainText(), QString("z"));
  }

  // An appended answer shows its end.
  void answerScrollsToItsEnd() {
    QString lots;
    for (int i = 0; i < 60; ++i)
      lots += QString("Línea %1.").arg(i);
    p->game().appendAnswer(lots.toStdString());
    QScrollBar *bar = box(el::AnswerBox)->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
  }

  // A monster in the room: only the combat controls work.
  void encounterMode() {
    p->game().st.sala = 6;
    p->game().st.salaestado[6] = 0;
    p->game().startDisplay();
    p->settle();
    QVERIFY(p->game().shown(el::CaveBat));
    QVERIFY(!button(el::ConfirmButton)->isEnabled());
    QVERIFY(!button(el::ExitNorth)->isEnabled());
    QVERIFY(button(el::ContinueButton)->isEnabled());
    QVERIFY(!action(el::ConfirmItem)->isEnabled());
    QVERIFY(action(el::ContinueItem)->isEnabled());
    QVERIFY(p->widget<QWidget>(W::GameScreen, el::InstructionsButton)->isEnabled());
    // F3 does nothing now; Enter presses "Seguir", the one enabled action.
    const std::string before = p->game().answer();
    typeCommand("mirar");
    QTest::keyClick(box(el::CommandBox), Qt::Key_F3);
    p->settle();
    QCOMPARE(p->game().answer(), before);
    QTest::keyClick(box(el::CommandBox), Qt::Key_Return);
    p->settle();
    QCOMPARE(p->game().answer(), std::string("Intentas atacar primero y ..."));
    // Back to the quiet room: the exploring mode.
    p->game().st.salaestado[6] = 1;
    p->game().startDisplay();
    p->settle();
    QVERIFY(button(el::ConfirmButton)->isEnabled());
    QVERIFY(!button(el::ContinueButton)->isEnabled());
  }

  // The room picture is one cell of its strip, stretched into the frame.
  void roomPicture() {
    p->game().setRoomPicture(9, 3);
    auto *panel =
        qobject_cast<shell::PicturePanel *>(p->window(W::GameScreen)->widgetOf(el::RoomPicture));
    QVERIFY(panel);
    const QImage shot = panel->grab().toImage();
    const QPoint centre = panel->frame().center() * shot.devicePixelRatio();
    QCOMPARE(QColor(shot.pixel(centre)), QColor(0, 64, 0)); // the fixture strips are dark green
  }

  // Every panel fits the window at the smallest size the game is made for, and
  // at a large one.
  void layoutFits() {
    for (const QSize size : {QSize(800, 600), QSize(1600, 1200)}) {
      main()->resize(size);
      QTest::qWait(20);
      QVERIFY(main()->width() <= size.width() && main()->height() <= size.height());
      const QRect inside = main()->rect();
      for (int e : {el::RoomPicture, el::Description, el::DiceLog, el::RollButton,
                    el::ContinueButton, el::ExitDown, el::AnswerBox, el::CommandBox,
                    el::InventoryList, el::Level, el::RaiseMaxLife, el::QuitButton}) {
        QWidget *w = p->window(W::GameScreen)->widgetOf(e);
        const QRect r(w->mapTo(main(), QPoint(0, 0)), w->size());
        QVERIFY2(inside.contains(r) && r.width() > 10 && r.height() > 10,
                 p->game().ui.el(W::GameScreen, e).name.c_str());
      }
    }
  }

  // Closing the game screen ends the program.
  void closeBoxEnds() {
    main()->close();
    QVERIFY(p->shell->host().ended());
  }

  void leavingButton() {
    QTest::mouseClick(p->widget<QWidget>(W::GameScreen, el::QuitButton), Qt::LeftButton);
    QVERIFY(p->shell->host().ended());
  }
};

QTEST_MAIN(GameScreenTest)
#include "game_screen.moc"
