// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/picture_panel.h"

#include <QPainter>

#include <cmath>
#include <string>

#include "core/game_screen_elements.h"
#include "shell/canvas.h"
#include "shell/pictures.h"

namespace vk::shell {

namespace {

// Room pictures are cells of 365 by 217 pixels.
constexpr int kCellW = 365, kCellH = 217;

enum Anchor { Bottom, Centre, Top };

// Where each picture stands over the room picture, as fractions of the room
// frame: x, y, width, height. The picture keeps its proportions inside that box
// and sits on its bottom edge (people and things on the ground), in its middle
// (flying things) or at its top (hanging things). Rows are drawn in order:
// scenery first, then objects, people, and the monsters in front.
struct Place {
  int element;
  float x, y, w, h;
  Anchor anchor;
};

// clang-format off
const Place kPlaces[] = {
  // scenery and large objects
  {el::puente,      0.12f, 0.42f, 0.76f, 0.40f, Centre},  // bridge (room 12)
  {el::entrada,     0.39f, 0.18f, 0.22f, 0.46f, Bottom},  // opening in the rock (15)
  {el::ed,          0.36f, 0.08f, 0.28f, 0.40f, Bottom},  // above the altar's buttons (163)
  {el::tronco1,     0.14f, 0.60f, 0.38f, 0.32f, Bottom},  // log (42)
  {el::hogueras,    0.36f, 0.64f, 0.28f, 0.30f, Bottom},  // campfires (12)
  {el::cuerd,       0.46f, 0.00f, 0.08f, 0.78f, Top},     // rope hanging down (5)
  {el::setin,       0.40f, 0.56f, 0.20f, 0.36f, Bottom},  // (142)
  {el::cofa,        0.37f, 0.54f, 0.26f, 0.38f, Bottom},  // chest, open (123, 186)
  {el::cofc,        0.37f, 0.54f, 0.26f, 0.38f, Bottom},  // chest, closed
  {el::can,         0.34f, 0.48f, 0.32f, 0.46f, Bottom},  // (41)
  // the four stones beside the opening, and the remains (15, 122)
  {el::piedra1,     0.12f, 0.30f, 0.08f, 0.11f, Centre},
  {el::piedra2,     0.22f, 0.30f, 0.08f, 0.11f, Centre},
  {el::piedra3,     0.70f, 0.30f, 0.08f, 0.11f, Centre},
  {el::piedra4,     0.80f, 0.30f, 0.08f, 0.11f, Centre},
  {el::esqueleto,   0.56f, 0.68f, 0.36f, 0.26f, Bottom},
  {el::cabeza,      0.05f, 0.76f, 0.12f, 0.16f, Bottom},
  {el::pata,        0.20f, 0.80f, 0.18f, 0.13f, Bottom},
  // the altar's twelve buttons, two rows of six (163)
  {el::boton1,      0.29f, 0.52f, 0.065f, 0.09f, Centre},
  {el::boton2,      0.36f, 0.52f, 0.065f, 0.09f, Centre},
  {el::boton3,      0.43f, 0.52f, 0.065f, 0.09f, Centre},
  {el::boton4,      0.50f, 0.52f, 0.065f, 0.09f, Centre},
  {el::boton5,      0.57f, 0.52f, 0.065f, 0.09f, Centre},
  {el::boton6,      0.64f, 0.52f, 0.065f, 0.09f, Centre},
  {el::boton7,      0.29f, 0.64f, 0.065f, 0.09f, Centre},
  {el::boton8,      0.36f, 0.64f, 0.065f, 0.09f, Centre},
  {el::boton9,      0.43f, 0.64f, 0.065f, 0.09f, Centre},
  {el::boton10,     0.50f, 0.64f, 0.065f, 0.09f, Centre},
  {el::boton11,     0.57f, 0.64f, 0.065f, 0.09f, Centre},
  {el::boton12,     0.64f, 0.64f, 0.065f, 0.09f, Centre},
  // small things on the ground
  {el::palo,        0.18f, 0.74f, 0.26f, 0.16f, Bottom},  // (2)
  {el::daga,        0.40f, 0.84f, 0.14f, 0.10f, Bottom},  // (15)
  {el::daga2,       0.44f, 0.80f, 0.16f, 0.12f, Bottom},  // (4)
  {el::papeles,     0.22f, 0.78f, 0.18f, 0.14f, Bottom},  // (40)
  {el::lla,         0.46f, 0.82f, 0.08f, 0.11f, Bottom},  // (319)
  // people and remains
  {el::eru,         0.56f, 0.20f, 0.30f, 0.76f, Bottom},  // (2)
  {el::vendedor,    0.52f, 0.18f, 0.32f, 0.78f, Bottom},  // (44)
  {el::gnomo1,      0.58f, 0.40f, 0.24f, 0.56f, Bottom},  // (42, 153)
  {el::nene,        0.56f, 0.34f, 0.22f, 0.60f, Bottom},  // (40)
  {el::elfa,        0.52f, 0.14f, 0.28f, 0.82f, Bottom},  // (62)
  {el::adivino,     0.50f, 0.16f, 0.30f, 0.80f, Bottom},  // (92, 107)
  {el::sabio,       0.50f, 0.16f, 0.30f, 0.80f, Bottom},  // (105)
  {el::guarda,      0.56f, 0.12f, 0.30f, 0.84f, Bottom},  // (14)
  {el::maurkv,      0.38f, 0.22f, 0.34f, 0.74f, Bottom},  // (38)
  {el::maurkm,      0.28f, 0.58f, 0.46f, 0.36f, Bottom},
  {el::her1,        0.18f, 0.22f, 0.28f, 0.74f, Bottom},  // (254)
  {el::her2,        0.56f, 0.22f, 0.28f, 0.74f, Bottom},
  {el::her3,        0.38f, 0.22f, 0.28f, 0.74f, Bottom},  // (259)
  {el::bruja,       0.36f, 0.10f, 0.30f, 0.86f, Bottom},  // (260)
  {el::gu,          0.38f, 0.18f, 0.30f, 0.78f, Bottom},  // (292, 314)
  {el::trog1,       0.06f, 0.24f, 0.26f, 0.72f, Bottom},  // (318, 319)
  {el::trog2,       0.37f, 0.24f, 0.26f, 0.72f, Bottom},
  {el::trog3,       0.68f, 0.24f, 0.26f, 0.72f, Bottom},
  {el::osom,        0.32f, 0.24f, 0.38f, 0.72f, Bottom},  // (324)
  {el::osod,        0.28f, 0.62f, 0.46f, 0.32f, Bottom},
  // monsters, in front of everything
  {el::lobo,        0.26f, 0.28f, 0.48f, 0.68f, Bottom},
  {el::arana,       0.28f, 0.30f, 0.44f, 0.60f, Centre},
  {el::murcielagoa, 0.32f, 0.08f, 0.36f, 0.46f, Centre},
  {el::CaveBat,      0.38f, 0.10f, 0.24f, 0.34f, Centre},  // the small bat
  {el::orco,        0.30f, 0.10f, 0.40f, 0.86f, Bottom},
  {el::enemalo,     0.32f, 0.26f, 0.36f, 0.70f, Bottom},
  {el::murcazul,    0.30f, 0.08f, 0.40f, 0.50f, Centre},
  {el::troll,       0.26f, 0.04f, 0.48f, 0.92f, Bottom},
  {el::drago,       0.12f, 0.02f, 0.76f, 0.94f, Bottom},
  {el::fantasma,    0.30f, 0.06f, 0.40f, 0.80f, Centre},
  {el::demonio,     0.26f, 0.04f, 0.48f, 0.92f, Bottom},
  {el::trollg,      0.24f, 0.02f, 0.52f, 0.94f, Bottom},
  {el::sacerdote,   0.32f, 0.10f, 0.36f, 0.86f, Bottom},
  {el::vampiro,     0.32f, 0.08f, 0.36f, 0.88f, Bottom},
  {el::licantropo,  0.28f, 0.06f, 0.44f, 0.90f, Bottom},
  {el::elemental,   0.26f, 0.04f, 0.48f, 0.88f, Centre},
  {el::di,          0.22f, 0.02f, 0.56f, 0.94f, Bottom},
  {el::oso,         0.24f, 0.14f, 0.52f, 0.82f, Bottom},
  {el::v,           0.34f, 0.08f, 0.32f, 0.88f, Bottom},  // the witch (326)
};
// clang-format on

const Place *findPlace(int e) {
  for (const Place &p : kPlaces)
    if (p.element == e) return &p;
  return nullptr;
}

// The largest rectangle of proportions `size` inside `box`, on its anchor.
QRectF fit(const QSize &size, const QRectF &box, Anchor anchor) {
  if (size.isEmpty() || box.isEmpty()) return {};
  const double scale = std::min(box.width() / size.width(), box.height() / size.height());
  const double w = size.width() * scale, h = size.height() * scale;
  const double x = box.x() + (box.width() - w) / 2;
  const double y = anchor == Bottom   ? box.bottom() - h
                   : anchor == Centre ? box.y() + (box.height() - h) / 2
                                      : box.y();
  return {x, y, w, h};
}

} // namespace

PicturePanel::PicturePanel(const Screen &ui, PictureStore &store, QWidget *parent)
    : QWidget(parent), ui_(ui), store_(store) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize PicturePanel::sizeHint() const { return {kCellW, kCellH}; }
QSize PicturePanel::minimumSizeHint() const { return {kCellW * 2 / 3, kCellH * 2 / 3}; }

bool PicturePanel::standsOver(int e) { return findPlace(e) != nullptr; }

QRect PicturePanel::frame() const {
  // The biggest frame of the cells' proportions, centred, inside a thin border.
  const int b = 2 * border();
  const QRect r = rect().adjusted(b, b, -b, -b);
  int w = r.width(), h = w * kCellH / kCellW;
  if (h > r.height()) {
    h = r.height();
    w = h * kCellW / kCellH;
  }
  return {r.x() + (r.width() - w) / 2, r.y() + (r.height() - h) / 2, w, h};
}

QRectF PicturePanel::place(int e) const {
  const Place *p = findPlace(e);
  if (!p) return {};
  const QRect f = frame();
  const double x = f.x(), y = f.y(), w = f.width(), h = f.height();
  return {x + p->x * w, y + p->y * h, p->w * w, p->h * h};
}

std::string PicturePanel::drawnState() const {
  std::string state;
  auto add = [&state](const Element &x) {
    if (!x.visible || x.picture.empty()) return;
    state += x.picture.describe();
    state += ';';
  };
  add(ui_.el(W::GameScreen, el::RoomPicture));
  for (const Place &p : kPlaces) {
    state += std::to_string(p.element);
    state += ':';
    add(ui_.el(W::GameScreen, p.element));
  }
  return state;
}

void PicturePanel::paintEvent(QPaintEvent *) {
  // The scene is composed once for what it shows and the panel's device
  // pixels; a repaint of the same scene is one copy of it.
  const double dpr = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * dpr).toSize();
  std::string state = drawnState();
  if (composed_.size() != pixels || composed_.devicePixelRatio() != dpr ||
      state != composedState_) {
    composed_ = QPixmap(pixels);
    composed_.setDevicePixelRatio(dpr);
    compose(composed_);
    composedState_ = std::move(state);
  }
  QPainter(this).drawPixmap(0, 0, composed_);
}

