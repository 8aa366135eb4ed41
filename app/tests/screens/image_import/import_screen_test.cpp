// The image import page over a real project store: the sample it opens with, a PNG and a JPEG through
// the real decoder on a worker, a picture over 4096 px refused with the earlier one kept, a newer pick
// winning over an older one still decoding, a dropped picture taken once, the project name rules, and
// the created project with its hidden, locked reference layer at 30 %.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include "app/src/desktop/pending_import.h"
#include "app/src/platform/file_picker_providers.h"
#include "app/src/routing/locations.h"
#include "app/src/screens/common/mono_note.h"
#include "app/src/screens/common/palette_card.h"
#include "app/src/screens/image_import/import_screen.h"
#include "app/src/screens/image_import/import_settings.h"
#include "app/src/screens/image_import/import_view.h"
#include "app/tests/screens/gallery/gallery_fixture.h"
#include "app/tests/support/ink_probe.h"
#include "core/src/io/png.h"
#include "core/src/model/document.h"
#include "design/src/qv_text.h"
#include "design/src/qv_type.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_segmented.h"

namespace quorvel {
namespace import_screen_test {

using namespace Qt::StringLiterals;

// A width x height PNG written by the engine, a colour gradient so the averaging has work to do.
PickedFile png(const QString& name, int width, int height) {
  PixelBuffer buffer(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) buffer.set(x, y, 0xFF000000u | Color((x * 255) / width) << 16 | Color((y * 255) / height));
  }
  return {Png::encode(buffer), name};
}

PickedFile jpeg(const QString& name, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(0x29, 0x36, 0x6f));
  QByteArray data;
  QBuffer device(&data);
  device.open(QIODevice::WriteOnly);
  QImageWriter writer(&device, "jpeg");
  EXPECT_TRUE(writer.write(image));
  return {Bytes(data.begin(), data.end()), name};
}

class ImportPage : public test::LibraryPagesTest {
 protected:
  ImportScreen* showPage() {
    if (!container) startContainer();
    return show(new ImportScreen(*container));
  }
  // Loads the file and waits for every load to end.
  void load(ImportScreen* page, const PickedFile& file) {
    page->loadPicked(file);
    ASSERT_TRUE(test::waitUntil([&] { return !page->loading(); }));
  }
};

TEST_F(ImportPage, OpensOnTheSunsetAt48InSweetie16) {
  ImportScreen* page = showPage();
  test::saveShot(page, u"import_default.png"_s);
  EXPECT_EQ(page->view()->sourceCaption()->text(), u"hoang_hon.png · 256²"_s);
  EXPECT_EQ(page->view()->resultCaption()->text(), u"48 × 48 px · Sweetie 16"_s);
  EXPECT_EQ(page->projectName(), u"hoang_hon"_s);
  EXPECT_EQ(page->view()->note()->lines().value(1), u"Ảnh gốc giữ ở lớp tham chiếu (ẩn), mờ 30%"_s);
  EXPECT_TRUE(page->view()->note()->lines().value(0).endsWith(u" / 16 màu · 2304 pixel"_s));
  ASSERT_EQ(page->view()->paletteCards().size(), 3u);
  EXPECT_TRUE(page->view()->paletteCards()[0]->isOptionSelected());
}

TEST_F(ImportPage, APngAndAJpegGoThroughTheRealDecoderAndConvertAtEachSize) {
  ImportScreen* page = showPage();
  load(page, png(u"phong_canh.png"_s, 400, 300));
  EXPECT_FALSE(page->error());
  EXPECT_EQ(page->view()->sourceCaption()->text(), u"phong_canh.png · 400×300"_s);
  EXPECT_EQ(page->result()->width(), 48);
  EXPECT_EQ(page->result()->height(), 36);
  qvtest::click(page->view()->sizeControl()->segment(0));
  EXPECT_EQ(page->result()->width(), 32);
  EXPECT_EQ(page->result()->height(), 24);

  load(page, jpeg(u"anh.jpg"_s, 100, 50));
  EXPECT_FALSE(page->error());
  EXPECT_EQ(page->picture().pixels->width(), 100);
  EXPECT_EQ(page->picture().pixels->height(), 50);
  EXPECT_EQ(page->result()->width(), 32);
  EXPECT_EQ(page->projectName(), u"anh"_s);

  qvtest::click(page->view()->paletteCards()[2]);  // "Game Boy 4"
  EXPECT_EQ(page->settings().palette->name(), "Game Boy 4");
  EXPECT_LE(ImportResults::usedColors(*page->result()), 4);
  EXPECT_TRUE(page->view()->note()->lines().value(0).contains(u" / 4 màu"_s));
}

