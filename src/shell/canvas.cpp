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
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace vk::shell {

// The application's style with its sizes (scroll bars and their arrows, combo
// box arrows, frames, margins, spacing, indicators, icons) in proportion to the
// window's scale. What the style sizes by its resolution (the arrows, the
// arrow button of a combo box) is drawn for a resolution scaled as much.
class ScaledStyle : public QProxyStyle {
public:
  // The proxy starts at scale 1. At that scale every override below gives the same sizes and
  // drawing as the base style, because each one either tests for scale 1 or rounds v × 1 back to
  // v.
  explicit ScaledStyle(const QString &base) : QProxyStyle(base) {}
  // The multiplier that every metric and drawing call reads. Canvas::scaleLooks and styleAt set
  // it, and a change shows from the next layout or paint on.
  double scale = 1.0;

  // Only the size metrics listed below are scaled. Any other metric is returned as the base style
  // gives it.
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
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_SmallIconSize:
    case PM_ListViewIconSize:
    case PM_ButtonIconSize:
    case PM_MessageBoxIconSize:
    case PM_MenuButtonIndicator:
    case PM_ProgressBarChunkWidth:
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
    case PM_DialogButtonsSeparator:
    case PM_DialogButtonsButtonWidth:
    case PM_DialogButtonsButtonHeight:
      // A positive size is scaled, rounded and kept at least 1. At scale 1.5, 16 becomes 24; at
      // scale 0.4 a 1-pixel frame stays 1 instead of rounding to 0. Zero and negative values pass
      // through unchanged.
      return v > 0 ? std::max(1, static_cast<int>(std::lround(v * scale))) : v;
    default:
      return v;
    }
  }

  // The space between two controls follows the same rule as the pixel metrics: scaled, rounded and
  // at least 1 when positive, unchanged otherwise.
  int layoutSpacing(QSizePolicy::ControlType c1, QSizePolicy::ControlType c2, Qt::Orientation o,
                    const QStyleOption *opt, const QWidget *w) const override {
    const int v = QProxyStyle::layoutSpacing(c1, c2, o, opt, w);
    return v > 0 ? std::max(1, static_cast<int>(std::lround(v * scale))) : v;
  }

  // Only the four arrow indicators are redrawn at the scale. Every other primitive goes to the
  // base style.
  void drawPrimitive(PrimitiveElement e, const QStyleOption *o, QPainter *p,
                     const QWidget *w) const override {
    const Qt::ArrowType arrow = e == PE_IndicatorArrowUp      ? Qt::UpArrow
                                : e == PE_IndicatorArrowDown  ? Qt::DownArrow
                                : e == PE_IndicatorArrowLeft  ? Qt::LeftArrow
                                : e == PE_IndicatorArrowRight ? Qt::RightArrow
                                                              : Qt::NoArrow;
    // The base style draws the arrow at scale 1, and also when the rectangle is one pixel or less
    // on a side, where a scaled triangle would have no room.
    if (arrow == Qt::NoArrow || scale == 1.0 || o->rect.width() <= 1 || o->rect.height() <= 1)
      return QProxyStyle::drawPrimitive(e, o, p, w);
    drawArrow(arrow, p, o->rect, o->palette.windowText().color());
  }

  void drawComplexControl(ComplexControl c, const QStyleOptionComplex *o, QPainter *p,
                          const QWidget *w) const override {
    // The base style draws its arrows at one size: they are drawn here at
    // the scale instead, over the base style's buttons drawn without them.
    if (scale != 1.0 && c == CC_ScrollBar)
      if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(o);
          bar && !proxy()->styleHint(SH_ScrollBar_Transient, o, w)) {
        // A copy of the option with a transparent text colour, so the base style's pass paints the
        // buttons with invisible arrows. Transient (overlay) scroll bars are left wholly to the
        // base style by the test above.
        QStyleOptionSlider plain = *bar;
        plain.palette.setColor(QPalette::WindowText, Qt::transparent);
        QProxyStyle::drawComplexControl(c, &plain, p, w);
        // A vertical bar gets up and down arrows. On a horizontal bar the sub-line button points
        // left in a left-to-right layout and right in a right-to-left one, and the add-line button
        // points the other way.
        const bool across = bar->orientation == Qt::Horizontal;
        const bool leftToRight = bar->direction == Qt::LeftToRight;
        const QColor colour = bar->palette.windowText().color();
        // The button rectangle comes through this style's subControlRect and is shrunk by one
        // pixel on each side, so the triangle keeps inside the button's edge.
        if (bar->subControls & SC_ScrollBarSubLine)
          drawArrow(!across       ? Qt::UpArrow
                    : leftToRight ? Qt::LeftArrow
                                  : Qt::RightArrow,
                    p, subControlRect(c, o, SC_ScrollBarSubLine, w).adjusted(1, 1, -1, -1), colour);
        if (bar->subControls & SC_ScrollBarAddLine)
          drawArrow(!across       ? Qt::DownArrow
                    : leftToRight ? Qt::RightArrow
                                  : Qt::LeftArrow,
                    p, subControlRect(c, o, SC_ScrollBarAddLine, w).adjusted(1, 1, -1, -1), colour);
        // Returning here keeps the base style from drawing the scroll bar a second time, this time
        // with its own arrows.
        return;
      }
    // Combo boxes follow the scroll bar's approach, with ButtonText hidden: that is the colour the
    // arrow is then drawn in, inside the widened arrow rectangle from subControlRect.
    if (scale != 1.0 && c == CC_ComboBox)
      if (const auto *box = qstyleoption_cast<const QStyleOptionComboBox *>(o)) {
        QStyleOptionComboBox plain = *box;
        plain.palette.setColor(QPalette::ButtonText, Qt::transparent);
        QProxyStyle::drawComplexControl(c, &plain, p, w);
        if (box->subControls & SC_ComboBoxArrow)
          drawArrow(Qt::DownArrow, p, subControlRect(c, o, SC_ComboBoxArrow, w),
                    box->palette.buttonText().color());
        return;
      }
    QProxyStyle::drawComplexControl(c, o, p, w);
  }

  QRect subControlRect(ComplexControl c, const QStyleOptionComplex *o, SubControl sc,
                       const QWidget *w) const override {
    QRect r = QProxyStyle::subControlRect(c, o, sc, w);
    // A combo box's arrow button as wide as the scale makes it; the text
    // field beside it gives up as much.
    if (c == CC_ComboBox && scale != 1.0 &&
        (sc == SC_ComboBoxArrow || sc == SC_ComboBoxEditField)) {
      // `grow` is the width the scale adds to the base arrow button. For a base width of 20 at
      // scale 1.5, grow is 30 − 20 = 10. In left-to-right layouts the arrow's left edge and the
      // field's right edge both move 10 to the left. Below scale 1, grow is negative and the
      // button narrows.
      const int drawn = QProxyStyle::subControlRect(c, o, SC_ComboBoxArrow, w).width();
      const int grow = static_cast<int>(std::lround(drawn * scale)) - drawn;
      const bool arrow = sc == SC_ComboBoxArrow;
      // In right-to-left layouts the button sits on the left, so the arrow's right edge and the
      // field's left edge move right by `grow`.
      if (o->direction == Qt::RightToLeft)
        r.adjust(arrow ? 0 : grow, 0, arrow ? grow : 0, 0);
      else
        r.adjust(arrow ? -grow : 0, 0, arrow ? 0 : -grow, 0);
    }
    return r;
  }

  // The combo box's natural width grows by what subControlRect adds to its arrow. Below scale 1
  // the base size is kept.
  QSize sizeFromContents(ContentsType t, const QStyleOption *o, const QSize &contents,
                         const QWidget *w) const override {
    QSize size = QProxyStyle::sizeFromContents(t, o, contents, w);
    // Room for a combo box's wider arrow button beside its text.
    if (t == CT_ComboBox && scale > 1)
      if (const auto *box = qstyleoption_cast<const QStyleOptionComboBox *>(o)) {
        QStyleOptionComboBox plain = *box;
        // Both arrow widths are taken in one rectangle, 400 wide and as high as the base size (at
        // least 1). Their difference is then just the grow that this style's subControlRect adds.
        plain.rect = QRect(0, 0, 400, std::max(1, size.height()));
        size.rwidth() +=
            subControlRect(CC_ComboBox, &plain, SC_ComboBoxArrow, w).width() -
            QProxyStyle::subControlRect(CC_ComboBox, &plain, SC_ComboBoxArrow, w).width();
      }
    return size;
  }

