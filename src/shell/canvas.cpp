// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/canvas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QProxyStyle>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <functional>

namespace vk::shell {

// The application's style with its sizes (scroll bars, frames, margins,
// indicators, small icons) in proportion to the window's scale.
class ScaledStyle : public QProxyStyle {
public:
  explicit ScaledStyle(const QString &base) : QProxyStyle(base) {}
  double scale = 1.0;

  int pixelMetric(PixelMetric m, const QStyleOption *o, const QWidget *w) const override {
    const int v = QProxyStyle::pixelMetric(m, o, w);
    switch (m) {
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_DefaultFrameWidth:
    case PM_ButtonMargin:
    case PM_ButtonDefaultIndicator:
    case PM_ComboBoxFrameWidth:
    case PM_FocusFrameHMargin:
    case PM_FocusFrameVMargin:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_SmallIconSize:
    case PM_ListViewIconSize:
    case PM_ButtonIconSize:
    case PM_MenuButtonIndicator:
    case PM_ProgressBarChunkWidth:
      return v > 0 ? std::max(1, static_cast<int>(std::lround(v * scale))) : v;
    default:
      return v;
    }
  }
};

QFont scaledFont(QFont f, double s) {
  if (f.pointSizeF() > 0)
    f.setPointSizeF(f.pointSizeF() * s);
  else if (f.pixelSize() > 0)
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * s))));
  return f;
}

namespace {

int scaledWidth(int base, double s, int least) {
  return std::max(least, static_cast<int>(std::lround(base * s)));
}

// The widgets that `layout` places, in order (those of nested layouts included).
void placedBy(QLayout *layout, std::vector<QWidget *> &out) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem *item = layout->itemAt(i);
    if (QWidget *w = item->widget())
      out.push_back(w);
    else if (QLayout *inner = item->layout())
      placedBy(inner, out);
  }
}

const char *const kScaleProperty = "vkCanvasScale";
const char *const kCanvasProperty = "vkCanvas";
const char *const kTextZoomProperty = "vkTextZoom";

} // namespace

Canvas::Canvas(QWidget *root, QSize drawn) : root_(root), drawn_(drawn) {
  capture();
  root_->setProperty(kScaleProperty, 1.0);
  root_->setProperty(kCanvasProperty, QVariant::fromValue<QObject *>(this));
  root_->installEventFilter(this);
}

Canvas::~Canvas() = default;

void Canvas::capture() {
  root_->ensurePolished();
  root_->resize(drawn_);
  std::vector<QWidget *> holders;
  std::function<void(QWidget *, int)> walk = [&](QWidget *holder, int holderIndex) {
    QLayout *layout = holder->layout();
    if (!layout) return;
    holders.push_back(holder);
    layout->activate();
    layout->setGeometry(holder->rect());
    if (holder == root_) drawn_ = root_->size(); // the layout may ask for more room
    std::vector<QWidget *> children;
    placedBy(layout, children);
    for (QWidget *w : children) {
      placed_.push_back(
          {w, QRectF(w->mapTo(root_, QPoint(0, 0)), QSizeF(w->size())), holderIndex, QRect()});
      walk(w, static_cast<int>(placed_.size()) - 1);
    }
  };
  walk(root_, -1);
  // From now on the places are the canvas's: no layout moves a control again,
  // and no size limit keeps one from its scaled rectangle.
  for (QWidget *h : holders)
    delete h->layout();
  for (Placed &p : placed_) {
    p.widget->setMinimumSize(0, 0);
    p.widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    p.placed = p.drawn.toRect();
  }
  root_->setMinimumSize(0, 0);
  root_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (root_->isWindow()) root_->setMinimumSize(sizeAt(kSmallestScale));

  rootFont_ = root_->font();
  QList<QWidget *> all = root_->findChildren<QWidget *>();
  all.prepend(root_);
  for (QWidget *w : all) {
    Look look{w, {}, false, -1, -1, -1, {}};
    if (w != root_) {
      look.ownFont = w->testAttribute(Qt::WA_SetFont);
      look.font = w->font();
    }
    if (auto *f = qobject_cast<QFrame *>(w)) {
      look.lineWidth = f->lineWidth();
      look.midLineWidth = f->midLineWidth();
    }
    if (auto *l = qobject_cast<QLabel *>(w)) look.margin = l->margin();
    if (auto *b = qobject_cast<QAbstractButton *>(w)) look.iconSize = b->iconSize();
    if (auto *v = qobject_cast<QAbstractItemView *>(w)) look.iconSize = v->iconSize();
    if (auto *t = qobject_cast<QTextBrowser *>(w))
      t->document()->setProperty("vkMargin", t->document()->documentMargin());
    looks_.push_back(look);
  }
}

QRect Canvas::stage() const {
  const QSizeF size = QSizeF(drawn_) * scale_;
  return QRectF(QPointF((root_->width() - size.width()) / 2, (root_->height() - size.height()) / 2),
                size)
      .toRect();
}

QSize Canvas::sizeAt(double s) const {
  return QSize(static_cast<int>(std::lround(drawn_.width() * s)),
               static_cast<int>(std::lround(drawn_.height() * s)));
}

double Canvas::screenFit(QSize drawn, double share) {
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen || drawn.isEmpty()) return 1.0;
  const QRect area = screen->availableGeometry();
  const double s =
      std::min(share * area.height() / drawn.height(), 0.95 * area.width() / drawn.width());
  if (s >= 1.0) return s;
  // A small screen: the largest scale, up to 1, at which the window with its
  // frame fits the available area, though never one that makes its text too
  // small to read.
  const double whole = std::min(double(area.height() - kFrameReserve.height()) / drawn.height(),
                                double(area.width() - kFrameReserve.width()) / drawn.width());
  return std::clamp(whole, kSmallestScale, 1.0);
}

