#pragma once
// The two drawing colours, the shade ramps the shade and light inks walk, and the colour queries the
// panels ask. Picking a colour is view state: it records no step and does not make the document dirty.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "app/src/editor/controller/editor_part.h"
#include "core/src/color/color.h"
#include "core/src/model/color_map.h"
#include "core/src/model/palette.h"

namespace quorvel {

using ShadeRampsPtr = std::shared_ptr<const ShadeRamps>;

class EditorColors final : public EditorPart {
 public:
  // What the colours fall back to when the palette has none.
  static constexpr Color kFallbackColor = 0xFF000000u;

  // Primary: palette colour 9 when there are ten or more, else the first; secondary: the first. An empty
  // palette gives opaque black for both.
  explicit EditorColors(EditorController& editor);

  Color primary() const { return primary_; }
  Color secondary() const { return secondary_; }
  const ShadeRampsPtr& shadeRamps() const { return shadeRamps_; }
  const std::optional<QString>& swatchNote() const { return swatchNote_; }
  void setSwatchNote(std::optional<QString> note) { swatchNote_ = std::move(note); }

  void setPrimary(Color color);
  void swapColors();
  // Nothing for an index outside the palette.
  void pickPaletteIndex(int index);
  // The palette colour delta places from the primary, wrapping; the first colour when the primary is not
  // in the palette; nothing for an empty palette.
  void stepColor(int delta);

  // The colour brushes, fills and outlines paint with: in indexed mode the palette colour nearest to the
  // primary when the primary is not in the palette, else the primary.
  Color paintColor() const;
  // The Sweetie 16 name, else "Màu tự tạo N" for a custom colour, else "Màu N" for a palette colour
  // (positions from 1), else the hex text.
  QString colorName(Color color) const;
  // The document's custom colours followed by empty slots up to 16.
  std::array<std::optional<Color>, Swatches::kMaxCustom> custom() const;
  // The first shade ramp holding the primary, or the primary alone.
  std::vector<Color> rampOfPrimary() const;
  // How many palette colours occur, with alpha, in any cel; recounted only when the revision moved.
  int usedPaletteColors();

  // Which drawing colours follow a recolouring of the document.
  enum class Following { primary, both };
  // The drawing colours follow a recolouring of the document: the primary (and with both, the
  // secondary) takes its colour under the map; a colour the map does not hold stays. Notifies nobody:
  // the edit that recoloured announces.
  void followRecolor(const ColorMap& map, Following which = Following::primary);
  // The drawing colours stay inside a palette the picture was locked to: a primary outside it takes its
  // nearest colour, a secondary outside it the first. The palette holds at least one colour. Notifies
  // nobody.
  void keepInPalette(const Palette& palette);

  // The shade ramps anew from the document's generated ramps and the palette.
  void rebuildRamps();
  // After a change of the custom colours: ramps, autosave, listeners.
  void swatchesChanged();

 private:
  Color primary_ = kFallbackColor;
  Color secondary_ = kFallbackColor;
  ShadeRampsPtr shadeRamps_;
  std::optional<QString> swatchNote_;
  std::optional<std::pair<std::int64_t, int>> usedCache_;  // (revision, count)
};

}  // namespace quorvel
