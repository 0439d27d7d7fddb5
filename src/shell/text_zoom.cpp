// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/text_zoom.h"

#include <algorithm>

#include "core/host.h"
#include "shell/canvas.h"

namespace vk::shell {

// The kept percent is clamped to kSmallest..kLargest, so a stored "400" starts at 300. When
// nothing is stored, the default of 100 stands.
TextZoom::TextZoom(Host &host) : host_(host) {
  if (const auto kept = host_.setting("texto/tamano")) {
    try {
      percent_ = std::clamp(std::stoi(*kept), kSmallest, kLargest);
    } catch (const std::exception &) {
      // std::stoi throws when the text has no leading number, such as "abc", and when the number
      // does not fit an int.
      percent_ = 100; // a damaged setting: the normal size
    }
  }
}

void TextZoom::add(QWidget *box, std::function<void()> fit) {
  // The font at registration is kept as the base, so each later factor scales that font rather
  // than one already zoomed. apply then brings the new box to the current factor at once.
  boxes_.push_back({box, box->font(), std::move(fit)});
  apply();
}

bool TextZoom::key(const std::string &chord) {
  if (chord == "Ctrl++" || chord == "Ctrl+Shift++" || chord == "Ctrl+=" ||
      chord == "Ctrl+Shift+=") {
    setPercent(percent_ + kStep);
    return true;
  }
  if (chord == "Ctrl+-" || chord == "Ctrl+Shift+_" || chord == "Ctrl+_") {
    setPercent(percent_ - kStep);
    return true;
  }
  return false;
}

void TextZoom::setPercent(int percent) {
  percent = std::clamp(percent, kSmallest, kLargest);
  // An unchanged value, such as Ctrl++ pressed at 300, writes no setting and refits no box.
  if (percent == percent_) return;
  percent_ = percent;
  host_.setSetting("texto/tamano", std::to_string(percent_));
  apply();
}

void TextZoom::apply() {
  for (Box &b : boxes_) {
    // QPointer turns null once the widget is deleted, so boxes that have since gone are passed
    // over.
    if (!b.widget) continue;
    // On a canvas, the canvas scales the box's own font by both factors.
    if (setTextZoom(b.widget, percent_ / 100.0)) {
      if (b.fit) b.fit();
      continue;
    }
    QFont f = b.base;
    // Point sizes scale as reals. Pixel sizes use integer division with a floor of 1: a 13 px font
    // at 50% gives 6 px.
    if (f.pointSizeF() > 0)
      f.setPointSizeF(f.pointSizeF() * percent_ / 100.0);
    else
      f.setPixelSize(std::max(1, f.pixelSize() * percent_ / 100));
    b.widget->setFont(f);
    if (b.fit) b.fit();
  }
}

} // namespace vk::shell
