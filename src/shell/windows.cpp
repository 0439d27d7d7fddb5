// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/windows.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

#include "app/app.h"
#include "app/ending.h"
#include "core/game.h"
#include "shell/canvas.h"
#include "shell/pictures.h"
#include "shell/shell.h"

namespace vk::shell {

namespace {

// Windows with a title bar but no buttons on it.
constexpr Qt::WindowFlags kNoTitleButtons = Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// setAutoFillBackground is what makes a widget paint its Window colour. A default, invalid text
// colour leaves the palette's text colour as it was.
void fillBackground(QWidget *w, const QColor &c, const QColor &text = QColor()) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  if (text.isValid()) p.setColor(QPalette::WindowText, text);
  w->setPalette(p);
}

QLabel *plainLabel(QWidget *parent = nullptr) {
  auto *l = new QLabel(parent);
  // With PlainText, the strings from the game are shown as given, and no markup in them is
  // interpreted.
  l->setTextFormat(Qt::PlainText);
  return l;
}

QTextBrowser *documentBox() {
  auto *doc = new QTextBrowser;
  // With both link settings off, clicking a link neither loads it into the box nor opens it
  // outside the program.
  doc->setOpenLinks(false);
  doc->setOpenExternalLinks(false);
  doc->setReadOnly(true);
  return doc;
}

// A picture element of a plain window: the picture stretched into the element.
class PictureBox : public QFrame {
public:
  PictureBox(PictureStore &store, W w) : store_(store), w_(w) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMinimumSize(240, 143);
    // The expanding policy lets the layout give the picture any spare room in both directions.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  }
  void setPicture(const Picture &p) {
    picture_ = p;
    update();
  }
  QSize sizeHint() const override { return {365, 217}; }

protected:
  // The picture is asked for at the element's width in device pixels: 400 logical pixels at a
  // ratio of 1.5 asks for 600. The result is drawn stretched over the whole contents rectangle.
  // The fourth argument is true only in the ending window and only for a strip above 0.
  void paintEvent(QPaintEvent *e) override {
    QFrame::paintEvent(e);
    const QRectF target(contentsRect());
    const QPixmap pm =
        store_.shown(picture_.strip, picture_.cell, QString::fromStdString(picture_.id),
                     w_ == W::Ending && picture_.strip > 0, target.width() * devicePixelRatioF());
    // When there is nothing to show, only the sunken frame is painted.
    if (pm.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(target, pm, QRectF(pm.rect()));
  }

private:
  PictureStore &store_;
  W w_;
  Picture picture_;
};

} // namespace

void centre(QWidget *w, QWidget *over) {
  // The area is the frame of `over` when it is visible, or else the primary screen's available
  // area. With neither, the area stays empty and the widget is not moved.
  QRect area;
  if (over && over->isVisible())
    area = over->frameGeometry();
  else if (const QScreen *s = QGuiApplication::primaryScreen())
    area = s->availableGeometry();
  if (area.isEmpty()) return;
  // A widget never shown has an empty frame geometry, so its size hint stands in.
  const QSize size =
      w->frameGeometry().size().isEmpty() ? w->sizeHint() : w->frameGeometry().size();
  QPoint at = area.center() - QPoint(size.width() / 2, size.height() / 2);
  // Never above or left of the screen's available area: the title bar and
  // the menu bar stay where the player can reach them.
  if (const QScreen *s = w->screen() ? w->screen() : QGuiApplication::primaryScreen()) {
    const QRect screen = s->availableGeometry();
    // The clamp works like this: on a screen from 0 to 1919 with a width of 800, x = 1500 becomes
    // 1120 and x = -50 becomes 0. A window wider than the screen gets x = screen.left(), because
    // max is applied last.
    at.setX(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - size.width())));
    at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - size.height())));
  }
  w->move(at);
}

// ---- Formpre ----------------------------------------------------------------

// A window that can give its screen resources (its native window and the
// picture of it that the toolkit keeps) back while hidden; showing it again
// makes them anew.
class FreeableWindow : public QWidget {
public:
  using QWidget::QWidget;
  // QWidget::destroy releases the native window. Showing the widget again creates a new one.
  void free() { destroy(); }
};

