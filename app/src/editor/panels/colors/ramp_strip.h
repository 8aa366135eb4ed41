#pragma once
// A row of equal colour cells clipped together to rounded corners: a shade ramp, the levels of the
// primary colour, or a before/after preview. The cells equal to the marked colour carry a mark (a small
// dot, dark on light colours and light on dark ones, or a light outline); with a tap action every cell is
// a tap area (keyed prefix + index, no minimum hit size) that hands the action its colour.
//
// Colours and the mark are updated in place; tap areas are made only when the number of cells changes.

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QWidget>

#include "core/src/model/rgba.h"

class QvTapArea;

namespace quorvel {

class RampStrip final : public QWidget {
  Q_OBJECT

 public:
  enum class Mark { dot, outline };

  struct Look {
    double height = 26;
    Mark mark = Mark::dot;
    bool framed = false;  // a 1 px border around the strip
    QString keyPrefix = QStringLiteral("ramp-");
  };

  explicit RampStrip(Look look, QWidget* parent = nullptr);

  // Without onTap the cells do not react.
  void setOnTap(std::function<void(Color)> onTap);
  // labels are the cells' accessibility labels, one per colour; without them each cell is named by its
  // hex text.
  void setColors(std::vector<Color> colors, std::optional<Color> current, std::vector<QString> labels = {});

  const std::vector<Color>& colors() const { return colors_; }
  const std::optional<Color>& current() const { return current_; }
  // The cells that carry the mark (every cell equal to the current colour).
  std::vector<int> markedCells() const;
  // Cell i's rectangle; cells share the width, the remainder spread over them.
  QRect cellRect(int index) const;
  // The dot's colour on a cell of this colour: dark above an HSV value of 0.6, light otherwise.
  static QColor dotColorOn(Color color);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void syncCells();
  void placeCells();

  Look look_;
  std::vector<Color> colors_;
  std::optional<Color> current_;
  std::function<void(Color)> onTap_;
  std::vector<QString> labels_;
  std::vector<QvTapArea*> cells_;
};

}  // namespace quorvel
