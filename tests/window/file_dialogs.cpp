// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The save and load dialogs in their windows: typing a name, Enter, the file
// list, single and double clicks, a name that is not UTF-8.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include "core/file_writer.h"
#include "persistence/save_format.h"
#include "persistence/savegame.h"
#include "support.h"

using namespace vk;
using vk::test::Program;
namespace dlg = vk::persistence::dialog;

class FileDialogsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> p;
  QTemporaryDir dir;
  QLineEdit *nameBox(W w) { return p->widget<QLineEdit>(w, dlg::NameBox); }
  QListWidget *files(W w) { return p->widget<QListWidget>(w, dlg::Files); }

private slots:
  void init() {
    QVERIFY(dir.isValid());
    p = std::make_unique<Program>();
    QVERIFY(p->waitForMainMenu());
    p->game().click(W::MainMenu, app::mainmenu::NewGame);
    p->settle();
  }
  void cleanup() { p.reset(); }

  // A long folder path stays on one line, cut in the middle, and the whole
  // path is its tooltip.
  void longFolderIsElided() {
    QString deep = dir.path();
    for (int i = 0; i < 6; ++i)
      deep += QStringLiteral("/una carpeta con un nombre largo %1").arg(i);
    QVERIFY(QDir().mkpath(deep));
    QTest::mouseClick(p->widget<QWidget>(W::GameScreen, el::SaveButton), Qt::LeftButton);
    p->settle();
    persistence::goToFolder(p->game(), W::SaveDialog, deep.toStdString());
    p->settle();
    const QString path = QString::fromStdString(p->game().ui.el(W::SaveDialog, dlg::Folders).text);
    QLabel *folder = nullptr;
    for (QLabel *l : p->shell->widget(W::SaveDialog)->findChildren<QLabel *>())
      if (l->toolTip() == path) folder = l;
    QVERIFY(folder);
    QVERIFY(folder->text().contains(QChar(0x2026)));
    QVERIFY(!folder->wordWrap());
    QVERIFY(folder->fontMetrics().horizontalAdvance(folder->text()) <=
            folder->contentsRect().width());
    QVERIFY(folder->text().endsWith(QStringLiteral("largo 5")));
    if (const QString shots = qEnvironmentVariable("VELMAROK_SHOTS"); !shots.isEmpty())
      p->shell->widget(W::SaveDialog)->grab().save(shots + "/save-dialog-long-folder.png");
    p->game().click(W::SaveDialog, dlg::Cancel);
  }

  // The captions over the lists are in the game's language, and follow it.
  void captionsFollowTheLanguage() {
    QTest::mouseClick(p->widget<QWidget>(W::GameScreen, el::SaveButton), Qt::LeftButton);
    p->settle();
    const auto captions = [this] {
      QStringList out;
      for (QLabel *l : p->shell->widget(W::SaveDialog)->findChildren<QLabel *>())
        if (l->toolTip().isEmpty() && !l->text().isEmpty()) out << l->text();
      out.sort();
      return out;
    };
    QCOMPARE(captions(), (QStringList{"Carpeta:", "Nombre del archivo:", "Unidad:"}));
    p->shell->run([this] { p->game().setLanguage(Language::English); });
    QCOMPARE(captions(), (QStringList{"Drive:", "File name:", "Folder:"}));
    p->shell->run([this] { p->game().setLanguage(Language::Spanish); });
    QCOMPARE(captions(), (QStringList{"Carpeta:", "Nombre del archivo:", "Unidad:"}));
    p->game().click(W::SaveDialog, dlg::Cancel);
  }

  void saveThenLoad() {
    // Save: the dialog over a game screen that waits for it.
    QTest::mouseClick(p->widget<QWidget>(W::GameScreen, el::SaveButton), Qt::LeftButton);
    p->settle();
    QVERIFY(p->shown(W::SaveDialog));
    QVERIFY(!p->shell->widget(W::GameScreen)->isEnabled());
    QVERIFY(p->shell->widget(W::SaveDialog)->findChild<QComboBox *>("Drive1")->count() > 0);
    persistence::goToFolder(p->game(), W::SaveDialog, dir.path().toStdString());
    p->settle();
    nameBox(W::SaveDialog)->setFocus();
    QTest::keyClicks(nameBox(W::SaveDialog), "mi partida");
    QTest::keyClick(nameBox(W::SaveDialog), Qt::Key_Return); // "Aceptar"
    p->settle();
    QVERIFY(!p->shown(W::SaveDialog));
    QVERIFY(p->shell->widget(W::GameScreen)->isEnabled());
    QVERIFY(QFile::exists(dir.filePath("mi partida.sav")));

    // Load: the file is listed; a click names it, a double-click loads it.
    p->game().st.sala = 5;
    QTest::mouseClick(p->widget<QWidget>(W::GameScreen, el::LoadButton), Qt::LeftButton);
    p->settle();
    QVERIFY(p->shown(W::LoadDialog));
    persistence::goToFolder(p->game(), W::LoadDialog, dir.path().toStdString());
    p->settle();
    QCOMPARE(files(W::LoadDialog)->count(), 1);
    QListWidgetItem *item = files(W::LoadDialog)->item(0);
    QCOMPARE(item->text(), QString("mi partida.sav"));
    const QRect r = files(W::LoadDialog)->visualItemRect(item);
    QTest::mouseClick(files(W::LoadDialog)->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(nameBox(W::LoadDialog)->text(), QString("mi partida.sav"));
    QTest::mouseDClick(files(W::LoadDialog)->viewport(), Qt::LeftButton, {}, r.center());
    p->settle();
    QVERIFY(!p->shown(W::LoadDialog));
    QVERIFY(p->shown(W::GameScreen));
    QCOMPARE(int(p->game().st.sala), 0);
  }

  // A name that is not UTF-8 (here Latin-1) is listed by its bytes, and a
  // double-click loads it.
  void aNameThatIsNoUtf8() {
    p->game().st.sala = 15;
    QVERIFY(QDir(dir.path()).mkpath("latin1"));
    const std::string folder = dir.filePath("latin1").toStdString();
    const std::string name = folder + "/caf\xe9.sav";
    QVERIFY(files::writeWhole(name, persistence::writeGame(p->game())));
    p->game().st.sala = 5;
    QTest::mouseClick(p->widget<QWidget>(W::GameScreen, el::LoadButton), Qt::LeftButton);
    p->settle();
    persistence::goToFolder(p->game(), W::LoadDialog, folder);
    p->settle();
    QCOMPARE(files(W::LoadDialog)->count(), 1);
    QListWidgetItem *item = files(W::LoadDialog)->item(0);
    QCOMPARE(item->text(), QString("caf\\xe9.sav"));
    const QRect r = files(W::LoadDialog)->visualItemRect(item);
    QTest::mouseClick(files(W::LoadDialog)->viewport(), Qt::LeftButton, {}, r.center());
    QCOMPARE(p->game().ui.el(W::LoadDialog, dlg::NameBox).text, std::string("caf\xe9.sav"));
    QTest::mouseDClick(files(W::LoadDialog)->viewport(), Qt::LeftButton, {}, r.center());
    p->settle();
    QVERIFY(p->shown(W::GameScreen));
    QCOMPARE(int(p->game().st.sala), 15);
  }

  // The dialogs open in the player's saves folder, created on first use; when
  // it cannot be created, in the home folder.
  void startsInThePlayersSavesFolder() {
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    for (const bool blocked : {false, true}) {
      QTemporaryDir data;
      if (blocked) {
        QFile file(data.filePath("velmarok")); // a file where the folder should be
        QVERIFY(file.open(QIODevice::WriteOnly));
      }
      qputenv("XDG_DATA_HOME", data.path().toUtf8());
      p.reset();
      p = std::make_unique<Program>();
      QVERIFY(p->waitForMainMenu());
      p->game().click(W::MainMenu, app::mainmenu::NewGame);
      p->settle();
      p->game().click(W::GameScreen, el::SaveButton);
      p->settle();
      const QString expected = blocked ? QDir::homePath() : data.filePath("velmarok/partidas");
      QCOMPARE(QString::fromStdString(p->game().ui.el(W::SaveDialog, dlg::Folders).text),
               QDir::cleanPath(expected));
      QCOMPARE(QFileInfo(data.filePath("velmarok/partidas")).isDir(), !blocked);
    }
    qputenv("XDG_DATA_HOME", before);
  }

  // The name box takes at most 40 typed characters.
  void nameBoxLimit() {
    p->game().click(W::GameScreen, el::SaveButton);
    p->settle();
    nameBox(W::SaveDialog)->setFocus();
    QTest::keyClicks(nameBox(W::SaveDialog), QString(45, 'n'));
    QCOMPARE(nameBox(W::SaveDialog)->text().size(), 40);
    QCOMPARE(p->game().ui.el(W::SaveDialog, dlg::NameBox).text.size(), size_t(40));
  }
};

QTEST_MAIN(FileDialogsTest)
#include "file_dialogs.moc"
