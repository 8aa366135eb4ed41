// The walk-cycle template: pose values at rest and at full stride, the limbs' order and sides, the
// documents the template choices make (rows, tags, the locked half-transparent guide layer, unlinked guide
// cels), the pixel guide on a 16 px buffer (ground on row 15) and the palette a menu value resolves to.
#include <gtest/gtest.h>

#include <set>

#include "app/src/data/palettes/palette_catalog.h"
#include "app/src/data/samples/walk_template.h"
#include "core/src/model/document.h"
#include "core/src/model/layers.h"
#include "core/src/model/rgba.h"

namespace quorvel {
namespace walk_template_test {

using namespace Qt::StringLiterals;

TEST(WalkTemplateTest, PosesStandAtRestOnFrameZeroAndStrideFullyAQuarterOn) {
  for (int frames : {4, 6, 8}) {
    SCOPED_TRACE(frames);
    const WalkPose rest = WalkPose::at(0, frames);
    EXPECT_DOUBLE_EQ(rest.headY, 6.8);
    EXPECT_DOUBLE_EQ(rest.neckY, 10.0);
    EXPECT_DOUBLE_EQ(rest.shoulderY, 12.3);
    EXPECT_DOUBLE_EQ(rest.hipY, 19.8);
    EXPECT_DOUBLE_EQ(rest.kneeY, 24.9);
    EXPECT_DOUBLE_EQ(rest.handY, 18.3);
    // Every limb meets the spine's line: nothing swings at rest.
    for (double x : {rest.kneeX, rest.footX, rest.farKneeX, rest.farFootX, rest.handX, rest.farHandX}) EXPECT_DOUBLE_EQ(x, 16);
  }
  for (int frames : {4, 8}) {
    SCOPED_TRACE(frames);
    const WalkPose stride = WalkPose::at(frames / 4, frames);
    EXPECT_NEAR(stride.headY, 6, 1e-12) << "no bob";
    EXPECT_NEAR(stride.footX, 21, 1e-12);
    EXPECT_NEAR(stride.farFootX, 11, 1e-12);
    EXPECT_NEAR(stride.kneeX, 19.5, 1e-12);
    EXPECT_NEAR(stride.farKneeX, 12.5, 1e-12);
    EXPECT_NEAR(stride.handX, 12, 1e-12);
    EXPECT_NEAR(stride.farHandX, 20, 1e-12);
  }
  // The seven limbs: spine, near thigh and shin, far thigh and shin, near arm, far arm.
  const WalkPose p = WalkPose::at(1, 8);
  const std::array<WalkLimb, 7> limbs = p.limbs();
  const bool far[] = {false, false, false, true, true, false, true};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(limbs[i].far, far[i]) << i;
  EXPECT_DOUBLE_EQ(limbs[0].y0, p.neckY);
  EXPECT_DOUBLE_EQ(limbs[0].y1, p.hipY);
  EXPECT_DOUBLE_EQ(limbs[2].x1, p.footX);
  EXPECT_DOUBLE_EQ(limbs[2].y1, 30);
  EXPECT_DOUBLE_EQ(limbs[4].x1, p.farFootX);
  EXPECT_DOUBLE_EQ(limbs[5].x1, p.handX);
  EXPECT_DOUBLE_EQ(limbs[6].x1, p.farHandX);
  EXPECT_DOUBLE_EQ(limbs[6].y0, p.shoulderY);
}

TEST(WalkTemplateTest, DocumentsHoldOneRowPerDirectionWithinTheFrameLimit) {
  struct Case {
    WalkTemplateSpec spec;
    int rows;
    std::vector<const char*> rowTags;
  };
  const Case cases[] = {
      {{32, 1, 8}, 1, {"walk_side"}},
      {{32, 4, 8}, 1, {"walk_down"}},  // 32 frames pass the limit: one row, tagged as the first direction
      {{16, 8, 6}, 1, {"walk_down"}},
      {{48, 1, 4}, 1, {"walk_side"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spec.summary().toStdString());
    EXPECT_EQ(WalkTemplate::directionsIn(c.spec), c.rows);
    const std::shared_ptr<PixelDocument> doc = WalkTemplate::document(c.spec, Palettes::pico8());
    EXPECT_EQ(doc->width, c.spec.size);
    EXPECT_EQ(doc->height, c.spec.size);
    EXPECT_EQ(doc->palette, Palettes::pico8());
    ASSERT_EQ(doc->frameCount(), c.rows * c.spec.frames);
    for (int f = 0; f < doc->frameCount(); ++f) {
      EXPECT_EQ(doc->frames[std::size_t(f)]->tag, std::string(c.rowTags[std::size_t(f / c.spec.frames)])) << f;
      EXPECT_EQ(doc->frames[std::size_t(f)]->durationMs, PixelDocument::kDefaultFrameMs);
    }
    ASSERT_EQ(doc->layerCount(), 4);
    const char* names[] = {"Màu nền", "Đổ bóng", "Nét viền", "Hướng dẫn"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(doc->layers()[std::size_t(i)]->name, names[i]);
    const LayerPtr& guide = doc->layers()[3];
    EXPECT_TRUE(guide->locked);
    EXPECT_DOUBLE_EQ(guide->opacity, 0.5);
    EXPECT_FALSE(doc->layers()[0]->locked);
    // Each frame's guide is its own buffer, drawn with that frame's pose.
    std::set<const PixelBuffer*> buffers;
    for (int f = 0; f < doc->frameCount(); ++f) buffers.insert(doc->buffer(f, 3).get());
    EXPECT_EQ(buffers.size(), std::size_t(doc->frameCount()));
    PixelBuffer expected(c.spec.size, c.spec.size);
    WalkTemplate::drawGuide(expected, WalkPose::at(1, c.spec.frames));
    const PixelBuffer& drawn = *doc->buffer(1, 3);
    for (int y = 0; y < c.spec.size; ++y) {
      for (int x = 0; x < c.spec.size; ++x) ASSERT_EQ(drawn.get(x, y), expected.get(x, y)) << x << "," << y;
    }
  }
  // Four directions of three frames fit: four rows, each with its own tag.
  const std::shared_ptr<PixelDocument> rows = WalkTemplate::document({16, 4, 3}, Palettes::sweetie16());
  ASSERT_EQ(rows->frameCount(), 12);
  const char* tags[] = {"walk_down", "walk_up", "walk_side", "walk_side_flip"};
  for (int f = 0; f < 12; ++f) EXPECT_EQ(rows->frames[std::size_t(f)]->tag, std::string(tags[f / 3])) << f;
}

TEST(WalkTemplateTest, TheGuideOnASixteenPixelBufferLiesOnRowFifteen) {
  PixelBuffer buffer(16, 16);
  const WalkPose rest = WalkPose::at(0, 8);
  WalkTemplate::drawGuide(buffer, rest);
  const Color ground = Rgba::parseHex("#e5c07b");
  const Color near = Rgba::parseHex("#94b0c2");
  // 30 × 0.5 = 15; the end at 32 × 0.5 = 16 is clamped to column 15. The feet stand on column 8.
  for (int x = 0; x < 16; ++x) EXPECT_EQ(buffer.get(x, 15), x == 8 ? near : ground) << x;
  for (int y = 0; y < 15; ++y) {
    for (int x = 0; x < 16; ++x) EXPECT_NE(buffer.get(x, y), ground) << x << "," << y;
  }
  // At rest every limb lies on column 8 (16 × 0.5): near limbs are drawn after the far ones, on top,
  // from the neck (row 5) down to the feet on the ground row, which the legs paint over.
  for (int y = 5; y <= 15; ++y) EXPECT_EQ(buffer.get(8, y), near) << y;
  // The head ring: round((6.8 ± 3.2) × 0.5) gives rows 2 and 5 at its top and bottom.
  EXPECT_EQ(buffer.get(8, 2), near);
  EXPECT_EQ(buffer.get(8, 3), 0u) << "the ring is hollow";
  EXPECT_EQ(buffer.get(0, 0), 0u);

  // On a 32 px buffer at full stride the far foot ends at column 11 and the near foot at 21.
  PixelBuffer large(32, 32);
  WalkTemplate::drawGuide(large, WalkPose::at(2, 8));
  EXPECT_EQ(large.get(21, 30), near);
  EXPECT_EQ(large.get(11, 30), Rgba::parseHex("#566c86"));
  EXPECT_EQ(large.get(0, 30), ground);
  EXPECT_EQ(large.get(31, 30), ground);
}

TEST(WalkTemplateTest, APaletteNameResolvesThroughBuiltInCatalogueAndOwnPalettes) {
  const BundledPaletteCatalog catalog;
  const std::vector<MyPalette> mine = {{u"forest_game"_s, u"Rừng sâu 8"_s, {u"#1b2028"_s, u"#2d3b2f"_s, u"#3f6b3a"_s}}};
  struct Case {
    QString menu;
    std::vector<MyPalette> mine;
    std::string name;
  };
  const Case cases[] = {
      {u"Sweetie 16"_s, mine, "Sweetie 16"},
      {u"PICO-8"_s, mine, "PICO-8"},
      {u"Ngục tối 16"_s, mine, "Ngục tối 16"},
      {u"forest_game (của bạn)"_s, mine, "forest_game"},
      {u"forest_game (của bạn)"_s, {}, "Sweetie 16"},  // the own palettes have not arrived yet
      {u"Rừng sâu 8"_s, mine, "Sweetie 16"},            // own palettes are found by id, not by name
      {u"không có"_s, mine, "Sweetie 16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu.toStdString());
    const PalettePtr palette = WalkTemplate::palette(c.menu, catalog, c.mine);
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->name(), c.name);
  }
  EXPECT_EQ(WalkTemplate::palette(u"PICO-8"_s, catalog, mine), Palettes::pico8()) << "the built-in object itself";
  const PalettePtr own = WalkTemplate::palette(u"forest_game (của bạn)"_s, catalog, mine);
  EXPECT_EQ(own->colors(), (std::vector<Color>{Rgba::parseHex("#1b2028"), Rgba::parseHex("#2d3b2f"), Rgba::parseHex("#3f6b3a")}));
  EXPECT_EQ(WalkTemplate::palette(u"Ngục tối 16"_s, catalog, mine), catalog.all().front().palette);
}

TEST(WalkTemplateTest, DirectionTagsByCount) {
  EXPECT_EQ(WalkTemplate::directionTags(1), QStringList{u"walk_side"_s});
  EXPECT_EQ(WalkTemplate::directionTags(4).size(), 4);
  EXPECT_EQ(WalkTemplate::directionTags(8).size(), 8);
  EXPECT_EQ(WalkTemplate::directionTags(8).last(), u"walk_down_side_flip"_s);
}

}  // namespace walk_template_test
}  // namespace quorvel
