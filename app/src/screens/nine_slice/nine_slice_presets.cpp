/*
 * Draws the built-in sprites from rules instead of image files. A rule gives a letter for each
 * pixel position, the generator runs it over the whole square, and the colour table turns the
 * letter into a pixel. The preset list pairs each picture with its texts and margins.
 */
#include "app/src/screens/nine_slice/nine_slice_presets.h"

#include <functional>

namespace quorvel {

namespace {

using PictureRule = std::function<char(int x, int y)>;

// The outermost row or column on either side; 15 is the last index of a 16-pixel side.
bool edge(int v) { return v == 0 || v == 15; }

// A raised blue button: light top-left bevel, dark bottom and right, ink outline, round corners.
char button(int x, int y) {
  if (edge(x) && edge(y)) return '.';
  if (edge(x) || edge(y)) return 'k';
  // Tested before the highlight, so the dark bottom runs the full inner width and the light left
  // column ends at row 12.
  if (y == 13 || y == 14) return 'B';
  if (y == 1 || x == 1) return 'a';
  if (x == 14) return 'B';
  return 'b';
}

// A wooden frame with rivets around a dark inset.
char panel(int x, int y) {
  if (edge(x) && edge(y)) return '.';
  if (edge(x) || edge(y)) return 'k';
  if (x >= 4 && x <= 11 && y >= 4 && y <= 11) return (x == 4 || x == 11 || y == 4 || y == 11) ? 'k' : 'd';
  if ((x == 2 || x == 13) && (y == 2 || y == 13)) return 'y';
  if (y == 1 || x == 1) return 'y';
  if (x == 4 || x == 11 || y == 4 || y == 11) return 'k';
  // Each row moves the grain three pixels, which makes slanted streaks: (5, 3) gives 14, a
  // multiple of 7, so 'r', while (2, 3) gives 11, so 'o'.
  return (x + 3 * y) % 7 == 0 ? 'r' : 'o';
}

// A white dialog box with rounded 2 × 2 corners and a grey shade at the bottom and right.
char dialog(int x, int y) {
  const auto corner = [](int v) { return v == 0 || v == 1 || v == 14 || v == 15; };
  // Of each 2 × 2 corner only the inner pixel is inked, such as (1, 1), which joins the two
  // outline sides diagonally.
  if (corner(x) && corner(y)) return ((x == 1 || x == 14) && (y == 1 || y == 14)) ? 'k' : '.';
  if (edge(x) || edge(y)) return 'k';
  if (y == 14 || x == 14) return 'm';
  return 'w';
}

PixelBufferPtr generate(const PictureRule& rule) {
  auto image = std::make_shared<PixelBuffer>(NineSlicePresets::kSide, NineSlicePresets::kSide);
  for (int y = 0; y < NineSlicePresets::kSide; ++y) {
    for (int x = 0; x < NineSlicePresets::kSide; ++x) {
      // A letter without a colour, such as '.', gives 0 and is skipped, so that pixel stays as the
      // new buffer has it.
      if (const Color color = NineSlicePresets::colorOf(rule(x, y))) image->set(x, y, color);
    }
  }
  return image;
}

}  // namespace

Color NineSlicePresets::colorOf(char letter) {
  switch (letter) {
    case 'k': return 0xFF1A1C2C;
    case 'r': return 0xFFB13E53;
    case 'o': return 0xFFEF7D57;
    case 'y': return 0xFFFFCD75;
    case 'B': return 0xFF29366F;
    case 'b': return 0xFF3B5DC9;
    case 'a': return 0xFF73EFF7;
    case 'w': return 0xFFF4F4F4;
    case 'm': return 0xFF94B0C2;
    case 'd': return 0xFF333C57;
    default: return 0;
  }
}

std::vector<NineSlicePreset> NineSlicePresets::all() {
  return {
      {"btn", QStringLiteral("Nút bấm"), QStringLiteral("BẮT ĐẦU"), 0xFFF4F4F4, NineSlice(4, 4, 4, 5), generate(button)},
      {"panel", QStringLiteral("Bảng gỗ"), QStringLiteral("TÚI ĐỒ"), 0xFFFFCD75, NineSlice(5, 5, 5, 5), generate(panel)},
      {"dialog", QStringLiteral("Hộp thoại"), QStringLiteral("XIN CHÀO!"), 0xFF1A1C2C, NineSlice(3, 3, 3, 3), generate(dialog)},
  };
}

}  // namespace quorvel
