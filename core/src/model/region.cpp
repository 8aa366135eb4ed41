#include "core/src/model/region.h"

namespace quorvel {

RegionMask floodRegion(const PixelBuffer& buffer, int x, int y) {
  const int width = buffer.width();
  const int height = buffer.height();
  RegionMask mask(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  if (!buffer.contains(x, y)) return mask;

  const PixelVector& pixels = buffer.pixels();
  const auto w = static_cast<std::size_t>(width);
  const Color target = pixels[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * w];
  auto open = [&](std::size_t index) { return mask[index] == 0 && pixels[index] == target; };

  // Last in, first out: every entry is the first pixel of a run still to be filled.
  std::vector<std::size_t> stack{static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * w};
  while (!stack.empty()) {
    const std::size_t index = stack.back();
    stack.pop_back();
    if (mask[index] != 0) continue;
    const std::size_t row = index / w;
    const std::size_t rowStart = row * w;
    std::size_t left = index - rowStart;
    std::size_t right = left;
    while (left > 0 && open(rowStart + left - 1)) --left;
    while (right + 1 < w && open(rowStart + right + 1)) ++right;
    for (std::size_t c = left; c <= right; ++c) mask[rowStart + c] = 1;

    // The row above, then the row below: push the first pixel of every open run over [left, right].
    auto pushRuns = [&](std::size_t otherRowStart) {
      bool previousOpen = false;
      for (std::size_t c = left; c <= right; ++c) {
        const bool isOpen = open(otherRowStart + c);
        if (isOpen && !previousOpen) stack.push_back(otherRowStart + c);
        previousOpen = isOpen;
      }
    };
    if (row > 0) pushRuns(rowStart - w);
    if (row + 1 < static_cast<std::size_t>(height)) pushRuns(rowStart + w);
  }
  return mask;
}

}  // namespace quorvel
