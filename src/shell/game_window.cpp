// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/game_window.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>

#include "app/app.h"
#include "core/game.h"
#include "core/game_screen_elements.h"
#include "core/game_screen_panels.h"
#include "shell/canvas.h"
#include "shell/dice_panel.h"
#include "shell/picture_panel.h"
#include "shell/pictures.h"
#include "shell/shell.h"
#include "shell/windows.h"

namespace vk::shell {

namespace {

// Where the game screen's size and place are kept between starts.
const char *const kGeometryKey = "ventana/geometria";
// How long the window system has to make the window full screen (ms).
constexpr int kFullScreenAnswer = 1500;

// The colours of the screen around the game's own background colour.
const QColor kLightText(236, 228, 200);
const QColor kPaper(246, 240, 222);
const QColor kInk(30, 24, 16);

QFrame *framed(QWidget *parent) {
  auto *f = new QFrame(parent);
  f->setFrameStyle(QFrame::Box | QFrame::Sunken);
  f->setLineWidth(1);
  return f;
}

// A label the player reads things from: dark ink on paper, with a border.
void paper(QLabel *l) {
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, kPaper);
  p.setColor(QPalette::WindowText, kInk);
  l->setPalette(p);
}

// The picture of a picture button when its icon file is missing.
QStyle::StandardPixmap fallbackIcon(int e) {
  switch (e) {
  case el::SaveButton:
    return QStyle::SP_DialogSaveButton;
  case el::LoadButton:
    return QStyle::SP_DialogOpenButton;
  case el::InstructionsButton:
    return QStyle::SP_DialogHelpButton;
  case el::QuitButton:
    return QStyle::SP_DialogCloseButton;
  case el::RepeatAnswerButton:
    return QStyle::SP_ArrowBack;
  default:
    return QStyle::SP_BrowserReload;
  }
}

} // namespace

GameWindow::GameWindow(Shell &shell) : WindowBinding(shell, W::GameScreen) {
  auto *main = new QMainWindow;
  setTop(main);
  auto *central = new QWidget;
  central->setObjectName("gameScreen");
  central->setAutoFillBackground(true);
  main->setCentralWidget(central);

  auto *grid = new QVBoxLayout(central);
  grid->setContentsMargins(6, 4, 6, 6);
  grid->setSpacing(5);

  // Top left: the picture over its description. Top right: the dice, the
  // exits, the action buttons and the inventory.
  auto *topRow = new QHBoxLayout;
  topRow->setSpacing(5);
  auto *left = new QVBoxLayout;
  left->setSpacing(5);
  panel_ = new PicturePanel(game().ui, shell_.pictures(), central);
  bind(el::RoomPicture, panel_);
  left->addWidget(panel_, 1);
  left->addWidget(buildTop(), 0);
  topRow->addLayout(left, 3);
  auto *right = new QVBoxLayout;
  right->setSpacing(5);
  auto *diceAndExits = new QHBoxLayout;
  diceAndExits->setSpacing(5);
  diceAndExits->addWidget(buildDice(), 3);
  diceAndExits->addWidget(buildExits(), 2);
  right->addLayout(diceAndExits, 0);
  // The dice log under both, as wide as the column: ten dice on a line.
  right->addWidget(buildDiceLog(), 0);
  right->addWidget(buildActions(), 0);
  right->addWidget(buildInventory(), 1);
  topRow->addLayout(right, 2);
  grid->addLayout(topRow, 4);

  // Middle: the answer box and the command box, full width.
  grid->addWidget(buildMessages(), 1);

  // Bottom: the character and the file buttons.
  auto *bottom = new QHBoxLayout;
  bottom->setSpacing(5);
  bottom->addWidget(buildCharacter(), 1);
  bottom->addWidget(buildFiles(), 0);
  grid->addLayout(bottom, 0);

  buildMenus(main);
  // "Pantalla completa" carries its check mark from the start.
  if (QAction *full = actionOf(el::FullScreenItem)) {
    full->setCheckable(true);
    full->setChecked(element(el::FullScreenItem).checked);
  }
  // Tab visits the controls in the game's order (the game moves the focus;
  // the widgets' own chain agrees with it).
  QWidget *previous = nullptr;
  for (int e : Game::tabOrder()) {
    QWidget *w = widgetOf(e);
    if (!w) continue;
    if (w->focusPolicy() == Qt::NoFocus || w->focusPolicy() == Qt::ClickFocus)
      w->setFocusPolicy(Qt::StrongFocus);
    if (previous) QWidget::setTabOrder(previous, w);
    previous = w;
  }
  if (auto *vale = qobject_cast<QPushButton *>(widgetOf(el::ConfirmButton))) vale->setDefault(true);

  // The screen was drawn at 800 by 600 under its menu bar; it opens where the
  // player left it, or fitted to the screen.
  makeCanvas(central, QSize(800, 600));
  installComforts(); // after the canvas, which then scales the boxes' text too
  const QSize menuBar(0, main->menuBar()->sizeHint().height());
  main->setMinimumSize(canvas()->sizeAt(Canvas::kSmallestScale) + menuBar);
  main->resize(canvas()->sizeAt(Canvas::startScale()) + menuBar);
  const std::optional<std::string> saved = shell_.host().setting(kGeometryKey);
  if (!saved || saved->empty() ||
      !main->restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(*saved))))
    centre(main, nullptr);
}

