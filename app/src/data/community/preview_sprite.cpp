#include "app/src/data/community/preview_sprite.h"

#include "app/src/data/samples/sample_sprites.h"

namespace quorvel {

namespace {

const Rows& coinRows() {
  static const Rows rows{
      "................", "................", ".....kkkkkk.....", "....kyyyyyyk....",
      "...kyywyyyyok...", "..kyywoooooyok..", "..kywoyyyyoyok..", "..kywoyyyyoyok..",
      "..kywoyyyyoyok..", "..kyyoyyyyoyok..", "..kyyooooooyok..", "...kyyyyyyyok...",
      "....kooooook....", ".....kkkkkk.....", "................", "................",
  };
  return rows;
}

const Rows& heartRows() {
  static const Rows rows{
      "................", "................", "..kkkk..kkkk....", ".kwwrrkkrrrrk...",
      ".kwrrrrrrrrrk...", ".krrrrrrrrrRk...", ".krrrrrrrrrRk...", "..krrrrrrrRk....",
      "...krrrrrRk.....", "....krrrRk......", ".....krRk.......", "......kk........",
      "................", "................", "................", "................",
  };
  return rows;
}

// Grass over earth: rows 0 to 5 grass, the rest earth, by v = (13 i + 7 j) mod 11.
Rows grassRows() {
  Rows rows;
  for (int i = 0; i < 16; ++i) {
    std::string row;
    for (int j = 0; j < 16; ++j) {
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
    case PreviewSprite::coin: return coinRows();
    case PreviewSprite::heart: return heartRows();
    case PreviewSprite::grass: break;
  }
  static const Rows grass = grassRows();
  return grass;
}

PixelBufferPtr PreviewSprites::buffer(PreviewSprite sprite) {
  // The sample key's colours, built as an array and handed over whole, so the buffer keeps revision 0.
  const Rows& letters = rows(sprite);
  PixelVector pixels;
  for (const std::string& row : letters) {
    for (char c : row) pixels.push_back(SampleSprites::keyColor(c));
  }
  return std::make_shared<PixelBuffer>(static_cast<int>(letters.front().size()), static_cast<int>(letters.size()),
                                       std::move(pixels));
}

}  // namespace quorvel
