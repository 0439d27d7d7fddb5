// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading aloud, the "Diario" window and bigger text on the game screen.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include <signal.h>

#include "core/game_screen_elements.h"
#include "shell/game_window.h"
#include "shell/journal_window.h"
#include "shell/speech.h"
#include "shell/text_zoom.h"
#include "support.h"

using namespace vk;
using vk::test::Program;

namespace {

// Keeps what would have been read aloud.
class RecordingSink : public shell::SpeechSink {
public:
  explicit RecordingSink(QStringList &said) : said_(said) {}
  void say(const QString &text) override { said_ << text; }
  void stop() override {}

private:
  QStringList &said_;
};

// An engine's line to the test: what it read, and whether it hangs.
struct Line {
  std::mutex m;
  std::condition_variable cv;
  std::atomic<int> calls{0}; // say() calls begun
  int hangOn = 0;            // the say() call that does not return until released (0: none)
  bool released = false;
  QStringList said; // texts read through
  QStringList readout() {
    std::lock_guard<std::mutex> hold(m);
    return said;
  }
  void release() {
    {
      std::lock_guard<std::mutex> hold(m);
      released = true;
    }
    cv.notify_all();
  }
};

// A speech engine that reads into its line, and hangs as the line says (as a
// speech server that has lost its audio does).
class FakeEngine : public shell::SpeechEngine {
public:
  explicit FakeEngine(std::shared_ptr<Line> line) : line_(std::move(line)) {}
  void say(const QString &text) override {
    std::unique_lock<std::mutex> hold(line_->m);
    if (++line_->calls == line_->hangOn) line_->cv.wait(hold, [this] { return line_->released; });
    line_->said << text;
  }
  void stop() override {}
  QStringList voices() override { return {QStringLiteral("Spanish (Spain)")}; }
  void apply(const shell::VoiceSettings &settings) override { (void)settings; }

private:
  std::shared_ptr<Line> line_;
};

// A speech-dispatcher of the test's own: its configuration, its socket and its
// logs in a folder of its own, its sound going nowhere (libao's null output).
class SpeechServer {
public:
  bool start() {
    const QString program = QStandardPaths::findExecutable("speech-dispatcher");
    if (program.isEmpty() || !dir_.isValid()) return false;
    QDir d(dir_.path());
    if (!d.mkpath("conf/modules") || !d.mkpath("home") || !d.mkpath("log")) return false;
    write("conf/speechd.conf", "AudioOutputMethod \"libao\"\n"
                               "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                               "DefaultModule espeak-ng\n");
    write("conf/modules/espeak-ng.conf", "");
    write("home/.libao", "default_driver=null\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", d.filePath("home"));
    env.insert("XDG_RUNTIME_DIR", d.path());
    server_.setProcessEnvironment(env);
    server_.setProgram(program);
    server_.setArguments({"-s", "-t", "0", "-c", "unix_socket", "-S", socket(), "-C",
                          d.filePath("conf"), "-L", d.filePath("log"), "-P",
                          d.filePath("speechd.pid")});
    server_.start();
    return server_.waitForStarted() &&
           QTest::qWaitFor([this] { return QFile::exists(socket()); }, 20000);
  }
  void stop() {
    server_.kill();
    server_.waitForFinished();
    QFile::remove(socket());
  }
  // Stops answering, as a server that lost its audio does.
  void hang() { ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP); }
  QString socket() const { return QDir(dir_.path()).filePath("sock"); }
  ~SpeechServer() { stop(); }

private:
  void write(const char *name, const char *text) {
    QFile f(QDir(dir_.path()).filePath(name));
    if (f.open(QIODevice::WriteOnly)) f.write(text);
  }
  QTemporaryDir dir_;
  QProcess server_;
};

} // namespace

class VoiceTest : public QObject {
  Q_OBJECT