double Canvas::startScale() { return screenFit(QSize(800, 600 + kMenuBarReserve)); }

void Canvas::scaleLooks(double s) {
  if (s == lookScale_) return;
  lookScale_ = s;
  if (s != 1.0 && !style_) style_ = std::make_unique<ScaledStyle>(QApplication::style()->name());
  if (style_) style_->scale = s;
  root_->setFont(scaledFont(rootFont_, s));
  for (const Look &look : looks_) {
    QWidget *w = look.widget;
    if (!w) continue;
    if (style_ && w->style() != style_.get()) w->setStyle(style_.get());
    const QVariant zoom = w->property(kTextZoomProperty);
    if (zoom.isValid())
      w->setFont(scaledFont(look.font, s * zoom.toDouble()));
    else if (look.ownFont)
      w->setFont(scaledFont(look.font, s));
    if (auto *f = qobject_cast<QFrame *>(w)) {
      if (look.lineWidth > 0) f->setLineWidth(scaledWidth(look.lineWidth, s, 1));
      if (look.midLineWidth > 0) f->setMidLineWidth(scaledWidth(look.midLineWidth, s, 1));
    }
    if (look.margin > 0)
      if (auto *l = qobject_cast<QLabel *>(w)) l->setMargin(scaledWidth(look.margin, s, 1));
    if (look.iconSize.isValid()) {
      const QSize icon(scaledWidth(look.iconSize.width(), s, 1),
                       scaledWidth(look.iconSize.height(), s, 1));
      if (auto *b = qobject_cast<QAbstractButton *>(w)) b->setIconSize(icon);
      if (auto *v = qobject_cast<QAbstractItemView *>(w)) v->setIconSize(icon);
    }
    if (auto *t = qobject_cast<QTextBrowser *>(w)) scaleDocument(t->document(), s);
  }
}

void Canvas::documentLoaded(QTextDocument *doc) {
  doc->setProperty(kScaleProperty, 1.0);
  scaleDocument(doc, lookScale_);
}

void Canvas::scaleDocument(QTextDocument *doc, double s) {
  const QVariant was = doc->property(kScaleProperty);
  const double from = was.isValid() ? was.toDouble() : 1.0;
  if (from == s) return;
  doc->setProperty(kScaleProperty, s);
  const QVariant margin = doc->property("vkMargin");
  if (margin.isValid()) doc->setDocumentMargin(margin.toDouble() * s);
  // The sizes the document gives its own letters.
  const bool undo = doc->isUndoRedoEnabled();
  doc->setUndoRedoEnabled(false);
  QTextCursor c(doc);
  c.beginEditBlock();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      const QTextCharFormat f = frag.charFormat();
      if (!f.hasProperty(QTextFormat::FontPointSize)) continue;
      QTextCharFormat size;
      size.setFontPointSize(f.fontPointSize() * s / from);
      c.setPosition(frag.position());
      c.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
      c.mergeCharFormat(size);
    }
  c.endEditBlock();
  doc->setUndoRedoEnabled(undo);
}

void Canvas::apply() {
  const QSize size = root_->size();
  if (size.isEmpty() || drawn_.isEmpty()) return;
  const double s =
      std::min(double(size.width()) / drawn_.width(), double(size.height()) / drawn_.height());
  scale_ = s;
  root_->setProperty(kScaleProperty, s);
  scaleLooks(s);
  const QPointF offset((size.width() - drawn_.width() * s) / 2,
                       (size.height() - drawn_.height() * s) / 2);
  auto px = [](double v) { return static_cast<int>(std::lround(v)); };
  for (Placed &p : placed_) {
    const QRectF &r = p.drawn;
    const int x1 = px(offset.x() + r.x() * s), y1 = px(offset.y() + r.y() * s);
    const int x2 = px(offset.x() + (r.x() + r.width()) * s);
    const int y2 = px(offset.y() + (r.y() + r.height()) * s);
    p.placed = QRect(x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1));
    const QPoint parent = p.parent < 0 ? QPoint(0, 0) : placed_[p.parent].placed.topLeft();
    if (p.widget) p.widget->setGeometry(p.placed.translated(-parent));
  }
}

bool Canvas::eventFilter(QObject *o, QEvent *ev) {
  if (o == root_ && ev->type() == QEvent::Resize) apply();
  return QObject::eventFilter(o, ev);
}

bool setTextZoom(QWidget *w, double factor) {
  w->setProperty(kTextZoomProperty, factor);
  for (QWidget *up = w; up; up = up->parentWidget())
    if (auto *canvas = qobject_cast<Canvas *>(up->property(kCanvasProperty).value<QObject *>())) {
      canvas->refreshLooks();
      return true;
    }
  return false;
}

void Canvas::refreshLooks() {
  lookScale_ = -1;
  scaleLooks(scale_);
}

void scaleWindow(QWidget *window, QSize drawn, double s) {
  window->setFont(scaledFont(QApplication::font(), s));
  QSize size(static_cast<int>(std::lround(drawn.width() * s)),
             static_cast<int>(std::lround(drawn.height() * s)));
  if (const QScreen *screen =
          window->screen() ? window->screen() : QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() - Canvas::kFrameReserve);
  window->resize(size);
}

double canvasScale(const QWidget *w) {
  for (; w; w = w->parentWidget()) {
    const QVariant s = w->property(kScaleProperty);
    if (s.isValid()) return s.toDouble();
  }
  return 1.0;
}

} // namespace vk::shell
