#pragma once
// One row of the layer panel: a 46-pixel body that shows a node (fold chevron, eye, lock or label strip,
// colour dot, name, badges and counts) and is at once a tap target (pick the node; Shift, ⌘ or Control
// adds or removes it), the source of a long-press drag (reported to its host) and, through its host, a
// drop target. A right click opens the layer menu at the pointer. The row shows whatever view it is
// given; the list reuses rows as it scrolls.

#include <optional>

#include <QPoint>
#include <QRectF>
#include <QWidget>

#include "app/src/editor/panels/layers/layer_rows.h"
#include "design/src/qv_text_style.h"

class QvIconButton;

namespace quorvel {

class LayerRow;

// Who receives a row's drag: the list, which maps the pointer onto its rows.
class LayerDragHost {
 public:
  virtual ~LayerDragHost() = default;
  // A long press on row: grab is the press point in the row, global the pointer.
  virtual void dragStarted(LayerRow& row, QPoint grab, QPoint global) = 0;
  virtual void dragMoved(QPoint global) = 0;
  // The button was released (dropped) or the drag was given up (cancelled).
  virtual void dragEnded(QPoint global, bool dropped) = 0;
};

class LayerRow final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kHeight = 46;
  static constexpr int kLongPressMs = 250;
  static constexpr int kIndent = 10;

  LayerRow(bool compact, LayerDragHost& host, QWidget* parent = nullptr);

  // Shows view with the drop indicator drop, dimmed while it is the source of a drag. Repaints only
  // when something differs from what it shows; returns whether it did.
  bool present(const LayerRowView& view, std::optional<LayerDrop> drop, bool dimmed);
  const LayerRowView& view() const { return view_; }
  std::optional<LayerDrop> drop() const { return drop_; }
  bool compact() const { return compact_; }
  QWidget* body() const;
  // The room the last paint gave the name, in the row's coordinates, and the name's style there: what a
  // check of a cut name measures against.
  QRectF nameRoom() const;
  // The room the last paint gave the pixel count (or a group's layer count), in the row's coordinates;
  // empty when it showed none.
  QRectF countRoom() const;
  QvTextStyle nameStyle() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Body;
  class Face;

  void layoutControls();

  bool compact_;
  LayerDragHost& host_;
  LayerRowView view_;
  std::optional<LayerDrop> drop_;
  bool dimmed_ = false;
  bool shown_ = false;
  Body* body_ = nullptr;
  Face* face_ = nullptr;
  QvIconButton* chevron_ = nullptr;
  QvIconButton* eye_ = nullptr;
  QvIconButton* lock_ = nullptr;
  QvIconButton* more_ = nullptr;
  QWidget* dropLine_ = nullptr;
};

}  // namespace quorvel