  QTemporaryDir config;
  std::unique_ptr<Program> p;
  shell::GameWindow *window() { return static_cast<shell::GameWindow *>(p->window(W::GameScreen)); }
  QAction *action(int e) { return window()->actionOf(e); }
  void say(const char *command) {
    p->game().typeText(W::GameScreen, el::CommandBox, command);
    p->shell->click(W::GameScreen, el::ConfirmButton);
    p->settle();
  }

private slots:
  void initTestCase() {
    // The player's settings of these tests stay in a folder of their own.
    QVERIFY(config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  }
  void init() {
    p = std::make_unique<Program>();
    QVERIFY(p->startNewGame());
  }
  void cleanup() { p.reset(); }

  // No speech engine on the offscreen platform: the items are disabled and
  // say why; the game goes on.
  void speechItemsSayWhyTheyAreDisabled() {
    QVERIFY(!action(el::SpeechItem)->isEnabled());
    QVERIFY(action(el::SpeechItem)->isCheckable());
    QVERIFY(!action(el::SpeechItem)->isChecked());
    QVERIFY(!action(el::SpeechItem)->toolTip().isEmpty());
    QCOMPARE(action(el::SpeechItem)->toolTip(), p->shell->speech().unavailable());
    QVERIFY(!action(el::VoiceItem)->isEnabled());
  }

  // Nothing is read while "Leer en voz alta" is unticked; once ticked, each
  // telling is, and a breakdown of the voice stops it and says why.
  void speechFollowsTheMenuItem() {
    QStringList said;
    p->shell->speech().setSink(std::make_unique<RecordingSink>(said));
    QVERIFY(action(el::SpeechItem)->isEnabled());
    p->game().click(W::GameScreen, el::ExitNorth);
    p->settle();
    say("hola");
    QVERIFY(said.isEmpty());

    action(el::SpeechItem)->trigger();
    QVERIFY(action(el::SpeechItem)->isChecked());
    QCOMPARE(p->shell->host().setting("voz/activa").value_or(""), std::string("1"));
    say("hola");
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.back(), QString::fromStdString(p->game().narration.lastSpoken()));
    QVERIFY(!said.back().contains("hola"));

    p->shell->speech().sink()->failed(QStringLiteral("El motor de voz falló: sin sonido."));
    QVERIFY(!action(el::SpeechItem)->isEnabled());
    QCOMPARE(action(el::SpeechItem)->toolTip(), QString("El motor de voz falló: sin sonido."));
    say("hola");
    QCOMPARE(said.size(), 1);
    QVERIFY(p->shown(W::GameScreen));
    p->shell->host().setSetting("voz/activa", "0");
  }

  // An engine that stops answering never holds up the window: the game goes
  // on, the voice turns off with one message, and it comes back by itself
  // once the engine answers again.
  void hungEngineNeverHoldsUpTheWindow() {
    auto line = std::make_shared<Line>();
    line->hangOn = 2;
    int made = 0;
    p->shell->speech().setSinkMaker(
        [line, &made](QString &why) {
          ++made;
          return shell::makeThreadedSink([line] { return std::make_unique<FakeEngine>(line); }, why,
                                         1000);
        },
        50);
    action(el::SpeechItem)->trigger();
    QVERIFY(action(el::SpeechItem)->isChecked());
    say("mirar");
    QTRY_COMPARE(line->readout().size(), 1);
    QCOMPARE(made, 1);

    // The second text hangs the engine; the window does not wait for it.
    say("mirar");
    QTRY_COMPARE(line->calls, 2);
    bool fired = false;
    QTimer::singleShot(0, [&fired] { fired = true; });
    for (int turn = 0; turn < 10 && !fired; ++turn)
      QCoreApplication::processEvents();
    QVERIFY(fired);
    const int room = p->game().st.sala;
    p->game().click(W::GameScreen, el::ExitNorth);
    p->settle();
    QVERIFY(p->game().st.sala != room);

    // The voice turns off and says so, once, however often it is tried again.
    QTRY_VERIFY(!action(el::SpeechItem)->isEnabled());
    const QString why = p->shell->speech().unavailable();
    QVERIFY(why.contains("no responde"));
    QTRY_COMPARE(p->boxes.texts.count(why), 1);
    QTRY_VERIFY(made >= 3); // tried again, and refused while the engine is stuck
    say("mirar");
    QCOMPARE(line->readout().size(), 1);

    // The engine answers again: the voice comes back and reads.
    line->release();
    QTRY_VERIFY(action(el::SpeechItem)->isEnabled());
    QVERIFY(action(el::SpeechItem)->isChecked());
    say("mirar");
    QTRY_VERIFY(line->readout().size() >= 3);
    QCOMPARE(line->readout().back(), QString::fromStdString(p->game().narration.lastSpoken()));
    QCOMPARE(p->boxes.texts.count(why), 1);
    p->shell->host().setSetting("voz/activa", "0");
  }

