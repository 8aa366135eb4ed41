// The library's preview art and card pieces: pattern, tile and silhouette pixels, the stick-figure poses,
// the palette detail route by name, the swatch columns of palette cards and the guide heights.
#include <gtest/gtest.h>

#include "app/src/data/community/community_seed.h"
#include "app/src/data/palettes/palette_catalog.h"
#include "app/src/routing/locations.h"
#include "app/src/screens/library/library_art.h"
#include "app/src/screens/library/library_cards.h"
#include "core/src/model/rgba.h"
#include "design/src/qv_colors.h"

namespace quorvel {
namespace library_art_test {

using namespace Qt::StringLiterals;

// Checks the library's generated art by reading single pixels and coordinates against values
// worked out by hand, so a changed drawing rule fails at a named spot. The pattern and tile tests
// sample points that tell neighbouring rules apart, and the pattern and guide tests also count
// over a whole 16 × 16 picture to catch errors elsewhere. The later tests need no picture: they
// cover figure poses, looking up a palette's route by its name, and the arithmetic of the card
// pieces. These two colours are the ones the pattern samples are drawn in, as opaque ARGB.
constexpr Color kAccent = 0xFF61AFEF;
constexpr Color kDark = 0xFF2C313A;

TEST(LibraryArtTest, PatternSamplesFollowTheirRules) {
  const PixelBufferPtr half = LibraryArt::pattern(BrushPattern::dither50);
  EXPECT_EQ(half->get(0, 0), kAccent);
  EXPECT_EQ(half->get(1, 0), kDark);
  EXPECT_EQ(half->get(1, 1), kAccent);

  // The ramp: row 0 all dark, row 15 accent except where the Bayer value is 15 (x = 0 mod 4 on row 15).
  const PixelBufferPtr ramp = LibraryArt::pattern(BrushPattern::ditherRamp);
  for (int x = 0; x < 16; ++x) {
    EXPECT_EQ(ramp->get(x, 0), kDark) << x;
    EXPECT_EQ(ramp->get(x, 15), x % 4 == 0 ? kDark : kAccent) << x;
  }
  // Accent counts per pattern over the 16 × 16 sample. The cross-hatch's two diagonals meet twice in each
  // 4 × 4 block (at (0, 0) and (2, 2)): 4 + 4 − 2 = 6 of 16.
  struct Case {
    BrushPattern pattern;
    int accent;
  };
  // The counts follow from the density over 256 pixels: a half is 128, a quarter is 64, one dot in
  // each 4 × 4 block is 16, and 6 of 16 for the cross-hatch is 96.
  const Case cases[] = {{BrushPattern::dither50, 128}, {BrushPattern::dither25, 64}, {BrushPattern::diagonal, 64},
                        {BrushPattern::crossHatch, 96}, {BrushPattern::dots, 16}};
  for (const Case& c : cases) {
    const PixelBufferPtr sample = LibraryArt::pattern(c.pattern);
    int accent = 0;
    for (Color color : sample->pixels()) accent += color == kAccent;
    EXPECT_EQ(accent, c.accent) << BrushPatterns::name(c.pattern).toStdString();
  }
  // The cross-hatch takes negative differences too: (1, 3) has x − y = −2, (3, 1) has x + y = 4.
  const PixelBufferPtr hatch = LibraryArt::pattern(BrushPattern::crossHatch);
  EXPECT_EQ(hatch->get(0, 4), kAccent);
  // At (1, 5) the sum is 6, no multiple of 4, so only the negative difference can light this
  // pixel. At (1, 2) the sum is 3 and the difference −1, so it stays dark.
  EXPECT_EQ(hatch->get(1, 5), kAccent) << "x − y = −4";
  EXPECT_EQ(hatch->get(1, 2), kDark);
}

TEST(LibraryArtTest, TilesAndSilhouette) {
  QStringList meadow;
  for (const TilesetTemplate& tileset : CommunitySeed::tilesetTemplates()) {
    if (tileset.name == u"Đồng cỏ"_s) meadow = tileset.colors;
  }
  // An unknown template name leaves `meadow` empty. Stopping here keeps the lookups below, which
  // reach index 4, within the list.
  ASSERT_EQ(meadow.size(), 5);
  const PixelBufferPtr tiles = LibraryArt::tiles(meadow);
  const auto c = [&](int i) { return Rgba::parseHex(meadow[i].toStdString()); };
  // Tiles are 4 px wide, so x = 4 is the left edge of the second one. An edge takes the colour one
  // index down and a speck one index up: shade 3 gives 2 at (4, 1) and 4 at (5, 5). At shade 0 the
  // edge stays at index 0, as there is nothing darker.
  EXPECT_EQ(tiles->get(0, 0), c(0)) << "edge of a shade-0 tile";
  EXPECT_EQ(tiles->get(5, 1), c(3)) << "inside the shade-3 tile, n = 3: no speck";
  EXPECT_EQ(tiles->get(4, 1), c(2)) << "the left edge of the shade-3 tile is one darker";
  EXPECT_EQ(tiles->get(5, 5), c(4)) << "shade 3 with a speck (n = 1)";
  EXPECT_EQ(tiles->get(1, 1), c(0)) << "shade 0, n = 2: no speck";

  const PixelBufferPtr guide = LibraryArt::guide(PreviewSprite::knight);
  const std::vector<std::string>& rows = PreviewSprites::rows(PreviewSprite::knight);
  int checked = 0;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const char key = rows[std::size_t(y)][std::size_t(x)];
      // A '.' becomes a two-tone checkerboard chosen by the parity of x + y, 'k' gets the lighter
      // outline colour, and every other key falls into one flat fill, which turns the sprite into
      // a silhouette.
      const Color expected = key == '.' ? ((x + y) % 2 == 0 ? 0xFF1B1F24 : 0xFF21252B) : key == 'k' ? 0xFF566C86 : 0xFF333C57;
      // Matches are summed and compared once with 16 × 16 = 256, so a wrong rule gives one failure
      // and not one per pixel.
      checked += guide->get(x, y) == expected;
    }
  }
  EXPECT_EQ(checked, 256);
}

