/*
 * Draws the sample tiles from functions of the pixel position and assembles them into a map and a
 * document. Each row of sampleTiles pairs a tile's data with a pattern function that names a
 * colour letter per pixel, and draw turns those letters into colours through letterColor. The
 * indices that map returns refer to the entry list it was given, so tileMap must receive its
 * entries in that same order.
 */
#include "app/src/data/samples/forest_tiles.h"

#include <array>
#include <functional>
#include <utility>

#include "core/src/base/errors.h"
#include "core/src/model/document.h"
#include "core/src/model/rgba.h"

namespace quorvel {

namespace {

// Letter, then its colour text.
constexpr std::array<std::pair<char, const char*>, 16> kLetters{{
    {'k', "#1a1c2c"}, {'R', "#5d275d"}, {'r', "#b13e53"}, {'o', "#ef7d57"},
    {'y', "#ffcd75"}, {'l', "#a7f070"}, {'g', "#38b764"}, {'t', "#257179"},
    {'B', "#29366f"}, {'b', "#3b5dc9"}, {'c', "#41a6f6"}, {'a', "#73eff7"},
    {'w', "#f4f4f4"}, {'m', "#94b0c2"}, {'M', "#566c86"}, {'d', "#333c57"},
}};

using Pattern = char (*)(int x, int y);

char grass(int x, int y) {
  // Of the 97 noise values, 0 to 11 give 'l', 12 to 21 give 't' and the other 75 give 'g'.
  // noise(0, 0, 37) is 46, so the corner pixel is 'g'.
  const int n = ForestTiles::noise(x, y, 37);
  return n < 12 ? 'l' : n < 22 ? 't' : 'g';
}

char flowers(int x, int y) {
  if ((x == 2 && y == 2) || (x == 5 && y == 5)) return 'r';
  if ((x == 6 && y == 1) || (x == 1 && y == 6)) return 'y';
  return grass(x, y);
}

char path(int x, int y) {
  const int n = ForestTiles::noise(x, y, 111);
  return n < 18 ? 'o' : n < 26 ? 'R' : 'y';
}

char water(int x, int y) {
  if ((y == 2 && x >= 1 && x <= 3) || (y == 5 && x >= 4 && x <= 6)) return 'a';
  return ForestTiles::noise(x, y, 148) < 20 ? 'b' : 'c';
}

char stone(int x, int y) {
  // The tests run in order, so the top and left edges win the corners they share with the other
  // two: (7, 0) and (0, 7) are 'm', while (7, 7) is 'k'.
  if (x == 0 || y == 0) return 'm';
  if (x == 7 || y == 7) return 'k';
  if (x == 4 && y >= 2 && y <= 4) return 'k';
  if (y == 4 && x >= 2 && x <= 3) return 'k';
  return ForestTiles::noise(x, y, 185) < 25 ? 'd' : 'M';
}

char tree(int x, int y) {
  const double dx = x - 3.5;
  const double dy = y - 3.2;
  // The squared distance from (3.5, 3.2) picks the ring. At (3, 3) it is 0.29 with both offsets
  // negative, giving 'l'; at (0, 0) it is 22.49, outside the 'k' ring, giving 'g'.
  const double d = dx * dx + dy * dy;
  if (d < 2.6) return dx < 0 && dy < 0 ? 'l' : 'g';
  if (d < 11) return dx + dy >= 0 ? 't' : 'g';
  if (d < 14.5) return 'k';
  return 'g';
}

char bridge(int x, int y) {
  if (y == 0 || y == 7) return 'R';
  if (x == 2 || x == 5) return 'R';
  // Row 7 would match too but has already returned, so this colours rows 1 and 4.
  if (y % 3 == 1) return 'y';
  return 'o';
}

char wall(int x, int y) {
  if (y % 4 == 3) return 'k';
  // A course is four rows, the last of them a joint. The upright joint sits at column 6 in rows 0
  // to 2 and at column 2 in rows 4 to 6, which staggers the bricks.
  const bool oddCourse = (y / 4) % 2 == 1;
  if ((oddCourse && x == 2) || (!oddCourse && x == 6)) return 'k';
  if (y % 4 == 0) return 'm';
  return 'M';
}

struct SampleTile {
  const char* key;
  const char* name;
  const char* id;
  std::vector<std::string> tags;
  bool solid;
  bool autoTile;
  Pattern pattern;
};

const std::vector<SampleTile>& sampleTiles() {
  // Built on the first call and shared afterwards. The row order is the index that letterRows
  // takes and the order in which tiles() returns its entries.
  static const std::vector<SampleTile> rows{
      {"G", "Cỏ", "tile_00", {"nền", "đi được"}, false, false, grass},
      {"F", "Hoa", "tile_01", {"trang trí"}, false, false, flowers},
      {"P", "Đường đất", "tile_02", {"nền", "đi được"}, false, true, path},
      {"W", "Nước", "tile_03", {"chất lỏng"}, true, true, water},
      {"S", "Đá", "tile_04", {"vật cản"}, true, false, stone},
      {"T", "Cây", "tile_05", {"vật cản"}, true, false, tree},
      {"B", "Cầu gỗ", "tile_06", {"đi được"}, false, false, bridge},
      {"K", "Tường gạch", "tile_07", {"vật cản"}, true, false, wall},
  };
  return rows;
}

// One 8 × 8 tile, pixel by pixel in row order through set(), so its revision ends at 64.
PixelBufferPtr draw(Pattern pattern) {
  auto image = std::make_shared<PixelBuffer>(ForestTiles::kTileSide, ForestTiles::kTileSide);
  for (int y = 0; y < ForestTiles::kTileSide; ++y) {
    for (int x = 0; x < ForestTiles::kTileSide; ++x) image->set(x, y, ForestTiles::letterColor(pattern(x, y)));
  }
  return image;
}

}  // namespace

TileEntry TileEntry::copyAs(std::string newKey, std::string newName, std::string newId) const {
  // The values are positional and must follow the field order of TileEntry. image is dereferenced,
  // so it must not be null.
  return {std::move(newKey), std::move(newName), std::move(newId), image->copy(), tags, solid, autoTile};
}

Color ForestTiles::letterColor(char letter) {
  for (const auto& [name, hex] : kLetters) {
    if (name == letter) return Rgba::parseHex(hex);
  }
  return 0;
}

std::vector<std::string> ForestTiles::letterRows(int index) {
  const auto& rows = sampleTiles();
  if (index < 0 || index >= static_cast<int>(rows.size())) throw RangeError::index(index, std::int64_t(rows.size()));
  std::vector<std::string> letters;
  for (int y = 0; y < kTileSide; ++y) {
    std::string row;
    for (int x = 0; x < kTileSide; ++x) row += rows[static_cast<std::size_t>(index)].pattern(x, y);
    letters.push_back(std::move(row));
  }
  return letters;
}

std::vector<TileEntry> ForestTiles::tiles() {
  std::vector<TileEntry> entries;
  for (const SampleTile& tile : sampleTiles()) {
    entries.push_back({tile.key, tile.name, tile.id, draw(tile.pattern), tile.tags, tile.solid, tile.autoTile});
  }
  return entries;
}

const std::vector<std::string>& ForestTiles::mapRows() {
  static const std::vector<std::string> rows{"TTGGGPGGTT", "TGFGGPGGGT", "GGGGGPGWWW", "PPPPPBBWWW",
                                             "GGFGGPGWWW", "GSSGGPGGFG", "KKKKGPGGGT"};
  return rows;
}

std::vector<int> ForestTiles::map(const std::vector<TileEntry>& tiles) {
  std::vector<int> cells;
  cells.reserve(kCellCount);
  for (const std::string& row : mapRows()) {
    for (const char letter : row) {
      int found = -1;
      for (std::size_t i = 0; i < tiles.size(); ++i) {
        // Keys longer than one letter, such as those of tiles added in the editor, can match no
        // map letter.
        if (tiles[i].key.size() == 1 && tiles[i].key[0] == letter) {
          found = static_cast<int>(i);
          break;
        }
      }
      cells.push_back(found);
    }
  }
  return cells;
}

TileMap ForestTiles::tileMap(const std::vector<TileEntry>& tiles, const std::vector<int>& cells) {
  if (cells.size() != static_cast<std::size_t>(kCellCount)) throw ArgumentError("A map has 70 cells");
  TileSet tileset{kTileSide, kTileSide, {}};
  for (const TileEntry& entry : tiles) tileset.tiles.push_back({entry.image, entry.name, entry.solid, entry.tags});
  TileMap result(kMapWidth, kMapHeight, std::move(tileset));
  const int count = static_cast<int>(tiles.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // -1 is accepted because map yields it for a letter without an entry. With no tiles count is
    // 0, so only -1 passes.
    if (cells[i] < -1 || cells[i] >= count) throw RangeError::range(cells[i], -1, count - 1, "tile");
    result.layers[0].data[i] = cells[i];
  }
  return result;
}

std::shared_ptr<PixelDocument> ForestTiles::document(const std::vector<TileEntry>& tiles) {
  auto document = std::make_shared<PixelDocument>(kTileSide * static_cast<int>(tiles.size()), kTileSide);
  PixelBuffer& sheet = *document->buffer(0, 0);
  for (std::size_t i = 0; i < tiles.size(); ++i) sheet.blit(*tiles[i].image, kTileSide * static_cast<int>(i), 0);
  return document;
}

}  // namespace quorvel
