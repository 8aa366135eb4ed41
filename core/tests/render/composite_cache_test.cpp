// The composite cache against the compositor it stands in for: after any edit its frame equals a fresh
// renderFrame, unchanged frames come back as the same buffer, and pixel edits re-flatten only the
// rectangle that changed.
#include "core/src/render/composite_cache.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/src/model/composite.h"
#include "core/src/model/document.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace composite_cache_test {

// Leaves bottom to top: 0 "nền", 1 "a", 2 "b" (both in group g1), 3 "c" (in g2 at opacity 0.6),
// 4 "d" (multiply) at the top of the root.
struct Scene {
  std::shared_ptr<PixelDocument> doc;
  LayerGroupPtr g1;
  LayerGroupPtr g2;

  explicit Scene(int frames = 3) {
    DocumentOptions options;
    options.frameCount = frames;
    options.layerNames = std::vector<std::string>{"nền", "a", "b", "c", "d"};
    doc = std::make_shared<PixelDocument>(37, 12, options);
    // The copy is taken while the layers still sit in creation order, so leaves[1] to leaves[4]
    // keep naming "a" to "d" while the moves below rearrange the tree.
    const auto leaves = doc->layers();
    g1 = doc->addGroup("g1", 1);
    doc->moveNode(leaves[1], g1, 0);
    doc->moveNode(leaves[2], g1, 1);
    g2 = doc->addGroup("g2", 2);
    doc->moveNode(leaves[3], g2, 0);
    g2->opacity = 0.6;
    leaves[4]->blend = LayerBlend::multiply;
    // A fixed seed makes each Scene in one build start from the same pixels. The order in which
    // the arguments of set() draw from rng is left to the compiler, so the tests compare with
    // renderFrame instead of with stored pixels.
    std::mt19937 rng(7);
    for (int f = 0; f < frames; ++f) {
      // The bottom layer is opaque in each frame, which gives the multiply layer and the
      // half-transparent pixels above it something to blend with.
      doc->buffer(f, 0)->fill(0xFF203040);
      for (int leaf = 1; leaf < doc->layerCount(); ++leaf) {
        PixelBuffer& b = *doc->buffer(f, leaf);
        for (int i = 0; i < 20; ++i) b.set(static_cast<int>(rng() % 37), static_cast<int>(rng() % 12), randomColor(rng));
      }
    }
  }

  static Color randomColor(std::mt19937& rng) {
    // Two of five draws are opaque, two partly transparent and one has alpha 0. The colour bits
    // are random in that last case too, so a pixel can be non-zero and still invisible.
    static constexpr Color kAlphas[] = {0x00000000, 0x80000000, 0xFF000000, 0xFF000000, 0x30000000};
    return kAlphas[rng() % 5] | (rng() & 0xFFFFFF);
  }
};

// A failing ASSERT returns from this helper only, not from the test that called it. A caller that
// must stop has to ask HasFatalFailure() itself. The sizes are checked first so that the loops
// read inside both buffers.
void expectSamePixels(const PixelBuffer& actual, const PixelBuffer& expected, const std::string& context) {
  ASSERT_EQ(actual.width(), expected.width()) << context;
  ASSERT_EQ(actual.height(), expected.height()) << context;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      ASSERT_EQ(actual.get(x, y), expected.get(x, y)) << context << " at (" << x << ", " << y << ")";
    }
  }
}

// The rectangle of a cel's pixels with alpha, found plainly in the buffer, moved by the offset and cut to
// the canvas.
OptionalBounds coveredRect(const PixelDocument& doc, const Cel& cel) {
  // An independent answer for what the cache should report as covered. Pixels at (2, 3) and (4, 6)
  // give the rectangle {2, 3, 3, 4} in the buffer, and an offset of (1, 0) moves it to {3, 3, 3,
  // 4}. A buffer without alpha gives no rectangle, whatever its colour bits hold.
  OptionalBounds inBuffer;
  const PixelBuffer& b = *cel.buffer();
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      if ((b.get(x, y) >> 24) != 0) inBuffer = detail::unite(inBuffer, PixelBounds{x, y, 1, 1});
    }
  }
  if (!inBuffer) return std::nullopt;
  return detail::intersect(PixelBounds{inBuffer->x + cel.dx(), inBuffer->y + cel.dy(), inBuffer->w, inBuffer->h},
                           PixelBounds{0, 0, doc.width, doc.height});
}

