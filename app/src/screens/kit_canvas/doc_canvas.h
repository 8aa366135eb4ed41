#pragma once
// The picture view of tool screens that let the user point into the picture (hit boxes, selections):
// the picture fitted at the largest whole scale its room allows (fill says how much of the room),
// painted cell by cell over a checker with an optional grid, the screen's own marks painted on top, and
// pointer events reported as picture cells. Cells are not clamped: they may lie outside the picture.
//
// Pointer events: a press reports onDown; a move while pressed onHover then onMove; the release onUp,
// then onTap when nothing moved in between; a move without a button onHover; leaving the view onHover
// with none. Every button counts alike.
//
// The picture layer is kept as an image while the picture (buffer and revision), the transform and the
// grid stay the same, so a repaint driven by an animation (marching ants) redraws only the overlay; the
// image has exactly the pixels that painting the cells directly gives.
//
// On a screen of any pixel ratio each cell is a whole block of device pixels: the transform is fitted
// on the device (DocTransform::fit), and pointer events map through the same transform from where the
// window has them, to the device pixel.

#include <functional>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "app/src/screens/kit_canvas/doc_picture.h"
#include "app/src/screens/kit_canvas/doc_transform.h"
#include "core/src/model/pixel_buffer.h"

class QVariantAnimation;

namespace quorvel {

class DocCanvas : public QWidget {
  Q_OBJECT

 public:
  using Overlay = std::function<void(QPainter& painter, const DocTransform& transform)>;
  using CellCallback = std::function<void(PixelPoint cell)>;

  struct State {
    PixelBufferPtr image;                   // the picture shown, usually a frame composite
    Overlay overlay;                        // the screen's marks over the picture
    QPointer<QVariantAnimation> repaint;    // each of its ticks repaints the canvas
    CellCallback onDown;
    CellCallback onMove;
    CellCallback onUp;
    std::function<void(std::optional<PixelPoint> cell)> onHover;  // none: the pointer left
    CellCallback onTap;
    bool grid = false;
    double fill = 0.8;                      // fraction of the view's width and height the picture may use
    QString label;                          // the accessible name
  };

  explicit DocCanvas(QWidget* parent = nullptr);

  void setState(State state);
  const State& state() const { return state_; }

  // The transform of a picture in a view of the given size, shown through toDevice.
  static DocTransform transformFor(const PixelBuffer& image, const QSizeF& view, double fill,
                                   const QTransform& toDevice = {});
  // The transform for the canvas's present size on its window's device; an empty one without a picture.
  DocTransform transform() const;
  // Times the picture layer was painted anew, rather than taken from the kept image.
  int pictureRenders() const { return picture_.renders(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  PixelPoint cellAt(const QMouseEvent& event) const;

  State state_;
  QMetaObject::Connection repaintConnection_;
  bool pressed_ = false;
  bool moved_ = false;
  DocPictureCache picture_;
};

}  // namespace quorvel
