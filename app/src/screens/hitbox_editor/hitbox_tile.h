#pragma once
// A pressable tile of the hit-box editor (the rail's tool buttons, the strip's thumbnails): a fixed-size
// face with rounded corners, a `border` line on a `raised` fill, or an accent line on an accent tint
// while on (and announced as selected); what lies inside is painted by the subclass.

#include <QSize>

#include "design/src/widgets/qv_tap_area.h"

class QPainter;

namespace quorvel {

class HitboxTile : public QvTapArea {
  Q_OBJECT

 public:
  static constexpr double kRadius = 10;

  explicit HitboxTile(QSize size, QWidget* parent = nullptr);

  void setOn(bool on);
  bool isOn() const { return on_; }

 protected:
  // Paints the inside over the face's box; rect is the whole face.
  virtual void paintInside(QPainter& painter, const QRect& rect) const = 0;
  // The face, for children drawn over it (pictures).
  QWidget* face() const;
  // Paints the face again.
  void refresh();

 private:
  class Face;

  Face* face_ = nullptr;
  bool on_ = false;
};

}  // namespace quorvel
