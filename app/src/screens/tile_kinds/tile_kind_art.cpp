/*
 * Paints small fixed-size pictures from filled rectangles and keeps the finished ones for reuse. A
 * preview request looks in a shared map under a lock and, on a miss, calls draw, which fills a
 * dark backing and passes the same buffer to the painter whose id matches. Later rectangles cover
 * earlier ones, so the order of calls is part of each picture. Irregular details come from
 * TileKindArt::noise, which depends on its arguments alone, so every run paints the same pixels.
 */
#include "app/src/screens/tile_kinds/tile_kind_art.h"

#include <cmath>
#include <map>
#include <mutex>
#include <string>

#include "app/src/screens/tile_kit/tile_colors.h"
#include "core/src/game/tiles/tile_draw.h"

namespace quorvel {

namespace {

void rect(PixelBuffer& image, int x, int y, int w, int h, std::string_view hex) {
  TileDraw::rect(image, x, y, w, h, TileColors::hex(hex));
}

void square(PixelBuffer& image) {
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 9; ++column) {
      // 14 px cells on a 15 px pitch leave a one pixel line of backing between them; the ninth
      // column spans 126 to 140, right up to the picture's edge.
      const int x = 6 + 15 * column;
      const int y = 3 + 15 * row;
      if (column == 4 || row == 2) {
        rect(image, x, y, 14, 14, "#ef7d57");
      } else if ((column == 7 || column == 8) && row < 2) {
        rect(image, x, y, 14, 14, "#3b5dc9");
      } else {
        rect(image, x, y, 14, 14, "#38b764");
        // Noise runs from 0 to 96, so under a third of its values add the detail: noise(0, 0, 48)
        // is 46, which leaves the top left cell plain.
        if (TileKindArt::noise(row, column, 48) < 30) {
          rect(image, x + 4, y + 3, 6, 6, "#257179");
          rect(image, x + 5, y + 3, 4, 3, "#a7f070");
        }
      }
    }
  }
}

void autotile(PixelBuffer& image) {
  rect(image, 0, 0, TileKindArt::kWidth, TileKindArt::kHeight, "#29366f");
  for (int i = 0; i < 20; ++i) {
    for (int j = 0; j < 35; ++j) {
      // Dividing by 1.6 stretches the rings sideways, and the noise adds 0 to 0.75 to the distance
      // to roughen their edges.
      const double dx = (j - 17) / 1.6;
      const double dy = i - 10;
      const double d = std::sqrt(dx * dx + dy * dy) + (TileKindArt::noise(i, j, 85) % 10) / 12.0;
      // Tested from the centre outwards; nullptr leaves the background. At i = 10, j = 27 the
      // plain distance is 6.25, so a noise digit of 0 to 2 gives the outermost ring and 3 or more
      // gives background.
      const char* colour = d < 3.6 ? "#38b764" : d < 4 ? "#257179" : d < 6.1 ? "#ffcd75" : d < 6.5 ? "#ef7d57" : nullptr;
      if (colour) rect(image, 4 * j, 4 * i, 4, 4, colour);
    }
  }
}

// One isometric block face: a 16 × 8 diamond whose top row starts at top, centred on cx, with 8 px sides.
void isoBlock(PixelBuffer& image, int cx, int top, const char* face, const char* left, const char* right) {
  for (int k = 0; k < 8; ++k) {
    rect(image, cx - 8 + k, top + 4 + k / 2, 1, 8, left);
    rect(image, cx + k, top + 7 - k / 2, 1, 8, right);
  }
  // The sides start on the rows of the diamond's lower edge, so the face is painted after them to
  // keep its outline whole. Its half widths run 2, 4, 6, 8, 8, 6, 4, 2.
  for (int r = 0; r < 8; ++r) {
    const int half = r < 4 ? 2 * (r + 1) : 2 * (8 - r);
    rect(image, cx - half, top + r, 2 * half, 1, face);
  }
}

void iso(PixelBuffer& image) {
  for (int i = 0; i <= 8; ++i) {
    for (int j = 0; j <= 4; ++j) {
      // Keeps a 5 × 5 slab of the 9 × 5 loop. Height on the picture depends on i, so rising i
      // paints far blocks first and lets near ones cover them.
      if (i - j < 0 || i - j > 4) continue;
      const bool tower = j == 2 && i == 3;
      const int levels = tower ? 4 : i < 3 ? 2 : 1;
      const int cx = 70 + 8 * (2 * j - i);
      for (int level = 0; level < levels; ++level) {
        const int top = 18 + 4 * i - 4 * level;
        const bool stone = tower && level == levels - 1;
        isoBlock(image, cx, top, stone ? "#94b0c2" : "#38b764", stone ? "#566c86" : "#257179",
                 stone ? "#333c57" : "#1a1c2c");
      }
    }
  }
}

