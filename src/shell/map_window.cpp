// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/map_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

#include "core/catalog.h"
#include "core/game.h"
#include "shell/accessible_names.h"

namespace vk::shell {

namespace {

// kGround fills both the canvas and the scroll area's viewport (see the window's constructor), so
// the space around a level smaller than the window matches the drawing's own background.
const QColor kGround(24, 28, 52);
const QColor kRoom(246, 240, 222);
const QColor kRegion(214, 198, 150);
const QColor kInk(30, 24, 16);
const QColor kPath(200, 190, 160);
const QColor kHere(40, 140, 60);
const QColor kMonster(190, 30, 30);

// Cell sizes in pixels: setCellSize clamps to 28..160, and each zoom step adds or removes 12, so
// the default 64 becomes 76 after one step in and 52 after one step out.
constexpr int kMinCell = 28, kMaxCell = 160, kZoomStep = 12;

// Gives a control of the map window its object name and what a screen reader says of it.
void name(QWidget *w, const char *element) {
  w->setObjectName(QString::fromLatin1(element));
  applyAccessibleText(w, "Mapa", element);
}

} // namespace

// ---- the drawing ------------------------------------------------------------------

MapCanvas::MapCanvas(QWidget *parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, kGround);
  setPalette(p);
}

// Only a pointer to the view is kept, so the MapView passed here must outlive the canvas's use of
// it; MapWindow passes its own view_ member.
void MapCanvas::display(const world::map::MapView *view, int level) {
  view_ = view;
  level_ = level;
  relayout();
}

void MapCanvas::setCellSize(int px) {
  cell_ = std::clamp(px, kMinCell, kMaxCell);
  relayout();
}

// Sizes the canvas to the bounding box of the cells on the shown level, plus one extra cell split
// as a half-cell margin on each side; x from 2 to 4 at 64 px gives (4-2+1)*64+64 = 256 pixels
// wide.
void MapCanvas::relayout() {
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  if (view_)
    for (const auto &c : view_->cells)
      if (c.place.level == level_) {
        minX = std::min(minX, c.place.x);
        maxX = std::max(maxX, c.place.x);
        minY = std::min(minY, c.place.y);
        maxY = std::max(maxY, c.place.y);
      }
  // A level with no cells, or no view at all, is laid out as a single cell at 0,0 rather than with
  // the INT_MAX/INT_MIN sentinels.
  if (minX == INT_MAX) minX = maxX = minY = maxY = 0;
  minX_ = minX;
  minY_ = minY;
  setFixedSize((maxX - minX + 1) * cell_ + cell_, (maxY - minY + 1) * cell_ + cell_);
  update();
}

// Each room is a box two thirds of a cell, centred in its cell after the half-cell margin: at 64
// px the box is 42 wide and the room at minX_ starts at 32 + 11 = 43.
QRect MapCanvas::cellRect(int index) const {
  const auto &c = view_->cells[index];
  const int margin = cell_ / 2, box = cell_ * 2 / 3;
  const int x = margin + (c.place.x - minX_) * cell_ + (cell_ - box) / 2;
  const int y = margin + (c.place.y - minY_) * cell_ + (cell_ - box) / 2;
  return QRect(x, y, box, box);
}

// A linear search that only considers cells on the shown level; the first cell whose box holds the
// point wins.
int MapCanvas::cellAt(QPoint p) const {
  if (!view_) return -1;
  for (int i = 0; i < static_cast<int>(view_->cells.size()); ++i)
    if (view_->cells[i].place.level == level_ && cellRect(i).contains(p)) return i;
  return -1;
}

