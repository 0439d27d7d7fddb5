// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The ending's window: it opens over the game screen with the first page's
// text and picture, and only "SALIR" works until "FIN".
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/ending.h"
#include "support.h"

using namespace vk;
using vk::test::Program;
namespace ending = vk::app::ending;

class EndingTest : public QObject {
  Q_OBJECT

private slots:
  void opensOverTheGame() {
    Program p;
    QVERIFY(p.waitForMainMenu());
    p.game().click(W::MainMenu, app::mainmenu::NewGame);
    p.settle();
    p.game().st.sala = 326;
    p.game().st.salaestado[326] = 1; // the witch is dead
    p.game().startDisplay();
    QTRY_VERIFY(p.shown(W::Ending));
    QVERIFY(p.shown(W::GameScreen));
    QVERIFY(!p.shell->widget(W::GameScreen)->isEnabled());
    QCOMPARE(p.shell->widget(W::Ending)->windowTitle(), QString("¡¡¡ LO HAS CONSEGUIDO !!!"));
    QTRY_VERIFY(p.widget<QLabel>(W::Ending, ending::PageText)
                    ->text()
                    .startsWith("¡Has eliminado a la bruja!."));
    QVERIFY(!p.widget<QPushButton>(W::Ending, ending::Again)->isEnabled());
    QVERIFY(!p.widget<QPushButton>(W::Ending, ending::BackToMenu)->isEnabled());
    QTest::mouseClick(p.widget<QPushButton>(W::Ending, ending::Quit), Qt::LeftButton);
    QVERIFY(p.shell->host().ended());
  }
};

QTEST_MAIN(EndingTest)
#include "ending.moc"
