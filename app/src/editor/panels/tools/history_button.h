#pragma once
// The undo or the redo button: the "undo" or "redo" icon, optionally on a rounded box. It is disabled
// (no hover, no focus, dim icon) while the history has no step to undo, or no step to redo.

#include "app/src/editor/common/editor_button.h"

namespace quorvel {

class HistoryButton final : public EditorButton {
  Q_OBJECT

 public:
  // Under an editor scope, like EditorButton. Keyed "rail-redo" or "rail-undo".
  HistoryButton(bool redo, QSizeF boxSize, bool boxed, QWidget* parent = nullptr);

  bool redo() const { return redo_; }
  bool boxed() const { return boxed_; }

 protected:
  void sync(EditorController& controller) override;
  void paintBox(QPainter& painter, const QRectF& box) override;

 private:
  bool redo_;
  bool boxed_;
};

}  // namespace quorvel
