// The sample sprites, documents and the sunset, probed pixel by pixel.
#include <gtest/gtest.h>

#include <array>

#include "core/src/model/composite.h"
#include "app/src/data/projects/new_project_spec.h"
#include "app/src/data/samples/sample_images.h"
#include "app/src/data/samples/sample_sprites.h"
#include "core/src/model/document.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace samples_test {

// The rows of one cel as key characters: "." transparent, "#" any colour.
std::vector<std::string> shape(const PixelBuffer& b) {
  std::vector<std::string> rows;
  for (int y = 0; y < b.height(); ++y) {
    std::string row;
    // Colour is dropped here, so comparing shapes checks only which pixels are painted; a part in
    // the wrong colour would still match.
    for (int x = 0; x < b.width(); ++x) row += Rgba::isTransparent(b.get(x, y)) ? '.' : '#';
    rows.push_back(row);
  }
  return rows;
}

TEST(SampleSpritesTest, KnightBufferAndGrassTile) {
  const PixelBufferPtr knight = SampleSprites::buffer(SampleSprites::knightRows());
  EXPECT_EQ(knight->width(), 16);
  EXPECT_EQ(knight->height(), 16);
  // This count is the reference for the part documents further down: their six layers must add up
  // to 128 again, or a pixel was lost or doubled in the split.
  EXPECT_EQ(knight->opaqueCount(), 128);
  EXPECT_EQ(knight->get(6, 0), 0xFFB13E53u);
  EXPECT_EQ(knight->get(0, 0), 0u);
  EXPECT_EQ(knight->get(15, 7), 0xFFF4F4F4u);

  const Rows grass = SampleSprites::grass();
  const Rows expected{
      "glllllllgllgllll", "lllgllglllllllgl", "gggggggggggggggg", "tgttgttgtgttgttg",
      "ttgtgttgttgttgtg", "RRdRRdRRoRRRRdRR", "dRRoRRRRdRRdRRoR", "RRRdRRdRRoRRRRdR",
      "RdRRoRRRRdRRdRRo", "RRRRdRRdRRoRRRRd", "RRdRRoRRRRdRRdRR", "oRRRRdRRdRRoRRRR",
      "dRRdRRoRRRRdRRdR", "RoRRRRdRRdRRoRRR", "RdRRdRRoRRRRdRRd", "RRoRRRRdRRdRRoRR",
  };
  EXPECT_EQ(grass, expected);
  // Empty rows are refused with an exception, not turned into an empty buffer.
  EXPECT_THROW(SampleSprites::buffer({}), ArgumentError);
}

TEST(SampleSpritesTest, DocumentPutsTheSpriteInTheTopLayerOfEveryFrame) {
  const auto doc = SampleSprites::knightDocument();
  ASSERT_EQ(doc->frameCount(), 4);
  ASSERT_EQ(doc->layerCount(), 3);
  EXPECT_EQ(doc->layers()[2]->name, "Nét viền");
  // The sprite is built anew and compared by pixels, so the test doesn't depend on whether the
  // frames share a buffer.
  const PixelBufferPtr knight = SampleSprites::buffer(SampleSprites::knightRows());
  for (int f = 0; f < 4; ++f) {
    EXPECT_EQ(doc->buffer(f, 2)->pixels(), knight->pixels());
    EXPECT_EQ(doc->buffer(f, 0)->opaqueCount(), 0);
  }
  const NewProjectSpec spec = SampleSprites::knightSpec();
  EXPECT_EQ(spec.name, "knight_idle");
  EXPECT_EQ(spec.kind, ProjectKind::animation);
  EXPECT_TRUE(spec.indexed);
  EXPECT_FALSE(spec.tag);
  // Palettes are compared as pointers: the spec must hold the built-in object itself, not an equal
  // copy.
  EXPECT_EQ(spec.palette, Palettes::sweetie16());
}

