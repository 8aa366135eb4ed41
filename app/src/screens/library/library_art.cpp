/*
 * Computes small pixel pictures and stick-figure coordinates from fixed formulas, with no random
 * source, so the same input gives the same result. The picture methods visit each pixel of a
 * square buffer and choose its colour from its coordinates, with the sprite rows or tile colours
 * where they apply. Apart from these, a palette's name is looked up in the catalogue to build its
 * route.
 */
#include "app/src/screens/library/library_art.h"

#include <algorithm>

#include "app/src/data/palettes/palette_catalog.h"
#include "app/src/routing/locations.h"
#include "core/src/model/rgba.h"

namespace quorvel {

namespace {

Color hex(const QString& text) { return Rgba::parseHex(text.toStdString()); }

// The 4 × 4 Bayer matrix, row by row.
int bayer(int x, int y) {
  // Each value from 0 to 15 occurs once, so testing for less than n marks n of every 16 pixels;
  // dither25 uses 4 for a quarter. Coordinates must not be negative.
  static constexpr int kMatrix[16] = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
  return kMatrix[(y % 4) * 4 + (x % 4)];
}

bool patternHolds(BrushPattern pattern, int x, int y) {
  switch (pattern) {
    case BrushPattern::dither50:
      return (x + y) % 2 == 0;
    case BrushPattern::dither25:
      return bayer(x, y) < 4;
    case BrushPattern::ditherRamp:
      // The row itself is the threshold, so the pattern fills in downwards: row 0 has no marked
      // pixel, row 8 has two in every four and row 15 has three.
      return bayer(x, y) < y;
    case BrushPattern::diagonal:
      return (x + y) % 4 == 0;
    case BrushPattern::crossHatch:
      // x − y may be negative: compare on the positive residue.
      return (x + y) % 4 == 0 || ((x - y) % 4 + 4) % 4 == 0;
    case BrushPattern::brick:
      // Every fourth row is solid, and the upright lines shift by 4 between courses: x = 0 and 8
      // in rows 0 to 2, x = 4 and 12 in rows 4 to 6.
      return y % 4 == 3 || x % 8 == 4 * ((y / 4) % 2);
    case BrushPattern::dots:
      return x % 4 == 1 && y % 4 == 1;
    case BrushPattern::grassNoise:
      // A fixed formula that looks scattered: (0, 0) gives 0 and is marked, while (1, 0) gives 37
      // % 11 = 4 and is not.
      return (37 * x + 91 * y + 7 * x * y) % 11 < 3;
  }
  return false;
}

}  // namespace

PixelBufferPtr LibraryArt::guide(PreviewSprite sprite) {
  const std::vector<std::string>& rows = PreviewSprites::rows(sprite);
  auto buffer = std::make_shared<PixelBuffer>(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // The indexing is unchecked, so a sprite needs at least kSide rows of kSide characters.
      const char c = rows[std::size_t(y)][std::size_t(x)];
      Color color = 0xFF333C57;
      if (c == '.') {
        color = (x + y) % 2 == 0 ? 0xFF1B1F24 : 0xFF21252B;
      } else if (c == 'k') {
        color = 0xFF566C86;
      }
      buffer->set(x, y, color);
    }
  }
  return buffer;
}

PixelBufferPtr LibraryArt::pattern(BrushPattern pattern) {
  auto buffer = std::make_shared<PixelBuffer>(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) buffer->set(x, y, patternHolds(pattern, x, y) ? 0xFF61AFEF : 0xFF2C313A);
  }
  return buffer;
}

PixelBufferPtr LibraryArt::tiles(const QStringList& colors) {
  Color c[5];
  for (int i = 0; i < 5; ++i) c[i] = hex(colors.value(i));
  auto buffer = std::make_shared<PixelBuffer>(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int shade = ((y / 4) * 5 + (x / 4) * 3) % 5;
      Color color;
      // A tile's top and left edges go one shade darker and its specks one lighter, clamped to
      // stay within the five colours. Pixel (4, 1) has shade 3 and is an edge, so it takes c[2];
      // pixel (2, 1) has shade 0 and 27 % 9 = 0, so it takes c[1].
      if (x % 4 == 0 || y % 4 == 0) {
        color = c[std::max(shade - 1, 0)];
      } else {
        color = (7 * x + 13 * y) % 9 < 2 ? c[std::min(shade + 1, 4)] : c[shade];
      }
      buffer->set(x, y, color);
    }
  }
  return buffer;
}

// i must be 0 to 3, as it indexes the four-entry tables. bob shifts the whole upper body, negative
// being up, and stride spreads the feet around x = 22. For jump at frame 2, bob and stride are
// both -10, so the head is at 2, the hip at 32, the front foot at 12 and the back foot at 32.
AnimPose LibraryArt::pose(AnimTemplate anim, int i) {
  static constexpr int kJumpBob[4] = {0, -6, -10, -4};
  static constexpr int kStride[4] = {10, 4, -10, -4};
  static constexpr int kAttackHandX[4] = {30, 38, 40, 28};
  static constexpr int kAttackHandY[4] = {30, 20, 34, 40};
  const int bob = anim == AnimTemplate::idle ? i % 2 : anim == AnimTemplate::jump ? kJumpBob[i] : (i % 2) * 2;
  const int stride = anim == AnimTemplate::idle || anim == AnimTemplate::hit ? 4 : kStride[i];
  AnimPose pose{};
  pose.headY = 12 + bob;
  pose.neckY = 19 + bob;
  pose.hipY = 42 + bob;
  pose.shoulderY = 26 + bob;
  pose.frontFootX = 22 + stride;
  pose.backFootX = 22 - stride;
  if (anim == AnimTemplate::attack) {
    pose.handX = kAttackHandX[i];
    pose.handY = kAttackHandY[i];
  } else {
    // Outside an attack the hand keeps the back foot's x, so it swings against the front foot.
    pose.handX = 22 - stride;
    pose.handY = 38 + bob;
  }
  return pose;
}

std::array<AnimPose, 4> LibraryArt::poses(AnimTemplate anim) {
  return {pose(anim, 0), pose(anim, 1), pose(anim, 2), pose(anim, 3)};
}

std::optional<QString> LibraryArt::catalogId(const PaletteCatalog& catalog, const QString& name) {
  // The first match wins when names repeat, and entries without a palette are skipped. The
  // comparison is case-sensitive.
  for (const CatalogPalette& entry : catalog.all()) {
    if (entry.palette && QString::fromStdString(entry.palette->name()) == name) return entry.id;
  }
  return std::nullopt;
}

QString LibraryArt::paletteDetailPath(const PaletteCatalog& catalog, const QString& name) {
  return Locations::paletteDetail(catalogId(catalog, name));
}

}  // namespace quorvel
