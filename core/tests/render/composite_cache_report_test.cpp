// The composite cache told where pixels changed: the frame stays equal to a fresh render whatever is
// reported when, and a report that covers exactly the change since the cached image clips the re-flatten
// to the reported rectangle, even in a layer that covers the whole canvas.
#include "core/src/render/composite_cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/src/model/composite.h"
#include "core/src/model/document.h"
#include "core/src/base/errors.h"

namespace quorvel {
namespace composite_cache_report_test {

constexpr int kWidth = 29;
constexpr int kHeight = 17;

// Four leaves: an opaque background covering the canvas, a sketch, a screen layer and a cel moved off
// its origin; the second frame shares the sketch's buffer with the first.
std::shared_ptr<PixelDocument> makeDocument() {
  DocumentOptions options;
  options.frameCount = 2;
  options.layerNames = std::vector<std::string>{"nền", "phác", "sáng", "lệch"};
  auto doc = std::make_shared<PixelDocument>(kWidth, kHeight, options);
  std::mt19937 rng(11);
  for (int f = 0; f < 2; ++f) {
    doc->buffer(f, 0)->fill(0xFF304050);
    for (int leaf = 1; leaf < 4; ++leaf) {
      PixelBuffer& b = *doc->buffer(f, leaf);
      for (int i = 0; i < 40; ++i) b.set(static_cast<int>(rng() % kWidth), static_cast<int>(rng() % kHeight), 0xC0000000u | (rng() & 0xFFFFFF));
    }
  }
  doc->layers()[2]->blend = LayerBlend::screen;
  doc->setCelOffset(0, 3, 5, -3);
  doc->linkCels(1, 0, {1});
  return doc;
}

void expectEqualToRender(CompositeCache& cache, const PixelDocument& doc, int frame, const std::string& context) {
  const PixelBufferPtr expected = Compositor::renderFrame(doc, frame);
  const PixelBufferPtr actual = cache.frame(frame);
  ASSERT_EQ(actual->pixels(), expected->pixels()) << context;
}

TEST(CompositeCacheReport, AReportedOnePixelEditInAFullLayerReflattensOnlyThatPixel) {
  struct Case {
    int leaf;
    int x;
    int y;
    PixelBounds expectedClip;
  };
  const Case cases[] = {
      {0, 10, 4, {10, 4, 1, 1}},   // the background covers the whole canvas
      {3, 2, 8, {7, 5, 1, 1}},     // the moved cel: the clip follows its offset
      {3, 27, 8, {}},              // moved off the canvas: nothing to re-flatten
  };
  for (const Case& c : cases) {
    auto doc = makeDocument();
    CompositeCache cache(doc);
    cache.frame(0);
    const PixelBufferPtr& buffer = doc->buffer(0, c.leaf);
    const std::int64_t since = buffer->revision();
    buffer->set(c.x, c.y, 0xFF10E020);
    cache.changed(buffer, since, PixelBounds{c.x, c.y, 1, 1});
    const std::int64_t pixelsBefore = cache.work().flattenedPixels;
    const std::int64_t fullBefore = cache.work().fullFlattens;
    const std::string context = "leaf " + std::to_string(c.leaf) + " at " + std::to_string(c.x);
    expectEqualToRender(cache, *doc, 0, context);
    EXPECT_EQ(cache.work().fullFlattens, fullBefore) << context;
    const bool onCanvas = c.x + 5 < kWidth || c.leaf != 3;
    EXPECT_EQ(cache.work().flattenedPixels - pixelsBefore, onCanvas ? 1 : 0) << context;
    if (onCanvas) {
      EXPECT_EQ(cache.work().lastDirty, c.expectedClip) << context;
    }
  }
}

TEST(CompositeCacheReport, ConsecutiveReportsAddUpAndAGapFallsBackToFindingTheChange) {
  auto doc = makeDocument();
  CompositeCache cache(doc);
  cache.frame(0);
  const PixelBufferPtr& background = doc->buffer(0, 0);

  // Two reports in a row: together they cover both pixels.
  std::int64_t since = background->revision();
  background->set(1, 1, 0xFF000000);
  cache.changed(background, since, PixelBounds{1, 1, 1, 1});
  since = background->revision();
  background->set(20, 9, 0xFFFFFFFF);
  cache.changed(background, since, PixelBounds{20, 9, 1, 1});
  expectEqualToRender(cache, *doc, 0, "two reports");
  EXPECT_EQ(cache.work().lastDirty, (PixelBounds{1, 1, 20, 9}));

  // An unreported write before a reported one: the report does not reach the cached image, so the cache
  // re-flattens the layer's whole rectangle and the pixel written first is not lost.
  background->set(3, 3, 0xFF00FF00);
  since = background->revision();
  background->set(4, 3, 0xFF0000FF);
  cache.changed(background, since, PixelBounds{4, 3, 1, 1});
  expectEqualToRender(cache, *doc, 0, "gap before the report");
  EXPECT_EQ(cache.work().lastDirty, (PixelBounds{0, 0, kWidth, kHeight}));

  // A write after the report: the report no longer ends at the buffer's revision.
  since = background->revision();
  background->set(5, 3, 0xFF0000FF);
  cache.changed(background, since, PixelBounds{5, 3, 1, 1});
  background->set(6, 3, 0xFF0000FF);
  expectEqualToRender(cache, *doc, 0, "write after the report");
}

TEST(CompositeCacheReport, ReportedRandomEditsKeepEveryFrameEqualToAFreshRender) {
  auto doc = makeDocument();
  CompositeCache cache(doc);
  std::mt19937 rng(2024);
  for (int f = 0; f < 2; ++f) cache.frame(f);
  for (int step = 0; step < 300; ++step) {
    const int frame = static_cast<int>(rng() % 2);
    const int leaf = static_cast<int>(rng() % 4);
    const PixelBufferPtr& buffer = doc->buffer(frame, leaf);
    const std::int64_t since = buffer->revision();
    const int x = static_cast<int>(rng() % kWidth), y = static_cast<int>(rng() % kHeight);
    const int w = 1 + static_cast<int>(rng() % 4), h = 1 + static_cast<int>(rng() % 3);
    // Erasing, opaque and half-transparent paint, each reported with the rectangle it wrote.
    static constexpr Color kPaints[] = {0x00000000, 0xFF8040C0, 0x60FFEE00};
    const Color paint = kPaints[rng() % 3];
    OptionalBounds written;
    for (int j = y; j < std::min(y + h, kHeight); ++j) {
      for (int i = x; i < std::min(x + w, kWidth); ++i) {
        buffer->set(i, j, paint);
        written = detail::unite(written, PixelBounds{i, j, 1, 1});
      }
    }
    if (rng() % 5 != 0) cache.changed(buffer, since, written);  // some edits go unreported
    if (rng() % 3 == 0) continue;  // several edits before the cache looks
    for (int f = 0; f < 2; ++f) expectEqualToRender(cache, *doc, f, "step " + std::to_string(step));
  }
}

TEST(CompositeCacheReport, BadReportsAreArgumentErrors) {
  auto doc = makeDocument();
  CompositeCache cache(doc);
  EXPECT_THROW(cache.changed(nullptr, 0, PixelBounds{}), ArgumentError);
  const PixelBufferPtr& buffer = doc->buffer(0, 0);
  EXPECT_THROW(cache.changed(buffer, buffer->revision() + 1, PixelBounds{}), ArgumentError);
}

}  // namespace composite_cache_report_test
}  // namespace quorvel
