#pragma once
// One card of the variant grid: the title, the file it exports to (two monospaced lines at most), the
// preview on a checker and up to three swatches of its mass colours; a 2 px accent border when selected.

#include <QWidget>

#include "app/src/screens/palette_swap/swap_state.h"
#include "design/src/widgets/qv_tap_area.h"

class QvElidedLine;
class QvStyledText;

namespace quorvel {

class FitPixels;

// A widget whose height follows its width at a fixed ratio, for grid cells of one shape.
class RatioBox : public QvTapArea {
  Q_OBJECT

 public:
  RatioBox(double heightPerWidth, QWidget* parent = nullptr);
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 private:
  double heightPerWidth_;
};

class SwapCard : public RatioBox {
  Q_OBJECT

 public:
  static constexpr double kHeightPerWidth = 151.0 / 135.0;
  static constexpr int kSwatchSide = 16;

  explicit SwapCard(QWidget* parent = nullptr);

  void setState(const SwapCardState& state, std::function<void(int)> onSelect);
  const SwapCardState& state() const { return state_; }

 private:
  class Body;
  class Swatches;

  SwapCardState state_;
  Body* body_ = nullptr;
  QvElidedLine* title_ = nullptr;
  QvStyledText* file_ = nullptr;
  FitPixels* preview_ = nullptr;
  Swatches* swatches_ = nullptr;
};

}  // namespace quorvel
