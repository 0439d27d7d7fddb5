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
  {el::Bridge,      0.12f, 0.42f, 0.76f, 0.40f, Centre},  // bridge (room 12)
  {el::SecretEntrance,     0.39f, 0.18f, 0.22f, 0.46f, Bottom},  // opening in the rock (15)
  {el::SwordOnAltar,          0.36f, 0.08f, 0.28f, 0.40f, Bottom},  // above the altar's buttons (163)
  {el::LogSeat,     0.14f, 0.60f, 0.38f, 0.32f, Bottom},  // log (42)
  {el::Bonfires,    0.36f, 0.64f, 0.28f, 0.30f, Bottom},  // campfires (12)
  {el::RopeOnWell,       0.46f, 0.00f, 0.08f, 0.78f, Top},     // rope hanging down (5)
  {el::WhiteMushroom,       0.40f, 0.56f, 0.20f, 0.36f, Bottom},  // (142)
  {el::ChestOpen,        0.37f, 0.54f, 0.26f, 0.38f, Bottom},  // chest, open (123, 186)
  {el::ChestClosed,        0.37f, 0.54f, 0.26f, 0.38f, Bottom},  // chest, closed
  {el::Canteen,         0.34f, 0.48f, 0.32f, 0.46f, Bottom},  // (41)
  // the four stones beside the opening, and the remains (15, 122)
  {el::SmallStone1,     0.12f, 0.30f, 0.08f, 0.11f, Centre},
  {el::SmallStone2,     0.22f, 0.30f, 0.08f, 0.11f, Centre},
  {el::SmallStone3,     0.70f, 0.30f, 0.08f, 0.11f, Centre},
  {el::SmallStone4,     0.80f, 0.30f, 0.08f, 0.11f, Centre},
  {el::Skeleton,   0.56f, 0.68f, 0.36f, 0.26f, Bottom},
  {el::Skull,      0.05f, 0.76f, 0.12f, 0.16f, Bottom},
  {el::LegBones,        0.20f, 0.80f, 0.18f, 0.13f, Bottom},
  // the altar's twelve buttons, two rows of six (163)
  {el::WallButton1,      0.29f, 0.52f, 0.065f, 0.09f, Centre},
  {el::WallButton2,      0.36f, 0.52f, 0.065f, 0.09f, Centre},
  {el::WallButton3,      0.43f, 0.52f, 0.065f, 0.09f, Centre},
  {el::WallButton4,      0.50f, 0.52f, 0.065f, 0.09f, Centre},
  {el::WallButton5,      0.57f, 0.52f, 0.065f, 0.09f, Centre},
  {el::WallButton6,      0.64f, 0.52f, 0.065f, 0.09f, Centre},
  {el::WallButton7,      0.29f, 0.64f, 0.065f, 0.09f, Centre},
  {el::WallButton8,      0.36f, 0.64f, 0.065f, 0.09f, Centre},
  {el::WallButton9,      0.43f, 0.64f, 0.065f, 0.09f, Centre},
  {el::WallButton10,     0.50f, 0.64f, 0.065f, 0.09f, Centre},
  {el::WallButton11,     0.57f, 0.64f, 0.065f, 0.09f, Centre},
  {el::WallButton12,     0.64f, 0.64f, 0.065f, 0.09f, Centre},
  // small things on the ground
  {el::Stick,        0.18f, 0.74f, 0.26f, 0.16f, Bottom},  // (2)
  {el::Dagger,        0.40f, 0.84f, 0.14f, 0.10f, Bottom},  // (15)
  {el::DaggerInRock,       0.44f, 0.80f, 0.16f, 0.12f, Bottom},  // (4)
  {el::PaperScraps,     0.22f, 0.78f, 0.18f, 0.14f, Bottom},  // (40)
  {el::Key,         0.46f, 0.82f, 0.08f, 0.11f, Bottom},  // (319)
  // people and remains
  {el::StrangeMan,         0.56f, 0.20f, 0.30f, 0.76f, Bottom},  // (2)
  {el::Merchant,    0.52f, 0.18f, 0.32f, 0.78f, Bottom},  // (44)
  {el::Gnome,      0.58f, 0.40f, 0.24f, 0.56f, Bottom},  // (42, 153)
  {el::Boy,        0.56f, 0.34f, 0.22f, 0.60f, Bottom},  // (40)
  {el::Elf,        0.52f, 0.14f, 0.28f, 0.82f, Bottom},  // (62)
  {el::FortuneTeller,     0.50f, 0.16f, 0.30f, 0.80f, Bottom},  // (92, 107)
  {el::Sage,       0.50f, 0.16f, 0.30f, 0.80f, Bottom},  // (105)
  {el::Guard,      0.56f, 0.12f, 0.30f, 0.84f, Bottom},  // (14)
  {el::MaurkAlive,      0.38f, 0.22f, 0.34f, 0.74f, Bottom},  // (38)
  {el::MaurkDead,      0.28f, 0.58f, 0.46f, 0.36f, Bottom},
  {el::Brother1,        0.18f, 0.22f, 0.28f, 0.74f, Bottom},  // (254)
  {el::Brother2,        0.56f, 0.22f, 0.28f, 0.74f, Bottom},
  {el::Brother3,        0.38f, 0.22f, 0.28f, 0.74f, Bottom},  // (259)
  {el::WitchStanding,       0.36f, 0.10f, 0.30f, 0.86f, Bottom},  // (260)
  {el::Guide,          0.38f, 0.18f, 0.30f, 0.78f, Bottom},  // (292, 314)
  {el::Troglodyte1,       0.06f, 0.24f, 0.26f, 0.72f, Bottom},  // (318, 319)
  {el::Troglodyte2,       0.37f, 0.24f, 0.26f, 0.72f, Bottom},
  {el::Troglodyte3,       0.68f, 0.24f, 0.26f, 0.72f, Bottom},
  {el::DeadBear,        0.32f, 0.24f, 0.38f, 0.72f, Bottom},  // (324)
  {el::SkinnedBear,        0.28f, 0.62f, 0.46f, 0.32f, Bottom},
  // monsters, in front of everything
  {el::Wolf,        0.26f, 0.28f, 0.48f, 0.68f, Bottom},
  {el::Spider,       0.28f, 0.30f, 0.44f, 0.60f, Centre},
  {el::Bat, 0.32f, 0.08f, 0.36f, 0.46f, Centre},
  {el::CaveBat,      0.38f, 0.10f, 0.24f, 0.34f, Centre},  // the small bat
  {el::Orc,        0.30f, 0.10f, 0.40f, 0.86f, Bottom},
  {el::Dwarf,     0.32f, 0.26f, 0.36f, 0.70f, Bottom},
  {el::BlueBat,    0.30f, 0.08f, 0.40f, 0.50f, Centre},
  {el::Troll,       0.26f, 0.04f, 0.48f, 0.92f, Bottom},
  {el::Dragon,       0.12f, 0.02f, 0.76f, 0.94f, Bottom},
  {el::Ghost,    0.30f, 0.06f, 0.40f, 0.80f, Centre},
  {el::Demon,     0.26f, 0.04f, 0.48f, 0.92f, Bottom},
  {el::WarTroll,      0.24f, 0.02f, 0.52f, 0.94f, Bottom},
  {el::HighPriest,   0.32f, 0.10f, 0.36f, 0.86f, Bottom},
  {el::Vampire,     0.32f, 0.08f, 0.36f, 0.88f, Bottom},
  {el::Werewolf,  0.28f, 0.06f, 0.44f, 0.90f, Bottom},
  {el::AirElemental,   0.26f, 0.04f, 0.48f, 0.88f, Centre},
  {el::HellDemon,          0.22f, 0.02f, 0.56f, 0.94f, Bottom},
  {el::Bear,         0.24f, 0.14f, 0.52f, 0.82f, Bottom},
  {el::Witch,           0.34f, 0.08f, 0.32f, 0.88f, Bottom},  // the witch (326)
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
