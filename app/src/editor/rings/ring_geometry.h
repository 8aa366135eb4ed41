#pragma once
// Where a ring menu sits in the canvas area and where its items sit on the ring. Pure arithmetic, so the
// placement rules can be checked without a window.

#include <optional>

#include <QPointF>
#include <QSizeF>

namespace quorvel {

class RingGeometry {
 public:
  RingGeometry() = delete;

  // The ring's box is square, this wide and high.
  static constexpr double kSize = 264;
  // An item's centre lies this share of the free half-space (half of kSize less the item) from the
  // ring's centre.
  static constexpr double kItemReach = 0.78;

  // The top-left corner of the ring's box in an area. Without a centre the ring is centred. With one,
  // on each axis the box is centred on it and kept inside the area, except where the area is not wider
  // (or higher) than the ring: there the ring is centred on that axis whatever the point.
  static QPointF topLeft(std::optional<QPointF> center, QSizeF area);

  // The top-left corner of item index of count inside the ring's box, for an item of itemSide: the
  // first at the top, the others clockwise at equal angles. count must be at least 1.
  static QPointF itemTopLeft(int index, int count, double itemSide);
};

}  // namespace quorvel