GameWindow::~GameWindow() {
  if (top_ && top_->isVisible()) rememberGeometry();
  removeComforts();
}

void GameWindow::rememberGeometry() {
  shell_.host().setSetting(kGeometryKey, top_->saveGeometry().toBase64().toStdString());
}

bool GameWindow::eventFilter(QObject *o, QEvent *ev) {
  if (o == top_ && ev->type() == QEvent::Hide) rememberGeometry();
  if (o == top_ && ev->type() == QEvent::WindowStateChange && top_->isVisible()) followFullScreen();
  if (o == top_ && ev->type() == QEvent::Resize) scaleMenus();
  return WindowBinding::eventFilter(o, ev);
}

// The description of the room.
QWidget *GameWindow::buildTop() {
  auto *scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto *label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setMargin(6);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  paper(label);
  label->setFrameStyle(QFrame::NoFrame);
  QFont f = label->font();
  f.setPointSizeF(f.pointSizeF() * 1.05);
  label->setFont(f);
  scroll->setWidget(label);
  scroll->setFixedHeight(label->fontMetrics().lineSpacing() * 5 + 18);
  bind(el::Description, label);
  return scroll;
}

QWidget *GameWindow::buildDice() {
  QFrame *box = framed(nullptr);
  auto *g = new QGridLayout(box);
  g->setContentsMargins(5, 4, 5, 4);
  g->setSpacing(4);
  auto *heading = new QLabel;
  bind(el::RollCaption, heading);
  auto *due = new QLabel;
  due->setTextFormat(Qt::PlainText);
  due->setAlignment(Qt::AlignCenter);
  paper(due);
  // A fixed height: the panel must not change its size while a fight writes into it.
  due->setFixedHeight(due->fontMetrics().height() + 8);
  bind(el::RollKind, due);
  auto *face = new DieFace;
  QFont big = face->font();
  big.setPointSizeF(big.pointSizeF() * 2.0);
  big.setBold(true);
  face->setFont(big);
  face->setMinimumSize(38, 38);
  bind(el::LastDie, face);
  auto *total = new QLabel;
  bind(el::DiceTotal, total);
  auto *roll = new QPushButton;
  bind(el::RollButton, roll);
  // The die beside the total and "Tirar".
  g->addWidget(heading, 0, 0);
  g->addWidget(due, 0, 1);
  g->addWidget(face, 1, 0, 2, 1, Qt::AlignCenter);
  g->addWidget(total, 1, 1);
  g->addWidget(roll, 2, 1);
  g->setColumnStretch(1, 1);
  box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  return box;
}

