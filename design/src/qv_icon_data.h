#pragma once
// Icons as immutable vector drawings on a 24 × 24 unit grid: a few stroked or filled shapes.

#include <QRgb>
#include <QString>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

// The fill value that means "fill with the icon's colour" (a fully transparent colour that no
// drawing uses for itself).
inline constexpr QRgb qvCurrentColor = 0x00C0FFEE;

// Common part of every shape: an optional fill (qvCurrentColor or a colour of its own) and
// whether the outline is stroked with the icon's colour and stroke width.
struct QvShapeStyle {
  std::optional<QRgb> fill;
  bool stroke = true;
};

struct QvPath : QvShapeStyle {
  QString d;  // SVG path data
};

struct QvRect : QvShapeStyle {
  double x, y, w, h, r;
};

struct QvCircle : QvShapeStyle {
  double cx, cy, r;
};

using QvIconShape = std::variant<QvPath, QvRect, QvCircle>;

// Shape builders that read like the icon table: stroked outlines, filled with the given colour.
QvIconShape qvPath(const char* d, std::optional<QRgb> fill = std::nullopt, bool stroke = true);
QvIconShape qvRect(double x, double y, double w, double h, double r, std::optional<QRgb> fill = std::nullopt);
QvIconShape qvCircle(double cx, double cy, double r, std::optional<QRgb> fill = std::nullopt);

class QvIconData {
 public:
  QvIconData(QString name, std::vector<QvIconShape> shapes, double strokeWidth = 1.75)
      : name_(std::move(name)), shapes_(std::move(shapes)), strokeWidth_(strokeWidth) {}

  const QString& name() const { return name_; }
  const std::vector<QvIconShape>& shapes() const { return shapes_; }
  double strokeWidth() const { return strokeWidth_; }
  // "QvIconData(name)".
  QString toString() const { return QStringLiteral("QvIconData(") + name_ + QLatin1Char(')'); }

 private:
  QString name_;
  std::vector<QvIconShape> shapes_;
  double strokeWidth_;
};

// Icon values are compared by identity: the same pointer means the same drawing.
using QvIconDataPtr = std::shared_ptr<const QvIconData>;
