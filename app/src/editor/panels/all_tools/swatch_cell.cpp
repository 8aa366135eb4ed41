/*
 * Draws one colour cell on a child face that reads its look, colour and chosen state straight from
 * the cell. The setters store the new state and ask the face to repaint, and do nothing when the
 * value is unchanged. A new cell is an empty slot and not chosen.
 */
#include "app/src/editor/panels/all_tools/swatch_cell.h"

#include <QPainter>
#include <QPainterPath>

#include "app/src/editor/panels/all_tools/sheet_look.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"

namespace quorvel {

class SwatchCell::Face final : public QWidget {
 public:
  explicit Face(SwatchCell* cell) : cell_(cell) {
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(static_cast<int>(cell_->look_.height));
  }
  QSize sizeHint() const override { return {24, static_cast<int>(cell_->look_.height)}; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Look& look = cell_->look_;
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, look.radius, look.radius);
    // An empty slot ends here, so it shows no selection border even when chosen.
    if (!cell_->color_) {
      painter.setPen(QColor(QvColors::border));
      painter.drawPath(shape);
      QvText::draw(painter, rect(), QStringLiteral("+"), SheetStyles::muted().withSize(14),
                   QvTextOptions::oneLine(Qt::AlignHCenter));
      return;
    }
    painter.fillPath(shape, QColor::fromRgba(*cell_->color_));
    if (cell_->chosen_) {
      QPainterPath inner;
      // The 2 px pen is centred 1 px in, so it covers the outer 2 px of the cell. The corner
      // radius shrinks with it: 8 becomes 7, and 0 stays 0 instead of falling to -1.
      const QRectF line = QRectF(rect()).adjusted(1, 1, -1, -1);
      inner.addRoundedRect(line, std::max(0.0, look.radius - 1), std::max(0.0, look.radius - 1));
      painter.setPen(QPen(look.selectedLine, 2));
      painter.drawPath(inner);
    } else if (look.faintLine) {
      painter.setPen(QColor(255, 255, 255, 0x1F));
      painter.drawPath(shape);
    }
  }

 private:
  SwatchCell* cell_;
};

SwatchCell::SwatchCell(const Look& look, QWidget* parent) : QvTapArea(parent), look_(look) {
  // look_ must be set by now, because the Face constructor reads the height from it.
  face_ = new Face(this);
  setContent(face_);
  setBorderRadius(look_.radius);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // setChosen(false) would return early on a new cell, so the selected state is set directly.
  setSelected(false);
  connect(this, &QvTapArea::interactionChanged, face_, [this] { face_->update(); });
}

void SwatchCell::setColor(std::optional<Color> color) {
  if (color == color_) return;
  color_ = color;
  face_->update();
}

void SwatchCell::setChosen(bool chosen) {
  if (chosen == chosen_) return;
  chosen_ = chosen;
  setSelected(chosen);
  face_->update();
}

}  // namespace quorvel