private:
  // An arrow as the base style draws it (a triangle 14 by 8 at scale 1, in
  // the text's colour, partly seen through), at the scale, centred in `r`.
  void drawArrow(Qt::ArrowType type, QPainter *p, QRect r, QColor colour) const {
    if (r.isEmpty()) return;
    // `size` is the triangle's long side, capped by the rectangle. At scale 2 in a 40×40
    // rectangle, size is min(16, 40, 40) = 16 and the box is 16 × 16·8/14 ≈ 9.1. Left and right
    // arrows swap the two sides.
    const double wide = 14 * scale, high = 8 * scale;
    const double size = std::min({high, double(r.width()), double(r.height())});
    QRectF box(0, 0, size, high * size / wide);
    if (type == Qt::LeftArrow || type == Qt::RightArrow) box = box.transposed();
    box.moveCenter(QRectF(r).center());
    QPolygonF triangle;
    switch (type) {
    case Qt::DownArrow:
      triangle << box.topLeft() << box.topRight() << QPointF(box.center().x(), box.bottom());
      break;
    case Qt::RightArrow:
      triangle << box.topLeft() << box.bottomLeft() << QPointF(box.right(), box.center().y());
      break;
    case Qt::LeftArrow:
      triangle << box.topRight() << box.bottomRight() << QPointF(box.left(), box.center().y());
      break;
    default:
      triangle << box.bottomLeft() << box.bottomRight() << QPointF(box.center().x(), box.top());
      break;
    }
    // Alpha 160 of 255. Saving and restoring keeps the pen, brush and antialiasing from staying on
    // the caller's painter.
    colour.setAlpha(160);
    p->save();
    p->setPen(Qt::NoPen);
    p->setBrush(colour);
    p->setRenderHint(QPainter::Antialiasing);
    p->drawPolygon(triangle);
    p->restore();
  }
};

