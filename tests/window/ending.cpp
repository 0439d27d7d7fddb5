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
    p.game().click(W::Form1, app::mainmenu::Command1);
    p.settle();
    p.game().st.sala = 326;
    p.game().st.salaestado[326] = 1; // the witch is dead
    p.game().startDisplay();
    QTRY_VERIFY(p.shown(W::Form3));
    QVERIFY(p.shown(W::Form2));
    QVERIFY(!p.shell->widget(W::Form2)->isEnabled());
    QCOMPARE(p.shell->widget(W::Form3)->windowTitle(), QString("¡¡¡ LO HAS CONSEGUIDO !!!"));
    QTRY_VERIFY(p.widget<QLabel>(W::Form3, ending::Label1)
                    ->text()
                    .startsWith("¡Has eliminado a la bruja!."));
    QVERIFY(!p.widget<QPushButton>(W::Form3, ending::Command1)->isEnabled());
    QVERIFY(!p.widget<QPushButton>(W::Form3, ending::Command4)->isEnabled());
    QTest::mouseClick(p.widget<QPushButton>(W::Form3, ending::Command6), Qt::LeftButton);
    QVERIFY(p.shell->host().ended());
  }
};

QTEST_MAIN(EndingTest)
#include "ending.moc"
