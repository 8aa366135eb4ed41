// The editor's image cache: the display bytes to the last bit, the checker cell, the keys that decide
// when pixel work happens, one upload per slot with the newest request served next, the onion skin and
// its own cache, and what dispose leaves behind.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QThreadPool>

#include "app/src/editor/canvas/controller_image_source.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "core/src/model/document.h"
#include "core/src/render/composite_cache.h"

namespace quorvel {
namespace {

using test::smallDocument;
using test::waitUntil;

constexpr Color kInk = 0xFF3B5DC9u;  // the Sweetie 16 primary at start
constexpr Color kRaised = 0xFF2C313Au;
constexpr Color kChecker = 0xFF323842u;

Color rgbaAt(const std::vector<std::uint8_t>& bytes, std::size_t pixel) {
  const std::uint8_t* p = bytes.data() + pixel * 4;
  return static_cast<Color>(p[3]) << 24 | static_cast<Color>(p[0]) << 16 | static_cast<Color>(p[1]) << 8 | p[2];
}

struct Cache {
  explicit Cache(PixelDocumentPtr document) : editor(std::move(document), 0, "t") {}
  EditorController editor;
  EditorImages images{std::make_shared<ControllerImageSource>(editor)};

  std::int64_t flattens() const {
    const CompositeCacheWork& w = const_cast<EditorController&>(editor).composites().work();
    return w.fullFlattens + w.dirtyFlattens + w.partFlattens;
  }
  bool settle(std::int64_t finished) {
    return waitUntil([&] { return images.work().uploadsFinished >= finished; });
  }
};

TEST(EditorImagesTest, DisplayPixelsBlendsOverTheCheckerAndTheOnion) {
  struct Case {
    const char* what;
    Color picture;
    std::optional<Color> onion;
    int x;  // in a 2 x 1 buffer with 1-pixel cells: x = 0 lies on raised, x = 1 on checker
    Color expected;
  };
  const Case cases[] = {
      {"half-transparent red", 0x80FF0000u, std::nullopt, 0, 0xFF95181Cu},  // 149, 24, 28
      {"opaque wins", 0xFF123456u, std::nullopt, 1, 0xFF123456u},
      {"transparent shows raised", 0x00FFFFFFu, std::nullopt, 0, kRaised},
      {"transparent shows checker", 0, std::nullopt, 1, kChecker},
      {"onion at strength 77", 0, 0xFFFFFFFFu, 0, 0xFF6B6F75u},  // red (77 * 255 + 178 * 44) / 255 = 107
      {"faint onion leaves the base", 0, 0x03FFFFFFu, 0, kRaised},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PixelBuffer picture(2, 1);
    picture.set(c.x, 0, c.picture);
    std::optional<PixelBuffer> onion;
    if (c.onion) {
      onion.emplace(2, 1);
      onion->set(c.x, 0, *c.onion);
    }
    const std::vector<std::uint8_t> bytes = EditorImages::displayPixels(picture, 1, onion ? &*onion : nullptr);
    ASSERT_EQ(bytes.size(), 8u);
    EXPECT_EQ(rgbaAt(bytes, static_cast<std::size_t>(c.x)), c.expected)
        << std::hex << rgbaAt(bytes, static_cast<std::size_t>(c.x));
  }
}

TEST(EditorImagesTest, CheckerCellsFollowTheLongerSide) {
  EXPECT_EQ(EditorImages::checkerCellFor(64, 64), 1);
  EXPECT_EQ(EditorImages::checkerCellFor(100, 50), 2);
  EXPECT_EQ(EditorImages::checkerCellFor(200, 10), 4);
  // Cells of 2: (x / 2 + y / 2) odd is the checker colour.
  const std::vector<std::uint8_t> bytes = EditorImages::displayPixels(PixelBuffer(4, 4), 2);
  const char* rows[] = {"rrcc", "rrcc", "ccrr", "ccrr"};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(rgbaAt(bytes, static_cast<std::size_t>(y * 4 + x)), rows[y][x] == 'r' ? kRaised : kChecker) << x << "," << y;
    }
  }
}

TEST(EditorImagesTest, ArgbBecomesRgbaBytes) {
  const std::vector<Color> colors{0x80102030u, 0xFFA0B0C0u};
  EXPECT_EQ(EditorImages::argbToRgba(colors),
            (std::vector<std::uint8_t>{0x10, 0x20, 0x30, 0x80, 0xA0, 0xB0, 0xC0, 0xFF}));
}

TEST(EditorImagesTest, AnUnchangedKeyCostsNoPixelWorkAndNoUpload) {
  Cache cache(smallDocument(8, 8));
  EXPECT_TRUE(cache.images.display().isNull());  // nothing uploaded yet
  EXPECT_TRUE(cache.images.display().isNull());
  EXPECT_EQ(cache.images.work().uploadsStarted, 1);
  ASSERT_TRUE(cache.settle(1));
  const QImage shown = cache.images.display();
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(shown.size(), QSize(8, 8));

  const std::int64_t flattens = cache.flattens();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(cache.images.display().cacheKey(), shown.cacheKey());
  cache.editor.setTool(EditorTool::eraser);  // a change that no picture shows
  cache.editor.setHover(PixelPoint{2, 2});
  EXPECT_EQ(cache.images.display().cacheKey(), shown.cacheKey());
  EXPECT_EQ(cache.images.work().uploadsStarted, 1);
  EXPECT_EQ(cache.flattens(), flattens);
}

