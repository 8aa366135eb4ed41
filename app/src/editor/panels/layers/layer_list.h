#pragma once
// The scrolling list of the layer panel. Rows stand at a fixed extent, so the list knows its height and
// every row's place without measuring any; only the rows in view have widgets, reused as the list
// scrolls. Given new row views, it repaints only the rows whose view changed.
//
// It is the host of the rows' long-press drags: it carries the drag card, finds the row under the probe
// point, shows the drop indicator on that row alone, and on a drop hands the dragged nodes to the
// controller's moveNodes through the drop rules of layer_rows.h.

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "app/src/editor/panels/layers/layer_row.h"

class QScrollBar;

namespace quorvel {

class LayerDragCard;

class LayerList final : public QWidget, public LayerDragHost {
  Q_OBJECT

 public:
  // extent: the room of one row (the row and the gap under it); visibleRows: rows shown before the
  // list scrolls.
  LayerList(int extent, int visibleRows, bool compact, QWidget* parent = nullptr);
  ~LayerList() override;

  void setRows(std::vector<LayerRowView> rows);
  const std::vector<LayerRowView>& rows() const { return rows_; }
  int extent() const { return extent_; }
  int visibleRows() const { return visibleRows_; }
  QScrollBar* scrollBar() const { return scrollBar_; }
  // The widget showing the row of node, or null when that row is out of view.
  LayerRow* rowOf(const LayerNodePtr& node) const;
  // Row repaints since the list was made: what a change of the controller or a scroll step cost.
  int rowRepaints() const { return repaints_; }

  // The drag in progress: the row it hovers and the position there, none when it hovers none.
  LayerNodePtr dropTarget() const { return dropTarget_; }
  std::optional<LayerDrop> dropPosition() const { return dropPosition_; }
  bool dragging() const { return static_cast<bool>(drag_); }
  LayerDragCard* dragCard() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // LayerDragHost.
  void dragStarted(LayerRow& row, QPoint grab, QPoint global) override;
  void dragMoved(QPoint global) override;
  void dragEnded(QPoint global, bool dropped) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  struct Drag;

  int shownRows() const;
  void place();
  void setDrop(const LayerNodePtr& target, std::optional<LayerDrop> position);
  // The row under a point of the list and the point's height within the row's extent.
  std::optional<std::pair<int, double>> rowAt(QPoint local) const;

  int extent_;
  int visibleRows_;
  bool compact_;
  std::vector<LayerRowView> rows_;
  std::vector<LayerRow*> pool_;
  QWidget* viewport_ = nullptr;
  QScrollBar* scrollBar_ = nullptr;
  int repaints_ = 0;
  LayerNodePtr dropTarget_;
  std::optional<LayerDrop> dropPosition_;
  std::unique_ptr<Drag> drag_;
};

}  // namespace quorvel
