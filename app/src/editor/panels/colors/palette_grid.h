#pragma once
// The document's palette as a grid of swatches ("palette-<index>"), `columns` to a row with 8 pixels
// between swatches and rows, each 36 high; a tap makes the colour primary and changes nothing else. With
// showRamp, while the ink is the shade ink, the primary's ramp follows under the heading "Dải màu đang
// chọn", the primary marked.

#include <QWidget>

namespace quorvel {

class BigPalette;
class EditorController;
class RampStrip;

class PaletteGrid final : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kSwatchHeight = 36;
  static constexpr double kGap = 8;

  // Follows the nearest editor scope (followScope); the swatches follow it on their own.
  PaletteGrid(int columns, bool showRamp, QWidget* parent = nullptr);

  BigPalette* swatches() const { return swatches_; }
  // The ramp row; hidden unless showRamp and the shade ink.
  QWidget* rampRow() const { return rampRow_; }

 private:
  void sync(EditorController& controller);

  bool showRamp_;
  BigPalette* swatches_ = nullptr;
  QWidget* rampRow_ = nullptr;
  RampStrip* ramp_ = nullptr;
};

}  // namespace quorvel
