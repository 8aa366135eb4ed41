/*
 * Converts a view's box to whole device pixels and finds where a picture sits centred among them.
 */
#include "app/src/screens/tile_kit/device_room.h"

#include <cmath>

#include "design/src/widgets/qv_pixel_blocks.h"

namespace quorvel {

DeviceRoom DeviceRoom::of(const QTransform& toDevice, const QSizeF& box) {
  const QRectF view = toDevice.mapRect(QRectF(QPointF(0, 0), box));
  // Start edges round up and end edges down: settled edges 10.4 and 20.6 leave pixels 11 to 19, a
  // width of 9.
  const auto first = [](double edge) { return static_cast<int>(std::ceil(QvDevicePixels::settled(edge))); };
  const auto end = [](double edge) { return static_cast<int>(std::floor(QvDevicePixels::settled(edge))); };
  const QPoint topLeft(first(view.left()), first(view.top()));
  return DeviceRoom(QRect(topLeft, QSize(end(view.right()) - topLeft.x(), end(view.bottom()) - topLeft.y())));
}

QPoint DeviceRoom::centred(const QSize& size) const {
  // Floor also covers a picture larger than the room: a spare of −3 gives −2, where integer
  // division would give −1.
  const auto half = [](int spare) { return static_cast<int>(std::floor(spare / 2.0)); };
  return pixels_.topLeft() + QPoint(half(pixels_.width() - size.width()), half(pixels_.height() - size.height()));
}

}  // namespace quorvel
