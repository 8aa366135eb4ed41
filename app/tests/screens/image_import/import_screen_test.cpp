// The image import page over a real project store: the sample it opens with, a PNG and a JPEG through
// the real decoder on a worker, the source preview in crisp cells at the picture's proportions (redrawn
// for a picture of the same proportions), a picture over 4096 px refused (its message alone) with the
// earlier one kept, a newer pick winning over an older one still decoding, conversions on a worker with
// the newest setting winning, a dropped picture taken once, the project name rules, and the created
// project with its hidden, locked reference layer at 30 %.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QThreadPool>

#include "app/src/async/background.h"
#include "app/src/desktop/pending_import.h"
#include "app/src/platform/file_picker_providers.h"
#include "app/src/routing/locations.h"
#include "app/src/screens/image_import/import_screen.h"
#include "app/src/screens/image_import/import_settings.h"
#include "app/src/screens/image_import/import_view.h"
#include "app/src/screens/image_import/smooth_picture.h"
#include "app/src/screens/kit_palette/palette_card.h"
#include "app/src/screens/kit_panel/mono_note.h"
#include "app/tests/screens/gallery/gallery_fixture.h"
#include "app/tests/support/ink_probe.h"
#include "core/src/io/image_import.h"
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
  // Shows the page once its first conversion has landed.
  ImportScreen* showPage() {
    if (!container) startContainer();
    ImportScreen* page = show(new ImportScreen(*container));
    settle(page);
    return page;
  }
  // Waits for every load and the conversion of the settings shown.
  static void settle(ImportScreen* page) {
    ASSERT_TRUE(test::waitUntil([&] { return !page->loading() && !page->converting(); }));
  }
  // Loads the file and waits for every load and conversion to end.
  void load(ImportScreen* page, const PickedFile& file) {
    page->loadPicked(file);
    settle(page);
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
  settle(page);
  EXPECT_EQ(page->result()->width(), 32);
  EXPECT_EQ(page->result()->height(), 24);

  load(page, jpeg(u"anh.jpg"_s, 100, 50));
  EXPECT_FALSE(page->error());
  EXPECT_EQ(page->picture().pixels->width(), 100);
  EXPECT_EQ(page->picture().pixels->height(), 50);
  EXPECT_EQ(page->result()->width(), 32);
  EXPECT_EQ(page->projectName(), u"anh"_s);

  qvtest::click(page->view()->paletteCards()[2]);  // "Game Boy 4"
  settle(page);
  EXPECT_EQ(page->settings().palette->name(), "Game Boy 4");
  EXPECT_LE(ImportResults::usedColors(*page->result()), 4);
  EXPECT_TRUE(page->view()->note()->lines().value(0).contains(u" / 4 màu"_s));
}

TEST_F(ImportPage, TheSourcePreviewKeepsThePicturesProportionsInCrispCells) {
  ImportScreen* page = showPage();
  load(page, png(u"phong_canh.png"_s, 400, 300));
  test::drainEvents();
  test::saveShot(page, u"import_source_4x3.png"_s);
  SmoothPicture* source = page->view()->sourcePicture();
  // Centred in the square frame at 4 : 3, not stretched to it.
  const QRectF box = source->pictureRect();
  ASSERT_FALSE(box.isEmpty());
  EXPECT_NEAR(box.width(), source->width(), 0.5);
  EXPECT_NEAR(box.height(), box.width() * 3 / 4, 0.5);
  EXPECT_NEAR(box.center().y(), source->height() / 2.0, 0.5);
  // Half the frame's shorter side in cells on the longer side, 8 to 256, the other side in proportion.
  const int n = std::clamp(std::min(source->width(), source->height()) / 2, 8, 256);
  const PixelArtConverter::Size expected = PixelArtConverter::fitSize(400, 300, n);
  ASSERT_TRUE(source->cells());
  EXPECT_EQ(source->cells()->width(), expected.width);
  EXPECT_EQ(source->cells()->height(), expected.height);
  // Each cell a flat fill of its colour, drawn without smoothing: the middle pixel of every cell is exactly
  // its colour, however the cells next to it differ.
  const QImage shown = qvtest::grabImage(source);
  const PixelBuffer& cells = *source->cells();
  const double w = box.width() / cells.width();
  const double h = box.height() / cells.height();
  int checked = 0;
  for (int i = 0; i < cells.height(); i += 3) {
    for (int j = 0; j < cells.width(); j += 3) {
      const QPoint middle((box.topLeft() + QPointF((j + 0.5) * w, (i + 0.5) * h)).toPoint());
      ASSERT_EQ(shown.pixel(middle) | 0xFF000000u, cells.get(j, i) | 0xFF000000u) << j << ", " << i;
      ++checked;
    }
  }
  EXPECT_GT(checked, 100);
}

