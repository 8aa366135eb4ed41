#pragma once
// Four one-tap transforms of the active layer in the current frame: flip horizontally, flip vertically,
// rotate by 90 degrees and outline in the current colour, under the heading "Biến đổi lớp đang chọn".
// The panel shows nothing of the document; each button calls transformLayer on the controller of the
// nearest editor scope, which reports refusals (a locked layer) in its layer note.

#include <QMargins>
#include <QWidget>

#include "core/src/edit/layer_ops.h"

class QvTapArea;

namespace quorvel {

class TransformPanel final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kButtonGap = 6;
  static constexpr int kButtonHeight = 48;

  // The buttons find the controller when tapped, so the panel may be built before it is placed under a
  // scope; a tap outside any scope does nothing.
  explicit TransformPanel(QMargins insets, QWidget* parent = nullptr);

  // The key of a transform's button: "layer-fx-" and the transform's value name ("layer-fx-rotate90").
  static QString keyOf(LayerTransform transform);
};

}  // namespace quorvel