LoaderWindow::LoaderWindow(Shell &shell) : WindowBinding(shell, W::Loader) {
  // This is a dialog with a title bar and no buttons on it, and it has no parent.
  auto *top = new FreeableWindow(nullptr, Qt::Dialog | kNoTitleButtons);
  setTop(top);
  fillBackground(top, rgb(model().background), Qt::black);
  auto *v = new QVBoxLayout(top);
  v->setContentsMargins(18, 16, 18, 16);
  v->setSpacing(10);

  auto *title = plainLabel();
  title->setAlignment(Qt::AlignCenter);
  QFont big = title->font();
  // The title is 3.2 times the default point size.
  big.setPointSizeF(big.pointSizeF() * 3.2);
  big.setBold(true);
  title->setFont(big);
  title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  fillBackground(title, Qt::white, QColor(0, 100, 0));
  title->setMargin(10);
  bind(app::loader::Title, title);

  auto *credit = plainLabel();
  credit->setAlignment(Qt::AlignCenter);
  bind(app::loader::Subtitle, credit);
  auto *loading = plainLabel();
  loading->setAlignment(Qt::AlignCenter);
  bind(app::loader::Status, loading);
  auto *bar = new QProgressBar;
  bar->setRange(0, 100);
  bar->setTextVisible(false);
  bind(app::loader::Progress, bar);

  v->addWidget(title);
  v->addWidget(credit);
  v->addSpacing(6);
  v->addWidget(loading);
  v->addWidget(bar);
  // The layout's natural size, widened to at least 440 pixels, is given to makeCanvas. The window
  // then takes the size the canvas reports for its starting scale.
  Canvas *canvas = makeCanvas(top, top->sizeHint().expandedTo(QSize(440, 0)));
  top->resize(canvas->sizeAt(Canvas::startScale()));
  centre(top, nullptr);
}

void LoaderWindow::showTop(bool on) {
  WindowBinding::showTop(on);
  // The cast holds because the top given to setTop in the constructor is a FreeableWindow. It is
  // freed only after the base has hidden it.
  if (!on) static_cast<FreeableWindow *>(top_)->free();
}

// ---- The main menu (Form1) --------------------------------------------------------

MainMenuWindow::MainMenuWindow(Shell &shell) : WindowBinding(shell, W::MainMenu) {
  // Unlike the other windows here, this one is an ordinary window with the usual title bar
  // buttons.
  auto *top = new QWidget(nullptr, Qt::Window);
  setTop(top);
  fillBackground(top, Qt::black);
  auto *v = new QVBoxLayout(top);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);

  auto *intro = documentBox();
  intro->setFrameStyle(QFrame::NoFrame);
  intro->document()->setDocumentMargin(16);
  bind(app::mainmenu::Introduction, intro);
  // With a stretch of 1, the introduction takes all the extra height, and the button band keeps
  // its own.
  v->addWidget(intro, 1);

  // The black band with its dark-yellow border and the five buttons.
  auto *band = new QFrame;
  band->setObjectName("band");
  band->setFrameStyle(QFrame::Box | QFrame::Plain);
  band->setLineWidth(3);
  fillBackground(band, Qt::black, QColor(128, 128, 0)); // the border's colour
  auto *row = new QHBoxLayout(band);
  row->setContentsMargins(12, 10, 12, 10);
  row->setSpacing(10);
  for (int e : {app::mainmenu::NewGame, app::mainmenu::LoadGame, app::mainmenu::Help,
                app::mainmenu::About, app::mainmenu::Quit}) {
    auto *b = new QPushButton;
    b->setMinimumHeight(32);
    // The policy is expanding across and fixed in height, so the five buttons share the band's
    // width.
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bind(e, b);
    row->addWidget(b);
  }
  // "Continuar partida" stands over the band at its right, shown only while
  // there is an automatic save: the five buttons keep their places either way.
  auto *goOn = new QPushButton;
  goOn->setMinimumHeight(32);
  goOn->setMinimumWidth(180);
  bind(app::mainmenu::Continue, goOn);
  // This is added before the band, so it sits above the band, aligned to the right.
  v->addWidget(goOn, 0, Qt::AlignRight);
  v->addWidget(band);
  // The focus starts on the first button, where Enter begins a game; the
  // introduction is still there with Tab.
  if (QWidget *first = widgetOf(app::mainmenu::NewGame)) first->setFocus(Qt::OtherFocusReason);
  Canvas *canvas = makeCanvas(top, QSize(760, 560));
  top->resize(canvas->sizeAt(Canvas::startScale()));
  centre(top, nullptr);
}

// ---- The instructions (Form7, Form8) ----------------------------------------------

