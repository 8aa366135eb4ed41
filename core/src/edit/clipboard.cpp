/*
 * Copies, pastes and clears selected pixels; copy goes through the same lifting routine as a
 * floating selection's lift, without a buffer to cut from.
 */
#include "core/src/edit/clipboard.h"

namespace quorvel {

std::optional<FloatingSelection> Clipboard::copy(const PixelBuffer& buffer, const Selection& selection) {
  return detail::liftSelected(buffer, selection, nullptr);
}

FloatingSelection Clipboard::paste(const FloatingSelection& clip, std::optional<int> x, std::optional<int> y) {
  // The pixels are duplicated because a floating selection can recolour its buffer in place, which
  // would otherwise alter the clip.
  return FloatingSelection(clip.pixels()->copy(), x.value_or(clip.x()), y.value_or(clip.y()));
}

std::int64_t Clipboard::deleteSelection(PixelBuffer& buffer, const Selection& selection) {
  // Must come first: the mask is read below with pixel indices.
  checkSelectionSize(selection, buffer);
  std::int64_t cleared = 0;
  PixelVector& pixels = buffer.pixels();
  const std::vector<std::uint8_t>& mask = selection.mask();
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (mask[i] == 0 || pixels[i] == 0) continue;
    pixels[i] = 0;
    ++cleared;
  }
  return cleared;
}

}  // namespace quorvel
