/*
 * Fits the document into a fixed square and places the frame image there. sync derives the
 * position and the checker cell from one scale rule, so both follow a change of document size.
 */
#include "app/src/editor/panels/preview/frame_preview.h"

#include <algorithm>
#include <cmath>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/frame_image.h"
#include "app/src/editor/common/scope_join.h"
#include "app/src/editor/controller/editor_controller.h"

namespace quorvel {

double FramePreview::scaleFor(int size, int width, int height) {
  // The 1 keeps the division defined for a 0 x 0 document.
  const int side = std::max({width, height, 1});
  const double scale = static_cast<double>(size) / side;
  if (scale < 1) return scale;
  // A 48 x 32 document in a box of 256 gives 5.33, floored to 5, so the image is 240 x 160 at (8,
  // 48).
  return std::clamp(std::floor(scale), 1.0, kMaxScale);
}

QRectF FramePreview::imageRect(int size, int width, int height) {
  const double scale = scaleFor(size, width, height);
  const double w = width * scale;
  const double h = height * scale;
  return {(size - w) / 2, (size - h) / 2, w, h};
}

double FramePreview::checkerCellFor(double scale) { return std::max(scale, kMinChecker); }

FramePreview::FramePreview(int size, QWidget* parent) : QWidget(parent), size_(size) {
  setFixedSize(size, size);
  image_ = new FrameImage(EditorScope::of(parent).controller().frame(), false, kMinChecker, this);
  image_->setObjectName(QStringLiteral("frame-preview"));
  followScope(this, [this](EditorController& controller) { sync(controller); });
}

void FramePreview::sync(EditorController& controller) {
  const PixelDocument& document = controller.document();
  const QRectF region = imageRect(size_, document.width, document.height);
  // Widens fractional edges outwards to whole pixels, as widget geometry needs integers.
  image_->setGeometry(region.toAlignedRect());
  image_->setCheckerCell(checkerCellFor(scaleFor(size_, document.width, document.height)));
  image_->setFrame(controller.frame());
}

}  // namespace quorvel
