// The forest sample: the tiles' letter rows and noise, the sample map and its indices, the Tiled map and
// the document built from the tiles, and entries copied apart from their source.
#include <gtest/gtest.h>

#include "app/src/data/samples/forest_tiles.h"
#include "core/src/base/errors.h"
#include "core/src/model/document.h"

namespace quorvel {
namespace forest_tiles_test {

// The letter rows are first compared with literals and then serve as the reference for the painted
// images, so a wrong letter shows in the table and a wrong painting in the pixel loop.
TEST(ForestTiles, NoiseAndLetterRowsOfTheSampleTiles) {
  EXPECT_EQ(ForestTiles::noise(0, 0, 37), 46);
  EXPECT_EQ(ForestTiles::noise(1, 0, 37), 26);
  struct Row {
    int tile;
    int y;
    const char* letters;
  };
  const Row rows[] = {
      {0, 0, "gglggl" "gg"},  // grass
      {1, 1, "glgggtyg"},     // flowers: the yellow blossom at column 6
      {4, 0, "mmmmmmmm"},     // stone's light rim
      {6, 0, "RRRRRRRR"},     // bridge rails
      {6, 7, "RRRRRRRR"},
      {7, 3, "kkkkkkkk"},     // wall joints
      {7, 7, "kkkkkkkk"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "tile " << row.tile << " row " << row.y);
    EXPECT_EQ(ForestTiles::letterRows(row.tile)[static_cast<std::size_t>(row.y)], row.letters);
  }
  // Tile numbers run from 0 to 7, so 8 is the first one refused, with an exception rather than
  // empty rows.
  EXPECT_THROW(ForestTiles::letterRows(8), RangeError);

  const std::vector<TileEntry> tiles = ForestTiles::tiles();
  ASSERT_EQ(tiles.size(), 8u);
  // Every pixel is its letter's colour, written one by one.
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const std::vector<std::string> letters = ForestTiles::letterRows(static_cast<int>(i));
    const PixelBuffer& image = *tiles[i].image;
    // 8 × 8 pixels written singly raise the revision to 64; painting a tile in larger steps would
    // give the same picture but fail here.
    EXPECT_EQ(image.revision(), 64);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        ASSERT_EQ(image.get(x, y), ForestTiles::letterColor(letters[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
      }
    }
  }
  EXPECT_EQ(ForestTiles::letterColor('g'), 0xFF38B764u);
  // An unknown letter gives transparent 0 instead of throwing, so a mistyped letter would leave a
  // hole in a tile.
  EXPECT_EQ(ForestTiles::letterColor('?'), 0u);
  EXPECT_EQ(tiles[2].name, "Đường đất");
  EXPECT_EQ(tiles[2].id, "tile_02");
  EXPECT_TRUE(tiles[2].autoTile);
  EXPECT_TRUE(tiles[3].solid && tiles[3].autoTile);
  EXPECT_EQ(tiles[0].tags, (std::vector<std::string>{"nền", "đi được"}));
}

TEST(ForestTiles, SampleMapAndItsTiledMap) {
  std::vector<TileEntry> tiles = ForestTiles::tiles();
  // Cells are tile indices row by row, 10 to a row and 7 rows, with -1 for an empty cell. With the
  // full tile list no cell is empty.
  const std::vector<int> cells = ForestTiles::map(tiles);
  ASSERT_EQ(cells.size(), 70u);
  EXPECT_EQ(std::count(cells.begin(), cells.end(), -1), 0);
  EXPECT_EQ(std::vector<int>(cells.begin(), cells.begin() + 10), (std::vector<int>{5, 5, 0, 0, 0, 2, 0, 0, 5, 5}));
  // Cells 30 to 39 are row 3: the path (2) runs from the left edge to the bridge (6, 6), with
  // water (3) beyond it.
  EXPECT_EQ(std::vector<int>(cells.begin() + 30, cells.begin() + 40), (std::vector<int>{2, 2, 2, 2, 2, 6, 6, 3, 3, 3}));

  const TileMap map = ForestTiles::tileMap(tiles, cells);
  EXPECT_EQ(map.width, 10);
  EXPECT_EQ(map.height, 7);
  EXPECT_EQ(map.layers.size(), 1u);
  EXPECT_EQ(map.layers[0].name, "Nền");
  EXPECT_EQ(std::vector<int>(map.layers[0].data.begin(), map.layers[0].data.end()), cells);
  ASSERT_EQ(map.tileset.tiles.size(), 8u);
  EXPECT_EQ(map.tileset.tiles[3].name, "Nước");
  EXPECT_TRUE(map.tileset.tiles[3].solid);
  EXPECT_EQ(map.tileset.tiles[0].tags, tiles[0].tags);

  // A tile list without the water's key leaves its cells empty; the map writes them so.
  std::vector<TileEntry> noWater = tiles;
  // The water is entry 3. Erasing it from a copied vector leaves the full list intact for the
  // range checks at the end.
  noWater.erase(noWater.begin() + 3);
  const std::vector<int> holes = ForestTiles::map(noWater);
  EXPECT_EQ(std::count(holes.begin(), holes.end(), -1), 9);
  // Cell 27 is column 7 of row 2 (2 × 10 + 7), one of the nine that held water.
  EXPECT_EQ(holes[27], -1);
  EXPECT_EQ(ForestTiles::tileMap(noWater, holes).layers[0].data[27], -1);

  // With eight tiles a cell may hold -1 to 7. The two bad values sit just outside each end: 8 is
  // one past the last tile, -2 one below the empty mark.
  std::vector<int> bad = cells;
  bad[4] = 8;
  EXPECT_THROW(ForestTiles::tileMap(tiles, bad), RangeError);
  bad[4] = -2;
  EXPECT_THROW(ForestTiles::tileMap(tiles, bad), RangeError);
}

TEST(ForestTiles, DocumentHoldsTheTilesSideBySideAndCopiesStandApart) {
  std::vector<TileEntry> tiles = ForestTiles::tiles();
  const auto document = ForestTiles::document(tiles);
  EXPECT_EQ(document->width, 64);
  EXPECT_EQ(document->height, 8);
  EXPECT_EQ(document->frameCount(), 1);
  const PixelBuffer& sheet = *document->buffer(0, 0);
  // The sheet's revision rises once per tile, not once per pixel as in the tile images: 8 for
  // eight tiles.
  EXPECT_EQ(sheet.revision(), 8);
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    for (int y = 0; y < 8; ++y) {
      // Tile i starts at column 8 × i, so column 2 of tile 3 is column 26 of the sheet.
      for (int x = 0; x < 8; ++x) ASSERT_EQ(sheet.get(8 * static_cast<int>(i) + x, y), tiles[i].image->get(x, y));
    }
  }

  TileEntry copy = tiles[3].copyAs("N8", "Ô mới 1", "tile_08");
  EXPECT_EQ(copy.key, "N8");
  EXPECT_TRUE(copy.solid && copy.autoTile);
  // The copy needs an image of its own: with a shared one, clearing its corner below would also
  // clear the water tile's. The tags are checked for the same reason, the source keeping its
  // single one.
  EXPECT_NE(copy.image, tiles[3].image);
  copy.image->set(0, 0, 0);
  copy.tags.push_back("mới");
  EXPECT_NE(tiles[3].image->get(0, 0), 0u);
  EXPECT_EQ(tiles[3].tags.size(), 1u);

  while (tiles.size() < 16) tiles.push_back(copy);
  // The sheet grows with the list in one row, 16 × 8 = 128, even when entries repeat the same key
  // and image.
  EXPECT_EQ(ForestTiles::document(tiles)->width, 128);
}

}  // namespace forest_tiles_test
}  // namespace quorvel
