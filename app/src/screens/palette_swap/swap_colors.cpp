#include "app/src/screens/palette_swap/swap_colors.h"

#include <algorithm>
#include <unordered_set>

#include "core/src/color/color.h"

namespace quorvel {

namespace {

// Every distinct colour with alpha of every distinct buffer, in the order first met (buffers in the
// order the cel table gives them, pixels in row order).
std::vector<Color> colorsInOrder(const PixelDocument& document) {
  std::vector<Color> order;
  std::unordered_set<Color> seen;
  for (const PixelBufferPtr& buffer : document.uniqueBuffers()) {
    if (!buffer->isAllocated()) continue;
    // Art is mostly runs: a pixel equal to the one before it needs no look-up.
    bool hasLast = false;
    Color last = 0;
    for (Color pixel : std::as_const(*buffer).pixels()) {
      if (hasLast && pixel == last) continue;
      hasLast = true;
      last = pixel;
      if (Rgba::alpha(pixel) == 0) continue;
      if (seen.insert(pixel).second) order.push_back(pixel);
    }
  }
  return order;
}

}  // namespace

QString massName(int index, int count) {
  if (count == 3) {
    static const QString kThree[] = {QStringLiteral("Mảng sáng"), QStringLiteral("Mảng giữa"), QStringLiteral("Mảng tối")};
    return kThree[index];
  }
  return QStringLiteral("Mảng ") + QString::number(index + 1);
}

QString keptName(Color color) {
  return ColorMath::luminance(color) >= 0.2 ? QStringLiteral("Điểm sáng") : QStringLiteral("Nét viền");
}

SwapColors scanSwapColors(const PixelDocument& document) {
  // Each colour's luminance once, beside it: a sort would otherwise work it out at every comparison.
  using Keyed = std::pair<double, Color>;
  std::vector<Keyed> masses;
  std::vector<Keyed> kept;
  for (Color color : colorsInOrder(document)) {
    (ColorMath::isBlackOrWhite(color) ? kept : masses).emplace_back(ColorMath::luminance(color), color);
  }
  // Stable sorts: colours of equal luminance stay in the order first met.
  std::stable_sort(masses.begin(), masses.end(), [](const Keyed& a, const Keyed& b) { return a.first > b.first; });
  std::stable_sort(kept.begin(), kept.end(), [](const Keyed& a, const Keyed& b) { return a.first < b.first; });
  SwapColors out;
  const int count = static_cast<int>(masses.size());
  out.masses.reserve(masses.size());
  for (int i = 0; i < count; ++i) out.masses.push_back({masses[static_cast<std::size_t>(i)].second, massName(i, count)});
  out.kept.reserve(kept.size());
  for (const Keyed& entry : kept) out.kept.push_back(entry.second);
  return out;
}

const SwapColors& SwapColorsCache::of(const PixelDocument& document) {
  const std::vector<PixelBufferPtr> buffers = document.uniqueBuffers();
  const bool same = scans_ > 0 && buffers.size() == seen_.size() &&
                    std::equal(buffers.begin(), buffers.end(), seen_.begin(), [](const PixelBufferPtr& buffer, const auto& entry) {
                      return buffer == entry.first && buffer->revision() == entry.second;
                    });
  if (same) return colors_;
  colors_ = scanSwapColors(document);
  seen_.clear();
  seen_.reserve(buffers.size());
  for (const PixelBufferPtr& buffer : buffers) seen_.emplace_back(buffer, buffer->revision());
  scans_ += 1;
  return colors_;
}

}  // namespace quorvel
