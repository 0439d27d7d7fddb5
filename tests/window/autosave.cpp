// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The automatic save in the window: the close box, SIGTERM, SIGHUP and SIGINT
// keep the game in progress, --continue goes straight on with it, "Continuar partida" takes its
// place over the band without moving the five buttons, and a damaged settings
// file is no reason not to start.
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include "persistence/autosave.h"
#include "shell/signals.h"
#include "support.h"

using namespace vk;
using vk::test::Program;
namespace mm = vk::app::mainmenu;

class AutosaveTest : public QObject {
  Q_OBJECT

  QTemporaryDir data_, config_;
  QString saves() const { return data_.path() + QStringLiteral("/velmarok/partidas/"); }
  QString autosave() const { return saves() + QStringLiteral("autoguardado.sav"); }

  static void newGame(Program &p) {
    QTest::mouseClick(p.widget<QPushButton>(W::MainMenu, mm::NewGame), Qt::LeftButton);
    p.settle();
    QVERIFY(p.shown(W::GameScreen));
  }

private slots:
  void initTestCase() {
    // The player's folders of this test alone, before anything reads them.
    qputenv("XDG_DATA_HOME", data_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    // A damaged settings file.
    QDir().mkpath(config_.path() + QStringLiteral("/velmarok"));
    QFile f(config_.path() + QStringLiteral("/velmarok/velmarok.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("[ventana\n\0\0\xff\xfe=geometria=\n\\\\\\x\n[", 32));
  }
  void init() { QFile::remove(autosave()); }

  // The damaged settings file: the program starts all the same, and what it
  // holds reads as nothing.
  void damagedSettings() {
    Program p;
    QVERIFY(p.waitForMainMenu());
    // (The test's program clears the remembered size and place: empty, not
    // whatever the damaged file held.)
    QVERIFY(p.shell->host().setting("ventana/geometria").value_or("").empty());
    QVERIFY(!p.shell->host().setting("aviso-pantalla/no-mostrar"));
    p.shell->host().setSetting("opciones/prueba", "1"); // no harm done
    QVERIFY(p.shown(W::MainMenu));
  }

  void closeBox() {
    Program p;
    QVERIFY(p.waitForMainMenu());
    newGame(p);
    p.shell->widget(W::GameScreen)->close();
    QVERIFY(p.shell->host().ended());
    QVERIFY(QFile::exists(autosave()));
  }

  // SIGTERM, SIGHUP and SIGINT (Ctrl+C in the terminal that started the window)
  // alike: the game in progress is kept and the program ends.
  void endOnSignal_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
  }
  void endOnSignal() {
    QFETCH(int, signal);
    Program p;
    QVERIFY(p.waitForMainMenu());
    shell::EndOnSignals endOnSignals([&p] { p.shell->quitOnSignal(); });
    QVERIFY(endOnSignals.installed());
    newGame(p);
    std::raise(signal);
    QVERIFY(QTest::qWaitFor([&p] { return p.shell->host().ended(); }, 5000));
    QVERIFY(QFile::exists(autosave()));
  }

  // --continue: the loading window, then the game straight from the automatic save.
  void continueAtStart() {
    {
      Program p;
      QVERIFY(p.waitForMainMenu());
      newGame(p);
      p.game().setValue(C::monedas, 33);
      p.shell->widget(W::GameScreen)->close();
    }
    test::BoxAnswerer boxes;
    shell::Shell s(test::pictureFolder("complete"));
    s.exitOnQuit = false;
    s.game().session.continueAtStart = true;
    s.start();
    QVERIFY(QTest::qWaitFor(
        [&s] { return s.widget(W::GameScreen) && s.widget(W::GameScreen)->isVisible(); }, 5000));
    // The screen shows first; the saved game is read on the reader's stage after it.
    QTRY_COMPARE_WITH_TIMEOUT(s.game().value(C::monedas), 33, 5000);
  }

  // "Continuar partida" over the band at its right; the five buttons stay where
  // they are with it or without it.
  void continueButton() {
    auto places = [](Program &p) {
      QList<QRect> out;
      for (int e : {mm::NewGame, mm::LoadGame, mm::Help, mm::About, mm::Quit})
        out << p.widget<QPushButton>(W::MainMenu, e)->geometry();
      return out;
    };
    QList<QRect> without;
    {
      Program p;
      QVERIFY(p.waitForMainMenu());
      QVERIFY(!p.widget<QPushButton>(W::MainMenu, mm::Continue)->isVisible());
      without = places(p);
      newGame(p);
      p.shell->widget(W::GameScreen)->close();
    }
    Program p;
    QVERIFY(p.waitForMainMenu());
    QPushButton *goOn = p.widget<QPushButton>(W::MainMenu, mm::Continue);
    QVERIFY(goOn->isVisible());
    QCOMPARE(goOn->text(), QString("Continuar partida"));
    QTest::qWait(50);
    QCOMPARE(places(p), without);
    if (const QString shots = qEnvironmentVariable("VELMAROK_SHOTS"); !shots.isEmpty())
      p.shell->widget(W::MainMenu)->grab().save(shots + QStringLiteral("/main-menu-continue.png"));
    QTest::mouseClick(goOn, Qt::LeftButton);
    p.settle();
    QVERIFY(p.shown(W::GameScreen));
  }
};

QTEST_MAIN(AutosaveTest)
#include "autosave.moc"