InstructionsWindow::InstructionsWindow(Shell &shell, W w) : WindowBinding(shell, w) {
  // This is a plain top-level window with a title bar and no buttons on it.
  auto *top = new QWidget(nullptr, Qt::Window | kNoTitleButtons);
  setTop(top);
  fillBackground(top, rgb(model().background));
  auto *v = new QVBoxLayout(top);
  v->setContentsMargins(10, 10, 10, 10);
  v->setSpacing(8);
  auto *doc = documentBox();
  doc->setLineWrapMode(QTextEdit::WidgetWidth);
  doc->document()->setDocumentMargin(12);
  // The instructions line their tables up with blanks: a fixed-pitch font keeps them straight.
  doc->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  bind(app::instructions::Text, doc);
  v->addWidget(doc, 1);
  auto *back = new QPushButton;
  back->setMinimumSize(120, 30);
  bind(app::instructions::Back, back);
  auto *row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(back);
  v->addLayout(row);
  Canvas *canvas = makeCanvas(top, QSize(800, 600));
  top->resize(canvas->sizeAt(Canvas::startScale()));
}

void InstructionsWindow::showTop(bool on) {
  if (on) {
    // The instructions are always shown maximized and raised, not centred. WindowBinding::showTop
    // is not called here.
    top_->showMaximized();
    top_->raise();
  } else {
    top_->hide();
  }
}

// ---- The about boxes (Form9, Form4) -----------------------------------------------

AboutWindow::AboutWindow(Shell &shell, W w) : WindowBinding(shell, w) {
  auto *top = new QWidget(nullptr, Qt::Dialog | kNoTitleButtons);
  setTop(top);
  fillBackground(top, rgb(model().background), Qt::white);
  auto *v = new QVBoxLayout(top);
  v->setContentsMargins(16, 16, 16, 14);
  v->setSpacing(12);

  // The raised panel with the game's name.
  auto *panel = plainLabel();
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(3);
  panel->setAlignment(Qt::AlignCenter);
  panel->setMargin(12);
  // The panel has a light grey fill with dark green text, on a background that already has white
  // text.
  fillBackground(panel, QColor(192, 192, 192), QColor(0, 100, 0));
  QFont big = panel->font();
  big.setPointSizeF(big.pointSizeF() * 2.2);
  big.setBold(true);
  panel->setFont(big);
  bind(app::about::Title, panel);

  auto *credit = plainLabel();
  credit->setFrameStyle(QFrame::Box | QFrame::Plain);
  credit->setWordWrap(true);
  credit->setAlignment(Qt::AlignCenter);
  credit->setMargin(10);
  QPalette p = credit->palette();
  p.setColor(QPalette::WindowText, QColor(230, 230, 230));
  credit->setPalette(p);
  bind(app::about::Text, credit);

  auto *back = new QPushButton;
  back->setMinimumSize(100, 28);
  bind(app::about::Back, back);
  v->addWidget(panel);
  v->addWidget(credit);
  auto *row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(back);
  row->addStretch(1);
  v->addLayout(row);
  Canvas *canvas = makeCanvas(top, top->sizeHint().expandedTo(QSize(400, 0)));
  top->resize(canvas->sizeAt(Canvas::startScale()));
}

void AboutWindow::showTop(bool on) {
  if (on) {
    // Over the window that opened it.
    const W below = w_ == W::AboutFromMenu ? W::MainMenu : W::GameScreen;
    centre(top_, shell_.widget(below));
    top_->show();
    top_->raise();
  } else {
    top_->hide();
  }
}

// ---- The ending (Form3) -----------------------------------------------------------

EndingWindow::EndingWindow(Shell &shell) : WindowBinding(shell, W::Ending) {
  auto *top = new QWidget(nullptr, Qt::Dialog | kNoTitleButtons);
  setTop(top);
  fillBackground(top, rgb(model().background), Qt::white);
  auto *v = new QVBoxLayout(top);
  v->setContentsMargins(12, 12, 12, 12);
  v->setSpacing(10);

  // The box is given `w_` (W::Ending), so PictureBox asks the store for its ending form whenever
  // the strip is above 0.
  auto *picture = new PictureBox(shell_.pictures(), w_);
  picture->setMinimumSize(480, 285);
  bind(app::ending::PagePicture, picture);
  v->addWidget(picture, 1);

  auto *text = plainLabel();
  text->setWordWrap(true);
  text->setAlignment(Qt::AlignCenter);
  text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  text->setMargin(10);
  // The minimum height is five lines plus 20 for the 10-pixel margins: a line spacing of 16 gives
  // 100.
  text->setMinimumHeight(text->fontMetrics().lineSpacing() * 5 + 20);
  QFont bold = text->font();
  bold.setBold(true);
  text->setFont(bold);
  fillBackground(text, QColor(48, 48, 48), QColor(240, 232, 208));
  bind(app::ending::PageText, text);
  v->addWidget(text);

  // The three buttons in a black band.
  auto *band = new QFrame;
  fillBackground(band, Qt::black);
  auto *row = new QHBoxLayout(band);
  row->setContentsMargins(10, 8, 10, 8);
  row->setSpacing(10);
  for (int e : {app::ending::Again, app::ending::BackToMenu, app::ending::Quit}) {
    auto *b = new QPushButton;
    b->setMinimumHeight(30);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bind(e, b);
    row->addWidget(b);
  }
  v->addWidget(band);
  // The natural size is raised to at least 620 by 540 before the canvas is made.
  Canvas *canvas = makeCanvas(top, top->sizeHint().expandedTo(QSize(620, 540)));
  top->resize(canvas->sizeAt(Canvas::startScale()));
}