TEST(CompositeCache, RandomEditsKeepTheFrameEqualToAFreshRenderAndReflattenOnlyTheDirtyRectangle) {
  Scene scene;
  PixelDocument& doc = *scene.doc;
  CompositeCache cache(scene.doc);
  std::mt19937 rng(2024);
  // Every image the cache returned, with the pixels it had then: the cache must never write into them.
  std::vector<std::pair<PixelBufferPtr, PixelVector>> returned;
  int pixelEdits = 0, structureEdits = 0, quiet = 0;

  for (int step = 0; step < 400; ++step) {
    const int f = static_cast<int>(rng() % static_cast<unsigned>(doc.frameCount()));
    // Brings this frame up to date before the edit. Earlier steps may have changed a layer or
    // group while another frame was drawn, and that work would otherwise be counted against this
    // step.
    const PixelBufferPtr before = cache.frame(f);
    const CompositeCacheWork w0 = cache.work();
    const int leaf = static_cast<int>(rng() % static_cast<unsigned>(doc.layerCount()));
    const CelPtr cel = doc.cel(f, leaf);
    // Must be measured before the switch: after an erase the buffer no longer tells where the
    // layer used to be.
    const OptionalBounds oldRect = coveredRect(doc, *cel);
    // Draws 0 to 3 edit pixels, 4 to 8 change structure or invalidate, and 9 does nothing. Over
    // 400 steps that is about 160, 200 and 40.
    const int op = static_cast<int>(rng() % 10);
    bool pixelsOnly = false;
    bool nothing = false;
    switch (op) {
      case 1: {  // paint a run along a row
        PixelBuffer& b = *cel->buffer();
        const int y = static_cast<int>(rng() % 12), x0 = static_cast<int>(rng() % 37);
        const Color c = Scene::randomColor(rng);
        // The bound draws again on each pass, so the run ends at the first draw that does not
        // reach past x, or at column 37. The first pass always paints, because x0 is below x0 + 1.
        for (int x = x0; x < std::min(37, x0 + 1 + static_cast<int>(rng() % 30)); ++x) {
          b.pixels()[static_cast<std::size_t>(x + y * 37)] = c;
        }
        // Writing through pixels() goes around set(), so the buffer has to be told that it
        // changed. The checks below expect the cache to notice this edit just as it notices set().
        b.touch();
        pixelsOnly = true;
        break;
      }
      case 0:
      case 2: {  // paint a few pixels, possibly transparent ones
        PixelBuffer& b = *cel->buffer();
        for (int i = 0, n = 1 + static_cast<int>(rng() % 3); i < n; ++i) {
          b.set(static_cast<int>(rng() % 37), static_cast<int>(rng() % 12), Scene::randomColor(rng));
        }
        pixelsOnly = true;
        break;
      }
      case 3: {  // erase a block
        PixelBuffer& b = *cel->buffer();
        const int x0 = static_cast<int>(rng() % 37), y0 = static_cast<int>(rng() % 12);
        for (int y = y0; y < std::min(12, y0 + 4); ++y) {
          for (int x = x0; x < std::min(37, x0 + 5); ++x) b.pixels()[static_cast<std::size_t>(x + y * 37)] = 0;
        }
        b.touch();
        pixelsOnly = true;
        break;
      }
      case 4:
        // The remainder is cast to int before the subtraction; in unsigned arithmetic 0 - 4 would
        // wrap. The offsets run from -4 to 4 and from -3 to 3, enough to push covered pixels over
        // the canvas edge.
        doc.setCelOffset(f, leaf, static_cast<int>(rng() % 9) - 4, static_cast<int>(rng() % 7) - 3);
        break;
      case 5: {
        const LayerPtr& layer = doc.layers()[static_cast<std::size_t>(leaf)];
        switch (rng() % 4) {
          case 0: layer->opacity = (rng() % 5) / 4.0; break;
          case 1: layer->blend = static_cast<LayerBlend>(rng() % 4); break;
          case 2: layer->visible = !layer->visible; break;
          default: layer->solo = !layer->solo; break;
        }
        break;
      }
      case 6: {
        const LayerGroupPtr& group = rng() % 2 ? scene.g1 : scene.g2;
        if (rng() % 2) {
          group->visible = !group->visible;
        } else {
          group->opacity = (rng() % 5) / 4.0;
        }
        break;
      }
      case 7:
        // Frame f takes the cel of the next frame, wrapping from the last to the first: with three
        // frames, f = 2 takes it from frame 0. With a single frame the source would be f itself,
        // hence the test.
        if (doc.frameCount() > 1) doc.linkCels(leaf, (f + 1) % doc.frameCount(), {f});
        break;
      case 8:
        cache.invalidate(rng() % 2 ? std::optional<int>(f) : std::nullopt);
        break;
      default:
        nothing = true;
        break;
    }
    const std::string context = "step " + std::to_string(step) + " op " + std::to_string(op);
    const PixelBufferPtr after = cache.frame(f);
    expectSamePixels(*after, *Compositor::renderFrame(doc, f), context);
    // Stops at the first wrong frame, since the helper's ASSERT cannot leave this loop, and later
    // steps would only repeat the failure.
    if (::testing::Test::HasFatalFailure()) return;

    if (nothing) {
      EXPECT_EQ(after, before) << context;
      EXPECT_EQ(cache.work().flattenedPixels, w0.flattenedPixels) << context;
      ++quiet;
    } else if (pixelsOnly) {
      ++pixelEdits;
      // A new buffer is expected even if the edit left the picture the same, such as erasing a
      // block that was already blank or painting in a hidden layer. What counts is that the buffer
      // changed, not how its pixels compare.
      EXPECT_NE(after, before) << context;
      EXPECT_EQ(cache.work().fullFlattens, w0.fullFlattens) << context;
      // The one changed buffer is scanned again; every other layer's bounds come from the memo.
      EXPECT_EQ(cache.work().boundsScans, w0.boundsScans + 1) << context;
      // The expected rectangle is all that the layer covered before or after, not just the painted
      // pixels. A layer covering columns 3 to 5 that gains a pixel in column 9 of the same rows
      // gives columns 3 to 9, seven wide.
      const OptionalBounds dirty = detail::unite(oldRect, coveredRect(doc, *doc.cel(f, leaf)));
      if (dirty) {
        EXPECT_EQ(cache.work().dirtyFlattens, w0.dirtyFlattens + 1) << context;
        EXPECT_EQ(cache.work().lastDirty, dirty) << context;
        EXPECT_EQ(cache.work().flattenedPixels - w0.flattenedPixels, std::int64_t{dirty->w} * dirty->h) << context;
      } else {
        EXPECT_EQ(cache.work().flattenedPixels, w0.flattenedPixels) << context;
      }
    } else {
      // Only the pixels are compared here. An edit may set the value that was already there, such
      // as opacity 1 over 1, so neither the old buffer nor a new one can be demanded.
      ++structureEdits;
    }
    // Holding the pointer also keeps the old image allocated, so a later image cannot land at its
    // address and pass for the same buffer.
    returned.emplace_back(after, after->pixels());
  }
  for (std::size_t i = 0; i < returned.size(); ++i) {
    ASSERT_EQ(returned[i].first->pixels(), returned[i].second) << "image " << i << " changed after it was returned";
  }
  // These floors lie far below the expected counts. They fail if a change to the draws leaves one
  // of the three branches nearly untested.
  EXPECT_GT(pixelEdits, 50);
  EXPECT_GT(structureEdits, 50);
  EXPECT_GT(quiet, 10);
}

