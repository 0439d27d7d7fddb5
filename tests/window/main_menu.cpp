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
    for (int e : {mm::Command1, mm::Command2, mm::Command5, mm::Command4, mm::Command3})
      captions << button(W::Form1, e)->text();
    QCOMPARE(captions, QStringList({"Comenzar nueva partida...", "Cargar partida...", "Ayuda",
                                    "Acerca de...", "SALIR"}));
    // The fixture folder has no introduction: an empty box, not a failure.
    QVERIFY(p->widget<QTextBrowser>(W::Form1, mm::RichTextBox1)->document()->isEmpty());
  }

  void helpAndBack() {
    press(W::Form1, mm::Command5);
    QVERIFY(p->shown(W::Form7));
    QVERIFY(!p->shown(W::Form1));
    QVERIFY(p->shell->widget(W::Form7)->windowState() & Qt::WindowMaximized);
    QCOMPARE(p->shell->widget(W::Form7)->windowTitle(), QString("Instrucciones..."));
    press(W::Form7, app::instructions::Command1);
    QVERIFY(p->shown(W::Form1));
    QVERIFY(!p->shown(W::Form7));
  }

  // The about box keeps the main menu from taking input until "Volver".
  void aboutBox() {
    press(W::Form1, mm::Command4);
    QVERIFY(p->shown(W::Form9));
    QVERIFY(p->shown(W::Form1));
    QVERIFY(!p->shell->widget(W::Form1)->isEnabled());
    QCOMPARE(p->shell->widget(W::Form9)->windowTitle(),
             QString("Acerca de \"El Velmarok V1.5\"..."));
    QTest::mouseClick(button(W::Form1, mm::Command1), Qt::LeftButton); // ignored
    QVERIFY(!p->shown(W::Form2));
    press(W::Form9, app::about::Command1);
    QVERIFY(!p->shown(W::Form9));
    QVERIFY(p->shell->widget(W::Form1)->isEnabled());
  }

  void newGame() {
    press(W::Form1, mm::Command1);
    QVERIFY(p->shown(W::Form2));
    QVERIFY(!p->shown(W::Form1));
  }

  // "Cargar partida..." opens the load dialog over a main menu that waits.
  void loadDialog() {
    press(W::Form1, mm::Command2);
    QVERIFY(p->shown(W::Form6));
    QVERIFY(!p->shell->widget(W::Form1)->isEnabled());
    QCOMPARE(p->shell->widget(W::Form6)->windowTitle(), QString("Cargar..."));
    QWidget *dialog = p->shell->widget(W::Form6);
    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog,
                    Qt::Key_Escape); // "Cancelar"
    p->settle();
    QVERIFY(!p->shown(W::Form6));
    QVERIFY(p->shell->widget(W::Form1)->isEnabled());
  }

  void leaving() {
    press(W::Form1, mm::Command3);
    QVERIFY(p->shell->host().ended());
    QVERIFY(!p->shown(W::Form1));
  }

  void closeBoxLeaves() {
    p->shell->widget(W::Form1)->close();
    QVERIFY(p->shell->host().ended());
  }
};

QTEST_MAIN(MainMenuTest)
#include "main_menu.moc"
