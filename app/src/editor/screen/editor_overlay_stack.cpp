/*
 * Layers the canvas, the ring and the notice by giving each the full rectangle and raising the
 * upper two in turn. Resizing and changing the ring both go through arrange, which skips a canvas
 * or ring that is gone.
 */
#include "app/src/editor/screen/editor_overlay_stack.h"

#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/common/editor_notice.h"

namespace quorvel {

EditorOverlayStack::EditorOverlayStack(PixelCanvas* canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  setObjectName(QStringLiteral("canvas-stack"));
  canvas_->setParent(this);
  notice_ = new EditorNotice(this);
  arrange();
}

void EditorOverlayStack::setRing(QWidget* ring) {
  // Without this check, setting the ring already shown would queue it for deletion and then show
  // it again.
  if (ring_ == ring) return;
  // Later: the ring asking to close may be inside the tap of one of its items.
  if (ring_) {
    ring_->hide();
    ring_->deleteLater();
  }
  ring_ = ring;
  if (ring_) {
    ring_->setParent(this);
    ring_->show();
  }
  arrange();
}

void EditorOverlayStack::dropCanvas() { delete canvas_.data(); }

void EditorOverlayStack::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrange();
}

void EditorOverlayStack::arrange() {
  if (canvas_) canvas_->setGeometry(rect());
  if (ring_) {
    ring_->setGeometry(rect());
    ring_->raise();
  }
  notice_->setGeometry(rect());
  notice_->raise();
}

}  // namespace quorvel
