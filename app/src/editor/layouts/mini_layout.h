#pragma once
// The small tablet: the compact top bar with "Lớp & xem trước", the canvas with a floating rail of the
// four drawing tools and the colour chip over its left edge and, while open, the layers popover (a
// preview of the frame over the compact layer panel) in its top-right corner, and a bottom strip of the
// palette over the frames and "Phát"/"Dừng". The popover starts closed whenever the layout is built and
// only its button opens and closes it.

#include <QWidget>

#include "app/src/editor/common/editor_actions.h"

namespace quorvel {

class CompactTopBar;
class FrameStrip;
class PaletteStrip;

class MiniLayout final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kPopoverWidth = 290;
  static constexpr int kEdge = 12;

  // Must be built under an editor scope (parent given). Takes the stack as its child.
  MiniLayout(QWidget* stack, const EditorActions& actions, QWidget* parent);

  bool layersOpen() const { return layersOpen_; }
  CompactTopBar* topBar() const { return topBar_; }
  QWidget* canvasArea() const;
  QWidget* rail() const { return rail_; }
  // Null while closed.
  QWidget* popover() const { return popover_; }
  PaletteStrip* paletteStrip() const { return palette_; }
  FrameStrip* frameStrip() const { return frames_; }

 private:
  class CanvasBox;

  void flipLayers();
  QWidget* buildBottomStrip();

  bool layersOpen_ = false;
  CompactTopBar* topBar_ = nullptr;
  CanvasBox* canvasArea_ = nullptr;
  QWidget* rail_ = nullptr;
  QWidget* popover_ = nullptr;
  PaletteStrip* palette_ = nullptr;
  FrameStrip* frames_ = nullptr;
};

}  // namespace quorvel
