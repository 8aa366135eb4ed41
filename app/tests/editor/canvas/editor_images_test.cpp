// The editor's image cache: the display bytes to the last bit, the drawable images against that
// arithmetic (in reused memory too), the checker cell, the keys that decide when pixel work happens, one
// upload per slot with the newest request served next, held images that never change, the onion skin
// and its own cache, and what dispose leaves behind.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include <QThreadPool>

#include "app/src/async/background.h"
#include "app/src/editor/canvas/controller_image_source.h"
#include "app/src/editor/canvas/editor_images.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "core/src/model/document.h"
#include "core/src/render/composite_cache.h"

namespace quorvel {
namespace editor_images_test {

using test::smallDocument;
using test::waitUntil;

constexpr Color kInk = 0xFF3B5DC9u;  // the Sweetie 16 primary at start
constexpr Color kRaised = 0xFF2C313Au;
constexpr Color kChecker = 0xFF323842u;

Color rgbaAt(const std::vector<std::uint8_t>& bytes, std::size_t pixel) {
  const std::uint8_t* p = bytes.data() + pixel * 4;
  return static_cast<Color>(p[3]) << 24 | static_cast<Color>(p[0]) << 16 | static_cast<Color>(p[1]) << 8 | p[2];
}

// A picture with every kind of pixel the display blends differently: transparent, faint, half and opaque.
PixelBuffer mixedPicture(int width, int height, unsigned seed) {
  PixelBuffer buffer(width, height);
  std::mt19937 rng(seed);
  const Color alphas[] = {0x00000000u, 0x03000000u, 0x80000000u, 0xFE000000u, 0xFF000000u};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) buffer.set(x, y, alphas[rng() % 5] | (rng() & 0xFFFFFFu));
  }
  return buffer;
}

PixelBuffer filledPicture(int width, int height, Color color) {
  PixelBuffer buffer(width, height);
  buffer.fill(color);
  return buffer;
}

// The image shows, pixel for pixel, the colours that displayPixels computes; the first difference else.
testing::AssertionResult showsDisplayPixels(const QImage& image, const PixelBuffer& picture, int cell,
                                            const PixelBuffer* onion = nullptr) {
  if (image.format() != QImage::Format_RGB32 || image.size() != QSize(picture.width(), picture.height())) {
    return testing::AssertionFailure() << "format " << image.format() << ", size " << image.width() << "x"
                                       << image.height();
  }
  const std::vector<std::uint8_t> bytes = EditorImages::displayPixels(picture, cell, onion);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const Color expected = rgbaAt(bytes, static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width()) +
                                               static_cast<std::size_t>(x));
      if (image.pixel(x, y) != expected) {
        return testing::AssertionFailure() << "at " << x << "," << y << ": " << std::hex << image.pixel(x, y)
                                           << " instead of " << expected;
      }
    }
  }
  return testing::AssertionSuccess();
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

// The display image is written straight into its drawable form. Memory of a released image of the same
// size is taken again, so whatever it held must be overwritten: the previous image here is opaque white,
// which would show through wherever a pixel was skipped.
TEST(EditorImagesTest, DisplayImagesEqualTheArithmeticInReusedMemory) {
  struct Case {
    const char* what;
    int width;
    int height;
    bool onion;
    bool blankPicture;
  };
  const Case cases[] = {
      {"512 x 512 with an onion", 512, 512, true, false},
      {"odd sizes, cells of 2", 127, 67, false, false},
      {"a blank picture over an onion", 160, 128, true, true},
      {"a blank picture alone", 200, 100, false, true},
      {"tiny, cells of 1", 7, 5, true, false},
  };
  unsigned seed = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int cell = EditorImages::checkerCellFor(c.width, c.height);
    const PixelBuffer picture = c.blankPicture ? PixelBuffer(c.width, c.height) : mixedPicture(c.width, c.height, ++seed);
    const std::optional<PixelBuffer> onion =
        c.onion ? std::optional<PixelBuffer>(mixedPicture(c.width, c.height, ++seed)) : std::nullopt;
    const uchar* released = nullptr;
    {
      const QImage previous = EditorImages::displayImage(filledPicture(c.width, c.height, 0xFFFFFFFFu), cell);
      released = previous.constBits();
    }
    const QImage image = EditorImages::displayImage(picture, cell, onion ? &*onion : nullptr);
    // Pictures of 64 KiB and more come from the pixel pool, which hands the freed block out again.
    const bool pooled = static_cast<std::int64_t>(c.width) * c.height * 4 >= std::int64_t{64} << 10;
    if (pooled) {
      EXPECT_EQ(image.constBits(), released);
    }
    EXPECT_TRUE(showsDisplayPixels(image, picture, cell, onion ? &*onion : nullptr));
    if (c.blankPicture) {
      EXPECT_FALSE(picture.isAllocated());  // read as transparent, never given an array
    }
  }
}

