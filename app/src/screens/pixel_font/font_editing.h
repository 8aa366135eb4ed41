#pragma once
// The editing rules of the pixel-font tool, apart from widgets: the font being edited (built from the
// built-in tables, changed in place, so every rendering and the export see each edit), the glyph or mark
// selected, and the value a drag stroke on the grid paints. Exactly one of glyph and mark is selected.

#include <optional>
#include <string>

#include "core/src/game/font/glyph_bitmap.h"
#include "core/src/game/font/pixel_font.h"
#include "core/src/game/font/viet_text.h"

namespace quorvel {

// A glyph key ("G") or a mark: exactly one is set.
struct FontSelection {
  std::optional<std::string> glyph;
  std::optional<VnMark> mark;

  static FontSelection ofGlyph(std::string key) { return {std::move(key), std::nullopt}; }
  static FontSelection ofMark(VnMark mark) { return {std::nullopt, mark}; }
  bool operator==(const FontSelection&) const = default;
};

class FontEditing {
 public:
  static constexpr const char* kInitialGlyph = "G";

  FontEditing();

  const PixelFont& font() const { return font_; }
  const FontSelection& selected() const { return selected_; }
  // The bitmap of the selection, as the font holds it now.
  const GlyphBitmap& bitmap() const;
  const std::optional<bool>& paintValue() const { return paintValue_; }

  // Keeps the stroke's paint value as it is.
  void select(FontSelection selection);
  // Sets the cell to value, or inverts it when there is none; a cell outside the grid is ignored.
  void toggleCell(int x, int y, std::optional<bool> value = std::nullopt);
  bool canWiden() const;
  bool canNarrow() const;
  // One column more (empty) or less (the rightmost dropped), for a glyph only and within 1..7; otherwise
  // nothing happens.
  void widen();
  void narrow();
  // Every cell cleared, the size kept.
  void clearGlyph();
  // The built-in bitmap of the selection, width included.
  void resetGlyph();

  // A stroke on the grid: its first cell decides the value painted (the inverse of that cell), every
  // later cell that differs takes it, and the end forgets it. A drag from a set cell clears.
  void startStroke(int x, int y);
  void dragStroke(int x, int y);
  void endStroke() { paintValue_.reset(); }

 private:
  void store(GlyphBitmap bitmap);

  PixelFont font_;
  FontSelection selected_;
  std::optional<bool> paintValue_;
};

}  // namespace quorvel