// A picture of the sample's square proportions gets as many cells as the sample had: the preview still
// shows the new picture, every cell of it, and not the cells kept from the sunset.
TEST_F(ImportPage, APictureOfTheSameProportionsReplacesEveryCellOfThePreview) {
  ImportScreen* page = showPage();
  constexpr Color kFlat = 0xFF29366Fu;
  PixelBuffer flat(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) flat.set(x, y, kFlat);
  }
  load(page, {Png::encode(flat), u"phang.png"_s});
  test::drainEvents();
  SmoothPicture* source = page->view()->sourcePicture();
  ASSERT_TRUE(source->cells());
  const PixelBuffer& shown = *source->cells();
  const auto& cells = shown.pixels();
  EXPECT_EQ(std::count(cells.begin(), cells.end(), kFlat), static_cast<std::ptrdiff_t>(cells.size()))
      << "the preview keeps cells of the picture before";
}

TEST_F(ImportPage, APictureOver4096PxIsRefusedAndTheEarlierOneStays) {
  ImportScreen* page = showPage();
  load(page, png(u"rong.png"_s, 4097, 1));
  ASSERT_TRUE(page->error());
  // The decoder's Vietnamese message alone, with no type name or format tag in front of it.
  EXPECT_EQ(*page->error(), u"Không mở được rong.png: ảnh lớn hơn 4096 px"_s);
  EXPECT_EQ(page->picture().name, u"hoang_hon.png"_s);
  EXPECT_EQ(page->result()->width(), 48);
  test::drainEvents();
  test::saveShot(page, u"import_refused.png"_s);
  EXPECT_TRUE(page->view()->createButton()->isTapEnabled());
}

// A picture the decoders refuse is told in Vietnamese after its name; the decoder's English stays out of
// the page, and the earlier picture stays.
TEST_F(ImportPage, ARefusedPictureIsToldInVietnamese) {
  ImportScreen* page = showPage();
  // A PNG whose image data has one byte changed: its checksum no longer matches.
  PickedFile damaged = png(u"hong.png"_s, 8, 8);
  const std::string text(damaged.bytes.begin(), damaged.bytes.end());
  damaged.bytes[text.find("IDAT") + 6] ^= 0xFF;
  PickedFile cut = png(u"cut.png"_s, 8, 8);
  cut.bytes.resize(40);
  struct Case {
    PickedFile file;
    QString error;
    QString english;  // the decoder's own text
  };
  const Case cases[] = {
      {{Bytes{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'}, u"ghi_chu.jpg"_s},
       u"Không mở được ghi_chu.jpg: định dạng ảnh không được hỗ trợ hoặc tệp bị hỏng"_s, u"Unreadable image"_s},
      {damaged, u"Không mở được hong.png: tệp PNG bị hỏng"_s, u"CRC mismatch"_s},
      {cut, u"Không mở được cut.png: tệp PNG bị hỏng"_s, u"Unexpected end of data"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.name.toStdString());
    load(page, c.file);
    ASSERT_TRUE(page->error());
    EXPECT_EQ(page->error()->toStdString(), c.error.toStdString());
    EXPECT_FALSE(page->error()->contains(c.english));
    EXPECT_EQ(page->picture().name, u"hoang_hon.png"_s);
  }
  test::drainEvents();
  test::saveShot(page, u"import_refused_damaged.png"_s);
}

TEST_F(ImportPage, ANewerPickWinsOverAnOlderOneStillDecoding) {
  ImportScreen* page = showPage();
  page->loadPicked(png(u"cu.png"_s, 2048, 2048));  // slow to decode
  page->loadPicked(png(u"moi.png"_s, 8, 4));
  settle(page);
  EXPECT_EQ(page->picture().name, u"moi.png"_s);
  EXPECT_EQ(page->result()->width(), 48);
  EXPECT_EQ(page->result()->height(), 24);
}

TEST_F(ImportPage, ASettingConvertsOnAWorkerAndTheNewestSettingWins) {
  ImportScreen* page = showPage();
  load(page, png(u"lon.png"_s, 2048, 2048));  // slow to convert
  const PixelBufferPtr before = page->result();
  page->setSize(32);
  EXPECT_TRUE(page->converting()) << "the change returns before its conversion";
  EXPECT_EQ(page->result(), before);
  EXPECT_EQ(page->settings().target, 32) << "the setting shows at once";
  page->setDither(false);
  page->setSize(64);
  settle(page);
  // Every conversion has landed: the older ones were dropped, whichever finished last.
  detail::workerPool().waitForDone();
  test::drainEvents();
  EXPECT_FALSE(page->converting());
  EXPECT_EQ(page->result()->width(), 64);
  const PixelBuffer& source = *page->picture().pixels;
  const PixelBufferPtr newest = ImportSettings{64, Palettes::sweetie16(), false}.converterFor(source).convert(source);
  ASSERT_EQ(page->result()->height(), newest->height());
  EXPECT_TRUE(std::equal(newest->data(), newest->data() + std::size_t(64) * std::size_t(newest->height()),
                         page->result()->data()));
}

TEST_F(ImportPage, ADroppedPictureIsLoadedAndTakenOnce) {
  startContainer();
  container->read(pendingImportProvider)->set(png(u"keo_tha.png"_s, 64, 64));
  ImportScreen* page = showPage();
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
