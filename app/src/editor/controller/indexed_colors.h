#pragma once
// Editing the picture through its palette: the colour-mode switch, recolouring one index, merging one
// index into another, swapping in a palette of the same length, and locking the picture to a palette.
// Every change of pixels or palette is one step over all frames: one undo brings back the pixels and
// the old palette together. The drawing colours follow the change but are not part of the history.

#include <cstdint>

#include <QString>

#include "app/src/editor/controller/editor_part.h"
#include "core/src/model/color_map.h"
#include "core/src/model/document.h"

namespace quorvel {

class IndexedColors final : public EditorPart {
 public:
  explicit IndexedColors(EditorController& editor) : EditorPart(editor) {}

  // Nothing when the document has that mode already.
  void setColorMode(ColorMode mode);
  // Entry i and its pixels take the colour; refused with a notice when the colour is another entry.
  bool recolorIndex(int index, Color color);
  // Pixels of entry a take entry b's colour; the palette stays.
  bool mergeIndex(int a, int b);
  // Each entry's pixels take the new palette's entry at the same position, and the palette is replaced.
  // False for another length; refused with a notice when the new palette holds a colour twice.
  bool applyPaletteByIndex(const PalettePtr& palette, const QString& label);
  // Every pixel with alpha takes its nearest colour of the palette (repeats dropped); answers the number
  // of pixels changed. An empty palette changes nothing.
  std::int64_t lockToPalette(const Palette& palette);

  // Applies the map to every distinct buffer of the document (a linked buffer once), whatever the locks;
  // answers the number of pixels changed. Call inside a history step.
  static std::int64_t recolorAll(PixelDocument& document, const ColorMap& map);
};

}  // namespace quorvel