TEST(CompositeCache, AOnePixelEditGivesANewBufferAndLeavesTheOldOneAsItWas) {
  Scene scene;
  CompositeCache cache(scene.doc);
  const PixelBufferPtr first = cache.frame(0);
  EXPECT_EQ(cache.frame(0), first);
  const PixelVector kept = first->pixels();

  scene.doc->buffer(0, 2)->set(5, 5, 0xFF00FF00);
  const PixelBufferPtr second = cache.frame(0);
  EXPECT_NE(second, first);
  EXPECT_EQ(first->pixels(), kept);
  expectSamePixels(*second, *Compositor::renderFrame(*scene.doc, 0), "after the edit");
  EXPECT_EQ(cache.frame(0), second);
}

TEST(CompositeCache, ErasingTheLastPixelReflattensTheRectangleTheLayerCoveredBefore) {
  DocumentOptions options;
  options.layerNames = std::vector<std::string>{"nền", "nét"};
  auto doc = std::make_shared<PixelDocument>(8, 8, options);
  doc->buffer(0, 0)->fill(0xFF101010);
  PixelBuffer& ink = *doc->buffer(0, 1);
  ink.set(2, 3, 0xFFFF0000);
  ink.set(4, 6, 0xFFFF0000);
  doc->setCelOffset(0, 1, 1, 0);
  CompositeCache cache(doc);
  // This first call makes the cache remember what the ink layer covers. Without it there would be
  // no earlier rectangle to re-flatten after the erase.
  cache.frame(0);

  ink.set(2, 3, 0);
  ink.set(4, 6, 0);
  expectSamePixels(*cache.frame(0), *Compositor::renderFrame(*doc, 0), "erased");
  // The ink spanned columns 2 to 4 and rows 3 to 6, so it was 3 wide and 4 high, and the offset of
  // 1 moves its left edge to 3. The buffer is blank by now, so this can only come from the
  // remembered bounds.
  EXPECT_EQ(cache.work().lastDirty, (PixelBounds{3, 3, 3, 4}));
  // Two set() calls cost one re-flatten, because the cache looks at the document when a frame is
  // asked for and not at each edit.
  EXPECT_EQ(cache.work().dirtyFlattens, 1);

  // A buffer that changed without any pixel with alpha before or after re-flattens nothing.
  ink.set(0, 0, 0x00ABCDEF);
  const CompositeCacheWork w = cache.work();
  const PixelBufferPtr image = cache.frame(0);
  EXPECT_EQ(cache.work().flattenedPixels, w.flattenedPixels);
  expectSamePixels(*image, *Compositor::renderFrame(*doc, 0), "alpha-free change");
}

