// The pixel art of the hexagonal map: hex tiles, their icons and tileset strip, and the map picture.
#include <algorithm>
#include <memory>

#include "core/src/game/hex/hex_map.h"
#include "core/src/game/tiles/tile_hash.h"
#include "core/src/game/tiles/tile_raster.h"

namespace quorvel {

namespace {

// The shape is described once, for the pointy tile: 32 rows of at most 28 pixels, mirrored about u
// = 14. The flat tile reuses the same numbers through HexPen.
constexpr int kShapeRows = 32;
constexpr int kHalfAcross = 14;
// Hex rows 0..5 and 26..31 are the slanted tips: their outline is two pixels thick.
constexpr int kTipRows = 6;
// Keep this below 1.0: at 1.0 HexPen::rect paints solid, and the reach tint would hide the terrain
// and its marks.
constexpr double kReachCoverage = 0.28;

struct HexColors {
  Color tuft = rgb("#a7f070");
  Color leaves = rgb("#38b764");
  Color trunk = rgb("#1a1c2c");
  Color snow = rgb("#f4f4f4");
  Color rock = rgb("#94b0c2");
  Color ridge = rgb("#566c86");
  Color wave = rgb("#41a6f6");
  Color dune = rgb("#ef7d57");
  Color roof = rgb("#b13e53");
  Color wall = rgb("#f4f4f4");
  Color door = rgb("#5d275d");
  Color reach = rgb("#61afef");
  Color markerShadow = rgb("#1a1c2c");
  Color markerBody = rgb("#e6e9ef");
  Color markerBand = rgb("#b13e53");
  Color neighbour = rgb("#c678dd");
  Color hover = rgb("#f4f4f4");
};

const HexColors& colors() {
  static const HexColors palette;
  return palette;
}

// The half-width of hex row i (pointy): 2, 4, .. up to 14 at the tips, 14 along the straight sides.
int halfWidth(int i) {
  // Row 5 gives 12, row 6 gives 14 and row 7 is capped from 16. From the other end, row 26 gives
  // 64 - 52 = 12 and row 31 gives 2, so rows i and 31 - i match.
  if (i <= 7) return std::min(2 * i + 2, kHalfAcross);
  if (i <= 23) return kHalfAcross;
  return std::min(64 - 2 * i, kHalfAcross);
}

// Draws rectangles given in pointy tile coordinates (u right, v down) relative to the tile box's top-left;
// in flat orientation every rectangle is transposed.
class HexPen {
 public:
  // The pen keeps a reference to the image, so the buffer must outlive it.
  HexPen(PixelBuffer& image, int x, int y, bool flat) : image_(image), x_(x), y_(y), flat_(flat) {}

  void rect(int u, int v, int width, int height, Color color, double coverage = 1.0) const {
    // Transposing swaps position and size together: at tile corner (0, 0), rect(12, 0, 4, 1)
    // covers 4 x 1 pixels at (12, 0) when pointy and 1 x 4 at (0, 12) when flat. Marks turn with
    // the shape, so a treetop that points up in a pointy tile points left in a flat one.
    const int left = flat_ ? x_ + v : x_ + u;
    const int top = flat_ ? y_ + u : y_ + v;
    const int across = flat_ ? height : width;
    const int down = flat_ ? width : height;
    if (coverage >= 1.0) {
      TileRaster::rect(image_, left, top, across, down, color);
    } else {
      TileRaster::blendRect(image_, left, top, across, down, color, coverage);
    }
  }

  // Each row is a single rectangle and rows do not overlap, so a partial coverage is blended once
  // per pixel in one call.
  void fillShape(Color color, double coverage = 1.0) const {
    for (int i = 0; i < kShapeRows; ++i) {
      const int h = halfWidth(i);
      rect(kHalfAcross - h, i, 2 * h, 1, color, coverage);
    }
  }

  void outline(Color color) const {
    for (int i = 0; i < kShapeRows; ++i) {
      const int h = halfWidth(i);
      // At the tips the edge moves two pixels per row: the left edge starts at u = 4 in row 4 and
      // u = 2 in row 5. A thickness of 1 would leave u = 3 empty between them.
      const int thickness = (i < kTipRows || i >= kShapeRows - kTipRows) ? 2 : 1;
      rect(kHalfAcross - h, i, thickness, 1, color);
      rect(kHalfAcross + h - thickness, i, thickness, 1, color);
      if (i == 0 || i == kShapeRows - 1) rect(kHalfAcross - h, i, 2 * h, 1, color);
    }
  }

