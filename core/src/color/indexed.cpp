/*
 * Turns colour pixels into palette indices and back, and keeps a document's pixels in step with
 * its palette. Both quantising paths use the same palette limit, alpha cutoff and nearest-colour
 * memo, so converting a document gives the pixels that quantize followed by render would. A
 * document's cels go on holding colours in indexed mode, so a palette change there builds a map
 * from old to new colours and runs it through replaceColors. Cels may share a buffer, so the
 * document-wide steps process each buffer once.
 */
#include "core/src/color/indexed.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "core/src/color/color.h"
#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/history/history.h"

namespace quorvel {

namespace {

// The signs are checked before the casts, because a negative side would turn into a huge unsigned
// count.
std::size_t cellCount(int width, int height) {
  if (width < 0) throw RangeError::value(width, "width", "Must not be negative");
  if (height < 0) throw RangeError::value(height, "height", "Must not be negative");
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

// ---- IndexedImage

IndexedImage::IndexedImage(int width, int height)
    : width_(width), height_(height), indices_(cellCount(width, height), std::int16_t{-1}) {}

IndexedImage::IndexedImage(int width, int height, std::vector<std::int16_t> indices)
    : width_(width), height_(height), indices_(std::move(indices)) {
  // cellCount raises its RangeError for a negative side first, so -2 by -3 cannot pass as 6 cells.
  if (indices_.size() != cellCount(width, height)) {
    throw ArgumentError("Index array of " + std::to_string(indices_.size()) + " values does not fit " +
                        std::to_string(width) + "x" + std::to_string(height));
  }
}

namespace {

// The nearest palette index of each colour, searched once per distinct colour: art repeats few colours,
// mostly in runs, so the last colour is checked before the table.
class NearestIndexMemo {
 public:
  // Keeps a reference, so the palette must outlive the memo and must not change while it is in
  // use, or the remembered indices go stale.
  explicit NearestIndexMemo(const Palette& palette) : palette_(palette) {}

  std::int16_t operator()(Color c) {
    if (haveLast_ && c == lastColor_) return lastIndex_;
    auto [it, added] = memo_.try_emplace(c, std::int16_t{-1});
    // The -1 placeholder is replaced at once for a new colour. The result fits 16 bits because
    // callers run checkQuantizable first.
    if (added) it->second = static_cast<std::int16_t>(ColorMath::nearestIndex(palette_, c));
    lastColor_ = c;
    lastIndex_ = it->second;
    haveLast_ = true;
    return lastIndex_;
  }

 private:
  const Palette& palette_;
  std::unordered_map<Color, std::int16_t> memo_;
  Color lastColor_ = 0;
  std::int16_t lastIndex_ = -1;
  // Needed because lastColor_ starts at 0, which is also a real pixel value; without the flag a
  // first lookup of 0 would answer -1 unsearched.
  bool haveLast_ = false;
};

// The last index of a palette with 32768 colours is 32767, the largest a signed 16-bit value
// holds.
void checkQuantizable(const Palette& palette) {
  const auto colorCount = static_cast<std::int64_t>(palette.colors().size());
  if (colorCount > IndexedImage::kMaxColors) throw RangeError::range(colorCount, 0, IndexedImage::kMaxColors, "palette");
}

// render (palette) of quantize (buffer, palette) in one pass, without the index image in between.
PixelBufferPtr quantizedCopy(const PixelBuffer& buffer, const Palette& palette) {
  checkQuantizable(palette);
  const std::vector<Color>& colors = palette.colors();
  const PixelVector& source = buffer.pixels();
  PixelVector pixels;
  pixels.reserve(source.size());
  NearestIndexMemo nearest(palette);
  for (Color c : source) {
    // The empty palette is ruled out before the lookup, since nearestIndex would answer -1 and
    // that cannot subscript the colours. Dropped pixels become 0, as render gives for index -1.
    const bool kept = Rgba::alpha(c) >= 128 && !colors.empty();
    pixels.push_back(kept ? colors[static_cast<std::size_t>(nearest(c))] : 0);
  }
  return std::make_shared<PixelBuffer>(buffer.width(), buffer.height(), std::move(pixels));
}

}  // namespace

IndexedImage IndexedImage::quantize(const PixelBuffer& buffer, const Palette& palette) {
  checkQuantizable(palette);
  IndexedImage image(buffer.width(), buffer.height());
  if (palette.colors().empty()) return image;
  NearestIndexMemo nearest(palette);
  const PixelVector& pixels = buffer.pixels();
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // Alpha 127 leaves the index at -1 and alpha 128 gets one. The pixel's own alpha is not
    // stored, so a later render shows the palette entry's alpha.
    if (Rgba::alpha(pixels[i]) >= 128) image.indices_[i] = nearest(pixels[i]);
  }
  return image;
}

std::vector<std::int64_t> IndexedImage::usage(int count) const {
  if (count < 0) throw RangeError::value(count, "count", "Must not be negative");
  std::vector<std::int64_t> used(static_cast<std::size_t>(count), 0);
  for (std::int16_t index : indices_) {
    // With count 3, the indices -1, 0, 2, 2, 5 give 1, 0, 2.
    if (index >= 0 && index < count) ++used[static_cast<std::size_t>(index)];
  }
  return used;
}

PixelBufferPtr IndexedImage::render(const Palette& palette) const {
  const std::vector<Color>& colors = palette.colors();
  // Starts at 0 throughout, so an index outside the palette needs no write.
  PixelVector pixels(indices_.size(), 0);
  for (std::size_t i = 0; i < indices_.size(); ++i) {
    const std::int16_t index = indices_[i];
    if (index >= 0 && static_cast<std::size_t>(index) < colors.size()) pixels[i] = colors[static_cast<std::size_t>(index)];
  }
  return std::make_shared<PixelBuffer>(width_, height_, std::move(pixels));
}

// ---- PaletteLut

PaletteLut::PaletteLut(std::vector<PalettePtr> palettes) : palettes_(std::move(palettes)) {
  // Rows are dereferenced without a check later on, so a null one is refused here.
  for (const PalettePtr& palette : palettes_) {
    if (!palette) throw ArgumentError("Palette lookup table rows must not be null");
  }
}

int PaletteLut::width() const {
  if (palettes_.empty()) throw StateError("No element");
  return static_cast<int>(palettes_.front()->colors().size());
}

PixelBufferPtr PaletteLut::toBuffer() const {
  const int columns = width();
  auto buffer = std::make_shared<PixelBuffer>(columns, static_cast<int>(palettes_.size()));
  Color* out = buffer->data();
  for (std::size_t row = 0; row < palettes_.size(); ++row) {
    const std::vector<Color>& colors = palettes_[row]->colors();
    // The first palette sets the row length. If it has 4 colours, a row of 6 loses its last two
    // and a row of 2 leaves two cells unwritten.
    for (std::size_t j = 0; j < static_cast<std::size_t>(columns) && j < colors.size(); ++j) {
      out[row * static_cast<std::size_t>(columns) + j] = colors[j];
    }
  }
  return buffer;
}

// ---- PaletteSwap

Color PaletteSwap::applyTo(Color color) const {
  const Hsv hsv = Hsv::fromRgba(color);
  // With target 20 and step 35, hue 100 becomes 65, while hue 40 is within reach and lands on 20.
  const double hue = hueTowards(hsv.h(), targetHue, maxHueStep);
  // A scale above 1 can push saturation or value past 1, for example 0.95 * 1.08 = 1.026; toRgba
  // clamps it.
  return Hsv(hue, hsv.s() * saturationScale, hsv.v() * valueScale, hsv.a()).toRgba();
}

const std::vector<PaletteSwap>& PaletteSwap::presets() {
  static const std::vector<PaletteSwap> presets = {
      {"Hoàng hôn", 20, 35, 1.05, 0.88}, {"Ban đêm", 230, 70, 0.75, 0.55}, {"Đầm độc", 110, 80, 1.1, 0.85},
      {"Băng giá", 195, 90, 0.55, 1.08}, {"Vàng kim", 45, 120, 1.0, 1.0},
  };
  return presets;
}

// ---- Colour replacement

std::int64_t replaceColors(PixelBuffer& buffer, const ColorMap& map) {
  if (map.empty()) return 0;
  std::unordered_map<Color, Color> targets;
  for (const auto& [from, to] : map) targets.emplace(from, to);
  std::int64_t changed = 0;
  // Each pixel is looked up once by its value before the call, so entries do not chain: a map with
  // A to B and B to A swaps the two colours.
  for (Color& pixel : buffer.pixels()) {
    auto it = targets.find(pixel);
    if (it == targets.end() || it->second == pixel) continue;
    pixel = it->second;
    ++changed;
  }
  if (changed > 0) buffer.touch();
  return changed;
}

std::int64_t replaceColorsInDocument(PixelDocument& document, const ColorMap& map,
                                     const std::optional<std::vector<int>>& frames) {
  std::vector<int> order;
  if (frames) {
    order = *frames;
    // The whole list is checked before the first buffer is written, so a bad index leaves the
    // document unchanged.
    for (int frame : order) document.checkFrameIndex(frame);
  } else {
    for (int frame = 0; frame < document.frameCount(); ++frame) order.push_back(frame);
  }
  std::unordered_set<PixelBufferPtr> done;
  std::int64_t changed = 0;
  for (int frame : order) {
    for (int leaf = 0; leaf < document.layerCount(); ++leaf) {
      if (document.isLayerLocked(leaf)) continue;
      const PixelBufferPtr& buffer = document.buffer(frame, leaf);
      // A second pass over a shared buffer would apply the map to its own output, turning a swap
      // of two colours back, and would count pixels twice.
      if (done.insert(buffer).second) changed += replaceColors(*buffer, map);
    }
  }
  return changed;
}

bool setPalette(History& history, PixelDocument& document, PalettePtr palette) {
  return history.editFrames(document, "Thêm màu", [&] { setPalette(document, palette); });
}

// ---- The document's colour modes

void convertToIndexed(PixelDocument& document) {
  const Palette& target = *document.palette;
  std::unordered_map<PixelBufferPtr, PixelBufferPtr> converted;
  for (CelRow& row : document.cels) {
    for (CelPtr& cel : row) {
      // The map key holds the old buffer alive after its last cel is replaced, so its address
      // cannot be reused by a new buffer and matched by mistake.
      auto [it, added] = converted.try_emplace(cel->buffer(), nullptr);
      // A palette over the limit throws here on the first cel, before any cel is replaced.
      if (added) it->second = quantizedCopy(*cel->buffer(), target);
      cel = std::make_shared<const Cel>(it->second, cel->dx(), cel->dy());
    }
  }
  document.colorMode = ColorMode::indexed;
}

void convertToRgb(PixelDocument& document) { document.colorMode = ColorMode::rgb; }

void setPalette(PixelDocument& document, PalettePtr next) {
  if (!next) throw ArgumentError("Palette must not be null");
  if (document.colorMode == ColorMode::indexed) {
    const std::vector<Color>& newColors = next->colors();
    // Pixels hold colours rather than indices, so two equal entries could not be told apart at the
    // next palette change. The test comes before any pixel is written.
    std::unordered_set<Color> distinct(newColors.begin(), newColors.end());
    if (distinct.size() != newColors.size()) throw ArgumentError("Indexed palette has duplicate colors");
    // Each index keeps its pixels: old entry i goes to new entry i, entries past the end to the nearest
    // colour left. Pixels of colours outside the old palette stay as they are.
    ColorMap remap;
    // With an empty new palette there is no colour to move to, so the map stays empty and the
    // pixels keep their values.
    if (!newColors.empty()) {
      const std::vector<Color>& oldColors = document.palette->colors();
      for (std::size_t i = 0; i < oldColors.size(); ++i) {
        // When the old palette repeats a colour, its first position decides the new colour.
        if (remap.contains(oldColors[i])) continue;
        // From old A, B, C to new X, Y: A becomes X, B becomes Y, and C becomes whichever of X and
        // Y is nearer.
        const Color to = i < newColors.size()
                             ? newColors[i]
                             : newColors[static_cast<std::size_t>(ColorMath::nearestIndex(*next, oldColors[i]))];
        remap.set(oldColors[i], to);
      }
    }
    for (const PixelBufferPtr& buffer : document.uniqueBuffers()) replaceColors(*buffer, remap);
  }
  // Comes last because the remap above reads the old palette from the document.
  document.palette = std::move(next);
}

}  // namespace quorvel
