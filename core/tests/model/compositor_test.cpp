/*
 * Checks how the compositor blends one buffer into another and flattens a document's layer tree. A
 * slow reference written with plain divisions predicts pixels, and the compositor must equal it
 * exactly over random and systematic inputs; fixed colour vectors check the compositor apart from
 * that reference. Later tests build small documents to pin down offsets, hidden nodes, groups,
 * solo and the partial flatten with a clip. The random generators have fixed seeds, so a failure
 * can be repeated.
 */
#include "core/src/model/composite.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/src/model/document.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace compositor_test {

// The blending rules written out plainly, with divisions where the compositor uses shifts and tables.
Color referenceMix(Color s, Color d, std::uint32_t da, int mode) {
  Color out = s & 0xFF000000u;
  for (int shift = 16; shift >= 0; shift -= 8) {
    std::uint32_t p = (s >> shift) & 0xFF, q = (d >> shift) & 0xFF, r;
    if (mode == 1) {
      // Adding 127 before dividing by 255 rounds to nearest: 128 * 128 gives 16511 / 255 = 64.
      // Screen takes that from the sum, 256 - 64 = 192.
      r = (p * q + 127) / 255;
    } else if (mode == 2) {
      r = p + q - (p * q + 127) / 255;
    } else {
      r = std::min(p + q, 255u);
    }
    // Weighs the mixed channel by the target's alpha, so the effect over a half-transparent pixel
    // is partial. With da 128, p 128 and r 64 it gives (127 * 128 + 128 * 64 + 127) / 255 = 96.
    out |= (((255 - da) * p + da * r + 127) / 255) << shift;
  }
  return out;
}

// Lays one source pixel over one target pixel, with k as the opacity from 1 to 255. The blend mode
// first changes the source colour, and the result is then laid over the target as in normal mode.
// A fully transparent target skips the mix, since there is no colour below to mix with.
Color referencePixel(Color s, Color d, int k, int mode) {
  std::uint32_t sa = s >> 24;
  if (sa == 0) return d;
  std::uint32_t a = k == 255 ? sa : (sa * k + 127) / 255;
  if (a == 0) return d;
  std::uint32_t da = d >> 24;
  if (mode != 0 && da > 0) s = referenceMix(s, d, da, mode);
  // With nothing showing through from below, the source colour is taken as it is, and the weight a
  // becomes the alpha.
  if (a == 255 || da == 0) return (a << 24) | (s & 0xFFFFFF);
  Color out = 0;
  if (da == 255) {
    for (int shift = 16; shift >= 0; shift -= 8) {
      std::uint32_t v = ((s >> shift) & 0xFF) * a + ((d >> shift) & 0xFF) * (255 - a);
      out |= ((v + 127) / 255) << shift;
    }
    return out | 0xFF000000u;
  }
  // The target's share db is cut down, not rounded, and the channels are divided by the total
  // alpha. White at alpha 128 over black at 128 gives db = 128 * 127 / 255 = 63, oa = 191 and (255
  // * 128 + 95) / 191 = 171. a is above 0 here, so oa is never zero.
  std::uint32_t db = da * (255 - a) / 255, oa = a + db;
  for (int shift = 16; shift >= 0; shift -= 8) {
    out |= ((((s >> shift) & 0xFF) * a + ((d >> shift) & 0xFF) * db + (oa >> 1)) / oa) << shift;
  }
  return out | (oa << 24);
}

// Pass small offsets and an opacity of at most 1: x + o.dx is plain int arithmetic and k has no
// upper clamp. The area is in source coordinates, tested before the offset is added.
void referenceBlend(PixelBuffer& target, const PixelBuffer& source, const BlendOptions& o) {
  int k = static_cast<int>(std::lround(o.opacity * 255));
  if (k <= 0) return;
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      if (o.area && (x < o.area->x || y < o.area->y || x >= o.area->x + o.area->w || y >= o.area->y + o.area->h)) {
        continue;
      }
      int tx = x + o.dx, ty = y + o.dy;
      if (!target.contains(tx, ty)) continue;
      // The cast ties the modes above to the LayerBlend values: 1 multiplies, 2 screens and other
      // nonzero values add.
      target.pixels()[tx + ty * target.width()] =
          referencePixel(source.get(x, y), target.get(tx, ty), k, static_cast<int>(o.blend));
    }
  }
}

