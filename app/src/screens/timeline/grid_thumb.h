#pragma once
// One frame in the timeline grid's frame row, 66 × 84: the frame's picture fitted into 64 above its
// duration in ms, in the accent colour while current. A tap makes it current; a long press picks it up
// to be dropped on another frame (the grid runs the drag); while another frame is dragged over it, it
// shows a yellow border.

#include <QSize>

#include "app/src/screens/timeline/press_tile.h"
#include "core/src/model/pixel_buffer.h"

class QvPixelImage;

namespace quorvel {

class GridThumb final : public PressTile {
  Q_OBJECT

 public:
  static constexpr int kWidth = 66;
  static constexpr int kHeight = 84;
  static constexpr int kPicture = 64;

  explicit GridThumb(int index, QWidget* parent = nullptr);

  int index() const { return index_; }
  void setFrame(PixelBufferPtr picture, int durationMs, bool current);
  // The yellow border of an acceptable drop target under a drag.
  void setDropTarget(bool on);
  bool isDropTarget() const { return dropTarget_; }
  bool isCurrent() const { return current_; }
  int durationMs() const { return durationMs_; }
  QvPixelImage* picture() const { return picture_; }

 private:
  class Face;
  int index_;
  int durationMs_ = 0;
  bool current_ = false;
  bool dropTarget_ = false;
  Face* face_ = nullptr;
  QvPixelImage* picture_ = nullptr;
};

}  // namespace quorvel