  // With a real speech-dispatcher and espeak-ng (skipped where there are
  // none): the voice reads in Spain's Spanish; a server that stops answering
  // turns it off, and once the server is started again the voice comes back.
  void realSpeechServer() {
#if defined(__SANITIZE_ADDRESS__)
    // The real server answers an instrumented client too slowly for the test
    // watchdog; the plain build runs this case, and the stand-in engine above
    // covers the same path under the sanitizers.
    QSKIP("a real speech server under the sanitizers outlasts the test watchdog");
#endif
    if (!shell::speechEngines().contains("speechd")) QSKIP("no speech-dispatcher engine in Qt");
    SpeechServer server;
    if (!server.start()) QSKIP("no speech-dispatcher to start");
    qputenv("SPEECHD_ADDRESS", ("unix_socket:" + server.socket()).toLocal8Bit());
    p->shell->speech().setSinkMaker(
        [](QString &why) { return shell::makeQtSink(QStringLiteral("speechd"), why, 3000); }, 500);
    action(el::SpeechItem)->trigger();
    say("mirar");
    QTRY_VERIFY_WITH_TIMEOUT(p->shell->speech().voices().contains("Spanish (Spain)"), 120000);
    QVERIFY(action(el::SpeechItem)->isEnabled());

    server.hang();
    say("mirar");
    say("mirar");
    QTRY_VERIFY_WITH_TIMEOUT(!action(el::SpeechItem)->isEnabled(), 30000);
    QTRY_COMPARE(p->boxes.texts.count(p->shell->speech().unavailable()), 1);
    QVERIFY(p->shown(W::GameScreen));

    server.stop();
    QVERIFY(server.start());
    QTRY_VERIFY_WITH_TIMEOUT(action(el::SpeechItem)->isEnabled(), 120000);
    QTRY_VERIFY_WITH_TIMEOUT(p->shell->speech().voices().contains("Spanish (Spain)"), 120000);
    say("mirar");
    p->shell->host().setSetting("voz/activa", "0");
  }

  // The language the voice reads in.
  void spanishLocale_data() {
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("chosen");
    // clang-format off
    QTest::newRow("Spain's after Latin America's") << QStringList{"en_US", "es_419", "es_ES"} << 2;
    QTest::newRow("Spain's before Mexico's")       << QStringList{"es_ES", "es_MX"}           << 0;
    QTest::newRow("plain Spanish is Spain's")      << QStringList{"es_419", "es"}             << 1;
    QTest::newRow("only Latin America's")          << QStringList{"fr_FR", "es_419"}          << 1;
    QTest::newRow("the first of two others")       << QStringList{"es_AR", "es_MX"}           << 0;
    QTest::newRow("no Spanish")                    << QStringList{"en_GB", "ca_ES"}           << -1;
    QTest::newRow("nothing offered")               << QStringList{}                           << -1;
    // clang-format on
  }
  void spanishLocale() {
    QFETCH(QStringList, offered);
    QFETCH(int, chosen);
    QList<QLocale> locales;
    for (const QString &name : offered)
      locales << QLocale(name);
    QCOMPARE(shell::spanishLocale(locales), chosen);
  }
  void englishLocale_data() {
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("chosen");
    // clang-format off
    QTest::newRow("Britain's after America's")     << QStringList{"es_ES", "en_US", "en_GB"} << 2;
    QTest::newRow("Britain's before Australia's")  << QStringList{"en_GB", "en_AU"}          << 0;
    QTest::newRow("only America's")                << QStringList{"es_ES", "en_US"}          << 1;
    QTest::newRow("no English")                    << QStringList{"es_ES", "fr_FR"}          << -1;
    // clang-format on
  }
  void englishLocale() {
    QFETCH(QStringList, offered);
    QFETCH(int, chosen);
    QList<QLocale> locales;
    for (const QString &name : offered)
      locales << QLocale(name);
    QCOMPARE(shell::speechLocale(locales, Language::English), chosen);
  }