TEST(EditorImagesTest, RequestsDuringAnUploadDoNotQueueAndTheNewestIsServedNext) {
  Cache cache(smallDocument(8, 8));
  // The painter asks again whenever an upload has finished, as a repaint does.
  QObject::connect(&cache.images, &EditorImages::changed, [&cache] { cache.images.display(); });
  cache.images.display();
  ASSERT_TRUE(cache.editor.beginStroke(1, 1));
  cache.images.display();
  cache.editor.moveStroke(2, 2);
  cache.images.display();
  cache.editor.moveStroke(3, 3);
  cache.images.display();
  EXPECT_EQ(cache.images.work().uploadsStarted, 1);  // three newer keys, none started

  ASSERT_TRUE(cache.settle(2));
  EXPECT_EQ(cache.images.work().uploadsStarted, 2);
  test::drainEvents();
  EXPECT_EQ(cache.images.work().uploadsStarted, 2);  // the newest key is shown: nothing more to do
  // The second upload took the picture as it was at the newest request, mid-stroke.
  const QImage shown = cache.images.display();
  EXPECT_EQ(shown.pixel(3, 3), kInk);
  EXPECT_EQ(shown.pixel(1, 1), kInk);
  cache.editor.endStroke();
}

TEST(EditorImagesTest, TheOnionIsThePreviousFrameWrappingAndCachedApart) {
  auto document = smallDocument(4, 4);
  for (int i = 0; i < 3; ++i) document->addFrame();
  document->buffer(3, 0)->set(0, 0, 0xFFFFFFFFu);
  Cache cache(document);
  cache.editor.toggle(EditorFlag::onion);
  cache.images.display();
  ASSERT_TRUE(cache.settle(1));
  // Frame 0 shows frame 3 under it at strength 77.
  EXPECT_EQ(cache.images.display().pixel(0, 0), 0xFF6B6F75u);
  EXPECT_EQ(cache.images.work().onionBuilds, 1);

  // Drawing on frame 0 changes the display key, not the onion's.
  ASSERT_TRUE(cache.editor.beginStroke(2, 2));
  cache.editor.endStroke();
  cache.images.display();
  ASSERT_TRUE(cache.settle(2));
  EXPECT_EQ(cache.images.display().pixel(2, 2), kInk);
  EXPECT_EQ(cache.images.work().onionBuilds, 1);
}

TEST(EditorImagesTest, AOneFrameDocumentNeverShowsAnOnion) {
  auto document = smallDocument(4, 4);
  Cache cache(document);
  cache.editor.toggle(EditorFlag::onion);
  cache.images.display();
  ASSERT_TRUE(cache.settle(1));
  EXPECT_EQ(cache.images.display().pixel(0, 0), kRaised);
  EXPECT_EQ(cache.images.work().onionBuilds, 0);
}

TEST(EditorImagesTest, FrameImagesKeepAlphaAndFollowTheLayerView) {
  auto document = smallDocument(4, 4);
  document->addFrame();
  document->buffer(1, 0)->set(1, 1, 0x80FF0000u);
  Cache cache(document);
  EXPECT_TRUE(cache.images.frameImage(2).isNull());  // equal to the frame count
  EXPECT_TRUE(cache.images.frameImage(-1).isNull());
  EXPECT_EQ(cache.images.work().uploadsStarted, 0);

  cache.images.frameImage(1);
  ASSERT_TRUE(cache.settle(1));
  const QImage image = cache.images.frameImage(1);
  EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 0, 0, 0x80));
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);

  // Hiding a layer bumps no revision, but every frame's picture may change.
  const QString before = cache.images.layerViewKey(*document);
  document->layers()[0]->visible = false;
  EXPECT_NE(cache.images.layerViewKey(*document), before);
  cache.images.frameImage(1);
  EXPECT_EQ(cache.images.work().uploadsStarted, 2);
  ASSERT_TRUE(cache.settle(2));
  EXPECT_EQ(qAlpha(cache.images.frameImage(1).pixel(1, 1)), 0);
}

TEST(EditorImagesTest, TheLayerViewKeyNamesEveryLayerAndGroup) {
  auto document = smallDocument(4, 4, DocumentOptions{.layerNames = std::vector<std::string>{"a", "b"}});
  Cache cache(document);
  EditorImages& images = cache.images;
  const QString plain = images.layerViewKey(*document);
  EXPECT_EQ(plain.count(QLatin1Char('|')), 1);
  EXPECT_EQ(images.layerViewKey(*document), plain);  // stable while nothing changes
  document->layers()[1]->opacity = 0.5;
  const QString faded = images.layerViewKey(*document);
  EXPECT_NE(faded, plain);
  document->layers()[1]->solo = true;
  EXPECT_NE(images.layerViewKey(*document), faded);
  document->layers()[1]->solo = false;
  EXPECT_EQ(images.layerViewKey(*document), faded);
  document->addGroup("g");
  EXPECT_EQ(images.layerViewKey(*document).count(QLatin1Char('|')), 2);
}

TEST(EditorImagesTest, DisposeReleasesEverythingAndDropsAnUploadInFlight) {
  Cache cache(smallDocument(8, 8));
  int heard = 0;
  QObject::connect(&cache.images, &EditorImages::changed, [&heard] { heard += 1; });
  cache.images.display();
  cache.images.dispose();
  QThreadPool::globalInstance()->waitForDone();
  test::drainEvents();
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(cache.images.work().uploadsFinished, 0);
  EXPECT_TRUE(cache.images.display().isNull());
  EXPECT_FALSE(cache.images.isUploading());
}

}  // namespace
}  // namespace quorvel
