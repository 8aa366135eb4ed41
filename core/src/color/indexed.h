#pragma once
// Indexed colour: images of palette indices, palette lookup tables, palette-swap presets, colour
// replacement in a buffer and across a document, the document's colour modes and palette change, and
// the undoable palette change.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/src/model/color_map.h"
#include "core/src/model/palette.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class History;
class PixelDocument;

// A picture as palette indices, row-major; -1 is no colour (transparent).
class IndexedImage {
 public:
  // The most colours a palette may have to be quantised to: indices are signed 16-bit.
  static constexpr std::int64_t kMaxColors = 32768;

  // Every index -1. A negative side: RangeError naming "width" or "height".
  IndexedImage(int width, int height);
  // The indices must number width x height (ArgumentError otherwise).
  IndexedImage(int width, int height, std::vector<std::int16_t> indices);

  // Pixels with alpha 128 or more take the index of their nearest palette colour (redmean, first on a
  // tie); the rest, and every pixel against an empty palette, stay -1. A palette of more than kMaxColors
  // colours: RangeError naming "palette".
  static IndexedImage quantize(const PixelBuffer& buffer, const Palette& palette);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::int16_t>& indices() const { return indices_; }
  std::vector<std::int16_t>& indices() { return indices_; }

  // How many pixels use each index 0..count-1; other indices are not counted. A negative count:
  // RangeError naming "count".
  std::vector<std::int64_t> usage(int count) const;
  // The colours of the indices; an index outside the palette (-1 included) gives transparent 0.
  PixelBufferPtr render(const Palette& palette) const;

 private:
  int width_;
  int height_;
  std::vector<std::int16_t> indices_;
};

// One palette per row; the indexed colour screen puts the document palette in row 0 and a recoloured
// version of it per swap preset below.
class PaletteLut {
 public:
  explicit PaletteLut(std::vector<PalettePtr> palettes);

  const std::vector<PalettePtr>& palettes() const { return palettes_; }
  // The colour count of the first palette; no palette at all: StateError "No element".
  int width() const;
  // width columns, one row per palette: colour j of palette r, transparent where it has fewer colours.
  // No palette at all: StateError "No element".
  PixelBufferPtr toBuffer() const;

 private:
  std::vector<PalettePtr> palettes_;
};

// A recolouring preset: hues turn towards a target hue by at most a step, saturation and value scale.
struct PaletteSwap {
  std::string name;
  double targetHue;
  double maxHueStep;
  double saturationScale;
  double valueScale;

  // The recoloured colour; alpha kept.
  Color applyTo(Color color) const;

  // "Hoàng hôn", "Ban đêm", "Đầm độc", "Băng giá", "Vàng kim", in this order.
  static const std::vector<PaletteSwap>& presets();
};

// Rewrites every pixel whose value is a key of the map to a different value; touches the buffer once
// when any changed. Answers the number of changed pixels.
std::int64_t replaceColors(PixelBuffer& buffer, const ColorMap& map);

// replaceColors over the cels of the listed frames (default all, in order), every shared buffer once;
// leaves of locked layers and groups are skipped, hidden ones included. A bad frame index: RangeError
// naming "index" before anything changes.
std::int64_t replaceColorsInDocument(PixelDocument& document, const ColorMap& map,
                                     const std::optional<std::vector<int>>& frames = std::nullopt);

// Replaces every distinct cel buffer by a new copy quantised to the palette (cels that shared a buffer
// share the new one; offsets stay) and sets the mode to indexed. Existing buffers are not written.
void convertToIndexed(PixelDocument& document);
// Sets the mode to rgb; pixels are not touched.
void convertToRgb(PixelDocument& document);
// Replaces the palette. In indexed mode the pixels follow first: each old entry's pixels take the new
// colour at the same position, or the nearest new colour past the new palette's end. There a palette
// holding a colour twice raises ArgumentError "Indexed palette has duplicate colors" and nothing
// changes. A null palette: ArgumentError.
void setPalette(PixelDocument& document, PalettePtr palette);

// The undoable palette change "Thêm màu": setPalette above inside one frames step, so that in
// indexed mode the remapped pixels and the new palette undo together. False, recording nothing, when
// neither the palette (by value) nor any pixel changed. Errors of setPalette pass through unrecorded.
bool setPalette(History& history, PixelDocument& document, PalettePtr palette);

}  // namespace quorvel
