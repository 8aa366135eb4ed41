#pragma once
// A folding phone opened flat like a book: the window is split at the fold into two panes that never
// reach under it. One pane holds the canvas, kept square so that it lies whole on one half, with a rail
// of four tools on the screen's outer edge; the other holds the colour, palette, layer and preview
// controls. The hand switch in the top bar swaps the panes. The top bar is split at the fold too, so
// that no control lies under a hinge.

#include <QWidget>

#include "app/src/editor/common/editor_actions.h"

namespace quorvel {

class FoldSplit;
class SquareCanvasColumn;

class FoldOpenLayout final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kTopBarHeight = 56;
  static constexpr int kRailWidth = 64;
  static constexpr int kDrawerWidth = 442;
  static inline const QString kCanvasNote =
      QStringLiteral("Canvas nằm trọn một nửa màn hình — không bao giờ đè lên nếp gập.");

  // Must be built under an editor scope (parent given). Takes the stack as its child.
  FoldOpenLayout(QWidget* stack, EditorActions actions, QWidget* parent);

  bool leftHanded() const { return leftHanded_; }
  // Swaps the panes (and the rail's edge); the hand switch calls it.
  void setLeftHanded(bool leftHanded);

  FoldSplit* body() const { return body_; }
  QWidget* canvasPane() const { return canvasPane_; }
  QWidget* controlPanel() const { return panel_; }
  QWidget* rail() const { return rail_; }
  SquareCanvasColumn* drawingArea() const { return drawing_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void build();
  QWidget* buildTopBar(QWidget* parent);
  QWidget* buildCanvasPane(QWidget* parent);
  QWidget* buildPanel(QWidget* parent);

  QWidget* stack_;
  EditorActions actions_;
  bool leftHanded_ = false;
  QWidget* content_ = nullptr;
  FoldSplit* body_ = nullptr;
  QWidget* canvasPane_ = nullptr;
  QWidget* panel_ = nullptr;
  QWidget* rail_ = nullptr;
  SquareCanvasColumn* drawing_ = nullptr;
};

}  // namespace quorvel
