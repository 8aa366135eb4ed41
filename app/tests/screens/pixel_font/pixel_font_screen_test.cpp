// The pixel-font tool over real exports in a temporary folder: the font as it opens, strokes on the grid
// with real mouse input (a drag from a set cell clears, one from an empty cell fills, a tap toggles, a
// press outside the grid does nothing), the width buttons at their limits, "Mặc định" on Đ, an edit of
// A or of the dot below showing in the composed letters and the preview, the export read back by a real
// BMFont parser, and a .fnt that fails after its sheet was written. Screenshots go to the build folder.
#include "app/src/screens/pixel_font/pixel_font_screen.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/asset_tools/asset_tool_layout.h"
#include "app/src/screens/asset_tools/choice_box.h"
#include "app/src/screens/kit_frame/tool_top_bar.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/pixel_font/pixel_font_view.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_sink.h"
#include "app/tests/support/ink_probe.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/io/png.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_text_field.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace pixel_font_screen_test {

using test::waitUntil;

QString shot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

// The BMFont parser the setup step installs beside the engine's oracles: under the cache folder
// ($XDG_CACHE_HOME, else ~/.cache), "quorvel/node/node_modules".
QString bmFontParser() {
  const QString cache = qEnvironmentVariableIsEmpty("XDG_CACHE_HOME") ? QDir::homePath() + QStringLiteral("/.cache")
                                                                       : qEnvironmentVariable("XDG_CACHE_HOME");
  return cache + QStringLiteral("/quorvel/node/node_modules/parse-bmfont-ascii");
}

// Writes through the real sink, but refuses the .fnt: the sheet lands, its text does not.
class FntFailingSink : public ExportSink {
 public:
  explicit FntFailingSink(std::shared_ptr<ExportSink> disk) : disk_(std::move(disk)) {}
  using ExportSink::save;
  Future<QString> save(const QString& name, QByteArray bytes) override {
    if (name.endsWith(QStringLiteral(".fnt"))) {
      return failedFuture<QString>(test::noSpaceLeft());
    }
    return disk_->save(name, std::move(bytes));
  }

 private:
  std::shared_ptr<ExportSink> disk_;
};

class PixelFontScreenTest : public test::StorageTest {
 protected:
  std::shared_ptr<ExportSink> disk = std::make_shared<LocalExportSink>(root);
  std::shared_ptr<ExportSink> sink = disk;
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  PixelFontScreen* screen = nullptr;

  void TearDown() override {
    delete screen;
    test::drainEvents();
  }
  void open(QSize size = QSize(1366, 1024)) {
    container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        exportSinkProvider.overrideWithValue(sink), routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))});
    new QVBoxLayout(&window);
    window.layout()->setContentsMargins(0, 0, 0, 0);
    screen = new PixelFontScreen(*container);
    window.layout()->addWidget(screen);
    ToastHost::install(&window);
    window.resize(size);
    ASSERT_TRUE(qvtest::showWindow(&window));
    test::drainEvents();
  }
  PixelFontView* view() { return screen->view(); }
  GlyphEditor* grid() { return view()->editor(); }
  const GlyphBitmap& bitmap() { return screen->editing().bitmap(); }
  static QPoint centreOf(int x, int y) { return {x * GlyphEditor::kCell + 22, y * GlyphEditor::kCell + 22}; }
  void tapKey(const QString& key) {
    auto* box = qvtest::findByKey<ChoiceBox>(screen, key);
    ASSERT_NE(box, nullptr) << key.toStdString();
    qvtest::click(box);
    test::drainEvents();
  }
  void press(QvButton* button) {
    qvtest::click(button);
    test::drainEvents();
  }
  // A stroke through the cells in order, with real mouse input.
  void stroke(const std::vector<QPoint>& cells) {
    qvtest::press(grid(), centreOf(cells.front().x(), cells.front().y()));
    for (std::size_t i = 1; i < cells.size(); ++i) qvtest::moveMouse(grid(), centreOf(cells[i].x(), cells[i].y()));
    qvtest::release(grid(), centreOf(cells.back().x(), cells.back().y()));
    test::drainEvents();
  }
  QString toast() {
    ToastHost* host = ToastHost::of(screen);
    return host && host->isShowing() ? host->message() : QString();
  }
  QImage sample(const QString& letter) {
    const auto& samples = view()->state().samples;
    for (const auto& s : samples) {
      if (s.letter == letter) return QImage(reinterpret_cast<const uchar*>(s.image->pixels().data()), s.image->width(),
                                            s.image->height(), QImage::Format_ARGB32).copy();
    }
    return {};
  }
  QString header() { return qvtest::findByKey<QvElidedLine>(screen, QStringLiteral("font-selection"))->text(); }
  QString sizeText() { return qvtest::findByKey<QvElidedLine>(screen, QStringLiteral("font-size"))->text(); }
};