  // The reasons the voice is silent are written in Spanish and read in the
  // game's language; the words they quote stay as they are.
  void troubleInLanguage_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("spanish");
    QTest::addColumn<QString>("shown");
    const int es = static_cast<int>(Language::Spanish), en = static_cast<int>(Language::English);
    // clang-format off
    QTest::newRow("a plain reason")        << en << "El motor de voz sigue sin responder."             << "The speech engine is still not responding.";
    QTest::newRow("the engine's words")    << en << "El motor de voz falló: sin audio."                << "The speech engine failed: sin audio.";
    QTest::newRow("no words")              << en << "El motor de voz falló."                           << "The speech engine failed.";
    QTest::newRow("the platform's name")   << en << "No hay voz en esta pantalla (plataforma «xcb»)." << "There is no voice on this display (platform \"xcb\").";
    QTest::newRow("Spanish as it is")      << es << "El motor de voz falló: sin audio."                << "El motor de voz falló: sin audio.";
    QTest::newRow("no reason of the game") << en << "Algo pasó."                                       << "Algo pasó.";
    // clang-format on
  }
  void troubleInLanguage() {
    QFETCH(int, language);
    QFETCH(QString, spanish);
    QFETCH(QString, shown);
    QCOMPARE(shell::troubleIn(static_cast<Language>(language), spanish), shown);
  }

  // In English the voice's tooltips say why in English, and back in Spanish.
  void reasonsFollowTheLanguage() {
    const QString spanish = action(el::SpeechItem)->toolTip();
    QVERIFY(spanish.startsWith("No hay voz en esta pantalla"));
    p->shell->run([this] { p->game().setLanguage(Language::English); });
    QCOMPARE(action(el::SpeechItem)->toolTip(),
             QStringLiteral("There is no voice on this display (platform \"offscreen\")."));
    QCOMPARE(p->shell->speech().unavailable(), action(el::SpeechItem)->toolTip());
    p->shell->run([this] { p->game().setLanguage(Language::Spanish); });
    QCOMPARE(action(el::SpeechItem)->toolTip(), spanish);
  }

  void journalWindow() {
    say("hola");
    QTest::keyClick(p->shell->widget(W::GameScreen), Qt::Key_F2);
    QTRY_VERIFY(window()->journalWindow() && window()->journalWindow()->isVisible());
    shell::JournalWindow *j = window()->journalWindow();
    const QString story = QString::fromStdString(p->game().journal.text());
    QCOMPARE(j->view()->toPlainText(), story);
    QVERIFY(story.contains("> hola\n"));
    QVERIFY(j->view()->isReadOnly());

    // It grows as the game goes on.
    say("mirar");
    QVERIFY(j->view()->toPlainText().endsWith(
        QString::fromStdString(p->game().journal.text()).right(20)));
    QVERIFY(j->view()->toPlainText().contains("> mirar\n"));

    // The find box selects each place in turn and says when there is none.
    j->findBox()->setText("> ");
    QVERIFY(j->findNext());
    QCOMPARE(j->view()->textCursor().selectedText(), QString("> "));
    j->findBox()->setText("nada de esto");
    QVERIFY(!j->findNext());

    j->copyAll();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromStdString(p->game().journal.text()));

    QTemporaryDir out;
    const QString path = out.filePath("diario.txt");
    j->chooseFile = [path] { return path; };
    j->saveAs();
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), QByteArray::fromStdString(p->game().journal.text()));

    // An unwritable place: a message box, and the journal stays.
    const qsizetype boxes = p->boxes.texts.size();
    QVERIFY(!j->saveTo(out.filePath("no/such/folder/diario.txt")));
    QCOMPARE(p->boxes.texts.size(), boxes + 1);
    QVERIFY(p->boxes.texts.back().contains("No se pudo guardar el diario"));
    QCOMPARE(j->view()->toPlainText(), QString::fromStdString(p->game().journal.text()));

    // Ctrl+L brings it up too.
    j->close();
    QTest::keyClick(p->shell->widget(W::GameScreen), Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(j->isVisible());

    // The box of an unwritable place, in English.
    p->shell->run([this] { p->game().setLanguage(Language::English); });
    QVERIFY(!j->saveTo(out.filePath("no/such/folder/diario.txt")));
    QVERIFY(p->boxes.texts.back().startsWith("The journal could not be saved"));
    p->shell->run([this] { p->game().setLanguage(Language::Spanish); });

    // The picture of the journal goes to VELMAROK_SHOTS when it is set; never
    // beside the program, whose folder the package takes its pictures from.
    const QString shots = qEnvironmentVariable("VELMAROK_SHOTS", out.path());
    QVERIFY(j->grab().save(QDir(shots).filePath("diario.png")));
  }

  // Ctrl++ and Ctrl+- change the three boxes' text, kept in the settings.
  void biggerText() {
    QWidget *answer = window()->widgetOf(el::AnswerBox);
    QWidget *description = window()->widgetOf(el::Description);
    const qreal before = answer->font().pointSizeF();
    const int start = window()->textZoom().percent();
    // The keys reach the window through the command box, as typing does.
    QWidget *keys = window()->widgetOf(el::CommandBox);
    p->shell->widget(W::GameScreen)->activateWindow();
    keys->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), keys);
    QTest::keyClick(keys, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(window()->textZoom().percent(), start + shell::TextZoom::kStep);
    QVERIFY(answer->font().pointSizeF() > before);
    QVERIFY(description->font().pointSizeF() > before);
    QCOMPARE(p->shell->host().setting("texto/tamano").value_or(""),
             std::to_string(start + shell::TextZoom::kStep));
    QTest::keyClick(keys, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(keys, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(window()->textZoom().percent(), start - shell::TextZoom::kStep);
    QVERIFY(answer->font().pointSizeF() < before);
    window()->textZoom().setPercent(100);
  }
};

QTEST_MAIN(VoiceTest)
#include "voice.moc"
