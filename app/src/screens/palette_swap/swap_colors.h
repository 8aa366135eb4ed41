#pragma once
// The colours of a sprite as the colour-variant screen splits them: the colour masses a variant may
// retarget (every distinct colour that is neither near-black nor near-white, brightest first, named) and
// the kept colours no variant changes (outlines and highlights, darkest first). Both come from one scan of
// every cel of every frame, hidden layers included, colours taken in the order first met.

#include <cstdint>
#include <utility>
#include <vector>

#include <QString>

#include "core/src/model/document.h"
#include "core/src/model/rgba.h"

namespace quorvel {

struct ColorMass {
  Color color = 0;
  QString name;
  friend bool operator==(const ColorMass&, const ColorMass&) = default;
};

struct SwapColors {
  std::vector<ColorMass> masses;
  std::vector<Color> kept;
};

// Scans every pixel of every distinct buffer of the document.
SwapColors scanSwapColors(const PixelDocument& document);

// "Mảng sáng", "Mảng giữa", "Mảng tối" when there are exactly three masses, else "Mảng " + (index + 1).
QString massName(int index, int count);
// "Điểm sáng" for a kept colour of luminance at least 0.2, else "Nét viền".
QString keptName(Color color);

// The colours of a document scanned again only when one of its buffers changed, was added or was
// replaced since the last answer: a redraw asks as often as it likes and pays for one scan per document
// revision. Holds the buffers it last saw (strong references, so an address is never mistaken for
// another buffer's).
class SwapColorsCache {
 public:
  const SwapColors& of(const PixelDocument& document);
  // Full scans made so far.
  int scans() const { return scans_; }

 private:
  std::vector<std::pair<PixelBufferPtr, std::int64_t>> seen_;
  SwapColors colors_;
  int scans_ = 0;
};

}  // namespace quorvel
