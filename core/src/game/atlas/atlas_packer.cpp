#include "core/src/game/atlas/atlas_packer.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/src/base/errors.h"

namespace quorvel {

namespace {

// The smallest power of two at least `value` (and at least 1).
std::int64_t powerOfTwoAtLeast(std::int64_t value) {
  std::int64_t out = 1;
  while (out < value) out *= 2;
  return out;
}

// The widths every page tries: 32, 64, 128 ... up to maxSize; none when maxSize is below 32.
std::vector<std::int64_t> candidateWidths(int maxSize) {
  std::vector<std::int64_t> out;
  for (std::int64_t width = 32; width <= maxSize; width *= 2) out.push_back(width);
  return out;
}

struct ShelfSpot {
  int rect = 0;  // index into the layout's rects
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// One shelf trial: the queue laid out left to right in rows at one page width.
struct Shelf {
  std::vector<ShelfSpot> placed;
  std::vector<int> leftover;  // in queue order
  std::int64_t usedWidth = 0;   // including the trailing padding
  std::int64_t usedHeight = 0;  // including the trailing padding
  std::int64_t pageWidth = 0;
  std::int64_t pageHeight = 0;
  double score = 0;
};

Shelf shelfTrial(const std::vector<AtlasRect>& rects, const std::vector<int>& queue, std::int64_t pageWidth,
                 std::int64_t heightLimit, std::int64_t padding) {
  Shelf shelf;
  std::int64_t x = padding;
  std::int64_t y = padding;
  std::int64_t rowHeight = 0;
  for (int index : queue) {
    const AtlasRect& rect = rects[static_cast<std::size_t>(index)];
    if (pageWidth < rect.width + 2 * padding || heightLimit < rect.height + 2 * padding) {
      shelf.leftover.push_back(index);
      continue;
    }
    if (x + rect.width + padding > pageWidth) {
      y += rowHeight + padding;
      rowHeight = 0;
      x = padding;
    }
    // The row just opened stays open for the rects after this one.
    if (y + rect.height + padding > heightLimit) {
      shelf.leftover.push_back(index);
      continue;
    }
    shelf.placed.push_back({index, x, y});
    x += rect.width + padding;
    rowHeight = std::max<std::int64_t>(rowHeight, rect.height);
    shelf.usedHeight = std::max(shelf.usedHeight, y + rect.height + padding);
    shelf.usedWidth = std::max(shelf.usedWidth, x);
  }
  return shelf;
}

void sizeAndScore(Shelf& shelf, std::int64_t candidateWidth, bool pot) {
  if (pot) {
    shelf.pageWidth = candidateWidth;
    shelf.pageHeight = powerOfTwoAtLeast(std::max<std::int64_t>(shelf.usedHeight, 1));
  } else {
    shelf.pageWidth = std::min(candidateWidth, shelf.usedWidth);
    shelf.pageHeight = shelf.usedHeight;
  }
  // Any leftover outweighs every page area: fewer leftovers win first, then the smaller page.
  shelf.score = static_cast<double>(shelf.leftover.size()) * 1'000'000'000.0 +
                static_cast<double>(shelf.pageWidth) * static_cast<double>(shelf.pageHeight);
}

AtlasPage pageOf(const Shelf& shelf, const std::vector<AtlasRect>& rects) {
  AtlasPage page;
  page.width = static_cast<int>(shelf.pageWidth);
  page.height = static_cast<int>(shelf.pageHeight);
  page.placements.reserve(shelf.placed.size());
  for (const ShelfSpot& spot : shelf.placed) {
    page.placements.push_back(
        {rects[static_cast<std::size_t>(spot.rect)], static_cast<int>(spot.x), static_cast<int>(spot.y)});
  }
  return page;
}

}  // namespace

std::vector<AtlasRect> AtlasPacker::rectsOf(const std::vector<AtlasFrame>& frames, bool trim) {
  std::vector<AtlasRect> rects;
  rects.reserve(frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const AtlasFrame& frame = frames[i];
    if (!frame.image) throw ArgumentError("Atlas frame without an image");
    const PixelBuffer& image = *frame.image;
    AtlasRect rect{static_cast<int>(i), frame, 0, 0, image.width(), image.height()};
    if (trim && frame.trimmable) {
      int minX = image.width(), minY = image.height(), maxX = -1, maxY = -1;
      // A blank buffer has no array yet and no opaque pixel: no need to allocate one to find that out.
      if (image.isAllocated()) {
        const Color* pixels = image.data();
        for (int y = 0; y < image.height(); ++y) {
          const Color* row = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width());
          for (int x = 0; x < image.width(); ++x) {
            if ((row[x] >> 24) == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
          }
        }
      }
      if (maxX < 0) {
        rect.width = 1;
        rect.height = 1;
      } else {
        rect.offsetX = minX;
        rect.offsetY = minY;
        rect.width = maxX - minX + 1;
        rect.height = maxY - minY + 1;
      }
    }
    rects.push_back(std::move(rect));
  }
  return rects;
}

AtlasLayout AtlasPacker::pack(const std::vector<AtlasFrame>& frames, const AtlasOptions& options) {
  if (options.padding < 0) throw RangeError::value(options.padding, "padding");
  AtlasLayout layout;
  layout.rects = rectsOf(frames, options.trim);
  const std::vector<std::int64_t> widths = candidateWidths(options.maxSize);
  if (widths.empty()) return layout;
  // Power-of-two pages round their height up: limiting it to the largest power of two that fits keeps
  // every page within maxSize even when maxSize itself is no power of two.
  const std::int64_t heightLimit = options.pot ? widths.back() : options.maxSize;

  std::vector<int> queue(layout.rects.size());
  for (std::size_t i = 0; i < queue.size(); ++i) queue[i] = static_cast<int>(i);
  std::sort(queue.begin(), queue.end(), [&](int a, int b) {
    const AtlasRect& ra = layout.rects[static_cast<std::size_t>(a)];
    const AtlasRect& rb = layout.rects[static_cast<std::size_t>(b)];
    if (ra.height != rb.height) return ra.height > rb.height;
    if (ra.width != rb.width) return ra.width > rb.width;
    return a < b;
  });

  while (!queue.empty() && layout.pages.size() < static_cast<std::size_t>(AtlasOptions::maxPages)) {
    std::optional<Shelf> best;
    for (std::int64_t width : widths) {
      Shelf shelf = shelfTrial(layout.rects, queue, width, heightLimit, options.padding);
      if (shelf.placed.empty()) continue;
      sizeAndScore(shelf, width, options.pot);
      // Only a strictly lower score replaces the winner, so equal scores keep the narrower page.
      if (!best || shelf.score < best->score) best = std::move(shelf);
    }
    if (!best) break;
    layout.pages.push_back(pageOf(*best, layout.rects));
    queue = std::move(best->leftover);
  }
  return layout;
}

std::string AtlasPacker::pageName(int pageIndex, int pageCount, int scale) {
  std::string name = "atlas";
  if (pageCount >= 2) {
    // Appended piece by piece: `"_" + std::to_string(…)` draws a false -Wrestrict from GCC 12 at -O2.
    name += '_';
    name += std::to_string(std::int64_t{pageIndex} + 1);
  }
  name += detail::atlasScaleSuffix(scale);
  return name + ".png";
}

std::vector<AtlasTextFile> AtlasPacker::metadataFiles(const AtlasLayout& layout, AtlasFormat format, int scale) {
  return atlasMetadataWriter(format).files(layout, scale);
}

std::string AtlasPacker::metadata(const AtlasLayout& layout, AtlasFormat format, int scale) {
  return atlasMetadataWriter(format).text(layout, scale);
}

}  // namespace quorvel