TEST(LibraryArtTest, PosesOfTheTemplates) {
  const AnimPose attack = LibraryArt::pose(AnimTemplate::attack, 1);
  EXPECT_EQ(attack.headY, 14);
  EXPECT_EQ(attack.frontFootX, 26);
  EXPECT_EQ(attack.backFootX, 18);
  EXPECT_EQ(attack.handX, 38);
  EXPECT_EQ(attack.handY, 20);
  const std::array<AnimPose, 4> jump = LibraryArt::poses(AnimTemplate::jump);
  // Frames count from 0, so this is the third. One offset of −10 is added to the hip's y and
  // subtracted from the hand's x.
  EXPECT_EQ(jump[2].hipY, 32) << "42 − 10";
  EXPECT_EQ(jump[2].handX, 32) << "22 − (−10)";
  const AnimPose idle = LibraryArt::pose(AnimTemplate::idle, 3);
  EXPECT_EQ(idle.headY, 13);
  EXPECT_EQ(idle.frontFootX, 26);
  EXPECT_EQ(idle.handY, 39);
  EXPECT_EQ(LibraryArt::pose(AnimTemplate::walk, 1).neckY, 21);
}

TEST(LibraryArtTest, PaletteDetailRouteByName) {
  const BundledPaletteCatalog catalog;
  EXPECT_EQ(LibraryArt::paletteDetailPath(catalog, u"Ngục tối 16"_s), Locations::paletteDetail(u"nguc-toi-16"_s));
  EXPECT_EQ(LibraryArt::catalogId(catalog, u"Biển sâu 8"_s), std::optional<QString>(u"bien-sau-8"_s));
  // The lookup wants the exact name: the second entry differs from a bundled palette only in its
  // first letter's case and still finds nothing. Every miss, the empty name included, leads to the
  // route without an id.
  for (const QString& name : {u"Sweetie 16"_s, u"ngục tối 16"_s, QString()}) {
    EXPECT_EQ(LibraryArt::catalogId(catalog, name), std::nullopt) << name.toStdString();
    EXPECT_EQ(LibraryArt::paletteDetailPath(catalog, name), Locations::paletteDetail(std::nullopt));
  }
}

TEST(LibraryArtTest, SwatchColumnsAndGuideHeights) {
  struct Case {
    int colours, columns, rows;
  };
  // Up to 8 colours share one row; larger counts are split over two rows with half of them,
  // rounded up, as columns, so 9 gives 5.
  for (const Case& c : {Case{4, 4, 1}, Case{9, 5, 2}, Case{16, 8, 2}, Case{12, 6, 2}, Case{10, 5, 2}, Case{8, 8, 1}}) {
    QStringList colours;
    for (int i = 0; i < c.colours; ++i) colours << QColor::fromHsv(i * 20, 200, 200).name();
    SwatchGrid grid(colours, SwatchGrid::paletteColumns(c.colours), 72, 6);
    EXPECT_EQ(grid.columns(), c.columns) << c.colours;
    EXPECT_EQ(grid.rows(), c.rows) << c.colours;
    EXPECT_EQ(grid.cellColor(0, 0), QColor(colours.front()));
    if (c.colours == 9) {
      // Cells are addressed by row, then column: 1 × 5 + 3 = 8 is the last of nine colours, and
      // (1, 4) is past the end of the list.
      EXPECT_EQ(grid.cellColor(1, 3), QColor(colours[8]));
      EXPECT_EQ(grid.cellColor(1, 4), QColor::fromRgba(QvColors::raised)) << "the tenth cell is the card surface";
    }
  }
  // The fraction is scaled by 128, so 0.25 gives 32. The result is held between 0 and 127, which
  // keeps a guide at 1.0 on the last pixel row instead of just below the picture.
  EXPECT_EQ(CanvasTemplateCard::guideY(0.25), 32.0);
  EXPECT_DOUBLE_EQ(CanvasTemplateCard::guideY(0.87), 111.36);
  EXPECT_EQ(CanvasTemplateCard::guideY(1.0), 127.0);
  EXPECT_EQ(CanvasTemplateCard::guideY(-0.5), 0.0);
}

}  // namespace library_art_test
}  // namespace quorvel
