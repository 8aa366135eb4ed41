#pragma once
// The primary colour as a square chip; a tap swaps the primary and the secondary colour. Only the
// primary shows. Its accessibility label names the primary's hex text and what a tap does.

#include "app/src/editor/common/editor_button.h"
#include "core/src/model/rgba.h"

namespace quorvel {

class ColorChip final : public EditorButton {
  Q_OBJECT

 public:
  // Under an editor scope, like EditorButton. size is the side of the drawn box.
  explicit ColorChip(double size = 44, QWidget* parent = nullptr);

  // "Màu chính #rrggbb, chạm để đổi với màu phụ".
  static QString labelFor(Color primary);

 protected:
  void sync(EditorController& controller) override;
  void paintBox(QPainter& painter, const QRectF& box) override;

 private:
  Color primary_ = 0;
};

}  // namespace quorvel
