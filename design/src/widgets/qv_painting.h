#pragma once
// Small painting helpers shared by the controls: rounded boxes with a 1 px line drawn inside.

#include <QColor>
#include <QRectF>
#include <optional>

class QPainter;

class QvPainting {
 public:
  QvPainting() = delete;
  // Fills rect with rounded corners (anti-aliased) and, when given, draws a 1 px line inside
  // its edge. The radius is capped at half the shorter side (a pill for 9999).
  static void roundedBox(QPainter& painter, const QRectF& rect, double radius, const QColor& fill,
                         std::optional<QColor> border = std::nullopt);
  static double cappedRadius(const QRectF& rect, double radius);
};
