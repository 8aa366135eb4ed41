#pragma once
// Starts and stops playback: a rounded square with the play icon, or, while playing, the pause icon on
// the accent tint. Disabled while the document has a single frame and nothing plays. Announced as "Phát", or "Dừng"
// while playing, with the playing state as its toggled state.
//
// It follows the controller of the nearest editor scope (built with a parent under a scope it joins at
// once, otherwise when it is given a parent under one).

#include "design/src/widgets/qv_tap_area.h"

namespace quorvel {

class EditorController;

class PlayButton final : public QvTapArea {
  Q_OBJECT

 public:
  explicit PlayButton(int size, QWidget* parent = nullptr);

  int boxSize() const { return size_; }
  bool showsPlaying() const { return playing_; }

 private:
  class Face;

  void sync(EditorController& controller);

  int size_;
  bool playing_ = false;
  Face* face_;
};

}  // namespace quorvel