// A point-sized font is scaled exactly: 9 pt at 1.5 gives 13.5 pt. A pixel-sized font is rounded
// and kept at least 1 pixel. A font with neither size comes back unchanged.
QFont scaledFont(QFont f, double s) {
  if (f.pointSizeF() > 0)
    f.setPointSizeF(f.pointSizeF() * s);
  else if (f.pixelSize() > 0)
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * s))));
  return f;
}

namespace {

// Rounds base × s and keeps at least `least`. A width of 3 at 0.4 gives lround(1.2) = 1, and a
// width of 1 at 0.3 is held at 1.
int scaledWidth(int base, double s, int least) {
  return std::max(least, static_cast<int>(std::lround(base * s)));
}

// The widgets that `layout` places, in order (those of nested layouts included).
void placedBy(QLayout *layout, std::vector<QWidget *> &out) {
  // Spacer items, which hold neither a widget nor a layout, are skipped. A placed widget's own
  // layout is left to capture's walk.
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem *item = layout->itemAt(i);
    if (QWidget *w = item->widget())
      out.push_back(w);
    else if (QLayout *inner = item->layout())
      placedBy(inner, out);
  }
}

// Property names. The first holds the scale, set on the root widget and on text documents. The
// second holds the canvas itself, set on the root. The third holds a widget's text zoom factor.
const char *const kScaleProperty = "vkCanvasScale";
const char *const kCanvasProperty = "vkCanvas";
const char *const kTextZoomProperty = "vkTextZoom";

} // namespace

// capture runs first, while the root's layouts still exist. The root is then marked with scale 1
// and with this canvas, and its resize events are watched so that apply runs on each one.
Canvas::Canvas(QWidget *root, QSize drawn) : root_(root), drawn_(drawn) {
  capture();
  root_->setProperty(kScaleProperty, 1.0);
  root_->setProperty(kCanvasProperty, QVariant::fromValue<QObject *>(this));
  root_->installEventFilter(this);
}

Canvas::~Canvas() = default;

