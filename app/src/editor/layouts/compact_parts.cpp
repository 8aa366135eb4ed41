/*
 * Paints the panel background, wraps the canvas stack and makes the callback that opens the
 * all-tools sheet. The callback reads the sheet opener from the provider container each time it
 * runs, not when it is made, so the container has to be alive at that moment.
 */
#include "app/src/editor/layouts/compact_parts.h"

#include <QPainter>
#include <QPainterPath>

#include "app/src/async/provider_container.h"
#include "app/src/editor/common/fill_box.h"
#include "app/src/editor/layouts/feature_sheet_opener.h"
#include "design/src/qv_colors.h"

namespace quorvel {

// The callback keeps its own copy of the placement but only a pointer to the container. A null
// container, a null context widget or an empty opener makes the call do nothing.
std::function<void(QWidget*)> allToolsOpener(const EditorActions& actions, const FeatureSheetPlacement& placement) {
  ProviderContainer* providers = actions.providers;
  return [providers, placement](QWidget* context) {
    if (!providers || !context) return;
    const FeatureSheetOpener& open = providers->read(featureSheetOpenerProvider);
    if (open) open(context, placement);
  };
}

QWidget* compactCanvasArea(QWidget* stack, QWidget* parent) {
  auto* area = new FillBox(parent);
  area->setObjectName(QStringLiteral("canvas-area"));
  if (stack) {
    stack->setParent(area);
    stack->show();
  }
  return area;
}

PanelSurface::PanelSurface(Line line, double topRadius, QWidget* parent)
    : QWidget(parent), line_(line), topRadius_(topRadius) {}

void PanelSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, topRadius_ > 0);
  const QRectF box(rect());
  QPainterPath surface;
  surface.setFillRule(Qt::WindingFill);
  if (topRadius_ > 0) {
    // The rounded rectangle also rounds the bottom corners, so a plain rectangle from topRadius_
    // down squares them again: with radius 16 and height 100 it covers 16 to 100. Winding fill
    // keeps the overlap filled.
    surface.addRoundedRect(box, topRadius_, topRadius_);
    surface.addRect(box.adjusted(0, topRadius_, 0, 0));
  } else {
    surface.addRect(box);
  }
  painter.fillPath(surface.simplified(), QColor(QvColors::surface));
  painter.setPen(QPen(QColor(QvColors::divider), 1));
  if (line_ == Line::bottom) {
    // The half-pixel offset centres the 1-pixel pen on the last row: at height 60 the line runs at
    // 59.5 and covers row 59.
    painter.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));
  } else if (topRadius_ > 0) {
    QPainterPath edge;
    edge.moveTo(0.5, height());
    edge.lineTo(0.5, topRadius_);
    // Angle 180 is the arc's left end and the sweep of -90 runs clockwise to its top.
    edge.arcTo(QRectF(0.5, 0.5, 2 * topRadius_, 2 * topRadius_), 180, -90);
    edge.lineTo(width() - topRadius_ - 0.5, 0.5);
    edge.arcTo(QRectF(width() - 2 * topRadius_ - 0.5, 0.5, 2 * topRadius_, 2 * topRadius_), 90, -90);
    edge.lineTo(width() - 0.5, height());
    painter.drawPath(edge);
  } else {
    painter.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
  }
}

}  // namespace quorvel
