// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up: the loading window first, its bar, the screen check and the main
// menu; a missing picture file ends the program before anything starts.
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <QTemporaryDir>

#include "support.h"

using namespace vk;
using vk::test::Program;

class StartupTest : public QObject {
  Q_OBJECT

private slots:
  void loadingWindowFirst() {
    Program p;
    // Before the first turn of the event loop only the loading window exists.
    QVERIFY(p.shown(W::Loader));
    for (W w : {W::MainMenu, W::GameScreen, W::InstructionsFromMenu})
      QVERIFY(!p.shell->window(w));
    auto *bar = p.widget<QProgressBar>(W::Loader, app::loader::Progress);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(p.widget<QLabel>(W::Loader, app::loader::Status)->text(), QString("Cargando..."));
    QVERIFY(p.waitForMainMenu());
    QCOMPARE(bar->value(), 100);
    QVERIFY(!p.shown(W::Loader));
    QVERIFY(!p.shown(W::GameScreen));
    // The game screen exists behind the menu, reset in room 0.
    QVERIFY(p.game().gameScreenCreated());
    QCOMPARE(p.game().st.sala, int16_t(0));
  }

  // The offscreen screen is 800 pixels high, more than the game was laid out
  // for: the question comes, and Yes goes on.
  void screenQuestion() {
    Program p;
    QVERIFY(p.waitForMainMenu());
    QCOMPARE(p.boxes.texts.size(), 1);
    QVERIFY(p.boxes.texts[0].contains("1024x768"));
    QCOMPARE(p.boxes.icons[0], QMessageBox::Question);
  }

  void screenQuestionNo() {
    Program p;
    p.boxes.setYes(false);
    QTRY_VERIFY(p.shell->host().ended());
    QVERIFY(!p.shown(W::MainMenu));
    QVERIFY(!p.shown(W::Loader));
  }

  void missingPicture_data() {
    QTest::addColumn<bool>("cutShort");
    QTest::newRow("missing") << false;
    // A file whose header reads well but whose pixels stop halfway.
    QTest::newRow("cut short") << true;
  }
  void missingPicture() {
    QFETCH(bool, cutShort);
    QTemporaryDir copy;
    QString folder = vk::test::pictureFolder("without05");
    if (cutShort) {
      const QString complete = vk::test::pictureFolder("complete");
      for (const QString &name : QDir(complete).entryList(QDir::Files))
        QVERIFY(QFile::copy(complete + name, copy.path() + '/' + name));
      QFile cut(copy.path() + QStringLiteral("/05g.bmp"));
      QVERIFY(cut.resize(cut.size() - 6));
      folder = copy.path() + '/';
    }
    Program p(folder);
    QTRY_VERIFY(p.shell->host().ended());
    QCOMPARE(p.boxes.texts.size(), 1);
    QVERIFY(p.boxes.texts[0].startsWith("No se pudo cargar un archivo de imagen."));
    QCOMPARE(p.boxes.icons[0], QMessageBox::Critical);
    QCOMPARE(p.widget<QProgressBar>(W::Loader, app::loader::Progress)->value(), 20);
    QVERIFY(!p.game().gameScreenCreated());
    QVERIFY(!p.shell->window(W::MainMenu));
  }
};

QTEST_MAIN(StartupTest)
#include "startup.moc"