void MapCanvas::paintEvent(QPaintEvent *) {
  if (!view_) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  // The exits first, under the rooms.
  p.setPen(QPen(kPath, std::max(2, cell_ / 16)));
  // Only links whose starting cell is on the shown level are drawn, and they are drawn before the
  // rooms so the boxes cover their ends.
  for (const auto &l : view_->links) {
    if (view_->cells[l.from].place.level != level_) continue;
    p.drawLine(cellRect(l.from).center(), cellRect(l.to).center());
  }
  QFont f = font();
  f.setPixelSize(std::max(9, cell_ / 5));
  p.setFont(f);
  for (int i = 0; i < static_cast<int>(view_->cells.size()); ++i) {
    const auto &c = view_->cells[i];
    if (c.place.level != level_) continue;
    const QRect r = cellRect(i);
    // The player's room gets a thicker green outline, max(3, cell/12) wide: 5 px at the default
    // 64.
    p.setPen(QPen(c.current ? kHere : kInk, c.current ? std::max(3, cell_ / 12) : 1));
    p.setBrush(c.region ? kRegion : kRoom);
    p.drawRoundedRect(r, 4, 4);
    p.setPen(kInk);
    // A caption too wide for its cell (a region's name) is drawn smaller.
    const QString caption = QString::fromStdString(c.caption);
    QFont small = f;
    // Shrinks one pixel at a time from the base size (max(9, cell/5), so 12 at 64 px) down to no
    // less than 6, until the caption fits inside the box less 4 px.
    while (small.pixelSize() > 6 && QFontMetrics(small).horizontalAdvance(caption) > r.width() - 4)
      small.setPixelSize(small.pixelSize() - 1);
    p.setFont(small);
    p.drawText(r, Qt::AlignCenter, caption);
    p.setFont(f);
    // The size of the monster dot and of the stair arrows grows with the cell, never below 6 px; 9
    // at 64 px.
    const int mark = std::max(6, cell_ / 7);
    if (c.monster) {
      // A red dot in the top right corner: a monster still waits here.
      p.setPen(Qt::NoPen);
      p.setBrush(kMonster);
      p.drawEllipse(QRect(r.right() - mark - 2, r.top() + 2, mark, mark));
    }
    p.setPen(kInk);
    if (c.up) p.drawText(QRect(r.left() + 2, r.top() + 1, mark * 2, mark + 4), Qt::AlignLeft, "▲");
    if (c.down)
      p.drawText(QRect(r.left() + 2, r.bottom() - mark - 4, mark * 2, mark + 4), Qt::AlignLeft,
                 "▼");
  }
}

// Only stored: the marks are read when a tooltip is built, so no repaint is needed.
void MapCanvas::setMarks(const QString &here, const QString &monster) {
  hereMark_ = here;
  monsterMark_ = monster;
}

// Tooltips are answered here so the text and its hover area follow the cell under the pointer;
// outside every cell any shown tooltip is hidden.
bool MapCanvas::event(QEvent *e) {
  if (e->type() == QEvent::ToolTip) {
    auto *help = static_cast<QHelpEvent *>(e);
    const int i = cellAt(help->pos());
    if (i >= 0) {
      const auto &c = view_->cells[i];
      QString tip = QString::fromStdString(c.description);
      if (c.current) tip += '\n' + hereMark_;
      if (c.monster) tip += '\n' + monsterMark_;
      QToolTip::showText(help->globalPos(), tip, this, cellRect(i));
    } else {
      QToolTip::hideText();
      e->ignore();
    }
    return true;
  }
  return QWidget::event(e);
}

// ---- the window ---------------------------------------------------------------------

MapWindow::MapWindow(Game &game, QWidget *parent) : QWidget(parent, Qt::Window), game_(game) {
  setObjectName(QStringLiteral("Mapa"));
  auto *v = new QVBoxLayout(this);

  auto *bar = new QHBoxLayout;
  // The label is the combo box's buddy, so the mnemonic in "&Nivel:" moves focus to the level
  // selector.
  auto *levelCaption = levelCaption_ = new QLabel;
  levels_ = new QComboBox;
  name(levels_, "nivel");
  levelCaption->setBuddy(levels_);
  auto *nearer = new QToolButton;
  nearer->setText(QStringLiteral("+"));
  name(nearer, "acercar");
  auto *farther = new QToolButton;
  farther->setText(QStringLiteral("-"));
  name(farther, "alejar");
  bar->addWidget(levelCaption);
  bar->addWidget(levels_, 1);
  bar->addWidget(nearer);
  bar->addWidget(farther);
  v->addLayout(bar);

  scroll_ = new QScrollArea;
  canvas_ = new MapCanvas;
  name(canvas_, "dibujo");
  scroll_->setWidget(canvas_);
  scroll_->setAlignment(Qt::AlignCenter);
  QPalette ground = scroll_->viewport()->palette();
  ground.setColor(QPalette::Window, kGround);
  scroll_->viewport()->setPalette(ground);
  scroll_->viewport()->setAutoFillBackground(true);
  v->addWidget(scroll_, 1);

  summary_ = new QLabel;
  summary_->setWordWrap(true);
  summary_->setTextFormat(Qt::PlainText);
  v->addWidget(summary_);

  auto *bottom = new QHBoxLayout;
  auto *close = close_ = new QPushButton;
  name(close, "cerrar");
  legend_ = new QLabel;
  bottom->addWidget(legend_, 1);
  bottom->addWidget(close);
  v->addLayout(bottom);

  // Picking a level redraws the canvas; fillLevels blocks this signal while it clears and refills
  // the list, so no redraw happens on the half-built list.
  connect(levels_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) canvas_->display(&view_, levels_->itemData(i).toInt());
  });
  connect(nearer, &QToolButton::clicked, this, [this] { zoom(1); });
  connect(farther, &QToolButton::clicked, this, [this] { zoom(-1); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);

  // The canvas takes part in tabbing because it has StrongFocus, which lets keyboard users reach
  // it and its accessible description.
  setTabOrder(levels_, nearer);
  setTabOrder(nearer, farther);
  setTabOrder(farther, canvas_);
  setTabOrder(canvas_, close);
  shell::setWindowRole(this, false);
  resize(640, 520);
  // Called last because it sets the text of the labels and buttons created above.
  useLanguage();
}

