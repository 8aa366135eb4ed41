/*
 * Paints a label inside a dashed outline and leaves taps, hover and press to the tap area it
 * derives from. The inner Face fills the button, reads its label and interaction state while
 * painting, and is repainted whenever that state changes.
 */
#include "app/src/screens/timeline/dashed_button.h"

#include <QPainter>

#include "design/src/qv_colors.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"

namespace quorvel {

namespace {
constexpr double kRadius = 10;
}

class DashedButton::Face final : public QWidget {
 public:
  Face(DashedButton* button, QSize size) : button_(button) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(size);
  }
  // setFixedSize() makes the minimum equal to the given size, so the hint reports exactly that
  // size to layouts.
  QSize sizeHint() const override { return minimumSize(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hot = button_->interaction().hovered || button_->interaction().pressed;
    const QColor ink(hot ? QvColors::accent : QvColors::textMuted);
    QPen pen(QColor(hot ? QvColors::accent : QvColors::border), 1, Qt::DashLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset centres the 1-wide line on whole pixels: in a box 100 wide it runs from
    // 0.5 to 99.5 and isn't cut at the edges.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    QvText::draw(painter, rect(), button_->label(), QvType::button(), ink, QvTextOptions::oneLine(Qt::AlignHCenter));
  }

 private:
  DashedButton* button_;
};

DashedButton::DashedButton(const QString& label, const QString& semantics, QSize size, std::function<void()> onTap,
                           QWidget* parent)
    : QvTapArea(parent), label_(label) {
  setSemanticLabel(semantics.isEmpty() ? label : semantics);
  setMinSize(QSizeF(size));
  auto* face = new Face(this, size);
  setContent(face);
  setOnTap(std::move(onTap));
  // The interaction state belongs to the button, so the face wouldn't repaint by itself. With the
  // face as the context object, the connection ends when the face is destroyed.
  connect(this, &QvTapArea::interactionChanged, face, [face] { face->update(); });
}

}  // namespace quorvel
