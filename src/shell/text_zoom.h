// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Bigger or smaller text in the boxes the player reads and types in (Ctrl++,
// Ctrl+=, Ctrl+-), a factor of their own on top of the window's scaling, kept
// in the player's settings ("texto/tamano", in percent).
#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace vk {
class Host;
}

namespace vk::shell {

class TextZoom {
public:
  static constexpr int kSmallest = 50, kLargest = 300, kStep = 10;

  explicit TextZoom(Host &host);
  // A box whose text follows the factor; `fit` runs after its font changed
  // (to fit the box's height to its lines).
  void add(QWidget *box, std::function<void()> fit = {});
  // The zoom keys; true when `chord` was one.
  bool key(const std::string &chord);
  int percent() const { return percent_; }
  void setPercent(int percent);

private:
  void apply();
  struct Box {
    QPointer<QWidget> widget;
    QFont base;
    std::function<void()> fit;
  };
  Host &host_;
  std::vector<Box> boxes_;
  int percent_ = 100;
};

} // namespace vk::shell
