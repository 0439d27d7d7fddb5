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
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>
#include <ranges>
#include <set>

#include "app/app.h"
#include "core/game_screen_elements.h"
#include "shell/canvas.h"
#include "shell/map_window.h"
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

// The width of the dark marks (an arrow) inside `area` of picture `img`, in
// the picture's device-independent pixels.
int markWidth(const QImage &img, QRect logical) {
  const double r = img.devicePixelRatio();
  const QRect area = QRectF(QPointF(logical.topLeft()) * r, QSizeF(logical.size()) * r)
                         .toRect()
                         .intersected(img.rect());
  int left = area.right() + 1, right = area.left() - 1;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(img.pixel(x, y)) < 140) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  return static_cast<int>(std::lround(std::max(0, right - left + 1) / r));
}

// The arrow of a scroll bar's "down" button as drawn for a bar of `extent`
// pixels in `style`.
int scrollArrowWidth(QStyle *style, const QFont &font, int extent) {
  QScrollBar bar(Qt::Vertical);
  bar.setStyle(style);
  bar.setFont(font);
  bar.setRange(0, 100);
  bar.resize(extent, extent * 12);
  QStyleOptionSlider o;
  o.initFrom(&bar);
  o.orientation = Qt::Vertical;
  o.minimum = 0;
  o.maximum = 100;
  o.pageStep = 10;
  o.subControls = QStyle::SC_All;
  o.state |= QStyle::State_Enabled;
  const QRect button =
      style->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarAddLine, &bar);
  const QImage img = bar.grab().toImage();
  return markWidth(img, button.adjusted(2, 2, -2, -2));
}

// The arrow of combo box `box` as drawn, and the width of its arrow button.
std::pair<int, int> comboArrow(QComboBox *box) {
  QStyleOptionComboBox o;
  o.initFrom(box);
  o.subControls = QStyle::SC_All;
  const QRect button =
      box->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, box);
  const QImage img = box->grab().toImage();
  return {markWidth(img, button.intersected(box->rect()).adjusted(2, 2, -2, -2)), button.width()};
}

