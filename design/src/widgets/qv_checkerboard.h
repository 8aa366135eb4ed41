#pragma once
// The transparency checkerboard: QvCheckerPainter fills an area with the base colour and every
// cell (row i, column j) with i + j odd with the cell colour, cells cut at the right and bottom
// edges; other painters lay it under their own drawing. QvCheckerboard shows it behind a child.

#include <QColor>
#include <QPointer>
#include <QSizeF>
#include <QWidget>
#include <optional>

class QPainter;

class QvCheckerPainter {
 public:
  QvCheckerPainter(double cellSize, QColor cellColor, QColor baseColor)
      : cellSize_(cellSize), cellColor_(cellColor), baseColor_(baseColor) {}

  // Paints over (0, 0, size); a cell size that is not positive paints the base colour only.
  void paint(QPainter& painter, const QSizeF& size) const;
  // True when the cell size or a colour differs.
  bool shouldRepaint(const QvCheckerPainter& previous) const;

 private:
  double cellSize_;
  QColor cellColor_;
  QColor baseColor_;
};

class QvCheckerboard : public QWidget {
  Q_OBJECT

 public:
  // Takes ownership of child (may be null). A missing side takes the surroundings' size.
  QvCheckerboard(double cellSize, QColor cellColor, QColor baseColor, QWidget* child = nullptr,
                 std::optional<double> width = std::nullopt, std::optional<double> height = std::nullopt,
                 QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QvCheckerPainter painter_;
  QPointer<QWidget> child_;
};