QWidget *GameWindow::buildDiceLog() {
  auto *log = new QPlainTextEdit;
  log->setReadOnly(true);
  log->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Two lines: twenty dice before it scrolls.
  log->setFixedHeight(log->fontMetrics().lineSpacing() * 2 +
                      2 * static_cast<int>(log->document()->documentMargin()) +
                      2 * log->frameWidth() + 2);
  log->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  bind(el::DiceLog, log);
  return log;
}

QWidget *GameWindow::buildActions() {
  QFrame *box = framed(nullptr);
  auto *row = new QHBoxLayout(box);
  row->setContentsMargins(5, 4, 5, 4);
  row->setSpacing(4);
  for (int e : {el::ConfirmButton, el::ClearButton, el::ContinueButton}) {
    auto *b = new QPushButton;
    b->setMinimumWidth(50);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bind(e, b);
    row->addWidget(b);
  }
  return box;
}

QWidget *GameWindow::buildExits() {
  QFrame *box = framed(nullptr);
  auto *g = new QGridLayout(box);
  g->setContentsMargins(5, 4, 5, 4);
  g->setSpacing(3);
  struct Cell {
    int e, row, col;
  };
  for (const Cell c : {
           Cell{el::ExitNorth, 0, 1},
           Cell{el::ExitLeft,  1, 0},
           Cell{el::ExitRight, 1, 2},
           Cell{el::ExitSouth, 2, 1},
           Cell{el::ExitUp,    0, 3},
           Cell{el::ExitDown,  2, 3}
  }) {
    auto *b = new QPushButton;
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    b->setMinimumSize(26, 26);
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    bind(c.e, b);
    g->addWidget(b, c.row, c.col);
  }
  g->setColumnMinimumWidth(3, 26);
  return box;
}

QWidget *GameWindow::buildMessages() {
  auto *box = new QWidget;
  auto *g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  g->setSpacing(4);
  auto *answer = new QPlainTextEdit;
  answer->setReadOnly(true);
  answer->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  answer->setMinimumHeight(answer->fontMetrics().lineSpacing() * 4 + 12);
  answer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  bind(el::AnswerBox, answer);
  auto *command = new QPlainTextEdit;
  command->setTabChangesFocus(true);
  command->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int line = command->fontMetrics().lineSpacing();
  command->setFixedHeight(line * 2 + 12);
  bind(el::CommandBox, command);
  g->addWidget(answer, 0, 0);
  g->addWidget(command, 1, 0);
  int row = 0;
  for (int e : {el::RepeatAnswerButton, el::RepeatCommandButton}) {
    auto *b = new QToolButton;
    b->setAutoRaise(false);
    b->setIconSize(QSize(24, 24));
    bind(e, b);
    if (b->icon().isNull()) b->setIcon(b->style()->standardIcon(fallbackIcon(e)));
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    b->setMinimumWidth(36);
    g->addWidget(b, row++, 1);
  }
  g->setRowStretch(0, 1);
  return box;
}

QWidget *GameWindow::buildInventory() {
  QFrame *box = framed(nullptr);
  auto *v = new QVBoxLayout(box);
  v->setContentsMargins(5, 4, 5, 5);
  v->setSpacing(3);
  auto *heading = new QLabel;
  bind(el::InventoryCaption, heading);
  auto *list = new QListWidget;
  list->setSortingEnabled(false); // the game keeps it sorted
  list->setMinimumHeight(list->fontMetrics().lineSpacing() * 3 + 8);
  list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
  bind(el::InventoryList, list);
  v->addWidget(heading);
  v->addWidget(list, 1);
  return box;
}

