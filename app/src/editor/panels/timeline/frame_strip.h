#pragma once
// The frames of the document as a row of tiles that scrolls sideways: one FrameThumb per frame, each
// followed by a gap of 10, then, when showAdd is on and the document has room for another frame, the
// add-frame tile. Editor layouts place it with their own tile size.
//
// It follows the controller of the nearest editor scope (built with a parent under a scope it joins at
// once, otherwise when it is given a parent under one). Tiles are made or removed only when the number
// of frames changes; otherwise every tile refreshes in place, so hover and scroll survive.

#include <QSize>
#include <vector>

#include "design/src/widgets/qv_scroll_strip.h"

class QHBoxLayout;

namespace quorvel {

class AddFrameTile;
class EditorController;
class FrameThumb;

class FrameStrip final : public QvScrollStrip {
  Q_OBJECT

 public:
  static constexpr int kGap = 10;

  FrameStrip(QSize thumbSize, bool showLabels, bool showAdd, QWidget* parent = nullptr);

  QSize thumbSize() const { return thumbSize_; }
  bool showLabels() const { return showLabels_; }
  bool showAdd() const { return showAdd_; }
  const std::vector<FrameThumb*>& thumbs() const { return thumbs_; }
  // The add-frame tile, or null when showAdd is off; hidden while the document has 12 frames.
  AddFrameTile* addTile() const { return addTile_; }
  // How many tiles have been made so far (tiles are made only when frames are added).
  int thumbsMade() const { return thumbsMade_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  void sync(EditorController& controller);
  int stripHeight() const;

  QSize thumbSize_;
  bool showLabels_;
  bool showAdd_;
  QWidget* row_ = nullptr;
  QHBoxLayout* rowLayout_ = nullptr;
  std::vector<FrameThumb*> thumbs_;
  AddFrameTile* addTile_ = nullptr;
  int thumbsMade_ = 0;
};

}  // namespace quorvel