TEST(CompositeCache, ChangesOtherThanPixelsFlattenTheWholeFrame) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
  };
  const Case cases[] = {
      {"layer opacity", [](Scene& s) { s.doc->layers()[1]->opacity = 0.5; }},
      {"layer blend", [](Scene& s) { s.doc->layers()[1]->blend = LayerBlend::screen; }},
      {"layer visibility", [](Scene& s) { s.doc->layers()[2]->visible = false; }},
      {"solo", [](Scene& s) { s.doc->layers()[3]->solo = true; }},
      {"group visibility", [](Scene& s) { s.g1->visible = false; }},
      {"cel offset", [](Scene& s) { s.doc->setCelOffset(0, 2, 1, -1); }},
      {"new cel", [](Scene& s) { s.doc->linkCels(1, 1, {0}); }},
      {"tree", [](Scene& s) { s.doc->moveNode(s.doc->layers()[4], s.g1, 0); }},
  };
  for (const Case& c : cases) {
    Scene scene;
    CompositeCache cache(scene.doc);
    cache.frame(0);
    c.change(scene);
    const PixelBufferPtr image = cache.frame(0);
    // One flatten for the frame before the change and one after it. A scene and cache of its own
    // for each case keeps the counts from adding up across cases.
    EXPECT_EQ(cache.work().fullFlattens, 2) << c.what;
    EXPECT_EQ(cache.work().dirtyFlattens, 0) << c.what;
    expectSamePixels(*image, *Compositor::renderFrame(*scene.doc, 0), c.what);
  }
}

TEST(CompositeCache, InvalidateDropsOneFrameOrAll) {
  Scene scene;
  CompositeCache cache(scene.doc);
  const PixelBufferPtr f0 = cache.frame(0);
  const PixelBufferPtr f1 = cache.frame(1);
  cache.invalidate(1);
  EXPECT_EQ(cache.frame(0), f0);
  EXPECT_NE(cache.frame(1), f1);
  // Frames 0 and 1 cost one flatten each and the dropped frame 1 a third. Dropping all then costs
  // two more, which makes the 5 below. f0 and f1 stay held, so a new buffer cannot reuse their
  // addresses.
  EXPECT_EQ(cache.work().fullFlattens, 3);
  cache.invalidate();
  EXPECT_NE(cache.frame(0), f0);
  cache.frame(1);
  EXPECT_EQ(cache.work().fullFlattens, 5);
  cache.invalidate(99);  // nothing cached there: nothing to drop
}

