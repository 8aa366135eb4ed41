#pragma once
// Photo to pixel art: each target pixel is the area- and alpha-weighted average of the source rectangle
// it stands for, optionally ordered-dithered and reduced to a palette.

#include <memory>

#include "core/src/model/palette.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class PixelDocument;

enum class Resample { average };

// An immutable conversion setting. Cells whose mean alpha is below 128 come out transparent (0);
// every other output pixel is opaque.
class PixelArtConverter {
 public:
  struct Size {
    int width;
    int height;
    friend bool operator==(const Size&, const Size&) = default;
  };

  // RangeError ("width", "height") for a side below 1. A null palette means free colour.
  PixelArtConverter(int width, int height, PalettePtr palette = nullptr, bool dither = false,
                    Resample resample = Resample::average);

  // The size whose longer side is target and whose other side keeps the source's aspect ratio, clamped
  // to 1..target. RangeError ("sourceWidth", "sourceHeight", "target") for a value below 1.
  static Size fitSize(int sourceWidth, int sourceHeight, int target);
  // The index of the palette colour closest by the weighted RGB distance 0.3/0.59/0.11; the first on a
  // tie; -1 for an empty palette.
  static int nearestWeighted(const Palette& palette, double red, double green, double blue);

  // A new width x height buffer. ArgumentError "Empty palette" when the palette has no colours.
  PixelBufferPtr convert(const PixelBuffer& source) const;
  // A new document of the converter's size (the document's limits apply) with the converter's palette,
  // or "Sweetie 16" without one; the converted image is in the bottom layer of frame 0.
  std::shared_ptr<PixelDocument> toDocument(const PixelBuffer& source) const;

  int width() const { return width_; }
  int height() const { return height_; }
  const PalettePtr& palette() const { return palette_; }
  bool dither() const { return dither_; }
  Resample resample() const { return resample_; }

 private:
  int width_;
  int height_;
  PalettePtr palette_;
  bool dither_;
  Resample resample_;
};

}  // namespace quorvel
