#include "app/src/editor/panels/colors/top_colors.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "core/src/model/pixel_buffer.h"

namespace quorvel {

std::vector<Color> topColors(const PixelBuffer& buffer) {
  // Colours in the order first met, with their counts beside them.
  std::vector<Color> colors;
  std::vector<std::int64_t> counts;
  std::unordered_map<Color, std::size_t> positions;
  for (const Color color : buffer.pixels()) {
    if (Rgba::isTransparent(color)) continue;
    const auto [it, added] = positions.try_emplace(color, colors.size());
    if (added) {
      colors.push_back(color);
      counts.push_back(0);
    }
    counts[it->second] += 1;
  }
  std::vector<std::size_t> order(colors.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Stable, so equal counts keep the order of first appearance.
  std::stable_sort(order.begin(), order.end(), [&counts](std::size_t a, std::size_t b) { return counts[a] > counts[b]; });
  std::vector<Color> top;
  for (std::size_t i = 0; i < order.size() && top.size() < static_cast<std::size_t>(kTopColorCount); ++i) {
    top.push_back(colors[order[i]]);
  }
  return top;
}

}  // namespace quorvel