// A frame flattened from a snapshot on another thread is kept only while the document still holds what
// the ticket saw; kept, it serves frame() and the dirty re-flattens after it as a flatten here would.
TEST(CompositeCache, AFrameFlattenedElsewhereIsKeptOnlyWhileTheDocumentIsUnchanged) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> meanwhile;
    bool kept;
  };
  const Case cases[] = {
      {"nothing", [](Scene&) {}, true},
      {"another frame's pixels", [](Scene& s) { s.doc->buffer(1, 2)->set(3, 3, 0xFF00FF00); }, true},
      {"a pixel", [](Scene& s) { s.doc->buffer(0, 2)->set(3, 3, 0xFF00FF00); }, false},
      {"layer visibility", [](Scene& s) { s.doc->layers()[2]->visible = false; }, false},
      {"cel offset", [](Scene& s) { s.doc->setCelOffset(0, 2, 1, -1); }, false},
      {"tree", [](Scene& s) { s.doc->moveNode(s.doc->layers()[4], s.g1, 0); }, false},
  };
  for (const Case& c : cases) {
    Scene scene;
    CompositeCache cache(scene.doc);
    // The ticket is taken before the snapshot. A change between the two then makes adopt() refuse
    // the picture, where the other order could let an outdated one through.
    const std::optional<CompositeCache::Ticket> ticket = cache.coldFrame(0);
    ASSERT_TRUE(ticket) << c.what;
    const CompositeCache::Flattened flattened = CompositeCache::flattenSnapshot(scene.doc->snapshot(), 0);
    expectSamePixels(*flattened.image, *Compositor::renderFrame(*scene.doc, 0), c.what);
    c.meanwhile(scene);
    EXPECT_EQ(cache.adopt(*ticket, flattened), c.kept) << c.what;
    EXPECT_EQ(cache.coldFrame(0).has_value(), !c.kept) << c.what;
    const PixelBufferPtr image = cache.frame(0);
    EXPECT_EQ(image == flattened.image, c.kept) << c.what;
    // The flatten done from the snapshot is not counted in this cache's work, so a kept picture
    // leaves the count at 0 and a refused one costs the usual full flatten.
    EXPECT_EQ(cache.work().fullFlattens, c.kept ? 0 : 1) << c.what;
    // A pixel drawn after that re-flattens a rectangle, from the kept picture too.
    scene.doc->buffer(0, 1)->set(5, 6, 0xFF112233);
    expectSamePixels(*cache.frame(0), *Compositor::renderFrame(*scene.doc, 0), c.what);
    EXPECT_EQ(cache.work().fullFlattens, c.kept ? 0 : 1) << c.what;
    EXPECT_EQ(cache.work().dirtyFlattens, 1) << c.what;
  }
  Scene scene;
  CompositeCache cache(scene.doc);
  cache.frame(2);
  EXPECT_FALSE(cache.coldFrame(2));  // cached: frame() costs a dirty re-flatten at most
  EXPECT_THROW(cache.coldFrame(3), RangeError);
}

TEST(CompositeCache, FrameEditingTakesTheFastPathOnlyWhenTheLayersAboveAreNormal) {
  struct Case {
    const char* what;
    int leaf;
    std::function<void(Scene&)> setUp;
    bool fast;
  };
  const Case cases[] = {
      {"plain layer under a multiply layer", 0, [](Scene&) {}, false},
      {"the same multiply layer hidden", 0, [](Scene& s) { s.doc->layers()[4]->visible = false; }, true},
      {"a soloed layer anywhere", 4, [](Scene& s) { s.doc->layers()[0]->solo = true; }, false},
      {"inside a group at opacity 0.6", 3, [](Scene&) {}, false},
      {"inside a hidden group", 1, [](Scene& s) { s.g1->visible = false; }, false},
      {"hidden edited layer", 4, [](Scene& s) { s.doc->layers()[4]->visible = false; }, false},
      {"topmost layer", 4, [](Scene&) {}, true},
      {"inside a pass-through group, multiply hidden", 1, [](Scene& s) { s.doc->layers()[4]->visible = false; },
       true},
  };
  for (const Case& c : cases) {
    Scene scene;
    c.setUp(scene);
    CompositeCache cache(scene.doc);
    const PixelBufferPtr live = cache.frameEditing(0, c.leaf);
    EXPECT_EQ(cache.work().fullFlattens, c.fast ? 0 : 1) << c.what;
    // The fast path flattens two parts, below and above the edited layer. Both are counted for the
    // topmost layer too, although nothing lies above it.
    EXPECT_EQ(cache.work().partFlattens, c.fast ? 2 : 0) << c.what;
    EXPECT_EQ(cache.frameEditing(0, c.leaf), live) << c.what;
    // The fast path is left out of the comparison because laying a flattened part over the live
    // layer is exact only if that part is fully opaque or fully transparent. These scenes hold
    // partly transparent pixels above.
    if (!c.fast) expectSamePixels(*live, *Compositor::renderFrame(*scene.doc, 0), c.what);
  }
}

