#pragma once
// The map picture of a tile-map editor: an image, or a window cut from it, drawn crisp at the largest
// comfortable scale the room allows (scaleFor), centred, with pointer input reported in fractional image
// coordinates; a drag reports every position on its way, a pixel apart, however fast it goes. It keeps
// only what it is given; the editor owns every state.
//
// The picture is placed on the device pixels of its window (Placement), and painting and pointer input
// both go through that one placement, so a press lands in the image pixel drawn under it. On a screen of
// ratio 1 the scale is scaleFor's, fractional ones drawn with whole-pixel edges. On a scaled screen every
// image pixel is an equal square of whole device pixels: the largest that fits the view (and the frame a
// subclass draws round the picture), up to maxScale times the ratio (below one device pixel the edges
// are whole device pixels instead).

#include <functional>
#include <optional>

#include <QPointF>
#include <QRect>
#include <QString>
#include <QTransform>
#include <QWidget>

#include "app/src/screens/tile_kit/drag_trail.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class PixelMapView : public QWidget {
  Q_OBJECT

 public:
  struct State {
    PixelBufferPtr image;
    QString label;  // for accessibility
    std::optional<QRect> window;  // in image pixels; none: the whole image
    double maxScale = 2;
    std::function<void(QPointF)> onDown;
    std::function<void(QPointF)> onMove;  // while pressed
    std::function<void()> onUp;           // a release or a cancelled pointer
    std::function<void(std::optional<QPointF>)> onHover;  // none when the pointer leaves
  };

  explicit PixelMapView(State state, QWidget* parent = nullptr);

  // Cuts the window's pixels once, here, not on every paint.
  void setState(State state);
  const State& state() const { return state_; }

  // Where the shown picture lies on a device: image column i (row alike) starts at device pixel
  // origin + edge(i), so neighbours share their edge exactly and a device pixel belongs to one column:
  // the one its centre lies in, where a press on it is taken.
  struct Placement {
    QPointF origin;      // a whole device pixel
    double scale = 1;    // device pixels per image pixel
    int width = 0;       // the picture's size in image pixels
    int height = 0;
    // Device pixels from the origin to the start of column (or row) i: ceil(i × scale − 0.5), so that
    // the device pixel at origin + k shows column floor((k + 0.5) / scale), the column a press there
    // reports. At a whole scale that is i × scale.
    int edge(int i) const;
    // The device rectangle of the whole picture.
    QRect bounds() const;
  };

  // The scale of a w × h picture in a room of that size, for a map view capped at maxScale 2: with
  // s = min(room width / w, room height / h), maxScale from s ≥ maxScale, s itself from 1.5, 1 from 1,
  // s below 1. Small fractional scales blur a pixel map, so between 1 and 1.5 it stays at 1.
  static double scaleFor(int w, int h, const QSizeF& room, double maxScale = 2);
  // The shown picture: the window's pixels (transparent where the window leaves the image) or the image.
  const PixelBufferPtr& picture() const { return picture_; }
  // The picture's place on a device this view is shown through (its coordinates mapped by toDevice).
  Placement placement(const QTransform& toDevice) const;
  // Logical pixels per image pixel, as drawn on the window's device.
  double scale() const;
  // Where the picture is drawn inside the widget, on the window's device.
  QRectF pictureRect() const;
  // The image point under a widget position, through the placement on the window's device.
  QPointF imagePoint(const QPointF& position) const;

  QSize sizeHint() const override;

 protected:
  // Device pixels drawn round the picture on every side at a device pixel ratio, which the picture
  // leaves room for on a scaled screen: none here.
  virtual int frameWidth(double ratio) const;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void hoverNone();
  // Whether a widget position lies on the picture's device pixels.
  bool onPicture(const QPointF& position) const;

  State state_;
  PixelBufferPtr picture_;
  QPoint origin_;  // the window's top left in the image
  bool pressed_ = false;
  DragTrail trail_;  // while pressed, in widget coordinates
  bool hovering_ = false;
};

}  // namespace quorvel
