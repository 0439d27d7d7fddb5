// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window scales as one canvas: at 800x600, 1920x1080 and 3840x2160 (and
// at whatever device pixel ratio the run is given, QT_SCALE_FACTOR) no control
// overlaps another unless the drawn layout already has them overlap, every
// caption that fits its control at the drawn size fits at every size, the
// pictures fill their places, and the game screen keeps its 4:3.
//
// With VELMAROK_SCREENSHOTS=DIR each window is also saved there at each size,
// to be looked at; VELMAROK_TEST_PICTURES=DIR takes the pictures from DIR (the
// painter's folder) instead of the fixture's plain ones.
#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <ranges>
#include <set>

#include "app/app.h"
#include "core/game_screen_elements.h"
#include "shell/canvas.h"
#include "shell/picture_panel.h"
#include "shell/pictures.h"
#include "support.h"

using namespace vk;
using vk::test::Program;

namespace {

const QSize kSizes[] = {QSize(800, 600), QSize(1920, 1080), QSize(3840, 2160)};

QString pictures() {
  const QString given = qEnvironmentVariable("VELMAROK_TEST_PICTURES");
  return given.isEmpty() ? vk::test::pictureFolder("complete") : QDir(given).absolutePath() + '/';
}

// A control's caption and whether it fits in one line (or, for a label that
// wraps, in its height).
bool captionFits(QWidget *w) {
  if (auto *b = qobject_cast<QAbstractButton *>(w)) {
    if (b->text().isEmpty()) return true;
    const QFontMetricsF fm(b->font());
    const int margin = qobject_cast<QPushButton *>(w)
                           ? 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b)
                           : 0;
    return fm.horizontalAdvance(b->text().remove('&')) <= b->width() - margin + 1 &&
           fm.height() <= b->height() + 1;
  }
  if (auto *l = qobject_cast<QLabel *>(w)) {
    if (l->text().isEmpty()) return true;
    if (l->wordWrap()) return l->heightForWidth(l->width()) <= l->height() + 1;
    const QFontMetricsF fm(l->font());
    const double room = l->contentsRect().width() - 2 * l->margin();
    return fm.horizontalAdvance(l->text()) <= room + 1 && fm.height() <= l->height() + 1;
  }
  return true;
}

} // namespace

class CanvasTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Program> p;

  // The window's visible controls, by element.
  std::map<int, QWidget *> controls(W w) {
    std::map<int, QWidget *> out;
    shell::WindowBinding *b = p->window(w);
    for (int e = 0; e < static_cast<int>(p->game().ui.win(w).elements.size()); ++e)
      if (QWidget *c = b->widgetOf(e); c && c->isVisibleTo(b->top()) && !c->isWindow()) out[e] = c;
    return out;
  }
  static QRect inTop(QWidget *c) { return QRect(c->mapTo(c->window(), QPoint(0, 0)), c->size()); }

  std::set<std::pair<int, int>> overlaps(W w) {
    std::set<std::pair<int, int>> out;
    const auto all = controls(w);
    for (const auto &[a, ca] : all)
      for (const auto &[b, cb] : all)
        if (a < b && !ca->isAncestorOf(cb) && !cb->isAncestorOf(ca) &&
            inTop(ca).intersects(inTop(cb)))
          out.insert({a, b});
    return out;
  }

  // Resizes the window to each size and checks it against its drawn size.
  void checkSizes(W w) {
    QWidget *top = p->shell->widget(w);
    QVERIFY(top && top->isVisible());
    const std::string name = windowName(w);
    std::set<std::pair<int, int>> drawnOverlaps;
    std::set<int> fitting;
    bool first = true;
    for (const QSize size : kSizes) {
      top->resize(size);
      QTest::qWait(20);
      const auto now = overlaps(w);
      const auto all = controls(w);
      if (first) {
        drawnOverlaps = now;
        for (const auto &[e, c] : all)
          if (captionFits(c)) fitting.insert(e);
        first = false;
      }
      const QString where =
          QStringLiteral("%1 at %2x%3").arg(name.c_str()).arg(size.width()).arg(size.height());
      for (const auto &[a, b] : now)
        QVERIFY2(drawnOverlaps.count({a, b}),
                 qPrintable(where + ": " + QString::fromStdString(p->game().ui.el(w, a).name) +
                            " overlaps " + QString::fromStdString(p->game().ui.el(w, b).name)));
      for (const auto &[e, c] : all) {
        QVERIFY2(top->rect().contains(inTop(c)),
                 qPrintable(where + ": " + QString::fromStdString(p->game().ui.el(w, e).name) +
                            " is outside"));
        if (fitting.count(e))
          QVERIFY2(captionFits(c), qPrintable(where + ": the caption of " +
                                              QString::fromStdString(p->game().ui.el(w, e).name) +
                                              " does not fit"));
      }
      screenshot(top, name, size);
    }
  }

  void screenshot(QWidget *top, const std::string &name, QSize size) {
    const QString dir = qEnvironmentVariable("VELMAROK_SCREENSHOTS");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    const QString file = QStringLiteral("%1/%2-%3x%4-dpr%5.png")
                             .arg(dir, QString::fromStdString(name))
                             .arg(size.width())
                             .arg(size.height())
                             .arg(top->devicePixelRatioF());
    top->grab().save(file);
  }

  void newGame() {
    QTest::mouseClick(p->widget<QWidget>(W::MainMenu, app::mainmenu::NewGame), Qt::LeftButton);
    p->settle();
    QVERIFY(p->shown(W::GameScreen));
  }

