#pragma once
// The palette pane's colour card and ramp card: side by side, top-aligned, when the colour card's width,
// the gap and the ramp card's least width fit, the ramp card taking the rest up to its greatest width;
// else the ramp card under the colour card, as wide as it may be. Either way nothing reaches past the
// row's width, so the pane never asks for more than its narrower card.

#include <utility>

#include <QWidget>

namespace quorvel {

class PaletteCardRow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kGap = 16;

  // Takes ownership of both cards; their minimum and maximum widths are the sizes they keep.
  PaletteCardRow(QWidget* colorCard, QWidget* rampCard, QWidget* parent = nullptr);

  bool sideBySide(int width) const;

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void place();
  // The cards' boxes at the width.
  std::pair<QRect, QRect> boxes(int width) const;

  QWidget* colorCard_;
  QWidget* rampCard_;
};

}  // namespace quorvel
