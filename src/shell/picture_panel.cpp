// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/picture_panel.h"

#include <QPainter>

#include <cmath>
#include <string>

#include "core/game_screen_elements.h"
#include "core/game_screen_panels.h"
#include "shell/canvas.h"
#include "shell/pictures.h"

namespace vk::shell {

namespace {

// Room pictures are cells of 365 by 217 pixels.
constexpr int kCellW = 365, kCellH = 217;

// Where a picture stands over the room (core/game_screen_panels.h), or nullptr.
const panels::PictureOver *findPlace(int e) { return panels::pictureOverOf(e); }

// The largest rectangle of proportions `size` inside `box`, on its anchor.
QRectF fit(const QSize &size, const QRectF &box, panels::Anchor anchor) {
  if (size.isEmpty() || box.isEmpty()) return {};
  const double scale = std::min(box.width() / size.width(), box.height() / size.height());
  const double w = size.width() * scale, h = size.height() * scale;
  const double x = box.x() + (box.width() - w) / 2;
  const double y = anchor == panels::Anchor::Bottom   ? box.bottom() - h
                   : anchor == panels::Anchor::Centre ? box.y() + (box.height() - h) / 2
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
  const panels::PictureOver *p = findPlace(e);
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
  for (const panels::PictureOver &p : panels::kPicturesOver) {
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
  for (const panels::PictureOver &p : panels::kPicturesOver) {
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
