#pragma once
// One frame of a frame strip: a tile of a given size with the frame's picture (through FrameImage) and,
// optionally, its number under it; marked in the accent colour while it is the current frame. A tap
// makes the frame current; a long press or a secondary click opens the frame menu at the pointer.
//
// It follows the controller of the nearest editor scope: built with a parent under a scope it joins at
// once, otherwise when it is given a parent under one. Its index is fixed; the strip that holds it
// removes it when the document has fewer frames.

#include <QPoint>
#include <QSize>

#include "design/src/widgets/qv_tap_area.h"

class QMenu;

namespace quorvel {

class EditorController;
class FrameImage;

class FrameThumb final : public QvTapArea {
  Q_OBJECT

 public:
  FrameThumb(int index, QSize tileSize, bool showLabel, QWidget* parent = nullptr);

  int index() const { return index_; }
  QSize tileSize() const { return tileSize_; }
  bool showsLabel() const { return showLabel_; }
  // Whether this is the controller's current frame, as of the last notification.
  bool isCurrent() const { return current_; }
  // The picture; null until the tile has joined a scope.
  FrameImage* image() const { return image_; }

  // The side of the square picture in a tile: the tile's height less the room of the number (30 with
  // it, 12 without), kept between 16 and the tile's width less 12 (16 wins in a tile too narrow for
  // both).
  static int thumbSide(QSize tileSize, bool showLabel);

  // Opens the frame menu of this tile at globalPos; null when the tile is in no scope.
  QMenu* openMenu(QPoint globalPos);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  class Face;

  void sync(EditorController& controller);

  int index_;
  QSize tileSize_;
  bool showLabel_;
  bool current_ = false;
  Face* face_;
  FrameImage* image_ = nullptr;
};

}  // namespace quorvel
