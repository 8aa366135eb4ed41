#pragma once
// The tablet held upright: the compact top bar (with pen settings), a strip of the four drawing tools,
// mirror X and the layer sheet's chip, the canvas as large as the rest allows, and a bottom panel with
// the colour chip and palette strip over the frame strip and "Mở timeline". Everything else is one tap
// away in the all-tools sheet (a bottom sheet of 0.62 of the window) or the layer sheet.

#include <QWidget>

#include "app/src/editor/common/editor_actions.h"

namespace quorvel {

class CompactTopBar;
class FrameStrip;
class PaletteStrip;
class ToggleChip;

class PortraitLayout final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kToolStripHeight = 72;

  // Must be built under an editor scope (parent given). Takes the stack as its child.
  PortraitLayout(QWidget* stack, const EditorActions& actions, QWidget* parent);

  CompactTopBar* topBar() const { return topBar_; }
  QWidget* canvasArea() const { return canvasArea_; }
  ToggleChip* layersChip() const { return layersChip_; }
  PaletteStrip* paletteStrip() const { return palette_; }
  FrameStrip* frameStrip() const { return frames_; }

 private:
  QWidget* buildToolStrip();
  QWidget* buildBottomPanel(const EditorActions& actions);

  CompactTopBar* topBar_ = nullptr;
  QWidget* canvasArea_ = nullptr;
  ToggleChip* layersChip_ = nullptr;
  PaletteStrip* palette_ = nullptr;
  FrameStrip* frames_ = nullptr;
};

}  // namespace quorvel