// Whether `got` is `want` give or take `share` of it (and a pixel and a half,
// for the smallest; an arrow's antialiased edge makes its measure rougher).
bool near(double got, double want, double share) {
  return std::abs(got - want) <= std::max(1.5, share * want);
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
  // variant; without one, or with one that cannot be read, from the drawn
  // picture. Checking a strip decodes nothing; showing a cell decodes its strip
  // once.
  void largeVariants() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid() && QDir(dir.path()).mkpath("2x/pictures") &&
            QDir(dir.path()).mkpath("pictures"));
    auto plain = [](QSize size, QColor c) {
      QImage img(size, QImage::Format_RGB32);
      img.fill(c);
      return img;
    };
    // The painter's 2x strips and pictures are WebP pictures (quality 100 is
    // lossless, so the colours stay exact); an older painter's 2x strip was a
    // bitmap.
    QVERIFY(plain({4, 2}, Qt::red).save(dir.filePath("05g.bmp")));
    QVERIFY(plain({8, 4}, Qt::blue).save(dir.filePath("2x/05g.bmp")));
    QVERIFY(plain({4, 2}, Qt::black).save(dir.filePath("07g.bmp")));
    QVERIFY(plain({8, 4}, Qt::white).save(dir.filePath("2x/07g.webp"), "WEBP", 100));
    QVERIFY(plain({4, 2}, Qt::yellow).save(dir.filePath("08g.bmp")));
    QFile broken(dir.filePath("2x/08g.webp"));
    QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("RIFF....WEBPVP8 ") > 0);
    broken.close();
    QVERIFY(plain({3, 3}, Qt::green).save(dir.filePath("pictures/x.png")));
    QVERIFY(plain({3, 3}, Qt::cyan).save(dir.filePath("pictures/y.png")));
    QVERIFY(plain({6, 6}, Qt::magenta).save(dir.filePath("2x/pictures/y.webp"), "WEBP", 100));
    shell::PictureStore store(dir.path() + '/');
    QVERIFY(store.loadStrip(5, dir.filePath("05g.bmp")));
    QVERIFY(!store.loadStrip(6, dir.filePath("06g.bmp")));
    QVERIFY(store.loadStrip(7, dir.filePath("07g.bmp")));
    QVERIFY(store.loadStrip(8, dir.filePath("08g.bmp")));
    QCOMPARE(store.decoded(), 0);
    struct Case {
      int strip;
      const char *id;
      double wide;
      QColor colour;
      double ratio;
    };
    for (const Case &c : {
             Case{5, "",  2,  Qt::red,     1},
             Case{5, "",  4,  Qt::blue,    2},
             Case{5, "",  2,  Qt::red,     1},
             Case{0, "x", 30, Qt::green,   1},
             Case{7, "",  2,  Qt::black,   1},
             Case{7, "",  4,  Qt::white,   2},
             Case{8, "",  4,  Qt::yellow,  1},
             Case{8, "",  4,  Qt::yellow,  1},
             Case{0, "y", 3,  Qt::cyan,    1},
             Case{0, "y", 6,  Qt::magenta, 2}
    }) {
      const QPixmap pm = store.shown(c.strip, 3, c.id, false, c.wide);
      QCOMPARE(pm.toImage().pixelColor(0, 0), c.colour);
      QCOMPARE(pm.devicePixelRatio(), c.ratio);
      QCOMPARE(pm.deviceIndependentSize().toSize(), c.strip ? QSize(2, 1) : QSize(3, 3));
    }
    // Each strip and picture, and each variant that can be read, once each.
    QCOMPARE(store.decoded(), 8);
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

  // What the style sizes follows the game screen's scale too: the message
  // boxes (text, icon, buttons, margins, the check box), the scroll bars and
  // their arrows, and the arrow of a combo box.
  void styledAtTheScale_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("what");
    for (const QSize size : kSizes)
      for (const char *what :
           {"message box", "message with a check box", "scroll bar", "combo box"})
        QTest::addRow("%s at %dx%d", what, size.width(), size.height())
            << size << QString::fromLatin1(what);
  }
  void styledAtTheScale() {
    QFETCH(QSize, size);
    QFETCH(QString, what);
    newGame();
    QWidget *top = p->shell->widget(W::GameScreen);
    top->resize(size);
    QTest::qWait(20);
    const double s = shell::canvasScale(p->window(W::GameScreen)->widgetOf(el::Description));
    QVERIFY(s > 0);
    QStyle *plain = QApplication::style();
    const QFont font = QApplication::font();

    if (what.startsWith("message")) {
      // The box as it would be unscaled, and as it opens over the game screen.
      const std::string text = "Un aviso que se lee a la escala de la pantalla del juego.";
      QMessageBox unscaled(QMessageBox::Warning, "El Velmarok", QString::fromStdString(text),
                           QMessageBox::Ok);
      auto *tick = new QCheckBox(QStringLiteral("No volver a mostrar"));
      unscaled.setCheckBox(tick);
      bool seen = false;
      const std::function<void()> before = p->shell->host().beforeBox;
      p->shell->host().beforeBox = [&] {
        if (before) before();
        auto *box = top->findChild<QMessageBox *>();
        if (!box) return;
        seen = true;
        QVERIFY(near(box->font().pointSizeF(), font.pointSizeF() * s, 0.03));
        const double icon = box->iconPixmap().deviceIndependentSize().width();
        const double drawnIcon = unscaled.iconPixmap().deviceIndependentSize().width();
        QVERIFY2(near(icon, drawnIcon * s, 0.1),
                 qPrintable(QStringLiteral("%1 for %2 at %3").arg(icon).arg(drawnIcon).arg(s)));
        QVERIFY(near(box->layout()->contentsMargins().left(),
                     unscaled.layout()->contentsMargins().left() * s, 0.15));
        QAbstractButton *ok = box->button(QMessageBox::Ok);
        QVERIFY(ok);
        QVERIFY(near(ok->sizeHint().height(),
                     unscaled.button(QMessageBox::Ok)->sizeHint().height() * s, 0.15));
        QTimer::singleShot(0, box,
                           [this, box, what, size] { screenshot(box, what.toStdString(), size); });
        if (QCheckBox *check = box->checkBox()) {
          QVERIFY(near(check->font().pointSizeF(), font.pointSizeF() * s, 0.03));
          QVERIFY(near(check->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, check),
                       plain->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, tick) * s, 0.1));
        }
      };
      if (what.contains("check")) {
        Host::Check check{"No volver a mostrar", false};
        p->game().messageBoxWithCheck(text, "El Velmarok", MsgIcon::Exclamation, MsgButtons::Ok,
                                      check);
      } else {
        p->game().messageBox(text, "El Velmarok", MsgIcon::Exclamation, MsgButtons::Ok);
      }
      p->shell->host().beforeBox = before;
      QVERIFY(seen);
    } else if (what == "scroll bar") {
      // The answer box's scroll bar, and the arrow on its button.
      auto *answer = p->widget<QAbstractScrollArea>(W::GameScreen, el::AnswerBox);
      QVERIFY(answer);
      QScrollBar *bar = answer->verticalScrollBar();
      const int extent = bar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
      const int drawnExtent = plain->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar);
      QVERIFY(near(extent, drawnExtent * s, 0.1));
      const int arrow = scrollArrowWidth(bar->style(), bar->font(), extent);
      const int drawnArrow = scrollArrowWidth(plain, font, drawnExtent);
      QVERIFY2(drawnArrow > 2, qPrintable(QString::number(drawnArrow)));
      QVERIFY2(near(arrow, drawnArrow * s, 0.35),
               qPrintable(QStringLiteral("%1 for %2 at %3").arg(arrow).arg(drawnArrow).arg(s)));
    } else {
      // The map's level selector: its arrow button and its arrow.
      p->shell->showMap();
      QWidget *map = p->shell->mapWindow();
      QTRY_VERIFY(map && map->isVisible());
      auto *levels = map->findChild<QComboBox *>();
      QVERIFY(levels);
      QComboBox unscaled;
      unscaled.addItem(levels->itemText(0));
      unscaled.resize(levels->size() / s);
      const auto [arrow, button] = comboArrow(levels);
      const auto [drawnArrow, drawnButton] = comboArrow(&unscaled);
      QVERIFY(drawnArrow > 2);
      QVERIFY2(near(button, drawnButton * s, 0.15),
               qPrintable(QStringLiteral("%1 for %2 at %3").arg(button).arg(drawnButton).arg(s)));
      QVERIFY2(near(arrow, drawnArrow * s, 0.35),
               qPrintable(QStringLiteral("%1 for %2 at %3").arg(arrow).arg(drawnArrow).arg(s)));
      screenshot(map, "mapa", size);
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
