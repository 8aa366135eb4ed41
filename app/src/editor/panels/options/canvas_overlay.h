#pragma once
// The readouts laid over the canvas in the main layout: the status line pinned to the top edge and the
// gesture pill centred near the bottom (20 from the sides, 16 from the bottom). The overlay fills the
// canvas area and lets every pointer event through, so it never takes a touch from the canvas; place it
// above the canvas stack.

#include <QWidget>

#include "app/src/platform/target_platform.h"

namespace quorvel {

class CanvasInfoRow;
class GestureHint;

class CanvasOverlay final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHintSide = 20;
  static constexpr int kHintBottom = 16;

  explicit CanvasOverlay(QWidget* parent = nullptr, TargetPlatform platform = currentTargetPlatform());

  CanvasInfoRow* infoRow() const { return info_; }
  GestureHint* gestureHint() const { return hint_; }

 private:
  CanvasInfoRow* info_ = nullptr;
  GestureHint* hint_ = nullptr;
};

}  // namespace quorvel
