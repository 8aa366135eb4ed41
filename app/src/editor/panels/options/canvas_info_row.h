#pragma once
// The status line over the top of the canvas: the cell under the pointer with the layer that owns it
// ("canvas-coord"), and the frame with the active layer ("canvas-layer"). The cell follows the
// controller's pulse alone, so moving the pointer touches only that text; the rest follows the nearest
// editor scope (followScope). It lets every pointer event through to the canvas below.

#include <QPointer>
#include <QWidget>

#include "app/src/editor/common/scope_join.h"

class QvStyledText;

namespace quorvel {

class EditorController;

class CanvasInfoRow final : public QWidget {
  Q_OBJECT

 public:
  explicit CanvasInfoRow(QWidget* parent = nullptr);

  QvStyledText* coord() const { return coord_; }
  QvStyledText* layer() const { return layer_; }

 private:
  void sync(EditorController& controller);
  void syncCell();

  QPointer<EditorController> controller_;
  NotifierLink pulse_;
  QvStyledText* coord_ = nullptr;
  QvStyledText* layer_ = nullptr;
};

}  // namespace quorvel
