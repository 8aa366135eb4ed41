#pragma once
// Pixels lifted out of a cel so they can be moved, turned, flipped, scaled and recoloured before they
// are put back. Plain data: the editor holds the floating selection and records each change itself.

#include <cstdint>
#include <optional>

#include "core/src/model/pixel_buffer.h"
#include "core/src/model/selection.h"

namespace quorvel {

class FloatingSelection {
 public:
  // The pixels with their top-left corner at (x, y); no rotation state. Null pixels: ArgumentError.
  // A corner so far off that twice its centre leaves the int range: RangeError naming "x" or "y".
  FloatingSelection(PixelBufferPtr pixels, int x, int y);

  // The selected pixels of a buffer of the selection's size, in a buffer the size of the selection's
  // bounds (unselected cells transparent), placed at the bounds' corner. With cut the lifted source
  // pixels become 0; the source's revision is left to the caller, who records the change. A selection of
  // another size: the ArgumentError of checkSelectionSize, buffer untouched. Empty selection: nothing.
  static std::optional<FloatingSelection> lift(PixelBuffer& buffer, const Selection& selection, bool cut = true);

  const PixelBufferPtr& pixels() const { return pixels_; }
  // Replaces the pixels and clears the rotation state; the centre stays.
  void setPixels(PixelBufferPtr pixels);
  // The pixels as they were before the current run of free rotations; null when none is in effect.
  const std::shared_ptr<const PixelBuffer>& rotationSource() const { return rotationSource_; }
  // The accumulated free rotation in radians; 0 when none.
  double angle() const { return angle_; }
  // Twice the centre (2x + width, 2y + height): positions stay integers whatever the size does.
  int centerX2() const { return centerX2_; }
  int centerY2() const { return centerY2_; }
  // The top-left corner, derived from the centre and the current size (rounded towards minus infinity).
  int x() const;
  int y() const;

  // Moves the centre; the rotation state stays. A move that takes twice the centre out of the int range:
  // RangeError naming "dx" or "dy", nothing moved.
  void moveBy(int dx, int dy);
  // Each replaces the pixels (about the same centre), clears the rotation state and answers the new pixels.
  PixelBufferPtr rotate90();
  PixelBufferPtr flipHorizontal();
  PixelBufferPtr flipVertical();
  // Transforms::scale's errors ("Scale must be positive") leave the selection unchanged.
  PixelBufferPtr scale(int numerator, int denominator);
  // Free rotation by delta added to the accumulated angle, always resampled from the pixels the run of
  // rotations started from, so repeated small turns do not wear the picture down.
  void rotate(double delta);
  // Writes the colour into every floating pixel with alpha, in place, and clears the rotation state.
  void fill(Color color);
  // A width x height selection of the canvas cells under the opaque floating pixels; off-canvas cells dropped.
  Selection maskOn(int width, int height) const;
  // Writes the pixels with alpha into the buffer at (x, y); the buffer's revision advances once.
  void dropOnto(PixelBuffer& buffer) const;
  // The pixels copied; centre, angle and rotation source (shared: nothing changes a source in place) kept.
  FloatingSelection copy() const;

 private:
  void replacePixels(PixelBufferPtr pixels);

  PixelBufferPtr pixels_;
  std::shared_ptr<const PixelBuffer> rotationSource_;
  double angle_ = 0;
  int centerX2_;
  int centerY2_;
};

namespace detail {
// The lift's walk over a source that is only read; with a cut target (the source itself) the lifted
// pixels are cleared there.
std::optional<FloatingSelection> liftSelected(const PixelBuffer& source, const Selection& selection,
                                              PixelBuffer* cutTarget);
}  // namespace detail

}  // namespace quorvel
