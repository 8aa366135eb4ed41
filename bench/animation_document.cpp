/*
 * Builds the document by drawing outlined discs straight into the buffers of its frames and
 * layers. One generator runs through all layers and picks each one's spot and shape count, so an
 * extra draw from it shifts every layer after.
 */
#include "bench/animation_document.h"

#include <random>
#include <string>
#include <vector>

namespace quorvel::bench {
namespace {

constexpr int kSide = 512;
constexpr int kLayers = 16;
constexpr int kFrames = 12;
constexpr int kStaticLayers = 3;

void drawBlob(PixelBuffer& image, int cx, int cy, int r, Color fill) {
  for (int y = cy - r; y <= cy + r; ++y) {
    for (int x = cx - r; x <= cx + r; ++x) {
      // Squared distances avoid a root: at r = 8, d from 36 to 64 gets the dark rim, less gets the
      // fill.
      const int d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      if (d <= r * r) image.set(x, y, d >= (r - 2) * (r - 2) ? 0xFF201818u : fill);
    }
  }
}

}  // namespace

PixelDocumentPtr animationDocument() {
  std::vector<std::string> names;
  for (int l = 0; l < kLayers; ++l) names.push_back("Lớp " + std::to_string(l));
  auto doc = std::make_shared<PixelDocument>(kSide, kSide, DocumentOptions{.frameCount = kFrames, .layerNames = names});
  const Color colors[] = {0xFFE04040u, 0xFF40A0E0u, 0xFFF0D060u, 0xFF60C060u, 0xFF8050A0u};
  std::mt19937 random(7);
  for (int l = 0; l < kLayers; ++l) {
    // Each layer holds a few shapes around its own spot; moving layers shift them a little every frame.
    const int baseX = 40 + static_cast<int>(random() % (kSide - 80));
    const int baseY = 40 + static_cast<int>(random() % (kSide - 80));
    const int shapes = 2 + static_cast<int>(random() % 4);
    const int frames = l < kStaticLayers ? 1 : kFrames;
    for (int f = 0; f < frames; ++f) {
      if (l == kLayers - 1 && f % 2 == 1) continue;
      PixelBuffer& image = *doc->buffer(f, l);
      // Seeded anew by layer in every frame, so the shapes keep their sizes and offsets and only
      // the terms in f move them: 33 pixels right by frame 11, down by 0 to 3.
      std::mt19937 shapeRandom(static_cast<unsigned>(l));
      for (int s = 0; s < shapes; ++s) {
        const int cx = baseX + static_cast<int>(shapeRandom() % 60) - 30 + f * 3;
        const int cy = baseY + static_cast<int>(shapeRandom() % 60) - 30 + (f % 4);
        drawBlob(image, cx, cy, 8 + static_cast<int>(shapeRandom() % 28), colors[(l + s) % 5]);
      }
    }
    // Only frame 0 of these layers was drawn; its cel is linked to frames 1 to 11.
    if (l < kStaticLayers) {
      std::vector<int> targets;
      for (int f = 1; f < kFrames; ++f) targets.push_back(f);
      doc->linkCels(l, 0, targets);
    }
  }
  return doc;
}

}  // namespace quorvel::bench
