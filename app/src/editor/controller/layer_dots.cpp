#include "app/src/editor/controller/layer_dots.h"

#include <unordered_map>
#include <vector>

#include "app/src/editor/controller/editor_core.h"
#include "core/src/model/layer_label_color.h"

namespace quorvel {

std::optional<Color> LayerDots::dominantColor(const PixelBuffer& buffer) {
  if (!buffer.isAllocated()) return std::nullopt;
  // The colours are visited in the order first met, so a tie goes to the one met first.
  std::unordered_map<Color, std::int64_t> counts;
  std::vector<Color> order;
  for (Color pixel : buffer.pixels()) {
    if ((pixel >> 24) == 0) continue;
    auto [it, fresh] = counts.try_emplace(pixel, 0);
    if (fresh) order.push_back(pixel);
    it->second += 1;
  }
  std::optional<Color> best;
  std::int64_t bestCount = 0;
  for (Color color : order) {
    std::int64_t count = counts[color];
    if (color == kOutlineColor) count /= 8;
    if (count > bestCount) {
      best = color;
      bestCount = count;
    }
  }
  return best;
}

std::optional<Color> LayerDots::layerDot(int leaf) {
  const EditorCore& c = core();
  const PixelDocument& doc = *c.document;
  if (leaf < 0 || leaf >= doc.layerCount()) return std::nullopt;
  const LayerPtr& layer = doc.layers()[static_cast<std::size_t>(leaf)];
  if (layer->label != LayerLabel::none) return layerLabelColor(layer->label);
  const PixelBufferPtr& buffer = doc.buffer(c.frame, leaf);
  auto it = entries_.find(leaf);
  if (it != entries_.end() && it->second.buffer == buffer && it->second.revision == buffer->revision()) {
    return it->second.color;
  }
  scans_ += 1;
  const std::optional<Color> color = dominantColor(*buffer);
  entries_[leaf] = Entry{buffer, buffer->revision(), color};
  return color;
}

}  // namespace quorvel