void Canvas::capture() {
  root_->ensurePolished();
  // The root is given the drawn size, so its layouts place the children as they were designed.
  root_->resize(drawn_);
  std::vector<QWidget *> holders;
  // For each widget a layout places, records its rectangle in root coordinates and the index of
  // the entry of the widget holding that layout (−1 for the root). It then descends into the
  // widget's own layout. A holder's entry is pushed before its children's, which apply relies on.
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
      // The placed rectangle starts empty and is filled in once all layouts are gone.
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
  // With the layouts deleted, the size limits are cleared and each widget's placed rectangle
  // starts as its drawn one.
  for (Placed &p : placed_) {
    p.widget->setMinimumSize(0, 0);
    p.widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    p.placed = p.drawn.toRect();
  }
  root_->setMinimumSize(0, 0);
  root_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // Only a top-level root gets a minimum size, its size at kSmallestScale, so the window cannot be
  // made smaller than that.
  if (root_->isWindow()) root_->setMinimumSize(sizeAt(kSmallestScale));

  // The unscaled fonts, line widths, margins and icon sizes are kept, and every later scaling
  // starts from them. Scaling 1 → 1.3 → 1 therefore returns to the same values, with no rounding
  // piling up.
  rootFont_ = root_->font();
  QList<QWidget *> all = root_->findChildren<QWidget *>();
  all.prepend(root_);
  for (QWidget *w : all) {
    // The root's own font is not stored here; it is scaled from rootFont_. ownFont records whether
    // the widget had a font set on it, since only such widgets get one back. The others inherit
    // the root's font.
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
    // The unscaled document margin is stored on the document, where scaleDocument finds it on
    // every later scaling.
    if (auto *t = qobject_cast<QTextBrowser *>(w))
      t->document()->setProperty("vkMargin", t->document()->documentMargin());
    looks_.push_back(look);
  }
}

// The drawn size at the current scale, centred in the root. For drawn 800×600 at 1.5 in a 1400×900
// root, this gives 1200×900 at (100, 0).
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

// The scale at which `drawn` takes `share` of the available height and at most 95% of the width.
// With share 0.8, drawn 800×600 and an area of 1920×1040: min(1.387, 2.28) ≈ 1.39.
double Canvas::screenFit(QSize drawn, double share) {
  const QScreen *screen = QGuiApplication::primaryScreen();
  // With no primary screen, or an empty drawn size that would divide by zero, the scale is 1.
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

// The starting scale is the one fitting an 800×600 layout with room for a menu bar, at the default
// share.
double Canvas::startScale() { return screenFit(QSize(800, 600 + kMenuBarReserve)); }

// Skipped when `s` is the scale last applied. refreshLooks sets lookScale_ to −1 to force a pass.
void Canvas::scaleLooks(double s) {
  if (s == lookScale_) return;
  lookScale_ = s;
  // The scaled style is made only when the first scale other than 1 arrives. From then on it
  // stays, and its scale follows `s`, 1 included.
  if (s != 1.0 && !style_) style_ = std::make_unique<ScaledStyle>(QApplication::style()->name());
  if (style_) style_->scale = s;
  root_->setFont(scaledFont(rootFont_, s));
  for (const Look &look : looks_) {
    QWidget *w = look.widget;
    if (!w) continue;
    if (style_ && w->style() != style_.get()) w->setStyle(style_.get());
    const QVariant zoom = w->property(kTextZoomProperty);
    // A text zoom multiplies the window scale, starting from the captured font. A 10 pt font at
    // scale 1.2 with zoom 1.5 becomes 18 pt. A widget with a zoom gets a font even if it had none
    // of its own.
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

// New content is at scale 1, so the stored scale is reset to 1 first. scaleDocument then
// multiplies its sizes up to the current scale rather than dividing by a stale one.
void Canvas::documentLoaded(QTextDocument *doc) {
  doc->setProperty(kScaleProperty, 1.0);
  scaleDocument(doc, lookScale_);
}

// Rescales from the scale stored on the document to `s`. Text at 12 pt stored at 1.5, going to 2,
// becomes 12·2/1.5 = 16 pt, which is 8 pt at scale 1. Only fragments that carry an explicit point
// size change; the rest follow the widget's font.
void Canvas::scaleDocument(QTextDocument *doc, double s) {
  const QVariant was = doc->property(kScaleProperty);
  const double from = was.isValid() ? was.toDouble() : 1.0;
  if (from == s) return;
  doc->setProperty(kScaleProperty, s);
  const QVariant margin = doc->property("vkMargin");
  if (margin.isValid()) doc->setDocumentMargin(margin.toDouble() * s);
  // The sizes the document gives its own letters.
  const bool undo = doc->isUndoRedoEnabled();
  // Undo is switched off so the resizing does not go on the document's undo stack. The edit block
  // groups all the merges into one change.
  doc->setUndoRedoEnabled(false);
  QTextCursor c(doc);
  c.beginEditBlock();
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      const QTextCharFormat f = frag.charFormat();
      if (!f.hasProperty(QTextFormat::FontPointSize)) continue;
      QTextCharFormat size;
      // Merging a format that holds only the size keeps the fragment's other formatting. The
      // cursor selects exactly the fragment.
      size.setFontPointSize(f.fontPointSize() * s / from);
      c.setPosition(frag.position());
      c.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
      c.mergeCharFormat(size);
    }
  c.endEditBlock();
  doc->setUndoRedoEnabled(undo);
}

// Runs on each resize of the root. The scale is the larger one that still fits both width and
// height, and the drawn layout is centred in the root with equal margins.
void Canvas::apply() {
  const QSize size = root_->size();
  // An empty size would give a zero scale or a division by zero, so the old geometry stays.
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
    // Each edge is rounded on its own instead of rounding x and width, so widgets that shared an
    // edge when drawn still share it. With x 10, width 20, s 1.5 and no offset: x1 = 15, x2 = 45.
    const int x1 = px(offset.x() + r.x() * s), y1 = px(offset.y() + r.y() * s);
    const int x2 = px(offset.x() + (r.x() + r.width()) * s);
    const int y2 = px(offset.y() + (r.y() + r.height()) * s);
    p.placed = QRect(x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1));
    // setGeometry works in the parent's coordinates, so the parent's placed top-left is
    // subtracted. That rectangle is already updated, because parents come first in placed_.
    const QPoint parent = p.parent < 0 ? QPoint(0, 0) : placed_[p.parent].placed.topLeft();
    if (p.widget) p.widget->setGeometry(p.placed.translated(-parent));
  }
}

