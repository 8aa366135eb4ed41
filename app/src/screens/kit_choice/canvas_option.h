#pragma once
// One choosable box of a form page (a kind, a preset size, a palette, an export option): a tap area whose
// box is tinted with the accent while selected, and otherwise a card surface lightened while hovered.
// What the box shows is painted by its face, which learns whether the option is selected.

#include <functional>

#include "design/src/widgets/qv_tap_area.h"

class QPainter;

namespace quorvel {

class CanvasOption : public QvTapArea {
  Q_OBJECT

 public:
  // Paints the option's content into the area inside the box's side spacing.
  using Face = std::function<void(QPainter& painter, const QRectF& area, bool selected)>;

  struct Look {
    int height = 44;
    double radius = 10;
    bool dense = false;  // the darker surface of small cells
  };

  CanvasOption(Face face, const Look& look, const QString& semanticLabel, std::function<void()> onTap,
               QWidget* parent = nullptr);

  void setOptionSelected(bool selected);
  bool isOptionSelected() const { return selected_; }

 private:
  class Box;
  Box* box_ = nullptr;
  bool selected_ = false;
};

}  // namespace quorvel