TEST(SampleSpritesTest, LayeredPotionSplitsByColourAndBobsOnOddFrames) {
  // The second argument turns the bobbing on and the third is the number of frames. Without
  // bobbing both frames must match in every layer.
  const auto still = SampleSprites::layeredDocument(SampleSprites::potionRows(), false, 2);
  for (int layer = 0; layer < 3; ++layer) {
    EXPECT_EQ(still->buffer(0, layer)->pixels(), still->buffer(1, layer)->pixels()) << layer;
  }
  EXPECT_EQ(still->buffer(0, 2)->get(6, 1), SampleSprites::keyColor('k'));  // outline on top
  EXPECT_EQ(still->buffer(0, 1)->get(7, 2), SampleSprites::keyColor('o'));  // shade in the middle
  EXPECT_EQ(still->buffer(0, 0)->get(7, 3), SampleSprites::keyColor('y'));  // the rest at the bottom
  // A pixel goes to the layer its key belongs to and is not repeated above: the bottom layer's (7,
  // 3) is empty in the outline layer.
  EXPECT_EQ(still->buffer(0, 2)->get(7, 3), 0u);

  // In frame 1 rows 1 to 14 take the row above them, row 0 becomes empty and row 15 stays, so the
  // base doesn't move. Row 14 therefore shows frame 0's row 13, and frame 0's own row 14 is
  // covered in that frame.
  const auto bobbing = SampleSprites::layeredDocument(SampleSprites::potionRows(), true, 2);
  for (int layer = 0; layer < 3; ++layer) {
    const auto& f0 = *bobbing->buffer(0, layer);
    const auto& f1 = *bobbing->buffer(1, layer);
    for (int x = 0; x < 16; ++x) {
      EXPECT_EQ(f1.get(x, 0), 0u);
      EXPECT_EQ(f1.get(x, 15), f0.get(x, 15));
      for (int y = 1; y < 15; ++y) ASSERT_EQ(f1.get(x, y), f0.get(x, y - 1));
    }
  }
}

TEST(SampleSpritesTest, KnightPartsLowerEverythingButTheLegsOnOddFrames) {
  const auto doc = SampleSprites::knightPartsDocument();
  ASSERT_EQ(doc->layerCount(), 6);
  EXPECT_EQ(doc->layers()[4]->name, "Chùm lông");
  // The plume fills rows 0 and 1 in frame 0. One pixel lower it must appear unchanged in rows 1
  // and 2 of frame 1, with row 0 left empty.
  const std::vector<std::string> plume0{"......##........", ".....####......."};
  const auto rows0 = shape(*doc->buffer(0, 4));
  const auto rows1 = shape(*doc->buffer(1, 4));
  EXPECT_EQ(std::vector<std::string>(rows0.begin(), rows0.begin() + 2), plume0);
  EXPECT_EQ(rows1[0], std::string(16, '.'));
  EXPECT_EQ(std::vector<std::string>(rows1.begin() + 1, rows1.begin() + 3), plume0);
  EXPECT_EQ(doc->buffer(0, 0)->pixels(), doc->buffer(1, 0)->pixels()) << "the legs stay";
  // The sword: rows 7 to 10 from column 12; the arms: row 11 at the edges.
  EXPECT_EQ(shape(*doc->buffer(0, 5))[7], "...............#");
  EXPECT_EQ(shape(*doc->buffer(0, 2))[11], "..##.......##...");
  std::int64_t total = 0;
  for (int layer = 0; layer < 6; ++layer) total += doc->buffer(0, layer)->opaqueCount();
  // Together the parts hold as many pixels as the whole knight, so the split neither drops a pixel
  // nor paints one in two layers.
  EXPECT_EQ(total, 128);
}

