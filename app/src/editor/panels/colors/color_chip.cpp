/*
 * Shows the controller's primary colour in a rounded chip and swaps the two colours on a tap. sync
 * takes over the controller's state, and paintBox draws from the stored copy of the primary.
 */
#include "app/src/editor/panels/colors/color_chip.h"

#include <QPainter>

#include "app/src/editor/common/color_of.h"
#include "app/src/editor/controller/editor_controller.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_string.h"

namespace quorvel {

namespace {

constexpr double kRadius = 10;
constexpr double kBorder = 1.5;
constexpr double kPadding = 3;
constexpr double kInnerRadius = 6;

}  // namespace

QString ColorChip::labelFor(Color primary) {
  return QStringLiteral("Màu chính ") + qvString(Rgba::toHex(primary)) + QStringLiteral(", chạm để đổi với màu phụ");
}

ColorChip::ColorChip(double size, QWidget* parent) : EditorButton({size, size}, parent) {
  setObjectName(QStringLiteral("rail-color"));
  // In this body virtual calls reach the overrides of this class; during EditorButton's own
  // constructor they would not.
  startFollowing();
}

void ColorChip::sync(EditorController& controller) {
  QPointer<EditorController> target(&controller);
  // Set before the early return below, so a new controller with the same primary still gets the
  // taps. The QPointer makes a tap do nothing once the controller is gone.
  setOnTap([target] {
    if (target) target->swapColors();
  });
  const Color primary = controller.primary();
  // The empty label marks the first sync, which must go through even if the primary equals the
  // initial 0.
  if (primary == primary_ && !semanticLabel().isEmpty()) return;
  primary_ = primary;
  setSemanticLabel(labelFor(primary_));
  repaintBox();
}

void ColorChip::paintBox(QPainter& painter, const QRectF& box) {
  // The border line lies inside the box; the colour sits inside the line and the padding.
  const double half = kBorder / 2;
  painter.setPen(QPen(QColor(QvColors::border), kBorder));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(box.adjusted(half, half, -half, -half), kRadius - half, kRadius - half);
  // 1.5 + 3 = 4.5 on each side, so a box of 44 holds a colour square of 35.
  const double inset = kBorder + kPadding;
  painter.setPen(Qt::NoPen);
  painter.setBrush(colorOf(primary_));
  painter.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), kInnerRadius, kInnerRadius);
}

}  // namespace quorvel