TEST_F(PixelFontScreenTest, OpensOnGWithTheBuiltInFont) {
  open();
  EXPECT_EQ(view()->layout()->topBar()->state().subtitle, QStringLiteral("ui_font.qvl · cao 7 px · 43 ký tự + 8 dấu"));
  EXPECT_EQ(qvtest::findByKey<QvElidedLine>(screen, QStringLiteral("font-widest"))->text(), QStringLiteral("6 px"));
  EXPECT_EQ(header(), QStringLiteral("G"));
  EXPECT_EQ(sizeText(), QStringLiteral("5 × 7 px"));
  EXPECT_EQ(grid()->size(), QSize(220, 308));
  EXPECT_TRUE(grid()->showsBaseline());
  EXPECT_EQ(grid()->accessibleName(), QStringLiteral("Lưới glyph 5 × 7"));
  // The key of G is the chosen one, and only it.
  EXPECT_TRUE(qvtest::findByKey<ChoiceBox>(screen, QStringLiteral("glyph-G"))->isChosen());
  EXPECT_FALSE(qvtest::findByKey<ChoiceBox>(screen, QStringLiteral("glyph-A"))->isChosen());
  EXPECT_EQ(qvtest::findAllByKey<ChoiceBox>(screen, QStringLiteral("mark-dotBelow")).size(), 1);
  // The set cell (1, 0) of G paints light, the baseline runs along the bottom.
  EXPECT_EQ(qvtest::pixelAt(grid(), centreOf(1, 0)), QColor::fromRgba(GlyphEditor::kSet));
  EXPECT_EQ(qvtest::pixelAt(grid(), QPoint(100, 307)), QColor::fromRgba(GlyphEditor::kBaseline));
  // The wide frame: the compose card beside the editor; the canvas fills the rest of the height.
  EXPECT_EQ(view()->layout()->arrangementShown(), AssetToolLayout::Arrangement::wide);
  EXPECT_TRUE(view()->composeBesideEditor());
  QWidget* card = qvtest::findByKey(screen, QStringLiteral("font-preview-card"));
  QWidget* work = view()->layout()->work();
  EXPECT_EQ(card->mapTo(work, QPoint(0, card->height())).y(), work->height());
  const auto& preview = view()->state().preview;
  EXPECT_EQ(preview->width(), view()->previewRoom().width() / 2);
  EXPECT_EQ(preview->height(), view()->previewRoom().height() / 2);
  EXPECT_TRUE(qvtest::saveGrab(&window, shot(QStringLiteral("pixel_font_wide.png"))));

  // A mark: no baseline, no width buttons, its own header.
  tapKey(QStringLiteral("mark-dotBelow"));
  EXPECT_EQ(header(), QStringLiteral("dấu nặng"));
  EXPECT_EQ(sizeText(), QStringLiteral("1 × 1 px"));
  EXPECT_FALSE(grid()->showsBaseline());
  EXPECT_FALSE(view()->narrowButton()->isTapEnabled());
  EXPECT_FALSE(view()->widenButton()->isTapEnabled());
}

