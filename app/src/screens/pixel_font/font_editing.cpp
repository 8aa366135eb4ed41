/*
 * Every edit works by copy and replace: the selection's bitmap is read, a changed one is built,
 * and store() puts it back under the same glyph key or mark. A drag stroke spans several calls,
 * from startStroke() through dragStroke(), tied together by the paint value.
 */
#include "app/src/screens/pixel_font/font_editing.h"

#include <utility>

#include "core/src/base/errors.h"

namespace quorvel {

FontEditing::FontEditing() : font_(PixelFont::standard()), selected_(FontSelection::ofGlyph(kInitialGlyph)) {}

const GlyphBitmap& FontEditing::bitmap() const {
  if (selected_.glyph) {
    const GlyphBitmap* glyph = font_.glyph(*selected_.glyph);
    if (!glyph) throw StateError("No glyph for the selected key");
    return *glyph;
  }
  return font_.markBitmaps().at(*selected_.mark);
}

void FontEditing::store(GlyphBitmap bitmap) {
  if (selected_.glyph) font_.setGlyph(*selected_.glyph, std::move(bitmap));
  else font_.setMarkBitmap(*selected_.mark, std::move(bitmap));
}

void FontEditing::select(FontSelection selection) { selected_ = std::move(selection); }

void FontEditing::toggleCell(int x, int y, std::optional<bool> value) {
  GlyphBitmap next = bitmap().copy();
  next.set(x, y, value.value_or(!next.get(x, y)));
  store(std::move(next));
}

bool FontEditing::canWiden() const { return selected_.glyph && bitmap().width() < GlyphBitmap::kMaxWidth; }

bool FontEditing::canNarrow() const { return selected_.glyph && bitmap().width() > 1; }

void FontEditing::widen() {
  if (canWiden()) store(bitmap().resized(bitmap().width() + 1));
}

void FontEditing::narrow() {
  if (canNarrow()) store(bitmap().resized(bitmap().width() - 1));
}

void FontEditing::clearGlyph() { store(GlyphBitmap(bitmap().width(), bitmap().height())); }

void FontEditing::resetGlyph() {
  // A fresh standard font is built as the source, since edits change font_ in place and it may no
  // longer hold the built-in shapes.
  const PixelFont builtIn = PixelFont::standard();
  if (selected_.glyph) {
    const GlyphBitmap* glyph = builtIn.glyph(*selected_.glyph);
    if (!glyph) throw StateError("No built-in glyph for the selected key");
    store(*glyph);
  } else {
    store(builtIn.markBitmaps().at(*selected_.mark));
  }
}

void FontEditing::startStroke(int x, int y) {
  // Taken before the cell changes; read afterwards, it would paint the rest of the stroke opposite
  // to the first cell.
  paintValue_ = !bitmap().get(x, y);
  toggleCell(x, y, paintValue_);
}

void FontEditing::dragStroke(int x, int y) {
  if (!paintValue_) return;
  const GlyphBitmap& current = bitmap();
  // Tested before get(), as a drag can leave the grid. Cells already holding the value are
  // skipped, sparing a copy and store.
  const bool inside = x >= 0 && y >= 0 && x < current.width() && y < current.height();
  if (inside && current.get(x, y) != *paintValue_) toggleCell(x, y, paintValue_);
}

}  // namespace quorvel