void PicturePanel::compose(QPixmap &into) {
  const double dpr = into.devicePixelRatio();
  QPainter painter(&into);
  painter.fillRect(rect(), Qt::black);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Each picture comes from the source that best fills its device pixels.
  auto draw = [&](const QRectF &target, const QPixmap &pm) {
    if (!pm.isNull() && !target.isEmpty()) painter.drawPixmap(target, pm, QRectF(pm.rect()));
  };
  const QRect f = frame();
  const Element &room = ui_.el(W::GameScreen, el::RoomPicture);
  if (room.visible && room.picture.strip > 0) // stretched into the frame
    draw(QRectF(f),
         store_.shown(room.picture.strip, room.picture.cell, {}, false, f.width() * dpr));
  for (const Place &p : kPlaces) {
    const Element &x = ui_.el(W::GameScreen, p.element);
    if (!x.visible || x.picture.empty()) continue;
    const QString id = QString::fromStdString(x.picture.id);
    const QRectF target = fit(store_.drawnSize(x.picture.strip, x.picture.cell, id, false),
                              place(p.element), p.anchor);
    if (target.isEmpty()) continue;
    draw(target, store_.shown(x.picture.strip, x.picture.cell, id, false, target.width() * dpr));
  }
  // The room picture's border.
  painter.setPen(QPen(QColor(150, 140, 110), border()));
  painter.setBrush(Qt::NoBrush);
  const double half = border() / 2.0;
  painter.drawRect(QRectF(f).adjusted(-half, -half, half, half));
}

int PicturePanel::border() const {
  return std::max(1, static_cast<int>(std::lround(canvasScale(this))));
}

} // namespace vk::shell
