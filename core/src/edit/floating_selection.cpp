/*
 * Holds pixels lifted off a buffer while they are moved, transformed, recoloured and dropped back.
 * The position is stored as a doubled centre, and the corner is derived from it and the current
 * size, so a transform that changes the size stays centred. Free rotation keeps an unrotated
 * source and a running angle; the other pixel edits discard both.
 */
#include "core/src/edit/floating_selection.h"

#include <limits>
#include <string>

#include "core/src/base/errors.h"
#include "core/src/edit/transform.h"

namespace quorvel {

namespace {

// 2 * corner + side, refused (RangeError naming the parameter) when it leaves the int range.
int doubledCentre(std::int64_t corner2PlusSide, std::int64_t reported, const char* name) {
  if (corner2PlusSide < std::numeric_limits<int>::min() || corner2PlusSide > std::numeric_limits<int>::max()) {
    throw RangeError::value(reported, name, "Position out of range");
  }
  return static_cast<int>(corner2PlusSide);
}

}  // namespace

FloatingSelection::FloatingSelection(PixelBufferPtr pixels, int x, int y) : pixels_(std::move(pixels)) {
  if (!pixels_) throw ArgumentError("A floating selection needs pixels");
  // Doubling keeps half pixels exact. Corner 3 with width 5 stores 11; at width 2 the corner reads
  // (11 - 2) >> 1 = 4, and back at width 5 it is 3 again.
  centerX2_ = doubledCentre(2 * std::int64_t{x} + pixels_->width(), x, "x");
  centerY2_ = doubledCentre(2 * std::int64_t{y} + pixels_->height(), y, "y");
}

std::optional<FloatingSelection> FloatingSelection::lift(PixelBuffer& buffer, const Selection& selection, bool cut) {
  return detail::liftSelected(buffer, selection, cut ? &buffer : nullptr);
}

std::optional<FloatingSelection> detail::liftSelected(const PixelBuffer& source, const Selection& selection,
                                                      PixelBuffer* cutTarget) {
  checkSelectionSize(selection, source);
  const OptionalBounds bounds = selection.bounds();
  if (!bounds) return std::nullopt;
  auto lifted = std::make_shared<PixelBuffer>(bounds->w, bounds->h);
  const auto width = static_cast<std::size_t>(source.width());
  const auto liftedWidth = static_cast<std::size_t>(bounds->w);
  for (int i = 0; i < bounds->h; ++i) {
    for (int j = 0; j < bounds->w; ++j) {
      const std::size_t index =
          static_cast<std::size_t>(bounds->x + j) + static_cast<std::size_t>(bounds->y + i) * width;
      if (selection.mask()[index] == 0) continue;
      // The copy must precede the clearing, since source and cut target are the same buffer when
      // lift cuts.
      lifted->data()[static_cast<std::size_t>(j) + static_cast<std::size_t>(i) * liftedWidth] = source.data()[index];
      if (cutTarget) cutTarget->data()[index] = 0;
    }
  }
  return FloatingSelection(std::move(lifted), bounds->x, bounds->y);
}

// The shift rounds down for negative values too, where division would round towards zero: centre 1
// with width 2 gives -1, not 0.
int FloatingSelection::x() const { return static_cast<int>((std::int64_t{centerX2_} - pixels_->width()) >> 1); }
int FloatingSelection::y() const { return static_cast<int>((std::int64_t{centerY2_} - pixels_->height()) >> 1); }

// Keeps the centre, not the corner: 4 wide at x 10 replaced by 8 wide moves to x 8.
void FloatingSelection::setPixels(PixelBufferPtr pixels) {
  if (!pixels) throw ArgumentError("A floating selection needs pixels");
  replacePixels(std::move(pixels));
}

// Forgets the rotation source, so the next free rotation starts from these pixels at angle 0.
void FloatingSelection::replacePixels(PixelBufferPtr pixels) {
  pixels_ = std::move(pixels);
  rotationSource_.reset();
  angle_ = 0;
}

void FloatingSelection::moveBy(int dx, int dy) {
  // Both axes are computed before either is stored, so an overflow in one leaves the position as
  // it was.
  const int newX2 = doubledCentre(std::int64_t{centerX2_} + 2 * std::int64_t{dx}, dx, "dx");
  const int newY2 = doubledCentre(std::int64_t{centerY2_} + 2 * std::int64_t{dy}, dy, "dy");
  centerX2_ = newX2;
  centerY2_ = newY2;
}

PixelBufferPtr FloatingSelection::rotate90() {
  replacePixels(Transforms::rotate90(*pixels_));
  return pixels_;
}

PixelBufferPtr FloatingSelection::flipHorizontal() {
  replacePixels(Transforms::flipHorizontal(*pixels_));
  return pixels_;
}

PixelBufferPtr FloatingSelection::flipVertical() {
  replacePixels(Transforms::flipVertical(*pixels_));
  return pixels_;
}

PixelBufferPtr FloatingSelection::scale(int numerator, int denominator) {
  replacePixels(Transforms::scale(*pixels_, numerator, denominator));
  return pixels_;
}

void FloatingSelection::rotate(double delta) {
  // The first turn adopts the current pixels as source and later turns start from it again.
  // Turning by 30 and then 15 renders the source once at 45, so resampling losses do not add up.
  std::shared_ptr<const PixelBuffer> source = rotationSource_ ? rotationSource_ : pixels_;
  const double newAngle = angle_ + delta;
  PixelBufferPtr turned = Transforms::rotateFree(*source, newAngle);
  // State changes only after rotateFree has returned, so an exception leaves the selection as it
  // was.
  pixels_ = std::move(turned);
  angle_ = newAngle;
  rotationSource_ = std::move(source);
}

void FloatingSelection::fill(Color color) {
  bool changed = false;
  for (Color& pixel : pixels_->pixels()) {
    // Any alpha above 0 counts as filled. The new colour replaces the alpha as well.
    if ((pixel >> 24) == 0) continue;
    pixel = color;
    changed = true;
  }
  if (changed) pixels_->touch();
  // A kept source would bring the old colours back at the next rotation.
  rotationSource_.reset();
  angle_ = 0;
}

Selection FloatingSelection::maskOn(int width, int height) const {
  Selection out(width, height);
  const int left = x();
  const int top = y();
  for (int i = 0; i < pixels_->height(); ++i) {
    // Worked out in 64 bits, because a corner near the int limit plus an offset could overflow.
    const std::int64_t cy = std::int64_t{top} + i;
    if (cy < 0 || cy >= height) continue;
    for (int j = 0; j < pixels_->width(); ++j) {
      const std::int64_t cx = std::int64_t{left} + j;
      if (cx < 0 || cx >= width) continue;
      if ((pixels_->get(j, i) >> 24) == 0) continue;
      out.mask()[static_cast<std::size_t>(cx + cy * width)] = 1;
    }
  }
  return out;
}

void FloatingSelection::dropOnto(PixelBuffer& buffer) const { buffer.blit(*pixels_, x(), y(), true); }

// The member-wise copy shares the rotation source, which is only read; the visible pixels are
// duplicated because fill writes them in place.
FloatingSelection FloatingSelection::copy() const {
  FloatingSelection out(*this);
  out.pixels_ = pixels_->copy();
  return out;
}

}  // namespace quorvel
