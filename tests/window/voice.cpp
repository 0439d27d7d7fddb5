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
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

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

    const QString shot = QDir(QCoreApplication::applicationDirPath()).filePath("diario.png");
    QVERIFY(j->grab().save(shot));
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