// Only the root's resize triggers apply. The event always goes on to its normal handling.
bool Canvas::eventFilter(QObject *o, QEvent *ev) {
  if (o == root_ && ev->type() == QEvent::Resize) apply();
  return QObject::eventFilter(o, ev);
}

// Stores the factor on the widget, then reapplies the looks of the nearest canvas found from the
// widget up through its parents. Returns false when there is none; the factor stays stored and
// applies at that canvas's next scaling.
bool setTextZoom(QWidget *w, double factor) {
  w->setProperty(kTextZoomProperty, factor);
  for (QWidget *up = w; up; up = up->parentWidget())
    if (auto *canvas = qobject_cast<Canvas *>(up->property(kCanvasProperty).value<QObject *>())) {
      canvas->refreshLooks();
      return true;
    }
  return false;
}

// Forces scaleLooks to run again at the current scale, for example after a text zoom changed.
void Canvas::refreshLooks() {
  lookScale_ = -1;
  scaleLooks(scale_);
}

QStyle *styleAt(double s) {
  // One style for each scale in use, kept as long as the application.
  static std::map<long, QPointer<ScaledStyle>> styles;
  // Styles are keyed by the scale in thousandths, so 1.2 and 1.2004 share one. Each is parented to
  // the application, and the QPointer empties if a style is deleted, in which case a new one is
  // made.
  QPointer<ScaledStyle> &style = styles[std::lround(s * 1000)];
  if (!style) {
    style = new ScaledStyle(QApplication::style()->name());
    style->scale = s;
    style->setParent(qApp);
  }
  return style;
}

// Widgets added to the window after this call keep whatever style they get.
void dressAt(QWidget *window, double s) {
  QStyle *style = styleAt(s);
  window->setStyle(style);
  for (QWidget *w : window->findChildren<QWidget *>())
    w->setStyle(style);
}

// For windows without a canvas. The scale is recorded for windowScale and canvasScale, the
// application font and the style are scaled, and the window is resized to drawn × s, limited by
// the screen's available area less the frame reserve.
void scaleWindow(QWidget *window, QSize drawn, double s) {
  window->setProperty(kScaleProperty, s);
  window->setFont(scaledFont(QApplication::font(), s));
  dressAt(window, s);
  QSize size(static_cast<int>(std::lround(drawn.width() * s)),
             static_cast<int>(std::lround(drawn.height() * s)));
  if (const QScreen *screen =
          window->screen() ? window->screen() : QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() - Canvas::kFrameReserve);
  window->resize(size);
}