TEST(SampleSpritesTest, TimelineAttackAndVariants) {
  const auto timeline = SampleSprites::knightTimelineDocument();
  std::vector<int> durations;
  for (const auto& f : timeline->frames) durations.push_back(f->durationMs);
  // Twelve frames in runs: four of 150 ms, six of 100 ms, then 80 and 240 ms. The tags are probed
  // at frames 0, 9 and 11.
  EXPECT_EQ(durations, (std::vector<int>{150, 150, 150, 150, 100, 100, 100, 100, 100, 100, 80, 240}));
  EXPECT_EQ(timeline->frames[0]->tag, "idle");
  EXPECT_EQ(timeline->frames[9]->tag, "walk");
  EXPECT_EQ(timeline->frames[11]->tag, "attack");
  // The sword layer reaches (15, 6) in the last frame but not in the one before, which tells the
  // two attack frames apart.
  EXPECT_EQ(timeline->buffer(11, 5)->get(15, 6), SampleSprites::keyColor('w'));
  EXPECT_EQ(timeline->buffer(10, 5)->get(15, 6), 0u);

  const auto attack = SampleSprites::knightAttackDocument();
  for (int f = 0; f < 4; ++f) {
    const FrameBoxes& boxes = attack->frames[static_cast<std::size_t>(f)]->boxes;
    EXPECT_EQ(attack->frames[static_cast<std::size_t>(f)]->tag, "attack");
    ASSERT_EQ(boxes.hurt.size(), 1u);
    EXPECT_EQ(boxes.hurt[0].x, 4);
    EXPECT_EQ(boxes.hurt[0].h, 14);
    // The hurt box and the pivot are there in all four frames, but only frame 2 may hit, so a hit
    // box in another frame fails too.
    EXPECT_EQ(boxes.hit.size(), f == 2 ? 1u : 0u);
    EXPECT_EQ(boxes.pivot, (PixelPoint{8, 15}));
  }
  EXPECT_EQ(attack->frames[2]->boxes.hit[0].x, 13);

  const auto slime = SampleSprites::slimeVariantsDocument();
  EXPECT_EQ(slime->frameCount(), 6);
  ASSERT_EQ(slime->variants.size(), 3u);
  EXPECT_EQ(slime->variants[1].name(), "Băng");
  // A variant maps the sprite's colours to others; this looks up the colour of key g in the first
  // one.
  EXPECT_EQ(slime->variants[0].map().find(SampleSprites::keyColor('g')), 0xFFEF7D57u);
}

// Offsets worked out by hand from the walk preset's keys (8 frames, ease in and out, half away from zero).
TEST(SampleSpritesTest, KnightWalkMovesEachPartAlongItsWalkTrack) {
  const auto doc = SampleSprites::knightWalkDocument();
  ASSERT_EQ(doc->frameCount(), 8);
  ASSERT_EQ(doc->layerCount(), 6);
  struct Track {
    int layer;
    std::array<int, 8> dx, dy;
  };
  // Legs and arms swing once in eight frames, in opposite directions: -1 against 1 in frame 0, 1
  // against -1 in frame 4. Body, head and plume repeat every four frames, once for each step.
  const Track tracks[] = {
      {0, {-1, -1, 0, 1, 1, 1, 0, -1}, {0, 0, 0, 0, 0, 0, 0, 0}},  // legs
      {1, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 1, 0, 1, 1, 1}},     // body
      {2, {1, 1, 0, -1, -1, -1, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0}},  // arms
      {3, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 1, 0, 1, 1, 1}},     // head
      {4, {0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 1, 1, 1, 0, 1, 1}},     // plume
      {5, {1, 1, 0, -1, -1, -1, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0}},  // sword
  };
  for (const Track& t : tracks) {
    ASSERT_TRUE(doc->layers()[static_cast<std::size_t>(t.layer)]->motion) << t.layer;
    for (int f = 0; f < 8; ++f) {
      EXPECT_EQ(doc->cel(f, t.layer)->dx(), t.dx[static_cast<std::size_t>(f)]) << "layer " << t.layer << " frame " << f;
      EXPECT_EQ(doc->cel(f, t.layer)->dy(), t.dy[static_cast<std::size_t>(f)]) << "layer " << t.layer << " frame " << f;
      // This compares pointers. The movement lies only in the cels' offsets, so all eight frames
      // can show one buffer per part, and painting in it changes them all.
      EXPECT_EQ(doc->buffer(f, t.layer), doc->buffer(0, t.layer)) << "new frames show frame 0's cels, linked";
    }
  }
  // The buffers are counted without their offsets, so the parts stay whole even where a frame
  // pushes them off the canvas, as the sword's tip in frame 0.
  std::int64_t total = 0;
  for (int layer = 0; layer < 6; ++layer) total += doc->buffer(0, layer)->opaqueCount();
  EXPECT_EQ(total, 128);

  // The two footsteps lie half a cycle apart, in frames 2 and 6, where the legs' sideways offset
  // is back at 0.
  ASSERT_EQ(doc->frames[2]->events.size(), 1u);
  EXPECT_EQ(doc->frames[2]->events[0].label, "Bước chân trái");
  EXPECT_EQ(doc->frames[6]->events[0].label, "Bước chân phải");
  EXPECT_TRUE(doc->frames[0]->events.empty());

  struct Probe {
    int frame, x, y;
    char key;  // '.' transparent
  };
  // Each probe is a buffer pixel plus its layer's offset. The sword's tip at (15, 7) moves to
  // column 14 in frame 4, and to column 16, outside the canvas, in frame 0.
  const Probe probes[] = {
      {0, 6, 0, '.'}, {0, 6, 1, 'r'},    // the plume hangs one row low in frame 0
      {1, 6, 0, 'r'},                    // and is back up in frame 1
      {0, 2, 15, 'k'}, {0, 11, 15, '.'}, // legs one pixel left
      {4, 3, 15, '.'}, {4, 12, 15, 'k'}, // and one right in frame 4
      {0, 15, 8, 'w'}, {0, 14, 7, '.'},  // the sword's blade one pixel right, its tip off the canvas
      {4, 14, 7, 'w'},                   // and one left in frame 4
  };
  for (const Probe& p : probes) {
    // Rendering the frame applies the offsets; reading the layer buffers instead would give the
    // same pixels in every frame.
    const PixelBufferPtr frame = Compositor::renderFrame(*doc, p.frame);
    EXPECT_EQ(frame->get(p.x, p.y), SampleSprites::keyColor(p.key)) << p.frame << ": " << p.x << "," << p.y;
  }
}