void EndingWindow::elementChanged(int e, Prop p) {
  if (p == Prop::Picture)
    if (auto *box = dynamic_cast<PictureBox *>(widgetOf(e))) {
      // A picture change goes straight to the PictureBox, which repaints. Other properties, and
      // widgets of any other kind, go to WindowBinding.
      box->setPicture(element(e).picture);
      return;
    }
  WindowBinding::elementChanged(e, p);
}

void EndingWindow::showTop(bool on) {
  if (on) {
    centre(top_, shell_.widget(W::GameScreen));
    top_->show();
    top_->raise();
  } else {
    top_->hide();
  }
}

// ---- any other window -------------------------------------------------------------

PlainWindow::PlainWindow(Shell &shell, W w) : WindowBinding(shell, w) {
  auto *top = new QWidget(nullptr, Qt::Dialog | kNoTitleButtons);
  setTop(top);
  auto *v = new QVBoxLayout(top);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  const Window &m = model();
  // Widgets are made in the model's element order, so the column below follows that order. Element
  // indices are used as the binding keys.
  for (int e = 0; e < static_cast<int>(m.elements.size()); ++e) {
    const Element &x = m.elements[e];
    QWidget *widget = nullptr;
    switch (x.kind) {
    case Kind::Label: {
      auto *l = plainLabel();
      l->setWordWrap(true);
      l->setAlignment(Qt::AlignCenter);
      widget = l;
      break;
    }
    case Kind::TextBox:
      // A text box with a maximum length from 1 to 255 becomes a one-line edit with that limit. A
      // length of 0 or less, or one above 255, gives a multi-line editor with no limit.
      if (x.maxLength > 0 && x.maxLength <= 255) {
        auto *line = new QLineEdit;
        line->setMaxLength(x.maxLength);
        widget = line;
      } else {
        widget = new QPlainTextEdit;
      }
      break;
    case Kind::Button: {
      auto *b = new QPushButton;
      // Buttons go in the bottom row, between two stretches that centre them. `continue` keeps
      // them out of the column, since they are bound here already.
      bind(e, b);
      buttons->addWidget(b);
      continue;
    }
    case Kind::Picture:
    case Kind::RoomPicture:
      widget = new PictureBox(shell_.pictures(), w_);
      break;
    case Kind::List:
    case Kind::FileList:
      widget = new QListWidget;
      break;
    case Kind::Progress: {
      auto *bar = new QProgressBar;
      bar->setRange(0, 100);
      widget = bar;
      break;
    }
    case Kind::RichText:
      widget = documentBox();
      break;
    default:
      // Kinds not listed get no widget, and the check below leaves them unbound.
      break;
    }
    if (!widget) continue;
    // Only pictures take a stretch of 1, so they get all the spare height.
    v->addWidget(widget, x.kind == Kind::Picture || x.kind == Kind::RoomPicture ? 1 : 0);
    bind(e, widget);
  }
  buttons->addStretch(1);
  v->addLayout(buttons);
  // The canvas starts from the layout's natural size, with no minimum.
  Canvas *canvas = makeCanvas(top, top->sizeHint());
  top->resize(canvas->sizeAt(Canvas::startScale()));
}

void PlainWindow::elementChanged(int e, Prop p) {
  if (p == Prop::Picture)
    if (auto *box = dynamic_cast<PictureBox *>(widgetOf(e))) {
      // This routes pictures the same way as the ending window. Labels, edits and lists fall
      // through to WindowBinding.
      box->setPicture(element(e).picture);
      return;
    }
  WindowBinding::elementChanged(e, p);
}

} // namespace vk::shell
