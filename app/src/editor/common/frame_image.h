#pragma once
// A thumbnail of one frame from the editor's image cache, over a checkerboard, drawn as one copy or,
// tiled, as a 3 x 3 block of copies, scaled to fit (by whole numbers from 1 up) and centred. It finds
// the controller and the image cache through the nearest editor scope and repaints when either
// notifies.

#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QWidget>
#include <optional>
#include <vector>

#include "app/src/editor/common/scope_join.h"

namespace quorvel {

class EditorScope;

// Paints a frame's image at the document's size into an area.
class FramePainter {
 public:
  FramePainter(QImage image, bool tiled, int width, int height, double checkerCell)
      : image_(std::move(image)), tiled_(tiled), width_(width), height_(height), checkerCell_(checkerCell) {}

  void paint(QPainter& painter, QSizeF area) const;
  // True when the image object, the tiled flag or the document size differs.
  bool shouldRepaint(const FramePainter& previous) const;

  // Where the copies go in an area: one, or nine row by row when tiled.
  static std::vector<QRectF> copyRects(int width, int height, bool tiled, QSizeF area);

 private:
  QImage image_;
  bool tiled_;
  int width_;
  int height_;
  double checkerCell_;
};

class FrameImage final : public QWidget {
  Q_OBJECT

 public:
  // Must be placed under an editor scope: with a parent it joins it at once (std::logic_error where
  // there is none), without one when it is given a parent. It follows the scope through followScope,
  // and the image cache through a link of its own.
  FrameImage(int frame, bool tiled, double checkerCell, QWidget* parent = nullptr);

  int frame() const { return frame_; }
  bool tiled() const { return tiled_; }
  // Show another frame or switch the tiling in place; a repaint follows only when something changed.
  void setFrame(int frame);
  void setTiled(bool tiled);
  void setCheckerCell(double cell);
  int repaints() const { return repaints_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Finds the scope again and follows its image cache; refreshes.
  void follow();
  void refresh();
  FramePainter currentPainter() const;

  int frame_;
  bool tiled_;
  double checkerCell_;
  QPointer<EditorScope> scope_;
  NotifierLink images_;
  std::optional<FramePainter> painted_;
  int repaints_ = 0;
};

}  // namespace quorvel
