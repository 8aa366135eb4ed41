#pragma once
// The six 16 x 16 sample sprites that stand for the artwork of every community project, listing,
// template, synced project and sellable project.

#include <array>
#include <string>
#include <vector>

#include "app/src/util/enum_vocabulary.h"
#include "core/src/model/pixel_buffer.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

enum class PreviewSprite { knight, slime, potion, coin, heart, grass };

inline constexpr EnumRow<PreviewSprite> kPreviewSpriteRows[] = {
    {PreviewSprite::knight, "knight"}, {PreviewSprite::slime, "slime"}, {PreviewSprite::potion, "potion"},
    {PreviewSprite::coin, "coin"},     {PreviewSprite::heart, "heart"}, {PreviewSprite::grass, "grass"},
};
inline constexpr EnumTable kPreviewSpriteTable{"PreviewSprite", kPreviewSpriteRows};
static_assert(kPreviewSpriteTable.inOrder());
inline constexpr std::array<PreviewSprite, 6> kPreviewSprites = kPreviewSpriteTable.values();

class PreviewSprites : public EnumVocabulary<kPreviewSpriteTable> {
 public:
  // The 16 rows of 16 sample-key letters ("." transparent). Shared constants; the grass rows are
  // computed on first use and kept.
  static const std::vector<std::string>& rows(PreviewSprite sprite);
  // A new 16 x 16 buffer of the rows (revision 0).
  static PixelBufferPtr buffer(PreviewSprite sprite);
};

}  // namespace quorvel