Color blendOne(Color source, Color target, double opacity = 1.0, LayerBlend blend = LayerBlend::normal) {
  PixelBuffer t(1, 1, {target});
  PixelBuffer s(1, 1, {source});
  Compositor::blendInto(t, s, BlendOptions{0, 0, opacity, blend, std::nullopt});
  return t.get(0, 0);
}

// Favours alpha 255, drawn three times in seven, and includes 1 and 254, the neighbours of empty
// and opaque. Pixels of alpha 0 can still carry colour bits, so painting them by mistake would
// show.
PixelBufferPtr randomBuffer(std::mt19937& rng, int w, int h) {
  auto buffer = std::make_shared<PixelBuffer>(w, h);
  const Color alphas[] = {0x00, 0x01, 0x80, 0xFE, 0xFF, 0xFF, 0xFF};
  for (Color& c : buffer->pixels()) {
    Color a = alphas[rng() % 7];
    c = a == 0 && rng() % 2 ? rng() & 0x00FFFFFF : (a << 24) | (rng() & 0x00FFFFFF);
  }
  return buffer;
}

// 65025 is 255 * 255, the largest value p * a + q * (255 - a) can reach, as the two weights sum to
// 255. mulDiv255 is held to truncating division, the form used for db above.
TEST(Compositor, ShiftFormulaEqualsRoundedDivisionOverEveryInputItServes) {
  for (std::uint32_t v = 0; v <= 65025; ++v) ASSERT_EQ(detail::div255Rounded(v), (v + 127) / 255) << v;
  // And every channel mix the opaque case computes, p * a + q * (255 - a), lands in that range.
  for (std::uint32_t a = 0; a < 256; ++a) {
    for (std::uint32_t p = 0; p < 256; ++p) {
      for (std::uint32_t q = 0; q < 256; q += 15) {
        std::uint32_t v = p * a + q * (255 - a);
        ASSERT_EQ(detail::div255Rounded(v), (v + 127) / 255);
      }
    }
  }
  for (std::uint32_t i = 0; i < 256; ++i) {
    for (std::uint32_t j = 0; j < 256; ++j) ASSERT_EQ(detail::mulDiv255(i, j), i * j / 255);
  }
}

