#pragma once
// The layer sheet: the compact layer panel (seven rows before it scrolls) as a modal bottom sheet over the
// window, for the layouts and sheets that have no room for the full panel. The panel lives under an
// editor scope of its own with the members of the scope above the context, since the sheet stands
// outside the editor's widget tree.

#include <optional>

#include <QPointF>
#include <QRect>

#include "app/src/async/future.h"

class QWidget;
class QvAdaptiveInfo;

namespace quorvel {

class LayerSheet {
 public:
  LayerSheet() = delete;

  static constexpr int kMaxRows = 7;
  // The widest the sheet gets; a narrower display area gives its full width.
  static constexpr int kMaxWidth = 640;
  // The highest the sheet gets, as a share of its display area's height.
  static constexpr double kMaxHeightShare = 9.0 / 16.0;

  // Against the bottom of the display area holding the anchor (the first one without), centred, at most
  // kMaxWidth wide and maxHeightShare of the area high, as high as body asks: where the editor's bottom
  // sheets rest.
  static QRect bottomRect(const QvAdaptiveInfo& window, const QWidget& body, std::optional<QPointF> anchor,
                          double maxHeightShare);
};

// Opens the layer sheet over the window of context. Which half of a folding window it uses is the one
// holding the centre of context (the first half while context has no size yet). Needs an editor scope
// above context (std::logic_error otherwise). The future completes when the sheet closes.
Future<void> showLayerSheet(QWidget* context);

}  // namespace quorvel