// Looks the Spanish source text up in the catalog for the game's current language.
QString MapWindow::words(const char *spanish) const {
  return QString::fromUtf8(catalog::inLanguage(game_.language(), spanish));
}

void MapWindow::useLanguage() {
  setWindowTitle(words(N_("Mapa")));
  setAccessibleName(words(N_("Mapa")));
  levelCaption_->setText(words(N_("&Nivel:")));
  close_->setText(words(N_("&Cerrar")));
  legend_->setText(words(N_("Verde: estás aquí · Punto rojo: monstruo vivo · "
                            "▲ ▼: se puede subir o bajar")));
  canvas_->setMarks(words(N_("(Estás aquí)")), words(N_("(Aquí te espera un monstruo)")));
}

// The shown level is read before clear(); it stays selected if the new list still offers it,
// otherwise the player's level is selected.
void MapWindow::fillLevels() {
  const QSignalBlocker block(levels_);
  const int shown = level();
  levels_->clear();
  for (int l : view_.levels)
    levels_->addItem(QString::fromStdString(world::map::levelName(l, game_.language())), l);
  const int i = levels_->findData(shown);
  levels_->setCurrentIndex(i >= 0 ? i : levels_->findData(view_.currentLevel));
}

// The level to keep is taken from the selector before view_ is replaced; without following the
// player, that level is kept only when the new view still has it.
void MapWindow::refresh(bool followPlayer) {
  useLanguage();
  const int keep = followPlayer ? view_.currentLevel : level();
  view_ = world::map::mapView(game_.st, game_.language());
  if (followPlayer) {
    fillLevels();
    setLevel(view_.currentLevel);
  } else {
    fillLevels();
    setLevel(levels_->findData(keep) >= 0 ? keep : view_.currentLevel);
  }
  // view_ was reassigned in place, so the canvas's pointer is still valid, but its bounds must be
  // laid out again from the new cells.
  canvas_->display(&view_, level());
  // What a screen reader reads of the whole map.
  QString here;
  // The caption of the player's room, or empty when no cell is marked current.
  for (const auto &c : view_.cells)
    if (c.current) here = QString::fromStdString(c.caption);
  const QString text =
      words(N_("Salas visitadas: %1. Estás en la sala %2.")).arg(view_.cells.size()).arg(here);
  summary_->setText(text);
  canvas_->setAccessibleDescription(text);
  // Scrolls so the centre of the player's room is visible; this only happens when following the
  // player, so browsing another level is not disturbed.
  if (followPlayer)
    for (int i = 0; i < static_cast<int>(view_.cells.size()); ++i)
      if (view_.cells[i].current)
        scroll_->ensureVisible(canvas_->cellRect(i).center().x(),
                               canvas_->cellRect(i).center().y());
}

// 0 when the selector is empty.
int MapWindow::level() const {
  const int i = levels_->currentIndex();
  return i >= 0 ? levels_->itemData(i).toInt() : 0;
}

// An unknown level leaves the selection as it was, but the canvas is redisplayed in every case
// because the combo box signal fires only on an actual change.
void MapWindow::setLevel(int l) {
  const int i = levels_->findData(l);
  if (i >= 0) levels_->setCurrentIndex(i);
  canvas_->display(&view_, level());
}

// The new size is clamped by setCellSize, so repeated zooming stops at 28 or 160 px.
void MapWindow::zoom(int steps) { canvas_->setCellSize(canvas_->cellSize() + steps * kZoomStep); }

void MapWindow::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (e->modifiers() & Qt::ControlModifier) {
    // Ctrl+= is accepted alongside Ctrl++ so zooming in works without Shift on layouts where +
    // shares the = key.
    if (e->key() == Qt::Key_Plus || e->key() == Qt::Key_Equal) return zoom(1);
    if (e->key() == Qt::Key_Minus) return zoom(-1);
  }
  QWidget::keyPressEvent(e);
}

} // namespace vk::shell
