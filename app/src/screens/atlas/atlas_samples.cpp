/*
 * Draws the sample sources in memory and hands them out as shared, read-only pixel buffers.
 * Character art comes as text rows that are shifted or squeezed per frame, while tiles, portrait,
 * panels and font sheet are computed pixel by pixel through painted. all() assembles the list on
 * first use; framesOf and trimOf then derive the packer's frames and a common trim box from one of
 * its entries. The computed pictures use a fixed hash in place of random numbers, so they come out
 * the same on each run.
 */
#include "app/src/screens/atlas/atlas_samples.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

#include "app/src/data/samples/sample_sprites.h"

namespace quorvel {

namespace {

constexpr int kSpriteSide = 16;
constexpr Color kInk = 0xFF1A1C2C;
constexpr Color kPaper = 0xFFF4F4F4;
// The multiplier of the sample hash (2654435761, 0x9E3779B1): products wrap modulo 2^32.
constexpr std::uint32_t kHashMultiplier = 2654435761u;

std::uint32_t sampleHash(std::uint32_t seed) { return seed * kHashMultiplier; }

// Row y of a bobbing sprite's odd frame shows art row y - 1: the picture one pixel lower, its last row gone.
Rows lowered(const Rows& rows) {
  // One blank row goes in front and the last art row is left out, so the height stays the same.
  // rows must not be empty, since front() and end() - 1 need a row.
  Rows out{std::string(rows.front().size(), '.')};
  out.insert(out.end(), rows.begin(), rows.end() - 1);
  return out;
}

// The coin turning: each row squeezed around the centre column 7.5 by the frame's width factor.
Rows squeezed(const Rows& rows, int frame) {
  static constexpr std::array<double, 8> kWidths{1.0, 0.7, 0.3, 0.7, 1.0, 0.7, 0.3, 0.7};
  const double s = kWidths[static_cast<std::size_t>(frame % 8)];
  Rows out;
  for (const std::string& row : rows) {
    std::string line;
    for (int x = 0; x < kSpriteSide; ++x) {
      // Maps each output column back to the art column it shows. At s = 0.3, x = 7 gives 5.83 and
      // shows column 5, while x = 5 gives -0.83, which floor takes to -1 and so to blank; plain
      // truncation would make it 0 and repeat the edge column. At s = 1 each column maps to
      // itself.
      const int column = static_cast<int>(std::floor((x - 7.5) / s + 7.5));
      line += column >= 0 && column < kSpriteSide ? row[static_cast<std::size_t>(column)] : '.';
    }
    out.push_back(std::move(line));
  }
  return out;
}

std::shared_ptr<const PixelBuffer> fromArt(const Rows& rows) { return SampleSprites::buffer(rows); }

// A buffer of the size with every pixel from colourAt(x, y).
std::shared_ptr<const PixelBuffer> painted(int width, int height, const std::function<Color(int, int)>& colourAt) {
  PixelVector pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    // Pixels are stored row by row, so (x, y) lies at y * width + x.
    for (int x = 0; x < width; ++x) pixels[static_cast<std::size_t>(y * width + x)] = colourAt(x, y);
  }
  return std::make_shared<const PixelBuffer>(width, height, std::move(pixels));
}

// Eight by eight 16 px tiles in three bands: grass, earth and water, each speckled by the sample hash.
std::shared_ptr<const PixelBuffer> tiles() {
  return painted(128, 128, [](int x, int y) -> Color {
    // Halving x and y gives each 2×2 block one seed, and the tile number, 8 per row, shifts the
    // pattern from tile to tile: pixel (20, 50) lies in tile 3 * 8 + 1 = 25.
    const auto seed = static_cast<std::uint32_t>((x / 2) * 73 + (y / 2) * 151 + ((y / 16) * 8 + x / 16) * 37 + 11);
    const std::uint32_t v = (sampleHash(seed) % 97) % 10;
    // Tile rows 0 to 2 (y 0 to 47) are grass, 3 to 5 (y 48 to 95) earth, and 6 and 7 (y 96 to 127)
    // water.
    const int band = y / 16;
    if (band <= 2) return v <= 1 ? 0xFFA7F070 : v <= 5 ? 0xFF38B764 : 0xFF257179;
    if (band <= 5) return v <= 3 ? 0xFFEF7D57 : 0xFF5D275D;
    return v <= 4 ? 0xFF3B5DC9 : 0xFF29366F;
  });
}

// A face whose mouth moves down 2 px a frame; later rectangles lie on top (rows and columns inclusive).
std::shared_ptr<const PixelBuffer> portrait(int frame) {
  struct Block {
    int top, bottom, left, right;
    Color color;
  };
  const std::array<Block, 6> blocks{{
      {2, 61, 6, 57, 0xFF5D275D},
      {16, 53, 18, 45, 0xFFFFCD75},
      {30, 33, 24, 27, kInk},
      {30, 33, 36, 39, kInk},
      {44 + 2 * frame, 45 + 2 * frame, 26, 37, 0xFFB13E53},
      {6, 15, 14, 49, 0xFF94B0C2},
  }};
  return painted(64, 64, [&blocks](int x, int y) -> Color {
    // Starts fully transparent, so pixels outside every block stay clear and can be trimmed away.
    Color colour = 0;
    for (const Block& b : blocks) {
      if (y >= b.top && y <= b.bottom && x >= b.left && x <= b.right) colour = b.color;
    }
    return colour;
  });
}

// A bordered UI panel: a white top line inside the border over a face of the frame's colour.
std::shared_ptr<const PixelBuffer> uiPanel(int frame) {
  static constexpr std::array<Color, 3> kFaces{0xFF3B5DC9, 0xFFEF7D57, 0xFFF4F4F4};
  // Indexes without a check, so frame must be 0, 1 or 2; the ui source asks for exactly three
  // frames.
  const Color face = kFaces[static_cast<std::size_t>(frame)];
  return painted(kSpriteSide, kSpriteSide, [face](int x, int y) -> Color {
    // Columns and rows 0 and 15 form the one-pixel border.
    if (x < 1 || x > 14 || y < 1 || y > 14) return kInk;
    return y == 1 ? 0xFFFFFFFF : face;
  });
}

// Five rows of sixteen 5 x 7 glyph cells, lit by the sample hash, on the ink.
std::shared_ptr<const PixelBuffer> fontSheet() {
  return painted(96, 56, [](int x, int y) -> Color {
    // Cells repeat every 6 px, five for the glyph and one as a gap, so 96 px hold sixteen. Rows
    // repeat every 11 px from y = 2, with seven glyph rows and the rest left as ink.
    const int c = x / 6, px = x % 6;
    if (px > 4 || y < 2) return kInk;
    const int r = (y - 2) / 11, py = (y - 2) % 11;
    if (r > 4 || py > 6) return kInk;
    // 5 * c + px and 7 * r + py number the glyph pixels as if the gaps were taken out; the last
    // term adds the cell number.
    const auto seed = static_cast<std::uint32_t>((5 * c + px) * 73 + (7 * r + py) * 151 + (16 * r + c) * 37 + 11);
    // Lights a pixel for 38 of the 97 possible remainders, about 39 %.
    return sampleHash(seed) % 97 < 38 ? kPaper : kInk;
  });
}

AtlasSource source(std::string id, std::string name, int width, int height, Color color, bool trimmable,
                   int frames, const std::function<std::shared_ptr<const PixelBuffer>(int)>& frameAt) {
  AtlasSource out{std::move(id), std::move(name), width, height, color, {}, trimmable};
  // The frames are drawn right here, so frameAt and what it captures need to live only for this
  // call.
  for (int i = 0; i < frames; ++i) out.frames.push_back(frameAt(i));
  return out;
}

}  // namespace