TEST(CompositeCache, FrameEditingOfTheTopLayerMatchesTheCompositorAndReusesItsParts) {
  Scene scene;
  PixelDocument& doc = *scene.doc;
  CompositeCache cache(scene.doc);
  std::mt19937 rng(99);
  for (int i = 0; i < 30; ++i) {
    doc.buffer(1, 4)->set(static_cast<int>(rng() % 37), static_cast<int>(rng() % 12), Scene::randomColor(rng));
    // Layer 4 has nothing above it, so the fast path must match exactly here, even though the
    // layer itself multiplies.
    expectSamePixels(*cache.frameEditing(1, 4), *Compositor::renderFrame(doc, 1), "stroke " + std::to_string(i));
  }
  // Painting into the edited layer rebuilds neither part; painting below it rebuilds the part below.
  EXPECT_EQ(cache.work().partFlattens, 2);
  doc.buffer(1, 0)->set(0, 0, 0xFFFFFFFF);
  expectSamePixels(*cache.frameEditing(1, 4), *Compositor::renderFrame(doc, 1), "below changed");
  EXPECT_EQ(cache.work().partFlattens, 3);
}

TEST(CompositeCache, FrameEditingUnderOpaqueLayersMatchesTheCompositor) {
  // Above the edited layer only fully opaque or fully transparent pixels: laying the flattened part
  // over the live layer is then exact.
  DocumentOptions options;
  options.layerNames = std::vector<std::string>{"nền", "vẽ", "trên 1", "trên 2"};
  auto doc = std::make_shared<PixelDocument>(10, 10, options);
  doc->buffer(0, 0)->fill(0xFF336699);
  doc->buffer(0, 2)->set(1, 1, 0xFF00FF00);
  doc->buffer(0, 3)->set(2, 2, 0xFFFF0000);
  // Moves the red pixel from (2, 2) to (5, 4), right over the second half-transparent pixel
  // painted below; the green one at (1, 1) covers the first. Both must hide the edited layer,
  // which would show if the parts were stacked in the wrong order or the offset were lost.
  doc->setCelOffset(0, 3, 3, 2);
  CompositeCache cache(doc);
  doc->buffer(0, 1)->set(1, 1, 0x80FFFFFF);
  doc->buffer(0, 1)->set(5, 4, 0x80FFFFFF);
  doc->layers()[1]->opacity = 0.5;
  expectSamePixels(*cache.frameEditing(0, 1), *Compositor::renderFrame(*doc, 0), "under opaque layers");
}

TEST(CompositeCache, BadIndicesAreRangeErrors) {
  Scene scene;
  CompositeCache cache(scene.doc);
  // The scene has frames 0 to 2 and leaves 0 to 4, so 3 and 5 are the first indices past the end.
  EXPECT_THROW(cache.frame(3), RangeError);
  EXPECT_THROW(cache.frame(-1), RangeError);
  EXPECT_THROW(cache.frameEditing(3, 0), RangeError);
  EXPECT_THROW(cache.frameEditing(0, 5), RangeError);
  EXPECT_THROW(CompositeCache(nullptr), ArgumentError);
}

TEST(CompositeCache, ABufferDroppedByTheDocumentIsNotKeptAliveByTheMemo) {
  Scene scene;
  CompositeCache cache(scene.doc);
  // A weak pointer watches the buffer without owning it; a shared one would keep it alive and make
  // the last check fail.
  std::weak_ptr<PixelBuffer> dropped = scene.doc->buffer(0, 2);
  cache.frame(0);
  cache.frameEditing(0, 4);
  // A new cel with a new buffer replaces it; the entries and parts keyed on the old cel are rebuilt.
  scene.doc->cels[0][2] = std::make_shared<const Cel>(std::make_shared<PixelBuffer>(37, 12));
  expectSamePixels(*cache.frame(0), *Compositor::renderFrame(*scene.doc, 0), "new buffer");
  // Asking again lets the cache rebuild the part below layer 4, which was flattened with the old
  // cel. expired() turns true once the last owner has let go, so the frame entry and the parts
  // must both have released the buffer.
  cache.frameEditing(0, 4);
  EXPECT_TRUE(dropped.expired());
}

}  // namespace composite_cache_test
}  // namespace quorvel