 private:
  PixelBuffer& image_;
  int x_;
  int y_;
  bool flat_;
};

// The seed matters only for plain; the other terrains have fixed marks. Later rectangles overpaint
// earlier ones, so the order within a case counts.
void drawMarks(const HexPen& pen, HexTerrain terrain, int seed) {
  const HexColors& c = colors();
  switch (terrain) {
    case HexTerrain::plain:
      for (int i = 0; i < 6; ++i) {
        // For non-negative hashes the tufts fall in u 6..21 and v 8..23, rows where the hex has
        // its full width, so none leaves the shape. Two may share a pixel.
        pen.rect(6 + tileHash(seed, i, 1) % 16, 8 + tileHash(seed, i, 2) % 16, 1, 1, c.tuft);
      }
      break;
    case HexTerrain::forest: {
      static constexpr int kTips[4][2] = {{8, 10}, {16, 9}, {12, 17}, {19, 18}};
      for (const auto& [a, b] : kTips) {
        // Rows 1, 3, 5 and 7 pixels wide form the crown; the trunk hangs below its middle.
        for (int j = 0; j < 4; ++j) pen.rect(a - j, b + j, 2 * j + 1, 1, c.leaves);
        pen.rect(a, b + 4, 1, 2, c.trunk);
      }
      break;
    }
    case HexTerrain::hill:
      for (int i = 0; i <= 8; ++i) pen.rect(14 - i, 8 + i, 2 * i + 1, 1, i <= 2 ? c.snow : c.rock);
      // Drawn after the slope because it starts in row 10, the last snow row, and must cut through
      // it.
      pen.rect(14, 10, 1, 7, c.ridge);
      break;
    case HexTerrain::water:
      for (int i = 0; i < 4; ++i) {
        const bool odd = i % 2 == 1;
        pen.rect(odd ? 10 : 6, 9 + 5 * i, 3, 1, c.wave);
        pen.rect(odd ? 17 : 15, 11 + 5 * i, 3, 1, c.wave);
      }
      break;
    case HexTerrain::desert:
      pen.rect(5, 14, 9, 1, c.dune);
      pen.rect(13, 20, 10, 1, c.dune);
      pen.rect(8, 24, 6, 1, c.dune);
      break;
    case HexTerrain::town:
      // The last roof row is 8 wide at u = 10, exactly over the wall drawn next.
      for (int i = 0; i < 4; ++i) pen.rect(13 - i, 9 + i, 2 * i + 2, 1, c.roof);
      pen.rect(10, 13, 8, 6, c.wall);
      pen.rect(13, 16, 2, 3, c.door);
      pen.rect(5, 20, 4, 3, c.wall);
      pen.rect(5, 19, 4, 1, c.roof);
      break;
  }
}

// Splits a row-major index into column and row without checking it; callers pass cells inside the
// grid.
HexPen penAt(PixelBuffer& image, const HexGrid& grid, int index) {
  const HexPixel corner = grid.origin(index % HexGrid::kWidth, index / HexGrid::kWidth);
  return HexPen(image, corner.x, corner.y, grid.flat());
}

}  // namespace

void HexMap::drawHex(PixelBuffer& image, int x, int y, HexTerrain terrain, bool flat, int seed,
                     std::optional<Color> outline) {
  const HexPen pen(image, x, y, flat);
  // The opaque fill must come first and the outline last, or the fill would erase the marks and
  // edge.
  pen.fillShape(HexTerrains::base(terrain));
  drawMarks(pen, terrain, seed);
  if (outline) pen.outline(*outline);
}

PixelBufferPtr HexMap::terrainIcon(HexTerrain terrain, bool flat) {
  auto image = std::make_shared<PixelBuffer>(34, 34);
  // The offsets centre the tile in the 34 x 34 icon: 28 x 32 leaves margins of 3 and 1, and the
  // flat tile swaps them.
  drawHex(*image, flat ? 1 : 3, flat ? 3 : 1, terrain, flat, 7, HexTerrains::edge(terrain));
  return image;
}

PixelBufferPtr HexMap::tilesetImage(HexOrientation orientation) {
  const HexGrid grid(orientation);
  const auto terrains = kHexTerrains.values();
  auto image = std::make_shared<PixelBuffer>(grid.tileWidth() * static_cast<int>(terrains.size()), grid.tileHeight());
  for (std::size_t i = 0; i < terrains.size(); ++i) {
    // Uses the same seed, 7, as terrainIcon, so both show the same tufts.
    drawHex(*image, static_cast<int>(i) * grid.tileWidth(), 0, terrains[i], grid.flat(), 7,
            HexTerrains::edge(terrains[i]));
  }
  return image;
}

PixelBufferPtr HexMap::render(int hover, bool showNeighbours, bool showEdges, const HexReach* reach) const {
  const HexColors& c = colors();
  auto image = std::make_shared<PixelBuffer>(HexGrid::kImageWidth, HexGrid::kImageHeight);
  for (int index = 0; index < HexGrid::kCellCount; ++index) {
    const HexTerrain terrain = cells_[static_cast<std::size_t>(index)];
    const HexPixel corner = grid_.origin(index % HexGrid::kWidth, index / HexGrid::kWidth);
    // The index is the seed, which varies the tufts from cell to cell. Neighbouring shapes overlap
    // along their slanted sides, so a later cell paints over part of an earlier one's edge; the
    // highlights therefore wait until all terrain is drawn.
    drawHex(*image, corner.x, corner.y, terrain, grid_.flat(), index,
            showEdges ? std::optional<Color>(HexTerrains::edge(terrain)) : std::nullopt);
  }
  if (reach != nullptr) {
    for (const auto& entry : reach->costs()) {
      const HexPen pen = penAt(*image, grid_, entry.first);
      pen.fillShape(c.reach, kReachCoverage);
      pen.outline(c.reach);
    }
    // The unit marker stands upright in image coordinates whatever the orientation.
    const HexPixel middle = grid_.center(reach->start() % HexGrid::kWidth, reach->start() / HexGrid::kWidth);
    // The dark 8 x 11 block leaves a one-pixel border around the 6 x 9 body, whose top three rows
    // then become the band.
    TileRaster::rect(*image, middle.x - 4, middle.y - 6, 8, 11, c.markerShadow);
    TileRaster::rect(*image, middle.x - 3, middle.y - 5, 6, 9, c.markerBody);
    TileRaster::rect(*image, middle.x - 3, middle.y - 5, 6, 3, c.markerBand);
  }
  // Any index outside the grid, such as the -1 that HexGrid::pick returns for a miss, draws no
  // highlight.
  if (hover >= 0 && hover < HexGrid::kCellCount) {
    if (showNeighbours) {
      // Neighbours go first so that the hovered cell's own outline stays whole where they overlap.
      for (const int next : grid_.neighbors(hover)) penAt(*image, grid_, next).outline(c.neighbour);
    }
    penAt(*image, grid_, hover).outline(c.hover);
  }
  return image;
}

}  // namespace quorvel
