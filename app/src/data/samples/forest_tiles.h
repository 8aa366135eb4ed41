#pragma once
// The forest sample of the square tileset editor: eight 8 × 8 tiles drawn by code from one-letter colour
// rules, the 10 × 7 map that uses them, and the two things that leave the editor: a Tiled map for export
// and a pixel document for the editor. Pure and synchronous; every call builds new objects.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/src/game/tiles/tiled_export.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class PixelDocument;

// One tile of the editor's tile set. The editor changes solid and auto in place; key, name, id and the
// image stay as they were made.
struct TileEntry {
  std::string key;   // its letter in the sample map; "N" and a number for tiles added in the editor
  std::string name;  // shown in the editor and written to the Tiled map
  std::string id;    // "tile_" and two digits
  PixelBufferPtr image;
  std::vector<std::string> tags;
  bool solid = false;
  bool autoTile = false;  // joins its edges to like neighbours

  // A new entry under another key, name and id, with its own copy of the pixels and of the tags.
  TileEntry copyAs(std::string newKey, std::string newName, std::string newId) const;
};

class ForestTiles {
 public:
  ForestTiles() = delete;

  static constexpr int kTileSide = 8;
  static constexpr int kMapWidth = 10;
  static constexpr int kMapHeight = 7;
  static constexpr int kCellCount = kMapWidth * kMapHeight;

  // The speckle noise of the tiles: ((73x + 151y + salt + 11) × 0x9E3779B1, low 32 bits) mod 97. The
  // salt is added as it is, unlike the tile art's tileHash, which weighs it by 37: the sample tiles'
  // pictures depend on this exact sum.
  static constexpr int noise(int x, int y, int salt) {
    const std::uint32_t sum = 73u * static_cast<std::uint32_t>(x) + 151u * static_cast<std::uint32_t>(y) +
                              static_cast<std::uint32_t>(salt) + 11u;
    return static_cast<int>((sum * 0x9E3779B1u) % 97u);
  }

  // The one-letter colour names of the tiles (the "Sweetie 16" colours); 0 for any other letter.
  static Color letterColor(char letter);
  // The 8 letter rows of the sample tile at index 0..7 (grass, flowers, path, water, stone, tree,
  // bridge, wall). RangeError "index" otherwise.
  static std::vector<std::string> letterRows(int index);
  // The eight sample entries with freshly drawn pixels (each buffer's revision 64) and fresh tag lists.
  static std::vector<TileEntry> tiles();
  // The sample map's rows, top first, each letter a tile's key.
  static const std::vector<std::string>& mapRows();
  // For every letter of the sample map, row by row, the index of the first entry with that key, or -1.
  static std::vector<int> map(const std::vector<TileEntry>& tiles);
  // A 10 × 7 map of 8 × 8 tiles: each entry's pixels, name, solid flag and a copy of its tags (so what an
  // export adds never reaches the entry); the one layer "Nền" holds the cells. RangeError "tile" for a
  // cell outside -1 .. tile count - 1, ArgumentError for a cell list that is not 70 long.
  static TileMap tileMap(const std::vector<TileEntry>& tiles, const std::vector<int>& cells);
  // A document 8 × tile count wide and 8 high with the default layers and palette, its first layer of
  // frame 0 holding the tiles side by side (tile i at columns 8i..8i+7).
  static std::shared_ptr<PixelDocument> document(const std::vector<TileEntry>& tiles);
};

}  // namespace quorvel