TEST_F(ImportPage, APictureOver4096PxIsRefusedAndTheEarlierOneStays) {
  ImportScreen* page = showPage();
  load(page, png(u"rong.png"_s, 4097, 1));
  ASSERT_TRUE(page->error());
  EXPECT_TRUE(page->error()->startsWith(u"Không mở được rong.png: "_s)) << page->error()->toStdString();
  EXPECT_TRUE(page->error()->endsWith(u"Ảnh lớn hơn 4096 px"_s)) << page->error()->toStdString();
  EXPECT_EQ(page->picture().name, u"hoang_hon.png"_s);
  EXPECT_EQ(page->result()->width(), 48);
  test::drainEvents();
  test::saveShot(page, u"import_refused.png"_s);
  EXPECT_TRUE(page->view()->createButton()->isTapEnabled());
}

TEST_F(ImportPage, ANewerPickWinsOverAnOlderOneStillDecoding) {
  ImportScreen* page = showPage();
  page->loadPicked(png(u"cu.png"_s, 2048, 2048));  // slow to decode
  page->loadPicked(png(u"moi.png"_s, 8, 4));
  ASSERT_TRUE(test::waitUntil([&] { return !page->loading(); }));
  EXPECT_EQ(page->picture().name, u"moi.png"_s);
  EXPECT_EQ(page->result()->width(), 48);
  EXPECT_EQ(page->result()->height(), 24);
}

TEST_F(ImportPage, ADroppedPictureIsLoadedAndTakenOnce) {
  startContainer();
  container->read(pendingImportProvider)->set(png(u"keo_tha.png"_s, 64, 64));
  ImportScreen* page = showPage();
  ASSERT_TRUE(test::waitUntil([&] { return !page->loading(); }));
  test::drainEvents();
  EXPECT_EQ(page->picture().name, u"keo_tha.png"_s);
  EXPECT_FALSE(container->read(pendingImportProvider)->state());
}

TEST_F(ImportPage, ProjectNamesComeFromTheFileName) {
  struct Case {
    const char* file;
    const char* project;
  };
  const Case cases[] = {{"hoang_hon.png", "hoang_hon"}, {"khong_duoi", "khong_duoi"}, {".an", ".an"},
                        {"a.b.png", "a.b"},            {"a:b.png", "anh_nhap"},     {"c?.jpg", "anh_nhap"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ImportResults::projectName(QString::fromUtf8(c.file)), QString::fromUtf8(c.project)) << c.file;
  }
}

TEST_F(ImportPage, TheCreatedProjectHasThePictureAndAHiddenLockedReferenceAt30Percent) {
  ImportScreen* page = showPage();
  load(page, png(u"a:b.png"_s, 400, 300));
  qvtest::click(page->view()->createButton());
  EXPECT_TRUE(page->busy());
  EXPECT_FALSE(page->view()->createButton()->isTapEnabled());
  qvtest::click(page->view()->createButton());
  ASSERT_TRUE(test::waitUntil([&] { return !page->busy(); }));
  const std::vector<ProjectSummary> stored = test::await(repository->list());
  ASSERT_EQ(stored.size(), 1u) << "a second press while creating is ignored";
  EXPECT_EQ(stored[0].name(), u"anh_nhap"_s);
  EXPECT_EQ(location(), Locations::editorLoading(stored[0].id()));

  const OpenedProject opened = test::await(repository->open(stored[0].id(), {}));
  const PixelDocument& document = *opened.document;
  EXPECT_EQ(document.width, 48);
  EXPECT_EQ(document.height, 36);
  EXPECT_EQ(document.frameCount(), 1);
  ASSERT_EQ(document.layerCount(), 2);
  const LayerPtr& reference = document.layers()[1];
  EXPECT_EQ(reference->name, "Tham chiếu");
  EXPECT_FALSE(reference->visible);
  EXPECT_TRUE(reference->locked);
  EXPECT_DOUBLE_EQ(reference->opacity, 0.3);
  EXPECT_NE(document.buffer(0, 1)->get(47, 35), 0u) << "the reference holds the averaged source";
}

// At 1010 px and at each desktop size both panes' captions show whole: each is given at least the width
// of its text, beside a title that keeps its own.
TEST_F(ImportPage, PaneCaptionsShowWholeAtDesktopSizes) {
  std::vector<QSize> sizes = {{1010, 768}};
  sizes.insert(sizes.end(), std::begin(test::kDesktopSizes), std::end(test::kDesktopSizes));
  ImportScreen* page = showPage();
  for (const QSize& size : sizes) {
    SCOPED_TRACE(test::sizeName(size).toStdString());
    page->resize(size);
    test::drainEvents();
    for (QvElidedLine* caption : {page->view()->sourceCaption(), page->view()->resultCaption()}) {
      // The captions' monospaced text, measured on one line.
      const double whole = QvText::measure(caption->text(), QvType::mono12(), std::numeric_limits<double>::infinity(),
                                           QvTextOptions::oneLine()).width();
      EXPECT_GE(caption->width(), std::ceil(whole)) << caption->text().toStdString() << " is cut";
    }
    test::saveShot(page, u"import_%1.png"_s.arg(test::sizeName(size)));
  }
}

}  // namespace import_screen_test
}  // namespace quorvel
