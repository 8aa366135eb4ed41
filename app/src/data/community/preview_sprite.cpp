/*
 * Maps each preview sprite to its letter rows and turns them into pixel buffers. Five sprites come
 * from SampleSprites; grass is computed here.
 */
#include "app/src/data/community/preview_sprite.h"

#include "app/src/data/samples/sample_sprites.h"

namespace quorvel {

namespace {

// Grass over earth: rows 0 to 5 grass, the rest earth, by v = (13 i + 7 j) mod 11.
Rows grassRows() {
  Rows rows;
  for (int i = 0; i < 16; ++i) {
    std::string row;
    for (int j = 0; j < 16; ++j) {
      // Row 0, column 8 gives 56 mod 11 = 1, so 'l'; row 6, column 0 gives 78 mod 11 = 1, so 'd'.
      const int v = (13 * i + 7 * j) % 11;
      if (i <= 5) {
        row += v <= 1 ? 'l' : v <= 3 ? 't' : 'g';
      } else {
        row += v == 0 ? 'o' : v <= 2 ? 'd' : 'R';
      }
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

const std::vector<std::string>& PreviewSprites::rows(PreviewSprite sprite) {
  switch (sprite) {
    case PreviewSprite::knight: return SampleSprites::knightRows();
    case PreviewSprite::slime: return SampleSprites::slimeRows();
    case PreviewSprite::potion: return SampleSprites::potionRows();
    case PreviewSprite::coin: return SampleSprites::coinRows();
    case PreviewSprite::heart: return SampleSprites::heartRows();
    case PreviewSprite::grass: break;
  }
  // Built once and kept for the program's life, so the returned reference stays valid.
  static const Rows grass = grassRows();
  return grass;
}

PixelBufferPtr PreviewSprites::buffer(PreviewSprite sprite) { return SampleSprites::buffer(rows(sprite)); }

}  // namespace quorvel
