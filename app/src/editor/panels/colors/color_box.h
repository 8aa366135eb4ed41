#pragma once
// A box of one colour with a 1-pixel border, of a fixed size and corner radius: the current colour, the
// old and new colours of the HSV tab and the two colours of the recolour row. A fully transparent colour
// shows as the empty bordered box.

#include <QSize>
#include <QWidget>

#include "core/src/model/rgba.h"

namespace quorvel {

class ColorBox final : public QWidget {
  Q_OBJECT

 public:
  ColorBox(QSize size, double radius, QWidget* parent = nullptr);

  void setColor(Color color);
  Color color() const { return color_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double radius_;
  Color color_ = 0;
};

}  // namespace quorvel
