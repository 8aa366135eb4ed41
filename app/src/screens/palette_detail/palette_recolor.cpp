/*
 * Recolours pixel buffers in place by brightness rank, for the sample previews and for the copy of
 * a drawing. Both go through recolor(), which maps source colours by luminance and falls back to
 * the nearest target colour for others.
 */
#include "app/src/screens/palette_detail/palette_recolor.h"

#include <unordered_map>

#include "app/src/data/samples/sample_sprites.h"
#include "core/src/color/color.h"
#include "core/src/color/indexed.h"
#include "core/src/model/rgba.h"

namespace quorvel {

std::int64_t PaletteRecolor::recolor(PixelBuffer& buffer, const Palette& source, const Palette& target) {
  if (target.colors().empty()) return 0;
  const ColorMap byLuminance = ColorMath::luminanceMap(source, target);
  // Each distinct colour is looked up once: a nearest search per pixel would cost the palette's length.
  std::unordered_map<Color, Color> chosen;
  std::int64_t changed = 0;
  for (Color& pixel : buffer.pixels()) {
    // Skipped before the lookup, so fully transparent pixels keep their hidden colour values too.
    if (Rgba::alpha(pixel) == 0) continue;
    auto found = chosen.find(pixel);
    if (found == chosen.end()) {
      const std::optional<Color> mapped = byLuminance.find(pixel);
      const Color to = mapped ? *mapped : target.colors()[std::size_t(ColorMath::nearestIndex(target, pixel))];
      found = chosen.emplace(pixel, to).first;
    }
    // A colour that maps to itself is not counted, so a buffer that ends up the same is not
    // touched below.
    if (found->second != pixel) {
      pixel = found->second;
      ++changed;
    }
  }
  if (changed > 0) buffer.touch();
  return changed;
}

std::vector<PixelBufferPtr> PaletteRecolor::previews(const Palette& target) {
  std::vector<PixelBufferPtr> pictures;
  for (const Rows& rows : {SampleSprites::knightRows(), SampleSprites::slimeRows(), SampleSprites::potionRows(),
                           SampleSprites::grass()}) {
    PixelBufferPtr picture = SampleSprites::buffer(rows);
    recolor(*picture, *Palettes::sweetie16(), target);
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

void PaletteRecolor::recolorDocument(PixelDocument& document, const PalettePtr& target) {
  // Holds the old palette, which is the source for every buffer, until setPalette() has replaced
  // it in the document.
  const PalettePtr source = document.palette;
  // Frames may share a buffer; a second pass over it would map colours that are already mapped.
  for (const PixelBufferPtr& buffer : document.uniqueBuffers()) recolor(*buffer, *source, *target);
  // In indexed mode a new palette would move the pixels by index once more.
  if (document.colorMode == ColorMode::indexed) convertToRgb(document);
  setPalette(document, target);
}

}  // namespace quorvel
