/*
 * Builds repeatable test documents whose cels are either long runs of few colours or dense noise.
 * Both kinds share one loop and differ only in the paint function, which draws its numbers from a
 * generator passed along from cel to cel.
 */
#include "bench/art_content.h"

#include <string>
#include <vector>

namespace quorvel::bench {

namespace {

// side x side, its layers named prefix 0, prefix 1…, every cel painted in turn from one generator.
PixelDocumentPtr paintedDocument(int side, int layers, int frames, unsigned seed, const std::string& prefix,
                                 void (*paint)(PixelBuffer&, std::mt19937&)) {
  std::vector<std::string> names;
  for (int l = 0; l < layers; ++l) names.push_back(prefix + std::to_string(l));
  auto doc = std::make_shared<PixelDocument>(side, side, DocumentOptions{.frameCount = frames, .layerNames = names});
  std::mt19937 rng(seed);
  // Frames are the outer loop, so asking for more frames leaves the earlier ones unchanged, while
  // another layer alters every frame after the first.
  for (int f = 0; f < frames; ++f) {
    for (int l = 0; l < layers; ++l) paint(*doc->buffer(f, l), rng);
  }
  return doc;
}

}  // namespace

void paintArtLayer(PixelBuffer& buffer, std::mt19937& rng) {
  // Each margin is 0 to 63 pixels: a side of 128 keeps at least 128 - 63 - 63 = 2, but one of 126
  // or less may get nothing painted.
  const int x0 = static_cast<int>(rng() % 64), y0 = static_cast<int>(rng() % 64);
  const int x1 = buffer.width() - static_cast<int>(rng() % 64), y1 = buffer.height() - static_cast<int>(rng() % 64);
  const Color base = 0xFF000000u | (rng() & 0xFFFFFF);
  const Color shade = 0x80000000u | (rng() & 0xFFFFFF);
  Color* pixels = buffer.data();
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // The last matching test wins, so a hole clears bands and odd pixels alike.
      Color c = base;
      if ((y - y0) % 32 < 6) c = shade;                           // translucent bands
      if (((x * 7 + y * 3) & 255) == 0) c = rng() | 0x01000000u;  // odd pixels of any alpha
      if ((x / 48 + y / 48) % 5 == 0) c = 0;                      // holes
      pixels[x + y * buffer.width()] = c;
    }
  }
  buffer.touch();
}

PixelDocumentPtr artDocument(int side, int layers, int frames, unsigned seed) {
  return paintedDocument(side, layers, frames, seed, "Lớp ", paintArtLayer);
}

void paintNoiseLayer(PixelBuffer& buffer, std::mt19937& rng) {
  const Color shift = rng() & 0xFFu;
  Color* pixels = buffer.data();
  for (int y = 0; y < buffer.height(); ++y) {
    for (int x = 0; x < buffer.width(); ++x) {
      const Color noise = rng();
      // The mask wraps instead of clamping: x 250, shift 10 and noise 3 give 263, stored as 7.
      const Color r = (Color(x) + shift + (noise & 7u)) & 0xFFu;
      const Color g = (Color(y) + ((noise >> 3) & 7u)) & 0xFFu;
      const Color b = (Color(x + y) / 2 + shift + ((noise >> 6) & 7u)) & 0xFFu;
      pixels[x + y * buffer.width()] = 0xFF000000u | r << 16 | g << 8 | b;
    }
  }
  buffer.touch();
}

PixelDocumentPtr noiseDocument(int side, int layers, int frames, unsigned seed) {
  return paintedDocument(side, layers, frames, seed, "Nhiễu ", paintNoiseLayer);
}

}  // namespace quorvel::bench
