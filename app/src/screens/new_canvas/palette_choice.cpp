/*
 * Maps each starting choice to a shared palette, returned by reference, so asking again builds
 * nothing new.
 */
#include "app/src/screens/new_canvas/palette_choice.h"

namespace quorvel {

const PalettePtr& PaletteChoices::palette(PaletteChoice choice) {
  switch (choice) {
    case PaletteChoice::sweetie:
      return Palettes::sweetie16();
    case PaletteChoice::pico:
      return Palettes::pico8();
    case PaletteChoice::gameBoy:
      return Palettes::gameBoy4();
    case PaletteChoice::free:
      // Leaves the switch for the return below, which also gives a value outside the enum a
      // palette.
      break;
  }
  return freeSwatches();
}

const PalettePtr& PaletteChoices::freeSwatches() {
  static const PalettePtr swatches = Palette::fromHex(
      "Không giới hạn", {"#e06c75", "#d19a66", "#e5c07b", "#98c379", "#56b6c2", "#61afef", "#c678dd", "#abb2bf"});
  return swatches;
}

}  // namespace quorvel
