// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One canvas per window: a window is laid out once, at the size it was drawn
// for, and from then on every control keeps its place, its size, its fonts,
// its borders and its pictures in proportion to the window. The window scales
// uniformly (s = the smaller of width and height over the drawn size); the
// spare width or height shows the window's background colour around the
// centred drawing.
#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSize>

#include <memory>
#include <vector>

class QMessageBox;
class QStyle;
class QTextDocument;
class QWidget;

namespace vk::shell {

class ScaledStyle;

class Canvas : public QObject {
  Q_OBJECT
public:
  // `root` holds the window's layout (the canvas outlives it: its window's
  // binding owns both and deletes the window first). It is laid out at `drawn` (the size it
  // was drawn for, which its layout may enlarge to what its controls need); the
  // controls' places are kept and the layouts are dropped.
  Canvas(QWidget *root, QSize drawn);
  ~Canvas() override;

  QWidget *root() const { return root_; }
  // The drawn size, in the design's units.
  QSize drawn() const { return drawn_; }
  // The current scale and where the drawing sits inside the root.
  double scale() const { return scale_; }
  QRect stage() const;
  // The window's size for scale `s` (the root's drawn size, scaled).
  QSize sizeAt(double s) const;

  // Places every control for the root's current size.
  void apply();
  // The controls' fonts, borders and icons again at the current scale (a
  // control's text zoom changed).
  void refreshLooks();
  // A document just loaded into a text box takes the current scale.
  void documentLoaded(QTextDocument *doc);

  // The smallest scale a window takes: its text is still readable there.
  static constexpr double kSmallestScale = 0.7;
  // What a window's frame (title bar and borders) takes beside its contents,
  // and the game screen's menu bar in the design's units.
  static constexpr QSize kFrameReserve{16, 40};
  static constexpr int kMenuBarReserve = 24;

  // The largest scale at which a window of the drawn size fits the available
  // area of the screen: about `share` of its height, never below 1 where the
  // screen has room; on a smaller screen the whole window, its frame
  // included, fits the available area, down to kSmallestScale.
  static double screenFit(QSize drawn, double share = 0.8);
  // The scale every window opens at: the game screen's drawn 800 by 600 and its
  // menu bar fitted to the screen, so that the windows keep their proportions
  // to each other.
  static double startScale();

protected:
  bool eventFilter(QObject *o, QEvent *ev) override;

private:
  struct Placed {
    QPointer<QWidget> widget;
    QRectF drawn; // in the root, in the design's units
    int parent;   // index of the placed parent, -1 for the root
    QRect placed; // in the root, in pixels, at the current scale
  };
  struct Look {
    QPointer<QWidget> widget;
    QFont font; // only when the widget has a font of its own
    bool ownFont = false;
    int lineWidth = -1; // frames
    int midLineWidth = -1;
    int margin = -1; // labels
    QSize iconSize;  // buttons and lists
  };
  void capture();
  void scaleLooks(double s);
  void scaleDocument(QTextDocument *doc, double s);

  QWidget *root_;
  QSize drawn_;
  QFont rootFont_;
  double scale_ = 1.0;
  double lookScale_ = 1.0;
  std::vector<Placed> placed_;
  std::vector<Look> looks_;
  std::unique_ptr<ScaledStyle> style_;
};

// The player's own factor on the font of control `w`, on top of the canvas's
// scale (bigger text); false when `w` is on no canvas (its font is then the
// caller's to set).
bool setTextZoom(QWidget *w, double factor);

// Font `f` at scale `s`.
QFont scaledFont(QFont f, double s);

// The scale of the canvas that `w` is drawn on (1 outside any canvas).
double canvasScale(const QWidget *w);

// The scale of window `window` (that of its canvas; 1 when it has none).
double windowScale(const QWidget *window);

// The application's style with its sizes at scale `s` (one per scale).
QStyle *styleAt(double s);

// Window `window` and its controls in the style at scale `s`.
void dressAt(QWidget *window, double s);

// A window laid out by its own layouts (the map, the journal) at scale `s`:
// its text, its margins, its scroll bars and arrows in proportion, and its
// size `drawn` scaled, within the screen's available area.
void scaleWindow(QWidget *window, QSize drawn, double s);

// A message box, with its buttons and check box in place, at the scale of the
// window it stands over: its text, its icon, its buttons and its margins.
void scaleMessageBox(QMessageBox *box);

} // namespace vk::shell
