/*
 * Splits an option into a tap area, which takes the input, and an inner box, which only paints.
 * Hover reaches the box through the interactionChanged signal and selection through
 * setOptionSelected; both store a flag on the box and ask for a repaint. The box draws its surface
 * and border first, then hands the painter to the face.
 */
#include "app/src/screens/kit_choice/canvas_option.h"

#include <QPainter>
#include <QPainterPath>

#include "design/src/qv_colors.h"

namespace quorvel {

namespace {
constexpr int kSideSpacing = 14;
constexpr int kSelectedFillAlpha = 31;
constexpr int kSelectedLineAlpha = 140;
}  // namespace

class CanvasOption::Box : public QWidget {
 public:
  Box(Face face, const Look& look, QWidget* parent) : QWidget(parent), face_(std::move(face)), look_(look) {
    setFixedHeight(look.height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The box covers the tap area as its content, so mouse events must pass through it to reach
    // the tap area.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  QSize sizeHint() const override { return {look_.height, look_.height}; }

  bool selected = false;
  bool hovered = false;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset centres the 1 px border on pixel centres, keeping it sharp and wholly
    // inside the widget.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), look_.radius, look_.radius);
    if (selected) {
      painter.fillPath(shape, QvColors::withAlpha(QvColors::accent, kSelectedFillAlpha));
      painter.strokePath(shape, QPen(QvColors::withAlpha(QvColors::accent, kSelectedLineAlpha), 1));
    } else {
      painter.fillPath(shape, QColor::fromRgba(look_.dense ? QvColors::inset : QvColors::raised));
      if (hovered) painter.fillPath(shape, QvColors::withAlpha(QvColors::white, QvColors::hoverOverlayAlpha));
      painter.strokePath(shape, QPen(QColor::fromRgba(QvColors::border), 1));
    }
    // Drawn last, over fill and border; a box 100 px wide leaves the face 72 px. An empty face
    // leaves the bare surface.
    if (face_) face_(painter, QRectF(rect()).adjusted(kSideSpacing, 0, -kSideSpacing, 0), selected);
  }

 private:
  Face face_;
  Look look_;
};

CanvasOption::CanvasOption(Face face, const Look& look, const QString& semanticLabel, std::function<void()> onTap,
                           QWidget* parent)
    : QvTapArea(parent) {
  box_ = new Box(std::move(face), look, this);
  setContent(box_);
  setBorderRadius(look.radius);
  setSemanticLabel(semanticLabel);
  setSelected(false);
  setOnTap(std::move(onTap));
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  connect(this, &QvTapArea::interactionChanged, this, [this](const QvInteraction& interaction) {
    box_->hovered = interaction.hovered;
    box_->update();
  });
}

// The selection is held here, in the box for painting and in the tap area, so change it only
// through this method to keep the three in step. Setting the present state again does nothing, and
// onTap is not called.
void CanvasOption::setOptionSelected(bool selected) {
  if (selected_ == selected) return;
  selected_ = selected;
  box_->selected = selected;
  setSelected(selected);
  box_->update();
}

}  // namespace quorvel
