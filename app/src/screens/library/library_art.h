#pragma once
// The small preview pictures of the library's cards, drawn from an item's data alone: a sprite's grey
// silhouette, a brush pattern's sample, a tile field in a tileset's colours and the four stick-figure
// poses of an animation template; and the route of a palette's detail page by its name.

#include <array>
#include <memory>
#include <optional>

#include <QString>
#include <QStringList>

#include "app/src/data/community/library_records.h"
#include "app/src/data/community/preview_sprite.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class PaletteCatalog;

// One stick-figure pose in the units of a 44 × 72 canvas.
struct AnimPose {
  double headY, neckY, hipY, shoulderY, frontFootX, backFootX, handX, handY;
  bool operator==(const AnimPose&) const = default;
};

class LibraryArt {
 public:
  LibraryArt() = delete;

  static constexpr int kSide = 16;

  // The sprite's silhouette: "k" cells #566c86, other letters #333c57, transparent cells a dark checker.
  static PixelBufferPtr guide(PreviewSprite sprite);
  // The pattern in the accent (#61afef) over the dark card tone (#2c313a).
  static PixelBufferPtr pattern(BrushPattern pattern);
  // 4 × 4 tiles in the five colours (darkest first): darker edges, lighter specks.
  static PixelBufferPtr tiles(const QStringList& colors);
  // The four poses of the template, frames 0 to 3.
  static std::array<AnimPose, 4> poses(AnimTemplate anim);
  static AnimPose pose(AnimTemplate anim, int frame);
  // The catalogue id of the palette with exactly this name, or none.
  static std::optional<QString> catalogId(const PaletteCatalog& catalog, const QString& name);
  // The palette detail route (Locations) with the palette's catalogue id when it has one, else without.
  static QString paletteDetailPath(const PaletteCatalog& catalog, const QString& name);
};

}  // namespace quorvel
