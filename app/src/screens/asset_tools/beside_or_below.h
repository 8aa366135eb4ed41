#pragma once
// Two blocks of a tool's work area: side by side from a width on (both at the top, the second taking
// the room left after a gap), otherwise the second below the first. The owner gives the width of the
// work area as it changes; the blocks move only when the choice flips, so focus and hover survive.

#include <QWidget>

namespace quorvel {

class BesideOrBelow final : public QWidget {
  Q_OBJECT

 public:
  struct Look {
    int besideFrom = 0;           // the work area's width from which the blocks stand side by side
    int gapAcross = 24;
    int gapDown = 16;
    bool firstSpansBelow = true;  // below: the first block takes the whole width (else its own, at the left)
  };

  // Takes both blocks as children; they stand below each other until the first arrange.
  BesideOrBelow(QWidget* first, QWidget* second, const Look& look, QWidget* parent = nullptr);

  // Arranges the blocks for a work area width wide.
  void arrange(int width);
  bool beside() const { return beside_; }

 private:
  QWidget* first_;
  QWidget* second_;
  Look look_;
  bool beside_ = false;
  bool arranged_ = false;
};

}  // namespace quorvel