QWidget *GameWindow::buildCharacter() {
  QFrame *box = framed(nullptr);
  auto *g = new QGridLayout(box);
  g->setContentsMargins(6, 4, 6, 4);
  g->setHorizontalSpacing(6);
  g->setVerticalSpacing(2);
  auto value = [this](int e) {
    auto *l = new QLabel;
    l->setTextFormat(Qt::PlainText);
    l->setMinimumWidth(28);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    bind(e, l);
    return l;
  };
  auto caption = [this](int e) {
    auto *l = new QLabel;
    l->setTextFormat(Qt::PlainText);
    bind(e, l);
    return l;
  };
  auto plus = [this](int e) {
    auto *b = new QPushButton;
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    bind(e, b);
    return b;
  };
  // The panel table's rows: the left column's with their "+" buttons (the
  // life with its maximum after the slash), the right column's beside them.
  int rows[2] = {0, 0};
  for (const panels::CharacterRow &row : panels::kCharacter) {
    const int side = row.side == panels::Side::Left ? 0 : 1;
    const int r = rows[side]++, c = side * 4;
    g->addWidget(caption(row.caption), r, c);
    if (row.maximum < 0) {
      g->addWidget(value(row.value), r, c + 1);
    } else {
      auto *both = new QHBoxLayout;
      both->setSpacing(2);
      both->addWidget(value(row.value));
      both->addWidget(caption(row.slash));
      both->addWidget(value(row.maximum));
      both->addStretch(1);
      g->addLayout(both, r, c + 1);
    }
    if (row.raise >= 0) g->addWidget(plus(row.raise), r, c + 2);
  }
  g->setColumnMinimumWidth(1, 40);
  g->setColumnMinimumWidth(5, 40);
  g->setColumnStretch(3, 1);
  g->setColumnStretch(6, 1);
  // The previous answer and the last command are kept in hidden labels.
  for (int e : {el::PreviousAnswer, el::PreviousCommand}) {
    auto *l = new QLabel(box);
    bind(e, l);
  }
  return box;
}