namespace {

// Where Qt wraps a message box's text at scale 1 (at half a smaller screen).
constexpr int kMessageWrap = 500;

// A message box's icon at scale `s`: as big as the unscaled box shows it (the
// style's size, or the icon's largest below it), scaled.
void scaleIcon(QMessageBox *box, double s) {
  // Each icon type maps to its standard pixmap. A box without an icon is left as it is.
  QStyle::StandardPixmap standard = QStyle::SP_CustomBase;
  switch (box->icon()) {
  case QMessageBox::Information:
    standard = QStyle::SP_MessageBoxInformation;
    break;
  case QMessageBox::Warning:
    standard = QStyle::SP_MessageBoxWarning;
    break;
  case QMessageBox::Critical:
    standard = QStyle::SP_MessageBoxCritical;
    break;
  case QMessageBox::Question:
    standard = QStyle::SP_MessageBoxQuestion;
    break;
  case QMessageBox::NoIcon:
    return;
  }
  auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
  const QIcon icon = box->style()->standardIcon(standard, nullptr, box);
  if (!label || icon.isNull()) return;
  // The side comes from the application's base style, not the scaled one the box now has, so
  // `drawn` is the unscaled size. For a side of 32 at s 1.5 and ratio 2, the pixmap is 96 pixels
  // and shows at 48 logical pixels.
  const int side = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
  const QSize drawn = icon.actualSize(QSize(side, side));
  const double ratio = box->devicePixelRatioF();
  const QSize want(static_cast<int>(std::lround(drawn.width() * s * ratio)),
                   static_cast<int>(std::lround(drawn.height() * s * ratio)));
  QPixmap pm = icon.pixmap(want);
  // The icon may give a smaller pixmap than asked for; it is then scaled up, keeping its aspect.
  if (pm.size() != want) pm = pm.scaled(want, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  pm.setDevicePixelRatio(ratio);
  label->setPixmap(pm);
}

} // namespace

// The scale comes from the parent's window. At scale 1 the box stays as Qt builds it.
void scaleMessageBox(QMessageBox *box) {
  const double s = windowScale(box->parentWidget());
  if (s == 1.0) return;
  box->setFont(scaledFont(QApplication::font(), s));
  dressAt(box, s); // the margins and the buttons follow the style
  scaleIcon(box, s);
  // Enlarged, the text as wide as the unscaled box has it, scaled; within
  // what Qt lets a message box take (1000 pixels, or the screen on a small
  // one).
  auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
  auto *picture = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
  const QScreen *screen = box->screen() ? box->screen() : QGuiApplication::primaryScreen();
  // The text is only widened when the box is enlarged. Without the labels, a screen or a layout
  // there is nothing to measure.
  if (s > 1 && text && picture && screen && box->layout()) {
    const QFontMetrics plain(QApplication::font());
    int natural = 0;
    // `natural` is the widest line in the unscaled application font.
    for (const QString &line : text->text().split('\n'))
      natural = std::max(natural, plain.horizontalAdvance(line));
    const int screenWide = screen->availableGeometry().width();
    // A screen up to 1024 wide gives its whole width; a wider one gives its width less 480, at
    // most 1000. A 1920-wide screen gives min(1440, 1000) = 1000, and a 1280-wide one gives 800.
    const int most = screenWide <= 1024 ? screenWide : std::min(screenWide - 480, 1000);
    const QMargins m = box->layout()->contentsMargins();
    const int rest = picture->sizeHint().width() + m.left() + m.right() +
                     2 * box->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    // For a natural width of 700 on a 1920-wide screen, wrapAt is 500, and at s 1.5 the text asks
    // for 750. This is capped by `most` less the icon, margins and spacing.
    const int wrapAt = std::min(screenWide / 2, kMessageWrap);
    const int wide = static_cast<int>(std::lround(std::min(natural, wrapAt) * s));
    text->setMinimumWidth(std::max(0, std::min(wide, most - rest)));
  }
}

// The window's own scale property is read first. Otherwise a direct child that is not a window and
// carries one is used, and 1 when neither has it.
double windowScale(const QWidget *window) {
  if (!window) return 1.0;
  window = window->window();
  if (const QVariant s = window->property(kScaleProperty); s.isValid()) return s.toDouble();
  // A main window's canvas is its central widget.
  for (const QWidget *w : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
    if (const QVariant s = w->property(kScaleProperty); s.isValid() && !w->isWindow())
      return s.toDouble();
  return 1.0;
}

// Takes the scale of the nearest widget, itself included, that carries one: a canvas root or a
// scaled window. Otherwise 1.
double canvasScale(const QWidget *w) {
  for (; w; w = w->parentWidget()) {
    const QVariant s = w->property(kScaleProperty);
    if (s.isValid()) return s.toDouble();
  }
  return 1.0;
}

} // namespace vk::shell
