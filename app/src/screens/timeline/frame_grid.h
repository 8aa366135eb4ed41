#pragma once
// The frame grid at the bottom of the timeline: one column per frame after a 212-wide label column, with
// the tag row (the runs and "+ Tag"), the frame row (a thumbnail per frame and "+" while a frame can be
// added) and the layer rows in their own vertical scroll (at most six rows high). A band marks the
// current frame's column behind the rows; the whole grid scrolls sideways when it is wider than its room.
// Frames are reordered by a long press on a thumbnail and a drop on another one. Fed by TimelineState;
// pieces are kept while the frame and row counts stay and fed in place.

#include <optional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "app/src/screens/timeline/timeline_state.h"

class QScrollArea;
class QvSectionLabel;

namespace quorvel {

class DashedButton;
class GridThumb;
class TagSpan;
class TreeRow;

class FrameGrid final : public QWidget {
  Q_OBJECT

 public:
  explicit FrameGrid(QWidget* parent = nullptr);

  void setState(const TimelineState& state);

  // The grid's full width and the height it takes (without the sideways scroll bar).
  QSize contentSize() const;
  QWidget* content() const;
  QScrollArea* rowsScroll() const { return rowsScroll_; }
  const std::vector<TagSpan*>& tagSpans() const { return spans_; }
  const std::vector<GridThumb*>& thumbs() const { return thumbs_; }
  const std::vector<TreeRow*>& rows() const { return rows_; }
  DashedButton* addTagButton() const { return addTag_; }
  // Null while the document holds the most frames.
  DashedButton* addFrameButton() const;
  // The frame being dragged, if any.
  std::optional<int> dragged() const { return dragFrom_; }
  // The band of the current frame in content coordinates.
  QRect bandRect() const;

 private:
  class Content;
  class Ghost;

  void syncTags(const TimelineState& state);
  void syncFrames(const TimelineState& state);
  void syncRows(const TimelineState& state);
  void beginDrag(int from, QPoint global);
  void dragTo(QPoint global);
  void endDrag(QPoint global);
  GridThumb* thumbAt(QPoint global) const;

  QScrollArea* scroll_ = nullptr;
  Content* content_ = nullptr;
  QvSectionLabel* tagLabel_ = nullptr;
  QvSectionLabel* frameLabel_ = nullptr;
  std::vector<TagSpan*> spans_;
  DashedButton* addTag_ = nullptr;
  std::vector<GridThumb*> thumbs_;
  QPointer<DashedButton> addFrame_;
  QScrollArea* rowsScroll_ = nullptr;
  QWidget* rowsBox_ = nullptr;
  std::vector<TreeRow*> rows_;
  Ghost* ghost_ = nullptr;
  std::optional<int> dragFrom_;
  TimelineState state_;
};

}  // namespace quorvel