TEST(NewProjectSpecTest, BlankDocuments) {
  // One spec is changed and reused, so size and palette carry over from the animation to the
  // tileset. Its tag is never set, which is why the effective tag at the end falls back to the
  // kind's name.
  NewProjectSpec spec;
  spec.width = 24;
  spec.height = 8;
  spec.palette = Palettes::pico8();
  spec.kind = ProjectKind::animation;
  // The kind decides the number of frames: four for an animation, one for a tileset.
  EXPECT_EQ(spec.toDocument()->frameCount(), 4);
  spec.kind = ProjectKind::tileset;
  spec.indexed = true;
  const auto doc = spec.toDocument();
  EXPECT_EQ(doc->frameCount(), 1);
  EXPECT_EQ(doc->colorMode, ColorMode::indexed);
  EXPECT_EQ(doc->palette, Palettes::pico8());
  EXPECT_EQ(doc->layerCount(), 3);
  EXPECT_EQ(spec.effectiveTag(), "tileset");
}

// Expected colours computed separately from the picture's formulas (Python, half-away rounding).
TEST(SampleImagesTest, SunsetProbes) {
  const PixelBufferPtr sunset = SampleImages::sunset();
  ASSERT_EQ(sunset->width(), 256);
  struct Probe {
    int x, y;
    Color expected;
  };
  // The reflection comes in bands of five rows, chosen by whether y / 5 is even: rows 160 to 164
  // give 32 and are lit, rows 165 to 169 give 33 and show plain water. Both probes use the sun's
  // column, 174.
  const Probe probes[] = {
      {174, 102, 0xFFFFD27A},  // the sun
      {0, 0, 0xFF3B2A5A},      // top of the sky
      {64, 255, 0xFF1E2A22},   // the shore
      {71, 100, 0xFF64366A},   // the far hill
      {30, 30, 0xFF65345F},    // sky gradient
      {200, 200, 0xFF2F3B6B},  // water gradient
      {169, 150, 0xFF432657},  // the near hill
      {0, 159, 0xFF3A4A86},    // water just below the horizon
      {174, 160, 0xFFF6A35C},  // the sun's reflection (160 / 5 = 32, even)
      {174, 165, 0xFF384882},  // between reflection stripes (33, odd)
  };
  for (const Probe& p : probes) {
    // Colours must match exactly, with no tolerance, so a change of rounding in the gradients can
    // fail here; the message adds the actual colour in hex.
    EXPECT_EQ(sunset->get(p.x, p.y), p.expected) << p.x << "," << p.y << " " << Rgba::toHex(sunset->get(p.x, p.y));
  }
}

}  // namespace samples_test
}  // namespace quorvel
