#pragma once
// The built-in starting palettes a new canvas can be created with: three palette-locked (indexed) ones
// and the free choice, whose eight swatches start an RGB document.

#include <array>
#include <string_view>

#include <QString>

#include "core/src/model/palette.h"
#include "core/src/util/enum_table.h"
#include "app/src/util/enum_vocabulary.h"

namespace quorvel {

enum class PaletteChoice { sweetie, pico, gameBoy, free };

inline constexpr EnumRow<PaletteChoice> kPaletteChoiceRows[] = {
    {PaletteChoice::sweetie, "sweetie", "Sweetie 16"},
    {PaletteChoice::pico, "pico", "PICO-8"},
    {PaletteChoice::gameBoy, "gameBoy", "Game Boy 4"},
    {PaletteChoice::free, "free", "Không giới hạn"},
};
inline constexpr EnumTable kPaletteChoiceTable{"PaletteChoice", kPaletteChoiceRows};
static_assert(kPaletteChoiceTable.inOrder());
inline constexpr std::array<PaletteChoice, 4> kPaletteChoices = kPaletteChoiceTable.values();

class PaletteChoices : public EnumVocabulary<kPaletteChoiceTable> {
 public:
  // The palette a choice starts the canvas with; the free choice gives freeSwatches().
  static const PalettePtr& palette(PaletteChoice choice);
  // The eight swatches of the free choice, built once on first use and shared.
  static const PalettePtr& freeSwatches();
  // False only for the free choice, whose document is RGB.
  static bool locksPalette(PaletteChoice choice) { return choice != PaletteChoice::free; }
};

}  // namespace quorvel