void hex(PixelBuffer& image) {
  static constexpr const char* kColours[] = {"#38b764", "#257179", "#566c86", "#3b5dc9", "#ffcd75"};
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 9; ++j) {
      // Odd rows shift by half a cell, and rows are 12 px apart though a cell is 16 px tall, so
      // the tapered ends interlock.
      const int x = 6 + 14 * j + (i % 2 == 1 ? 7 : 0);
      const int y = 1 + 12 * i;
      const char* colour = kColours[TileKindArt::noise(i, j, 159) % 5];
      for (int r = 0; r < 16; ++r) {
        const int half = r < 4 ? 7 * (r + 1) / 4 : r > 11 ? 7 * (16 - r) / 4 : 7;
        rect(image, x + 7 - half, y + r, 2 * half, 1, colour);
      }
    }
  }
}

void platform(PixelBuffer& image) {
  rect(image, 0, 0, 140, 40, "#3b5dc9");
  rect(image, 0, 40, 140, 40, "#41a6f6");
  for (int x = 0; x < 140; ++x) {
    const int top = 46 + static_cast<int>(std::lround(4 * std::sin(x / 11.0)));
    rect(image, x, top, 1, 62 - top, "#257179");
  }
  rect(image, 0, 62, 140, 18, "#5d275d");
  rect(image, 0, 62, 140, 3, "#38b764");
  rect(image, 0, 62, 140, 1, "#a7f070");
  // Painted after the ground and its top strips because it cuts through all of them.
  rect(image, 50, 62, 22, 18, "#29366f");
  rect(image, 50, 64, 22, 1, "#41a6f6");
  rect(image, 84, 40, 30, 4, "#ef7d57");
  rect(image, 84, 40, 30, 1, "#ffcd75");
  rect(image, 20, 48, 10, 14, "#94b0c2");
  rect(image, 22, 50, 2, 2, "#1a1c2c");
  rect(image, 26, 50, 2, 2, "#1a1c2c");
  rect(image, 96, 30, 4, 6, "#ffcd75");
}

void slice(PixelBuffer& image) {
  static constexpr const char* kColours[] = {"#b13e53", "#ef7d57", "#ffcd75", "#38b764", "#41a6f6", "#5d275d"};
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 8; ++column) {
      const int x = 16 * column + 6;
      const int y = 17 * row + 6;
      rect(image, x, y, 14, 14, kColours[(row * 3 + column) % 6]);
      rect(image, x + 3, y + 3, 4, 4, "#f4f4f4");
    }
  }
  // Each line falls one pixel before a cell's left or top edge: the second column starts at x = 22
  // and its line is at 21.
  for (int k = 0; k <= 8; ++k) rect(image, 16 * k + 5, 4, 1, 72, "#61afef");
  for (int k = 0; k <= 4; ++k) rect(image, 4, 17 * k + 5, 132, 1, "#61afef");
}

}  // namespace

PixelBufferPtr TileKindArt::draw(std::string_view id) {
  auto image = std::make_shared<PixelBuffer>(kWidth, kHeight);
  rect(*image, 0, 0, kWidth, kHeight, "#1b1f24");
  if (id == "square") square(*image);
  if (id == "auto") autotile(*image);
  if (id == "iso") iso(*image);
  if (id == "hex") hex(*image);
  if (id == "platform") platform(*image);
  if (id == "slice") slice(*image);
  return image;
}

PixelBufferPtr TileKindArt::preview(std::string_view id) {
  static std::mutex lock;
  static std::map<std::string, PixelBufferPtr, std::less<>> pictures;
  // Held while drawing too, so two first callers can't both paint the same id. The map's
  // std::less<> allows a search by string_view, but the stored key must be an owned string.
  const std::lock_guard guard(lock);
  if (const auto found = pictures.find(id); found != pictures.end()) return found->second;
  PixelBufferPtr picture = draw(id);
  pictures.emplace(std::string(id), picture);
  return picture;
}

}  // namespace quorvel