// A frame's image keeps the picture's alpha, premultiplied exactly as Qt converts straight RGBA bytes.
TEST(EditorImagesTest, FrameImagesArePremultipliedAsQtConvertsThem) {
  const std::vector<Color> colors{0x00000000u, 0x00FFFFFFu, 0x01FFFFFFu, 0x03102030u, 0x7F808080u, 0x80FF0000u,
                                  0x80123456u, 0xC0FEDCBAu, 0xFE0000FFu, 0xFFA0B0C0u, 0xFFFFFFFFu, 0x40FFFFFFu};
  const int width = static_cast<int>(colors.size());
  const int height = 2048;  // large enough for pooled memory, which the opaque white image before leaves dirty
  PixelBuffer picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.set(x, y, colors[static_cast<std::size_t>((x + y) % width)]);
  }
  const std::vector<std::uint8_t> rgba = EditorImages::argbToRgba(picture.pixels());
  const QImage expected =
      QImage(rgba.data(), width, height, width * 4, QImage::Format_RGBA8888).convertToFormat(QImage::Format_ARGB32_Premultiplied);

  struct Case {
    const char* what;
    const PixelBuffer& buffer;
    const QImage& expected;
  };
  const QImage transparent = [&] {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    return image;
  }();
  const PixelBuffer blank(width, height);
  const Case cases[] = {{"every alpha", picture, expected}, {"a blank frame", blank, transparent}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    { const QImage previous = EditorImages::pictureImage(filledPicture(width, height, 0xFFFFFFFFu)); }
    const QImage image = EditorImages::pictureImage(c.buffer);
    ASSERT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(image.size(), c.expected.size());
    for (int y = 0; y < height; ++y) {
      ASSERT_EQ(std::memcmp(image.constScanLine(y), c.expected.constScanLine(y), static_cast<std::size_t>(width) * 4), 0)
          << "row " << y;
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

// The slot's image is what the painter draws: it keeps its pixels while the next upload converts and
// after a newer image replaces it, and every new image shows the picture as it was asked for, also once
// the memory of released images is being taken again.
TEST(EditorImagesTest, AShownImageNeverChangesWhileNewerOnesAreMade) {
  Cache cache(smallDocument(256, 256));  // large enough for pooled image memory
  cache.images.display();
  ASSERT_TRUE(cache.settle(1));
  const QImage first = cache.images.display();
  const QImage firstPixels = first.copy();
  const int cell = EditorImages::checkerCellFor(256, 256);

  ASSERT_TRUE(cache.editor.beginStroke(8, 8));
  QImage previous = first;
  for (int step = 1; step <= 6; ++step) {
    SCOPED_TRACE(step);
    const QImage previousPixels = previous.copy();
    cache.editor.moveStroke(8 + step * 30, 8 + step * 20);
    cache.images.display();
    EXPECT_EQ(cache.images.display().cacheKey(), previous.cacheKey());  // shown until the upload is done
    ASSERT_TRUE(cache.settle(1 + step));
    const QImage shown = cache.images.display();
    EXPECT_NE(shown.constBits(), previous.constBits());
    EXPECT_NE(shown.constBits(), first.constBits());
    EXPECT_EQ(previous, previousPixels);
    EXPECT_EQ(first, firstPixels);
    const PixelBufferPtr picture = cache.editor.composites().frameEditing(0, *cache.editor.strokeLayer());
    EXPECT_TRUE(showsDisplayPixels(shown, *picture, cell));
    previous = shown;  // the older one is let go here, and its memory may serve a later upload
  }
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

// A frame the composite cache would flatten whole is flattened by the upload, off the UI thread, and the
// cache keeps that picture unless the layers changed meanwhile; pixels then re-flatten on the UI thread
// only where they changed.
TEST(EditorImagesTest, AWholeFlattenRunsOnTheWorkerAndTheCacheKeepsIt) {
  auto document = smallDocument(64, 64, DocumentOptions{.layerNames = std::vector<std::string>{"a", "b"}});
  document->buffer(0, 0)->fill(0xFF203040u);
  document->buffer(0, 1)->set(5, 5, kInk);
  Cache cache(document);
  const CompositeCacheWork& flattens = cache.editor.composites().work();
  cache.images.display();
  cache.images.frameImage(0);
  EXPECT_EQ(cache.images.work().framesFlattened, 2);
  EXPECT_EQ(flattens.fullFlattens, 0);
  ASSERT_TRUE(cache.settle(2));
  const PixelBufferPtr kept = cache.editor.composites().frame(0);
  EXPECT_EQ(flattens.fullFlattens, 0);
  EXPECT_TRUE(showsDisplayPixels(cache.images.display(), *kept, EditorImages::checkerCellFor(64, 64)));
  EXPECT_EQ(cache.images.frameImage(0).pixel(5, 5), kInk);

  // Hidden while the upload flattens: the picture shows what was asked for, the cache does not keep it.
  document->layers()[1]->visible = false;
  cache.images.display();
  document->layers()[1]->visible = true;
  ASSERT_TRUE(cache.settle(3));
  EXPECT_EQ(cache.images.display().pixel(5, 5), 0xFF203040u);  // and asks for the shown layer again
  ASSERT_TRUE(cache.settle(4));
  EXPECT_EQ(cache.images.display().pixel(5, 5), kInk);
  EXPECT_EQ(cache.images.work().framesFlattened, 3);
  EXPECT_EQ(flattens.fullFlattens, 0);

  // A stroke re-flattens its rectangle of the kept picture; no upload flattens the document.
  ASSERT_TRUE(cache.editor.beginStroke(9, 9));
  cache.editor.endStroke();
  cache.images.display();
  ASSERT_TRUE(cache.settle(5));
  EXPECT_EQ(cache.images.display().pixel(9, 9), kInk);
  EXPECT_EQ(cache.images.work().framesFlattened, 3);
  EXPECT_EQ(flattens.fullFlattens, 0);
  EXPECT_EQ(flattens.dirtyFlattens, 1);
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
  detail::workerPool().waitForDone();
  test::drainEvents();
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(cache.images.work().uploadsFinished, 0);
  EXPECT_TRUE(cache.images.display().isNull());
  EXPECT_FALSE(cache.images.isUploading());
}

}  // namespace editor_images_test
}  // namespace quorvel
