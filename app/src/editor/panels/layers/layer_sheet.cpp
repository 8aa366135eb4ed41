/*
 * Opens the compact layer panel as a modal sheet that rests on the bottom edge of a display area.
 * showLayerSheet turns the centre of its context into an anchor and hands ModalSheet a surface and
 * a placement callback. The callback passes the window, the body and the stored anchor to
 * LayerSheet::bottomRect, which works out the rectangle.
 */
#include "app/src/editor/panels/layers/layer_sheet.h"

#include <algorithm>
#include <optional>

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "app/src/editor/common/display_area.h"
#include "app/src/editor/common/modal_sheet.h"
#include "app/src/editor/panels/layers/layer_panel.h"
#include "design/src/qv_adaptive_info.h"
#include "design/src/qv_colors.h"

namespace quorvel {

namespace {

constexpr double kCornerRadius = 18;

// The sheet's surface, its top corners rounded, holding the panel.
class LayerSheetSurface final : public QWidget {
 public:
  LayerSheetSurface() {
    setObjectName(QStringLiteral("layer-sheet-surface"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* panel = new LayerPanel(QMargins(16, 8, 8, 16), true, LayerSheet::kMaxRows);
    panel->setObjectName(QStringLiteral("layer-sheet"));
    column->addWidget(panel);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side puts the one-pixel outline on pixel centres, so it stays sharp
    // and inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath surface;
    // The two shapes overlap; the default odd-even rule would leave the overlap unfilled.
    surface.setFillRule(Qt::WindingFill);
    surface.addRoundedRect(box, kCornerRadius, kCornerRadius);
    // Starts one radius below the top and covers the rounded bottom corners, which leaves the
    // bottom square.
    surface.addRect(box.adjusted(0, kCornerRadius, 0, 0));
    painter.fillPath(surface.simplified(), QColor(QvColors::surface));
    painter.setPen(QColor(QvColors::border));
    // Simplifying merges both shapes into one contour, so no inner edges are stroked.
    painter.drawPath(surface.simplified());
  }
};

}  // namespace

QRect LayerSheet::bottomRect(const QvAdaptiveInfo& window, const QWidget& body, std::optional<QPointF> anchor,
                             double maxHeightShare) {
  const QRectF area = displayAreaAt(window, anchor.value_or(QPointF(0, 0)));
  const int width = static_cast<int>(std::min<double>(area.width(), kMaxWidth));
  // Measured at the clamped width, because the height can depend on it.
  const int wanted = body.hasHeightForWidth() ? body.heightForWidth(width) : body.sizeHint().height();
  const int height = std::min(wanted, static_cast<int>(area.height() * maxHeightShare));
  // In a 1000 × 800 area with a share of 9/16 the sheet is 640 wide, starts 180 from the left and
  // is at most 450 high.
  const QRectF sheet(area.left() + (area.width() - width) / 2.0, area.bottom() - height, width, height);
  return sheet.toAlignedRect();
}

Future<void> showLayerSheet(QWidget* context) {
  std::optional<QPointF> anchor;
  // Fixed at opening and captured by value below, since the callback may run after this function
  // has returned.
  if (!context->size().isEmpty()) anchor = QPointF(context->mapTo(context->window(), context->rect().center()));
  auto* sheet = new ModalSheet(context, new LayerSheetSurface, ModalSheet::Slide::fromBottom,
                               [anchor](const QvAdaptiveInfo& window, const QWidget& body) {
                                 return LayerSheet::bottomRect(window, body, anchor, LayerSheet::kMaxHeightShare);
                               });
  sheet->setObjectName(QStringLiteral("layer-sheet-overlay"));
  return sheet->closed();
}

}  // namespace quorvel