private slots:
  // A picture shown wider than drawn, in device pixels, comes from its 2x
  // variant; without one, from the drawn picture. Checking a strip decodes
  // nothing; showing a cell decodes its strip once.
  void largeVariants() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid() && QDir(dir.path()).mkpath("2x") && QDir(dir.path()).mkpath("pictures"));
    auto plain = [](QSize size, QColor c) {
      QImage img(size, QImage::Format_RGB32);
      img.fill(c);
      return img;
    };
    QVERIFY(plain({4, 2}, Qt::red).save(dir.filePath("05g.bmp")));
    QVERIFY(plain({8, 4}, Qt::blue).save(dir.filePath("2x/05g.bmp")));
    QVERIFY(plain({3, 3}, Qt::green).save(dir.filePath("pictures/x.png")));
    // The painter's 2x strips are JPEG pictures.
    QVERIFY(plain({4, 2}, Qt::black).save(dir.filePath("07g.bmp")));
    QVERIFY(plain({8, 4}, Qt::white).save(dir.filePath("2x/07g.jpg")));
    shell::PictureStore store(dir.path() + '/');
    QVERIFY(store.loadStrip(5, dir.filePath("05g.bmp")));
    QVERIFY(!store.loadStrip(6, dir.filePath("06g.bmp")));
    QVERIFY(store.loadStrip(7, dir.filePath("07g.bmp")));
    QCOMPARE(store.decoded(), 0);
    struct Case {
      int strip;
      const char *id;
      double wide;
      QColor colour;
      double ratio;
    };
    for (const Case &c : {
             Case{5, "",  2,  Qt::red,   1},
             Case{5, "",  4,  Qt::blue,  2},
             Case{5, "",  2,  Qt::red,   1},
             Case{0, "x", 30, Qt::green, 1},
             Case{7, "",  2,  Qt::black, 1},
             Case{7, "",  4,  Qt::white, 2}
    }) {
      const QPixmap pm = store.shown(c.strip, 3, c.id, false, c.wide);
      QCOMPARE(pm.toImage().pixelColor(0, 0), c.colour);
      QCOMPARE(pm.devicePixelRatio(), c.ratio);
      QCOMPARE(pm.deviceIndependentSize().toSize(), c.strip ? QSize(2, 1) : QSize(3, 3));
    }
    QCOMPARE(store.decoded(), 5); // each strip, its 2x variant and the picture, once each
  }

  void init() {
    p = std::make_unique<Program>(pictures());
    QVERIFY(p->waitForMainMenu());
  }
  void cleanup() { p.reset(); }

  void mainMenu() { checkSizes(W::MainMenu); }

  void instructions() {
    p->game().click(W::MainMenu, app::mainmenu::Help);
    p->settle();
    checkSizes(W::InstructionsFromMenu);
  }

  void aboutBox() {
    p->game().click(W::MainMenu, app::mainmenu::About);
    p->settle();
    checkSizes(W::AboutFromMenu);
  }

  void loadDialog() {
    p->game().click(W::MainMenu, app::mainmenu::LoadGame);
    p->settle();
    checkSizes(W::LoadDialog);
  }

  void loader() {
    p->game().ui.showWindow(W::Loader, true);
    p->settle();
    checkSizes(W::Loader);
  }

  void saveDialog() {
    newGame();
    p->game().click(W::GameScreen, el::SaveButton);
    p->settle();
    checkSizes(W::SaveDialog);
  }

  void ending() {
    newGame();
    p->game().st.sala = 326;
    p->game().st.salaestado[326] = 1; // the witch is dead
    p->game().startDisplay();
    QTRY_VERIFY(p->shown(W::Ending));
    checkSizes(W::Ending);
  }

  // The game screen, with a room picture and a monster in front of it.
  void gameScreen() {
    newGame();
    p->game().setRoomPicture(9, 3);
    p->game().ui.setVisible(W::GameScreen, el::Wolf, true);
    checkSizes(W::GameScreen);
  }

  // Whatever its window's shape, the game screen is drawn at 4:3, centred, and
  // its room picture fills its frame at the strips' proportions.
  void gameScreenKeepsItsShape() {
    newGame();
    auto *main = qobject_cast<QMainWindow *>(p->shell->widget(W::GameScreen));
    auto *panel =
        qobject_cast<shell::PicturePanel *>(p->window(W::GameScreen)->widgetOf(el::RoomPicture));
    QVERIFY(main && panel);
    for (const QSize size :
         {QSize(800, 600), QSize(1920, 1080), QSize(3840, 2160), QSize(900, 1400)}) {
      main->resize(size);
      QTest::qWait(20);
      QWidget *central = main->centralWidget();
      const double s = shell::canvasScale(central);
      QVERIFY(s > 0);
      // The drawing: 800 by 600 scaled, centred in the central area.
      const QSize drawing(qRound(800 * s), qRound(600 * s));
      QVERIFY(qAbs(drawing.width() - central->width()) <= 1 ||
              qAbs(drawing.height() - central->height()) <= 1);
      QVERIFY(qAbs(drawing.width() * 3 - drawing.height() * 4) <= 4);
      // Every control within the drawing.
      const QRect stage((central->width() - drawing.width()) / 2,
                        (central->height() - drawing.height()) / 2, drawing.width(),
                        drawing.height());
      for (QWidget *c : controls(W::GameScreen) | std::views::values)
        if (central->isAncestorOf(c))
          QVERIFY(stage.adjusted(-1, -1, 1, 1)
                      .contains(QRect(c->mapTo(central, QPoint(0, 0)), c->size())));
      // The room picture fills its panel on one side, at 365:217.
      const QRect f = panel->frame();
      QVERIFY(qAbs(f.width() * 217 - f.height() * 365) <= 365);
      QVERIFY(f.width() >= panel->width() - 4 * 4 || f.height() >= panel->height() - 4 * 4);
    }
  }

  // The game screen's size and place are kept for the next start.
  void gameScreenRemembersItsGeometry() {
    newGame();
    p->shell->widget(W::GameScreen)->resize(1000, 700);
    QTest::qWait(20);
    p.reset(); // the end of the program hides the window
    p = std::make_unique<Program>(pictures(), true);
    QVERIFY(p->waitForMainMenu());
    newGame();
    QCOMPARE(p->shell->widget(W::GameScreen)->size(), QSize(1000, 700));
  }
};

QTEST_MAIN(CanvasTest)
#include "canvas.moc"
