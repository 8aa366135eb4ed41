#pragma once
// The four window-width classes as the breakpoint page explains them: for each its name, typical
// devices, the six layout rules (navigation, tools, palette, layers and timeline, touch, pen) and its
// width range; and the four notes on folding devices and general principles.

#include <array>
#include <utility>

#include <QString>

#include "design/src/qv_adaptive_info.h"

namespace quorvel {

struct BreakpointInfo {
  QvLayout layout = QvLayout::compact;
  QString name;
  QString devices;
  std::array<QString, 6> rows;

  // "< 600 dp", "600–840 dp", "840–1200 dp" or "> 1200 dp".
  QString range() const;

  // The labels of the six rows, in order.
  static const std::array<QString, 6>& rowLabels();
  // The four classes, compact first.
  static const std::array<BreakpointInfo, 4>& all();
  // The four notes, (title, text) in order.
  static const std::array<std::pair<QString, QString>, 4>& notes();
};

}  // namespace quorvel
