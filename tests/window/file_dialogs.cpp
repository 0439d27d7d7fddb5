// The save and load dialogs in their windows: typing a name, Enter, the file
// list, single and double clicks.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include "persistence/savegame.h"
#include "support.h"

using namespace vk;
using vk::test::Program;
namespace dlg = vk::persistence::dialog;

class FileDialogsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> p;
  QTemporaryDir dir;
  QLineEdit *nameBox(W w) { return p->widget<QLineEdit>(w, dlg::Text1); }
  QListWidget *files(W w) { return p->widget<QListWidget>(w, dlg::File1); }

private slots:
  void init() {
    QVERIFY(dir.isValid());
    p = std::make_unique<Program>();
    QVERIFY(p->waitForMainMenu());
    p->game().click(W::Form1, app::mainmenu::Command1);
    p->settle();
  }
  void cleanup() { p.reset(); }

  void saveThenLoad() {
    // Save: the dialog over a game screen that waits for it.
    QTest::mouseClick(p->widget<QWidget>(W::Form2, el::command1), Qt::LeftButton);
    p->settle();
    QVERIFY(p->shown(W::Form5));
    QVERIFY(!p->shell->widget(W::Form2)->isEnabled());
    QVERIFY(p->shell->widget(W::Form5)->findChild<QComboBox *>("Drive1")->count() > 0);
    persistence::goToFolder(p->game(), W::Form5, dir.path().toStdString());
    p->settle();
    nameBox(W::Form5)->setFocus();
    QTest::keyClicks(nameBox(W::Form5), "mi partida");
    QTest::keyClick(nameBox(W::Form5), Qt::Key_Return); // "Aceptar"
    p->settle();
    QVERIFY(!p->shown(W::Form5));
    QVERIFY(p->shell->widget(W::Form2)->isEnabled());
    QVERIFY(QFile::exists(dir.filePath("mi partida.sav")));

    // Load: the file is listed; a click names it, a double-click loads it.
    p->game().st.sala = 5;
    QTest::mouseClick(p->widget<QWidget>(W::Form2, el::command6), Qt::LeftButton);
    p->settle();
    QVERIFY(p->shown(W::Form6));
    persistence::goToFolder(p->game(), W::Form6, dir.path().toStdString());
    p->settle();
    QCOMPARE(files(W::Form6)->count(), 1);
    QListWidgetItem *item = files(W::Form6)->item(0);
    QCOMPARE(item->text(), QString("mi partida.sav"));
    const QRect r = files(W::Form6)->visualItemRect(item);
    QTest::mouseClick(files(W::Form6)->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(nameBox(W::Form6)->text(), QString("mi partida.sav"));
    QTest::mouseDClick(files(W::Form6)->viewport(), Qt::LeftButton, {}, r.center());
    p->settle();
    QVERIFY(!p->shown(W::Form6));
    QVERIFY(p->shown(W::Form2));
    QCOMPARE(int(p->game().st.sala), 0);
  }

  // The name box takes at most 40 typed characters.
  void nameBoxLimit() {
    p->game().click(W::Form2, el::command1);
    p->settle();
    nameBox(W::Form5)->setFocus();
    QTest::keyClicks(nameBox(W::Form5), QString(45, 'n'));
    QCOMPARE(nameBox(W::Form5)->text().size(), 40);
    QCOMPARE(p->game().ui.el(W::Form5, dlg::Text1).text.size(), size_t(40));
  }
};

QTEST_MAIN(FileDialogsTest)
#include "file_dialogs.moc"