QWidget *GameWindow::buildFiles() {
  QFrame *box = framed(nullptr);
  auto *g = new QGridLayout(box);
  g->setContentsMargins(5, 5, 5, 5);
  g->setSpacing(4);
  int i = 0;
  for (int e : {el::SaveButton, el::LoadButton, el::InstructionsButton, el::QuitButton}) {
    auto *b = new QToolButton;
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(e == el::QuitButton ? Qt::ToolButtonTextUnderIcon
                                              : Qt::ToolButtonIconOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    b->setMinimumSize(52, 40);
    bind(e, b);
    if (b->icon().isNull()) b->setIcon(b->style()->standardIcon(fallbackIcon(e)));
    g->addWidget(b, i / 2, i % 2);
    ++i;
  }
  return box;
}

void GameWindow::buildMenus(QMainWindow *main) {
  const Window &m = model();
  std::map<std::string, QMenu *> menus;
  for (int e = 0; e < static_cast<int>(m.elements.size()); ++e) {
    const Element &x = m.elements[e];
    const QString caption = QString::fromStdString(x.text);
    if (x.kind == Kind::Menu) {
      auto parent = menus.find(x.parent);
      QMenu *menu = parent == menus.end() ? main->menuBar()->addMenu(caption)
                                          : parent->second->addMenu(caption);
      menu->setObjectName(QString::fromStdString(x.name));
      menus[x.name] = menu;
      bind(e, menu->menuAction());
    } else if (x.kind == Kind::MenuItem || x.kind == Kind::Separator) {
      auto parent = menus.find(x.parent);
      if (parent == menus.end()) continue;
      QAction *a = x.kind == Kind::Separator ? parent->second->addSeparator()
                                             : parent->second->addAction(caption);
      // Items that share a menu with a checked item carry check marks.
      if (x.kind == Kind::MenuItem)
        for (const Element &other : m.elements)
          if (other.parent == x.parent && other.checked) a->setCheckable(true);
      bind(e, a);
    }
  }
}

bool GameWindow::isHolder(int e) {
  for (int h : {el::BatHolder, el::StoneOutHolder, el::StoneInHolder, el::FireLitHolder,
                el::FireOutHolder, el::ButtonOutHolder, el::ButtonInHolder})
    if (h == e) return true;
  return false;
}

void GameWindow::elementChanged(int e, Prop p) {
  if (e == el::DiceLog && p == Prop::Text) {
    if (auto *log = qobject_cast<QPlainTextEdit *>(widgetOf(e)))
      showDiceLog(log, QString::fromStdString(element(e).text));
    return;
  }
  if (PicturePanel::standsOver(e) || e == el::RoomPicture) {
    if (p == Prop::Visible || p == Prop::Picture) {
      if (panel_) panel_->update();
      return;
    }
  }
  WindowBinding::elementChanged(e, p);
}

void GameWindow::windowChanged() {
  const uint32_t bg = model().background;
  if (bg != background_) {
    background_ = bg;
    QWidget *central = static_cast<QMainWindow *>(top_)->centralWidget();
    QPalette p = central->palette();
    p.setColor(QPalette::Window, rgb(bg));
    // The labels' text stands out from every background colour.
    p.setColor(QPalette::WindowText, rgb(app::readableText(bg, kLightText.rgb() & 0xFFFFFF)));
    central->setPalette(p);
  }
  const bool newLanguage = described_ != game().language();
  WindowBinding::windowChanged();
  // The voice's tooltips are in the game's language.
  if (newLanguage) speechAvailabilityChanged();
  // Full screen, or the window as it was.
  if (top_->isVisible() && model().fullScreen != top_->isFullScreen()) applyFullScreen();
}

void GameWindow::showTop(bool on) {
  if (on && model().fullScreen) {
    applyFullScreen();
    top_->raise();
    return;
  }
  WindowBinding::showTop(on);
}

void GameWindow::applyFullScreen() {
  if (!model().fullScreen) {
    top_->showNormal();
    return;
  }
  top_->showFullScreen();
  // A window system answers at once or within moments; one that has not
  // filled the screen by then never will.
  QTimer::singleShot(kFullScreenAnswer, top_, [this] {
    const QScreen *screen = top_->screen();
    if (!top_->isVisible() || !top_->isFullScreen() || !screen) return;
    if (top_->geometry() != screen->geometry())
      top_->setWindowState(top_->windowState() & ~Qt::WindowFullScreen);
  });
}

void GameWindow::scaleMenus() {
  // The window's scale, from its size with the menu bar taken as drawn.
  const double s = std::max(
      1.0, std::min(top_->width() / 800.0, top_->height() / double(600 + Canvas::kMenuBarReserve)));
  if (std::abs(s - menuScale_) < 0.02) return;
  menuScale_ = s;
  auto *main = static_cast<QMainWindow *>(top_);
  const QFont font = scaledFont(QApplication::font(), s);
  main->menuBar()->setFont(font);
  for (QMenu *menu : main->menuBar()->findChildren<QMenu *>())
    menu->setFont(font);
  dressAt(main->menuBar(), s); // the check marks, arrows and margins too
}

void GameWindow::followFullScreen() {
  const bool really = top_->isFullScreen();
  if (really != model().fullScreen)
    shell_.run([this, really] { app::fullScreenIs(game(), really); });
}

bool GameWindow::keyPreview(QWidget *receiver, QKeyEvent *key) {
  if (key->type() != QEvent::KeyPress) return false;
  if (zoom_->key(keyChord(key))) return true;
  const bool used = WindowBinding::keyPreview(receiver, key);
  // Any key sends the focus back to the command box (Tab only moves it on).
  if (Game::previewSees(keyChord(key))) shell_.key(W::GameScreen);
  if (used) return true;
  return forwardTypedKey(receiver, key, el::CommandBox);
}

void GameWindow::activated() {
  if (!QApplication::focusWidget() || !top_->isAncestorOf(QApplication::focusWidget()))
    shell_.focusIn(W::GameScreen, -1);
  applyModelFocus();
}

} // namespace vk::shell
