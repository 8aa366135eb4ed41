#pragma once
// The phone held upright: the compact top bar in its phone form, the canvas, the offset-cursor chip
// with the pinch hint, the frame strip, and a thumb-reachable bottom area with a scrolling palette strip
// over five cells: the four drawing tools and "Thêm", which opens the "more" sheet (the compact layer
// panel, the other drawing tools, the drawing toggles and "Làm lại"). The sheet stays open while its
// chips are used; a press outside it, or Escape, closes it.

#include <QWidget>

#include "app/src/async/future.h"
#include "app/src/editor/common/editor_actions.h"

namespace quorvel {

class CompactTopBar;
class FrameStrip;
class PaletteStrip;
class ToggleChip;

class PhoneLayout final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kToolRowHeight = 64;
  // The "more" sheet's height at most, as a share of the window.
  static constexpr double kMoreSheetShare = 0.84;

  // Must be built under an editor scope (parent given). Takes the stack as its child.
  PhoneLayout(QWidget* stack, const EditorActions& actions, QWidget* parent);

  CompactTopBar* topBar() const { return topBar_; }
  QWidget* canvasArea() const { return canvasArea_; }
  ToggleChip* offsetChip() const { return offsetChip_; }
  PaletteStrip* paletteStrip() const { return palette_; }
  FrameStrip* frameStrip() const { return frames_; }
  QWidget* toolRow() const { return toolRow_; }

  // Opens the "more" sheet over the window of context, under the editor scope above it. Completes when
  // the sheet closes.
  static Future<void> showMoreSheet(QWidget* context);

 private:
  QWidget* buildBottomArea();

  CompactTopBar* topBar_ = nullptr;
  QWidget* canvasArea_ = nullptr;
  ToggleChip* offsetChip_ = nullptr;
  PaletteStrip* palette_ = nullptr;
  FrameStrip* frames_ = nullptr;
  QWidget* toolRow_ = nullptr;
};

}  // namespace quorvel