TEST_F(PixelFontScreenTest, StrokesPaintTheValueOfTheirFirstCell) {
  open();
  // G, rows .###. / #...# / #.... / #.### ...: (1, 0) set, (0, 0) empty.
  struct Case {
    const char* name;
    std::vector<QPoint> cells;
    bool expected;  // every crossed cell ends with this value
  };
  const Case cases[] = {
      {"from a set cell across set and empty cells clears", {{1, 0}, {1, 1}, {2, 1}, {2, 0}, {3, 0}, {4, 1}}, false},
      {"from an empty cell fills", {{0, 0}, {1, 0}, {2, 2}, {3, 2}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    press(view()->resetButton());
    stroke(c.cells);
    for (const QPoint& cell : c.cells) EXPECT_EQ(bitmap().get(cell.x(), cell.y()), c.expected) << cell.x() << "," << cell.y();
    EXPECT_FALSE(screen->editing().paintValue().has_value());
  }
  // A tap toggles one cell, back and forth.
  press(view()->resetButton());
  stroke({{0, 0}});
  EXPECT_TRUE(bitmap().get(0, 0));
  stroke({{0, 0}});
  EXPECT_FALSE(bitmap().get(0, 0));
  // A press beside the grid, and a drag from a cell that leaves the grid, change nothing more.
  const GlyphBitmap before = bitmap();
  qvtest::click(grid()->parentWidget(), grid()->mapToParent(QPoint(grid()->width() + 6, 20)));
  test::drainEvents();
  EXPECT_EQ(bitmap(), before);
  EXPECT_EQ(grid()->cellAt(QPointF(-1, 10)), std::nullopt);
  EXPECT_EQ(grid()->cellAt(QPointF(220, 10)), std::nullopt);
  qvtest::press(grid(), centreOf(4, 6));
  qvtest::moveMouse(grid(), QPoint(grid()->width() + 30, centreOf(4, 5).y()));
  qvtest::release(grid(), QPoint(grid()->width() + 30, centreOf(4, 5).y()));
  test::drainEvents();
  GlyphBitmap expected = before;
  expected.set(4, 6, !before.get(4, 6));
  EXPECT_EQ(bitmap(), expected);
}

TEST_F(PixelFontScreenTest, WidthButtonsStopAtTheirLimitsAndResetRestores) {
  open();
  for (int i = 0; i < 4; ++i) press(view()->narrowButton());
  EXPECT_EQ(bitmap().width(), 1);
  EXPECT_FALSE(view()->narrowButton()->isTapEnabled());
  EXPECT_EQ(sizeText(), QStringLiteral("1 × 7 px"));
  for (int i = 0; i < 6; ++i) press(view()->widenButton());
  EXPECT_EQ(bitmap().width(), 7);
  EXPECT_FALSE(view()->widenButton()->isTapEnabled());
  EXPECT_TRUE(view()->narrowButton()->isTapEnabled());
  EXPECT_EQ(grid()->size(), QSize(7 * 44, 7 * 44));
  // Narrowed and widened again, the restored columns come back empty.
  for (int y = 0; y < 7; ++y) {
    for (int x = 1; x < 7; ++x) EXPECT_FALSE(bitmap().get(x, y));
  }

  // "Mặc định" on Đ after narrowing gives back its six built-in columns.
  tapKey(QStringLiteral("glyph-Đ"));
  EXPECT_EQ(header(), QStringLiteral("Đ"));
  EXPECT_EQ(bitmap().width(), 6);
  press(view()->narrowButton());
  press(view()->narrowButton());
  press(view()->clearButton());
  EXPECT_EQ(bitmap(), GlyphBitmap(4, 7));
  press(view()->resetButton());
  EXPECT_EQ(bitmap(), *PixelFont::standard().glyph("Đ"));
  EXPECT_EQ(sizeText(), QStringLiteral("6 × 7 px"));
}

TEST_F(PixelFontScreenTest, EditsShowInComposedLettersAndThePreview) {
  open();
  QLineEdit* text = qvtest::findByKey<QLineEdit>(screen, QStringLiteral("font-text"));
  ASSERT_NE(text, nullptr);
  text->setFocus();
  text->selectAll();
  qvtest::pressKey(text, Qt::Key_Backspace);
  test::drainEvents();
  EXPECT_EQ(screen->sampleText(), QString());
  EXPECT_EQ(view()->state().preview->opaqueCount(), 0);  // an empty sentence: a transparent canvas
  qvtest::pressKey(text, Qt::Key_A, Qt::NoModifier, QStringLiteral("Ă"));
  test::drainEvents();
  EXPECT_EQ(screen->sampleText(), QStringLiteral("Ă"));
  const auto previewBefore = view()->state().preview->copy();
  const QImage composedBefore = sample(QStringLiteral("Ặ"));
  const QImage ownBefore = sample(QStringLiteral("Ệ"));

  // A's top-left corner is empty: fill it.
  tapKey(QStringLiteral("glyph-A"));
  ASSERT_FALSE(bitmap().get(0, 0));
  stroke({{0, 0}});
  EXPECT_NE(view()->state().preview->pixels(), previewBefore->pixels());
  EXPECT_NE(sample(QStringLiteral("Ặ")), composedBefore);
  EXPECT_EQ(sample(QStringLiteral("Ệ")), ownBefore);

  // The dot below changes every letter with it, Ệ included.
  tapKey(QStringLiteral("mark-dotBelow"));
  press(view()->clearButton());
  EXPECT_NE(sample(QStringLiteral("Ệ")), ownBefore);

  // Zoom 4: the rendered image is the canvas width over 4.
  qvtest::click(qvtest::findByKey<QvSegmented>(screen, QStringLiteral("font-zoom"))->segment(2));
  test::drainEvents();
  EXPECT_EQ(screen->zoom(), 4);
  EXPECT_EQ(view()->state().preview->width(), view()->previewRoom().width() / 4);
  tapKey(QStringLiteral("font-color-#1a1c2c"));
  EXPECT_EQ(screen->color(), 0xFF1A1C2Cu);
  tapKey(QStringLiteral("font-shadow"));
  EXPECT_FALSE(screen->shadow());
}

TEST_F(PixelFontScreenTest, NarrowWindowStacksTheComposeCardAndGivesTheCanvas300Px) {
  open(QSize(600, 900));
  EXPECT_EQ(view()->layout()->arrangementShown(), AssetToolLayout::Arrangement::narrow);
  EXPECT_EQ(view()->previewRoom().height(), PixelFontView::kScrollingCanvasHeight);
  EXPECT_GT(view()->composeCard()->mapTo(screen, QPoint()).y(), grid()->mapTo(screen, QPoint()).y() + grid()->height());
  EXPECT_TRUE(qvtest::saveGrab(&window, shot(QStringLiteral("pixel_font_narrow.png"))));
}

TEST_F(PixelFontScreenTest, ExportsTheSheetAndTheFontReadBackByABmFontParser) {
  open();
  for (int round = 0; round < 2; ++round) {
    press(view()->exportButton());
    ASSERT_TRUE(waitUntil([&] { return router->gone.size() == round + 1; }));
    EXPECT_EQ(router->gone.back(), Locations::of(ScreenIds::kExport));
  }
  // The second pair replaced the first.
  EXPECT_EQ(filesIn(QStringLiteral("exports")), (QStringList{QStringLiteral("ui_font.fnt"), QStringLiteral("ui_font.png")}));
  const QByteArray png = readFile(QStringLiteral("exports/ui_font.png"));
  const PixelBufferPtr sheet = Png::decode(ByteView(reinterpret_cast<const std::uint8_t*>(png.data()), std::size_t(png.size())));
  EXPECT_EQ(sheet->width(), 128);
  EXPECT_EQ(sheet->height(), 119);
  const QByteArray fnt = readFile(QStringLiteral("exports/ui_font.fnt"));
  EXPECT_EQ(fnt.count("\nchar id="), 203);

  const QString parser = bmFontParser();
  ASSERT_TRUE(QFile::exists(parser)) << parser.toStdString() << " missing: run scripts/setup";
  const QString script =
      QStringLiteral("const f=require('%1')(require('fs').readFileSync(process.argv[1],'utf8'));"
                     "const w=f.common.scaleW,h=f.common.scaleH;"
                     "for(const c of f.chars){if(c.x+c.width>w||c.y+c.height>h)throw new Error('outside '+c.id);}"
                     "console.log(f.chars.length,w,h,f.pages[0]);")
          .arg(parser);
  QProcess node;
  node.start(QStringLiteral("node"), {QStringLiteral("-e"), script, root + QStringLiteral("/exports/ui_font.fnt")});
  ASSERT_TRUE(node.waitForFinished(60000));
  EXPECT_EQ(node.exitCode(), 0) << node.readAllStandardError().toStdString();
  EXPECT_EQ(QString::fromUtf8(node.readAllStandardOutput()).trimmed(), QStringLiteral("203 128 119 ui_font.png"));
}

TEST_F(PixelFontScreenTest, AFontTextThatFailsAfterItsSheetShowsAToastAndStays) {
  sink = std::make_shared<FntFailingSink>(disk);
  open();
  press(view()->exportButton());
  ASSERT_TRUE(waitUntil([&] { return !toast().isEmpty(); }));
  EXPECT_EQ(toast(), kExportFailurePrefix + QStringLiteral("No space left on device"));
  test::drainEvents();
  EXPECT_TRUE(router->gone.isEmpty());
  EXPECT_EQ(filesIn(QStringLiteral("exports")), QStringList{QStringLiteral("ui_font.png")});
  // The screen stays usable and keeps its edits.
  press(view()->narrowButton());
  EXPECT_EQ(bitmap().width(), 4);
}

// At each desktop size the work area's blocks lie apart: the whole glyph grid shows as the grid paints
// it (read from the window's pixels, scrolled into view), the buttons, the compose card with its six
// samples and the preview card cover none of it nor each other, and the shadow toggle's words sit on the
// middle of their box.
TEST_F(PixelFontScreenTest, TheWorkAreaShowsEveryBlockWholeAtDesktopSizes) {
  open(test::kDesktopSizes[0]);
  for (const QSize& size : test::kDesktopSizes) {
    SCOPED_TRACE(test::sizeName(size).toStdString());
    window.resize(size);
    test::drainEvents();
    QWidget* card = qvtest::findByKey(screen, QStringLiteral("font-preview-card"));
    const std::vector<std::pair<const char*, QWidget*>> blocks = {
        {"grid", grid()},          {"narrow", view()->narrowButton()}, {"widen", view()->widenButton()},
        {"clear", view()->clearButton()}, {"reset", view()->resetButton()}, {"compose", view()->composeCard()},
        {"preview", card}};
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      for (std::size_t j = i + 1; j < blocks.size(); ++j) {
        EXPECT_FALSE(test::inWindow(blocks[i].second).intersects(test::inWindow(blocks[j].second)))
            << blocks[i].first << " overlaps " << blocks[j].first;
      }
    }
    const QRect compose = test::inWindow(view()->composeCard());
    for (const QString& letter : {QStringLiteral("Ệ"), QStringLiteral("Ữ"), QStringLiteral("Ặ"), QStringLiteral("Ổ"),
                                 QStringLiteral("Ớ"), QStringLiteral("Đ")}) {
      QWidget* chip = qvtest::findByKey(screen, QStringLiteral("sample-") + letter);
      ASSERT_NE(chip, nullptr);
      EXPECT_TRUE(compose.contains(test::inWindow(chip))) << "sample " << letter.toStdString() << " outside its card";
    }
    test::bringIntoView(grid());
    const QImage shown = qvtest::grabImage(&window);
    const QImage painted = qvtest::grabImage(grid());
    for (int y = 0; y < bitmap().height(); ++y) {
      for (int x = 0; x < bitmap().width(); ++x) {
        const QPoint cell = centreOf(x, y);
        EXPECT_EQ(shown.pixel(grid()->mapTo(&window, cell)), painted.pixel(cell)) << "cell " << x << ", " << y << " covered";
      }
    }
    EXPECT_TRUE(qvtest::saveGrab(&window, shot(QStringLiteral("pixel_font_%1.png").arg(test::sizeName(size)))));
    QWidget* shadow = qvtest::findByKey(screen, QStringLiteral("font-shadow"));
    test::bringIntoView(shadow);
    auto* words = shadow->findChild<QvStyledText*>();
    ASSERT_NE(words, nullptr);
    ASSERT_FALSE(test::inkOf(words).isEmpty());
    EXPECT_NEAR(test::inkOffMiddle(words, shadow), 0, 3);
  }
}

}  // namespace pixel_font_screen_test
}  // namespace quorvel
