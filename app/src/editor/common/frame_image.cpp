/*
 * Draws a frame through a FramePainter, a value holding the image, tiling, document size and
 * checker cell. Scope and image cache notifications end in refresh, which builds a fresh painter
 * and compares it with the one last painted, so a notification that changes nothing visible costs
 * no repaint. paintEvent stores the painter it draws with, which becomes the basis of the next
 * comparison.
 */
#include "app/src/editor/common/frame_image.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"
#include "core/src/model/document.h"
#include "design/src/qv_colors.h"
#include "design/src/widgets/qv_checkerboard.h"

namespace quorvel {

namespace {

constexpr double kMinChecker = 4;

}  // namespace

std::vector<QRectF> FramePainter::copyRects(int width, int height, bool tiled, QSizeF area) {
  std::vector<QRectF> rects;
  // An empty document yields no rectangles, which also keeps the divisions below from dividing by
  // zero.
  if (width <= 0 || height <= 0) return rects;
  const int copies = tiled ? 3 : 1;
  double scale = std::min(area.width() / (width * copies), area.height() / (height * copies));
  // Whole factors keep the pixels even in size. A tiled 16 x 16 document in a 200 x 200 area gives
  // 200 / 48 = 4.17, cut to 4, so copies are 64 wide and start at 4, 68 and 132. Below 1 the
  // fraction must stay, since flooring it would give 0.
  if (scale >= 1) scale = std::floor(scale);
  const double w = width * scale;
  const double h = height * scale;
  const double left = (area.width() - copies * w) / 2;
  const double top = (area.height() - copies * h) / 2;
  for (int i = 0; i < copies; ++i) {
    for (int j = 0; j < copies; ++j) {
      rects.emplace_back(std::round(j * w + left), std::round(i * h + top), w, h);
    }
  }
  return rects;
}

void FramePainter::paint(QPainter& painter, QSizeF area) const {
  QvCheckerPainter(std::max(checkerCell_, kMinChecker), QColor(QvColors::inset), QColor(QvColors::raised))
      .paint(painter, area);
  if (image_.isNull()) return;
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  for (const QRectF& rect : copyRects(width_, height_, tiled_, area)) painter.drawImage(rect, image_);
  painter.restore();
}

bool FramePainter::shouldRepaint(const FramePainter& previous) const {
  // The key identifies the image's data without comparing pixels. The checker cell is left out, so
  // a change of it has to ask for its own repaint.
  return image_.cacheKey() != previous.image_.cacheKey() || tiled_ != previous.tiled_ || width_ != previous.width_ ||
         height_ != previous.height_;
}

FrameImage::FrameImage(int frame, bool tiled, double checkerCell, QWidget* parent)
    : QWidget(parent), frame_(frame), tiled_(tiled), checkerCell_(checkerCell) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  if (parent != nullptr) EditorScope::of(parent);  // std::logic_error at once where there is no scope
  followScope(this, [this](EditorController&) { follow(); });
}

void FrameImage::follow() {
  scope_ = EditorScope::find(this);
  if (!scope_) return;
  // The link covers cache changes only. The refresh after it is still needed on every controller
  // notification, as the document size may have changed while the cache stayed the same object.
  images_.follow(&scope_->images(), &EditorImages::changed, this, [this] { refresh(); });
  refresh();
}

void FrameImage::setFrame(int frame) {
  if (frame == frame_) return;
  frame_ = frame;
  refresh();
}

void FrameImage::setTiled(bool tiled) {
  if (tiled == tiled_) return;
  tiled_ = tiled;
  refresh();
}

void FrameImage::setCheckerCell(double cell) {
  if (cell == checkerCell_) return;
  checkerCell_ = cell;
  // Calls update directly, because refresh would see no difference in the cell size.
  update();
}

FramePainter FrameImage::currentPainter() const {
  const PixelDocument& document = scope_->controller().document();
  return FramePainter(scope_->images().frameImage(frame_), tiled_, document.width, document.height, checkerCell_);
}

void FrameImage::refresh() {
  if (!scope_) return;
  if (!painted_ || currentPainter().shouldRepaint(*painted_)) update();
}

void FrameImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!scope_) return;
  painted_ = currentPainter();
  repaints_ += 1;
  painted_->paint(painter, QSizeF(size()));
}

}  // namespace quorvel
