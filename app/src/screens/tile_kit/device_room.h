#pragma once
// The room a tile map's picture is centred in on its window's device: the device pixels wholly inside
// the view's box. A box edge between two device pixels leaves the half-covered pixel out, so the room,
// and whatever is drawn round the picture in it, is the same on either side.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QTransform>

namespace quorvel {

class DeviceRoom {
 public:
  // The room of a box of that size at the origin of the coordinates toDevice maps to device pixels.
  static DeviceRoom of(const QTransform& toDevice, const QSizeF& box);

  const QRect& pixels() const { return pixels_; }
  // The top left of a picture of `size` device pixels centred in the room: an odd pixel of room goes
  // right and down.
  QPoint centred(const QSize& size) const;

 private:
  explicit DeviceRoom(const QRect& pixels) : pixels_(pixels) {}

  QRect pixels_;
};

}  // namespace quorvel