const std::vector<AtlasSource>& AtlasSamples::all() {
  // A function-local static is initialised once, even with several threads calling, and the
  // returned reference stays valid until the program ends.
  static const std::vector<AtlasSource> sources = [] {
    const Rows& knight = SampleSprites::knightRows();
    const Rows& slime = SampleSprites::slimeRows();
    const Rows& coin = SampleSprites::coinRows();
    // Ignores the frame number: the heart's two frames hold the same picture.
    const auto still = [](const Rows& rows) { return [&rows](int) { return fromArt(rows); }; };
    std::vector<AtlasSource> out;
    out.push_back(source("knight", "knight_idle", 16, 16, 0xFF3B5DC9, true, 4,
                         [&](int i) { return fromArt(i % 2 == 1 ? lowered(knight) : knight); }));
    out.push_back(source("slime", "slime_bounce", 16, 16, 0xFF38B764, true, 6,
                         [&](int i) { return fromArt(i % 2 == 1 ? lowered(slime) : slime); }));
    out.push_back(source("coin", "coin_spin", 16, 16, 0xFFFFCD75, true, 8, [&](int i) { return fromArt(squeezed(coin, i)); }));
    out.push_back(source("potion", "potion_red", 16, 16, 0xFFB13E53, true, 1, still(SampleSprites::potionRows())));
    out.push_back(source("heart", "ui_heart", 16, 16, 0xFFE06C75, true, 2, still(SampleSprites::heartRows())));
    out.push_back(source("tiles", "tiles_forest", 128, 128, 0xFF257179, false, 1, [](int) { return tiles(); }));
    out.push_back(source("portrait", "portrait_hero", 64, 64, 0xFFC678DD, true, 3, portrait));
    out.push_back(source("ui", "ui_kit_9slice", 16, 16, 0xFFEF7D57, false, 3, uiPanel));
    out.push_back(source("font", "ui_font", 96, 56, 0xFF94B0C2, false, 1, [](int) { return fontSheet(); }));
    return out;
  }();
  return sources;
}

std::vector<AtlasFrame> AtlasSamples::framesOf(const AtlasSource& source) {
  std::vector<AtlasFrame> frames;
  // A lone frame keeps the plain name, such as tiles_forest; several get an index, such as
  // knight_idle_0 to knight_idle_3.
  const bool single = source.frames.size() == 1;
  for (std::size_t i = 0; i < source.frames.size(); ++i) {
    frames.push_back({single ? source.name : source.name + "_" + std::to_string(i), source.frames[i], source.trimmable});
  }
  return frames;
}

std::optional<TrimBox> AtlasSamples::trimOf(const AtlasSource& source) {
  // The box starts inverted, so the first visible pixel sets all four edges, and right stays -1 if
  // none is found.
  int left = source.width, top = source.height, right = -1, bottom = -1;
  // The edges grow over all frames together, so every frame shares one box and an animation keeps
  // its position from frame to frame.
  for (const auto& frame : source.frames) {
    for (int y = 0; y < frame->height(); ++y) {
      for (int x = 0; x < frame->width(); ++x) {
        if (Rgba::isTransparent(frame->get(x, y))) continue;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (right < 0) return std::nullopt;
  // Edges are inclusive, hence the + 1: the portrait covers columns 6 to 57 and rows 2 to 61,
  // which gives 52×60.
  return TrimBox{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace quorvel