TEST(Compositor, BlendVectorsForEachModeAndOpacity) {
  struct Case {
    const char* what;
    Color source;
    Color target;
    double opacity;
    LayerBlend blend;
    Color expected;
  };
  // An opacity of 0.001 is 0.255 on the 255 scale and rounds to weight 0, while 0.002 is 0.51 and
  // rounds to 1, which lifts black to 01. Opacity above 1 counts as full, and a negative one or
  // NaN paints nothing.
  const Case cases[] = {
      {"half red over white", 0xFFFF0000, 0xFFFFFFFF, 0.5, LayerBlend::normal, 0xFFFF7F7F},
      {"translucent over translucent", 0x80FFFFFF, 0x80000000, 1.0, LayerBlend::normal, 0xBFABABAB},
      {"weight 0 changes nothing", 0xFFFFFFFF, 0xFF000000, 0.001, LayerBlend::normal, 0xFF000000},
      {"weight 1", 0xFFFFFFFF, 0xFF000000, 0.002, LayerBlend::normal, 0xFF010101},
      {"alpha 0 never paints", 0x00FF0000, 0xFF000000, 1.0, LayerBlend::normal, 0xFF000000},
      {"alpha 0 never paints, multiply", 0x00FF0000, 0x10203040, 1.0, LayerBlend::multiply, 0x10203040},
      {"multiply onto empty copies", 0xFF336699, 0x00000000, 1.0, LayerBlend::multiply, 0xFF336699},
      {"screen onto empty copies", 0x80336699, 0x00FFFFFF, 1.0, LayerBlend::screen, 0x80336699},
      {"multiply grey", 0xFF808080, 0xFF808080, 1.0, LayerBlend::multiply, 0xFF404040},
      {"screen grey", 0xFF808080, 0xFF808080, 1.0, LayerBlend::screen, 0xFFC0C0C0},
      {"add grey", 0xFF808080, 0xFF808080, 1.0, LayerBlend::add, 0xFFFFFFFF},
      {"multiply onto half alpha", 0xFF808080, 0x80808080, 1.0, LayerBlend::multiply, 0xFF606060},
      {"opaque source replaces", 0xFF123456, 0x80FFFFFF, 1.0, LayerBlend::normal, 0xFF123456},
      {"opacity above 1 is full", 0x80FFFFFF, 0xFF000000, 2.0, LayerBlend::normal, 0xFF808080},
      {"negative opacity", 0xFFFFFFFF, 0xFF000000, -1.0, LayerBlend::normal, 0xFF000000},
      {"NaN opacity", 0xFFFFFFFF, 0xFF000000, std::nan(""), LayerBlend::normal, 0xFF000000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(blendOne(c.source, c.target, c.opacity, c.blend), c.expected);
  }
  EXPECT_EQ(detail::mix(0xFF808080, 0xFF808080, 255, 1), 0xFF404040u);
  EXPECT_EQ(detail::mix(0x20808080, 0xFF808080, 255, 7), 0x20FFFFFFu);  // unknown modes add
}

TEST(Compositor, BlendIntoMatchesThePlainRulesEverywhere) {
  std::mt19937 rng(7);
  const double opacities[] = {1.0, 0.5, 0.25, 0.999, 0.002};
  for (int mode = 0; mode < 4; ++mode) {
    for (double opacity : opacities) {
      for (int round = 0; round < 3; ++round) {
        PixelBufferPtr target = randomBuffer(rng, 9, 7);
        PixelBufferPtr source = randomBuffer(rng, 6, 8);
        BlendOptions options{static_cast<int>(rng() % 13) - 6, static_cast<int>(rng() % 13) - 6, opacity,
                             static_cast<LayerBlend>(mode), std::nullopt};
        if (round == 2) options.area = PixelBounds{1, 2, 4, 3};
        PixelBuffer expected = *target->copy();
        referenceBlend(expected, *source, options);
        const auto revision = target->revision();
        Compositor::blendInto(*target, *source, options);
        ASSERT_EQ(target->pixels(), expected.pixels()) << "mode " << mode << " opacity " << opacity;
        // Blending writes pixels without advancing the revision, so a caller that needs a new one
        // must see to it.
        EXPECT_EQ(target->revision(), revision);
      }
    }
  }
  // Wide rows over an opaque canvas, with runs in the source, take the block paths of the blend.
  for (int mode = 0; mode < 4; ++mode) {
    for (double opacity : opacities) {
      PixelBufferPtr target = randomBuffer(rng, 41, 5);
      for (Color& c : target->pixels()) c |= 0xFF000000u;
      target->pixels()[7] &= 0x7FFFFFFFu;  // one translucent pixel breaks one block
      PixelBufferPtr source = randomBuffer(rng, 41, 5);
      // The first row holds 16 opaque pixels, then 8 empty ones, then random alphas. The shift of
      // -2 to 2 below varies how these runs line up with the target's columns.
      for (int i = 0; i < 16; ++i) source->pixels()[i] |= 0xFF000000u;
      for (int i = 16; i < 24; ++i) source->pixels()[i] &= 0x00FFFFFFu;
      BlendOptions options{static_cast<int>(rng() % 5) - 2, 0, opacity, static_cast<LayerBlend>(mode), std::nullopt};
      PixelBuffer expected = *target->copy();
      referenceBlend(expected, *source, options);
      Compositor::blendInto(*target, *source, options);
      ASSERT_EQ(target->pixels(), expected.pixels()) << "mode " << mode << " opacity " << opacity;
    }
  }
  // Every source alpha and channel over opaque destinations, which the blend takes in vector blocks.
  for (int mode = 0; mode < 4; ++mode) {
  for (double opacity : {1.0, 0.5, 0.73}) {
    for (std::uint32_t q = 0; q < 256; q += 51) {
      PixelBuffer source(256, 256), target(256, 256);
      for (std::uint32_t y = 0; y < 256; ++y) {
        for (std::uint32_t x = 0; x < 256; ++x) {
          // x is the source alpha and y its red channel, so the 65536 pixels pair every alpha with
          // every red value, while q walks the target's red from 0 to 255 in steps of 51.
          source.pixels()[x + y * 256] = (x << 24) | (y << 16) | ((255 - y) << 8) | ((x + y) & 255);
          target.pixels()[x + y * 256] = 0xFF000000u | (q << 16) | (((q * 7 + y) & 255) << 8) | ((y * 3 + x) & 255);
        }
      }
      PixelBuffer expected = *target.copy();
      const BlendOptions options{0, 0, opacity, static_cast<LayerBlend>(mode), std::nullopt};
      referenceBlend(expected, source, options);
      Compositor::blendInto(target, source, options);
      ASSERT_EQ(target.pixels(), expected.pixels()) << "mode " << mode << " q " << q << " opacity " << opacity;
    }
  }
  }
  // Offsets far outside either buffer draw nothing and do not overflow.
  PixelBufferPtr target = randomBuffer(rng, 4, 4);
  const auto before = target->pixels();
  // The reference's int sums would overflow on these offsets and this area, so the target is
  // compared with its earlier pixels instead.
  Compositor::blendInto(*target, *randomBuffer(rng, 4, 4), BlendOptions{INT_MAX, INT_MIN, 1.0, LayerBlend::add, {}});
  Compositor::blendInto(*target, *randomBuffer(rng, 4, 4),
                        BlendOptions{0, 0, 1.0, LayerBlend::normal, PixelBounds{INT_MAX - 1, 0, 100, 100}});
  EXPECT_EQ(target->pixels(), before);
}

TEST(Compositor, OpaqueBoundsAndRectangles) {
  PixelBuffer buffer(8, 8);
  EXPECT_EQ(Compositor::opaqueBounds(buffer), std::nullopt);
  buffer.set(3, 5, 0x01000000);
  EXPECT_EQ(Compositor::opaqueBounds(buffer), (PixelBounds{3, 5, 1, 1}));
  buffer.set(6, 2, 0xFF000000);
  buffer.set(1, 6, 0x00FFFFFF);  // no alpha: not counted
  buffer.set(0, 7, 0x80000000);
  EXPECT_EQ(Compositor::opaqueBounds(buffer), (PixelBounds{0, 2, 7, 6}));

  EXPECT_EQ(detail::unite(std::nullopt, PixelBounds{1, 1, 2, 2}), (PixelBounds{1, 1, 2, 2}));
  EXPECT_EQ(detail::unite(PixelBounds{1, 1, 2, 2}, std::nullopt), (PixelBounds{1, 1, 2, 2}));
  EXPECT_EQ(detail::unite(std::nullopt, std::nullopt), std::nullopt);
  EXPECT_EQ(detail::unite(PixelBounds{0, 0, 2, 2}, PixelBounds{5, 1, 1, 4}), (PixelBounds{0, 0, 6, 5}));
  // Far edges are exclusive: the first rectangle ends at 2, where the second begins, so they share
  // no pixel.
  EXPECT_EQ(detail::intersect({0, 0, 2, 2}, {2, 0, 2, 2}), std::nullopt);
  EXPECT_EQ(detail::intersect({0, 0, 3, 3}, {2, 1, 2, 5}), (PixelBounds{2, 1, 1, 2}));
}

// Colours used by the rendering tests: the grid helper reads them by letter.
constexpr Color R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, _ = 0;

std::vector<Color> pixelsOf(const PixelBuffer& buffer) { return {buffer.pixels().begin(), buffer.pixels().end()}; }

// Names run from bottom to top, and a name's position is the leaf index later passed to buffer and
// setCelOffset.
DocumentOptions leaves(std::vector<std::string> names, int frames = 1) {
  DocumentOptions options;
  options.layerNames = std::move(names);
  options.frameCount = frames;
  return options;
}

TEST(Compositor, CelOffsetsDrawOnlyWhereTheyOverlap) {
  PixelDocument doc(4, 3, leaves({"bottom", "top"}));
  doc.buffer(0, 0)->fill(R);
  doc.buffer(0, 1)->fill(B);
  // Moves the blue buffer right by 2 and up by 2, so its bottom row lands on row 0 and just
  // columns 2 and 3 are covered. The offset of 4 tried later equals the canvas width and pushes it
  // off entirely.
  doc.setCelOffset(0, 1, 2, -2);
  EXPECT_EQ(pixelsOf(*Compositor::renderFrame(doc, 0)), (std::vector<Color>{
                                                            R, R, B, B,  //
                                                            R, R, R, R,  //
                                                            R, R, R, R,  //
                                                        }));
  doc.setCelOffset(0, 1, 4, 0);
  doc.buffer(0, 0)->fill(_);
  doc.buffer(0, 0)->set(1, 1, G);
  EXPECT_EQ(pixelsOf(*doc.composite(0)), (std::vector<Color>{
                                             _, _, _, _,  //
                                             _, G, _, _,  //
                                             _, _, _, _,  //
                                         }));
  EXPECT_EQ(doc.composite(0)->revision(), 0);
}

TEST(Compositor, HiddenAndTransparentNodesAreSkipped) {
  PixelDocument doc(2, 1, leaves({"a", "b"}));
  doc.buffer(0, 0)->set(0, 0, R);
  doc.buffer(0, 1)->set(1, 0, B);
  doc.layers()[0]->visible = false;
  doc.layers()[1]->opacity = 0;
  EXPECT_EQ(pixelsOf(*Compositor::renderFrame(doc, 0)), (std::vector<Color>{_, _}));
  doc.layers()[1]->opacity = -3;
  EXPECT_EQ(pixelsOf(*Compositor::renderFrame(doc, 0)), (std::vector<Color>{_, _}));
  EXPECT_THROW(Compositor::renderFrame(doc, 1), RangeError);
  EXPECT_THROW(Compositor::renderFrame(doc, -1), RangeError);
}

// Base layer half-transparent grey, then a group holding a multiply layer.
struct GroupScene {
  PixelDocument doc{2, 1, leaves({"base", "ink"})};
  LayerGroupPtr group;
  GroupScene() {
    doc.buffer(0, 0)->set(0, 0, 0xFF808080);
    doc.buffer(0, 0)->set(1, 0, 0x80808080);
    doc.buffer(0, 1)->fill(0xFF808080);
    doc.layers()[1]->blend = LayerBlend::multiply;
    group = doc.addGroup("G");
    // The layer keeps leaf index 1 after the move, and the tests reach it by that index.
    doc.moveNode(doc.layers()[1], group, 0);
  }
};

// At full opacity and normal blend a group acts as if its layers lay directly in the parent, so
// the grouped scene equals the flat one. With another opacity or blend the ink meets empty pixels
// first, keeps its grey, and the finished group is then blended onto the base.
TEST(Compositor, PassThroughGroupsBlendWithWhatLiesBelow) {
  GroupScene scene;
  PixelDocument flat(2, 1, leaves({"base", "ink"}));
  flat.buffer(0, 0)->copyFrom(*scene.doc.buffer(0, 0));
  flat.buffer(0, 1)->copyFrom(*scene.doc.buffer(0, 1));
  flat.layers()[1]->blend = LayerBlend::multiply;
  const auto passThrough = pixelsOf(*Compositor::renderFrame(scene.doc, 0));
  EXPECT_EQ(passThrough, pixelsOf(*Compositor::renderFrame(flat, 0)));
  EXPECT_EQ(passThrough, (std::vector<Color>{0xFF404040, 0xFF606060}));

  // Not pass-through: the multiply layer meets transparency first and keeps its own colour.
  scene.group->opacity = 0.99;
  EXPECT_EQ(pixelsOf(*Compositor::renderFrame(scene.doc, 0)),
            (std::vector<Color>{0xFF808080, blendOne(0xFF808080, 0x80808080, 0.99)}));
  scene.group->opacity = 1.0;
  scene.group->blend = LayerBlend::screen;
  EXPECT_EQ(pixelsOf(*Compositor::renderFrame(scene.doc, 0)),
            (std::vector<Color>{blendOne(0xFF808080, 0xFF808080, 1.0, LayerBlend::screen),
                                blendOne(0xFF808080, 0x80808080, 1.0, LayerBlend::screen)}));
}

// The base is not solo and drops out, so the multiply layer meets transparency and keeps its grey.
// Opacity 0.5 on the group still gives alpha 128, and a hidden group hides its solo layer too.
// With solo off, the base shows again while the group stays hidden.
TEST(Compositor, SoloDrawsOnlySoloLayersUnderTheirGroupsRules) {
  GroupScene scene;
  PixelDocument& doc = scene.doc;
  doc.layers()[1]->solo = true;  // the multiply layer in G
  EXPECT_EQ(pixelsOf(*Compositor::renderFrame(doc, 0)), (std::vector<Color>{0xFF808080, 0xFF808080}));
  scene.group->opacity = 0.5;
  EXPECT_EQ(pixelsOf(*Compositor::renderFrame(doc, 0)), (std::vector<Color>{0x80808080, 0x80808080}));
  scene.group->visible = false;
  EXPECT_EQ(pixelsOf(*Compositor::renderFrame(doc, 0)), (std::vector<Color>{_, _}));
  doc.layers()[1]->solo = false;
  EXPECT_EQ(pixelsOf(*Compositor::renderFrame(doc, 0)), (std::vector<Color>{0xFF808080, 0x80808080}));
}

// A frame of several overlapping, offset, grouped layers in every mode.
PixelDocument& busyScene(PixelDocument& doc, std::mt19937& rng) {
  auto group = doc.addGroup("G");
  auto isolated = doc.addGroup("I");
  isolated->opacity = 0.7;
  isolated->blend = LayerBlend::screen;
  for (int i = 0; i < 6; ++i) {
    // Two layers go to the root, two to G, which passes through, and two to I, which its opacity
    // and blend isolate.
    LayerGroupPtr parent = i < 2 ? doc.root() : i < 4 ? group : isolated;
    LayerPtr layer = doc.addLayerTo(parent, "l" + std::to_string(i));
    layer->blend = static_cast<LayerBlend>(i % 4);
    layer->opacity = i == 3 ? 0.6 : 1.0;
  }
  for (int leaf = 0; leaf < doc.layerCount(); ++leaf) {
    PixelBuffer& buffer = *doc.buffer(0, leaf);
    // A patch of random pixels somewhere, the rest empty, so opaque bounds matter.
    int x0 = static_cast<int>(rng() % 10), y0 = static_cast<int>(rng() % 10);
    // x0 and y0 are at most 9, so the patch ends by column 15 and row 14 and fits a 16x16 canvas;
    // a smaller document would not hold it. The offset below may still push it over the edge.
    for (int y = y0; y < y0 + 6; ++y) {
      for (int x = x0; x < x0 + 7; ++x) buffer.set(x, y, (0x40u + rng() % 0xC0) << 24 | (rng() & 0xFFFFFF));
    }
    doc.setCelOffset(0, leaf, static_cast<int>(rng() % 9) - 4, static_cast<int>(rng() % 9) - 4);
  }
  return doc;
}

TEST(Compositor, BoundsSourceAndClipReproduceTheFullFlattenInsideTheClip) {
  std::mt19937 rng(11);
  for (int round = 0; round < 5; ++round) {
    PixelDocument doc(16, 16, leaves({"base"}));
    busyScene(doc, rng);
    const PixelBufferPtr full = Compositor::renderFrame(doc, 0);

    PixelBuffer bounded(16, 16);
    detail::render(doc, *doc.root(), 0, bounded, false, Compositor::opaqueBounds);
    EXPECT_EQ(bounded.pixels(), full->pixels());

    // What the composite cache does: clear a dirty rectangle of the last image and flatten it again.
    const PixelBounds clip{static_cast<int>(rng() % 8), static_cast<int>(rng() % 8), 5, 6};
    PixelBufferPtr patched = full->copy();
    for (int y = clip.y; y < clip.y + clip.h; ++y) {
      for (int x = clip.x; x < clip.x + clip.w; ++x) patched->pixels()[x + y * 16] = 0;
    }
    // Pixels outside the clip were not cleared, so drawing translucent layers there again would
    // change them. Equality therefore shows that the clipped flatten stays inside the rectangle as
    // well as filling it correctly.
    detail::render(doc, *doc.root(), 0, *patched, false, Compositor::opaqueBounds, clip);
    EXPECT_EQ(patched->pixels(), full->pixels());
  }
}

TEST(Compositor, ATreeChangedDuringTheFlattenIsAnError) {
  PixelDocument doc(2, 2, leaves({"a", "b"}));
  // Adds a child to the root from inside the bounds callback, while render is walking the tree.
  // Growing the child list can move its storage, so the walk has to notice the change and raise
  // StateError rather than go on.
  detail::BoundsSource meddle = [&](const PixelBuffer& buffer) {
    doc.root()->children.push_back(std::make_shared<Layer>("sneaky"));
    return Compositor::opaqueBounds(buffer);
  };
  PixelBuffer target(2, 2);
  try {
    detail::render(doc, *doc.root(), 0, target, false, meddle);
    FAIL();
  } catch (const StateError& e) {
    EXPECT_STREQ(e.what(), "Concurrent modification during iteration");
  }
}

}  // namespace compositor_test
}  // namespace quorvel
