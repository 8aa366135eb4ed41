// The export page over a live editor document: its defaults, real bytes read back by other decoders
// (PNG pixels through Qt's libpng, ZIP entries and GIF frames through Python), one file for Enter
// pressed twice, the #333c57 background, parts scopes, a full-size document refused with the failure
// toast before anything full-size is made, and a failing sink.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "app/src/async/provider_container.h"
#include "app/src/data/exports/memory_export_sink.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/routing/router.h"
#include "app/src/screens/export/export_options.h"
#include "app/src/screens/export/export_screen.h"
#include "app/src/screens/export/export_view.h"
#include "app/src/screens/kit_canvas/fit_pixels.h"
#include "app/src/screens/kit_choice/canvas_option.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/log_recorder.h"
#include "app/tests/support/startup_doubles.h"
#include "core/src/model/document.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace export_screen_test {

using namespace Qt::StringLiterals;

// Drives the export page through clicks, keys and direct choices, then checks the texts, preview,
// toast, route and saved bytes that result. The fixture puts a document into the editor session,
// builds the page on the same provider container and swaps the sink and router for recorders, so
// an export ends in memory and a navigation in a list. A test calls showPage first, sets its
// choices, runs exportNow and then reads the sink. Sink, router and toast keep their state through
// a test, so a second export is judged against what the first left behind.
constexpr Color kRed = 0xFFE06C75u;
constexpr Color kBlue = 0xFF61AFEFu;

// Counts every save; fails them with the given text when asked to.
class CountingSink : public ExportSink {
 public:
  using ExportSink::save;
  // Counts before it can fail, so a refused save still shows in the counter, while the memory sink
  // holds only the files that got through. The failure comes back as a failed future and not as a
  // throw from the call. The using line above keeps other save overloads of the base visible,
  // which this override would otherwise hide.
  Future<QString> save(const QString& name, QByteArray bytes) override {
    ++saves;
    if (failWith) return failedFuture<QString>(std::make_exception_ptr(std::runtime_error(*failWith)));
    return memory.save(name, std::move(bytes));
  }
  // Gives empty bytes for a name that was not saved, so callers that need the file must check for
  // content before they decode it.
  QByteArray file(const QString& name) const {
    const auto found = memory.files().find(name);
    return found == memory.files().end() ? QByteArray() : found->second;
  }
  MemoryExportSink memory;
  int saves = 0;
  std::optional<std::string> failWith;
};

// Width x height, the given frames; frame f has a red pixel at (f, 0) in the bottom layer and a blue one
// at (0, 1) in the layer "Tay" inside the group "Thân"; everything else is transparent.
std::shared_ptr<PixelDocument> sprite(int width, int height, int frames) {
  auto document = std::make_shared<PixelDocument>(
      width, height, DocumentOptions{.frameCount = frames, .layerNames = std::vector<std::string>{"Nền"}});
  // The group layer is added after the bottom layer and becomes buffer index 1; the loop below
  // relies on that order to put red in the bottom layer and blue in the one inside the group.
  const LayerGroupPtr body = document->addGroup("Thân");
  document->addLayerTo(body, "Tay");
  for (int f = 0; f < frames; ++f) {
    // The red pixel moves one column per frame, which tells frames apart in a decoded file; the
    // remainder keeps x inside a document with more frames than columns, so with width 8 frame 9
    // would use column 1.
    document->buffer(f, 0)->set(f % width, 0, kRed);
    document->buffer(f, 1)->set(0, 1, kBlue);
  }
  return document;
}

// Runs a Python statement over the bytes saved in a file named by sys.argv[1]; its printed output.
QString python(const QByteArray& bytes, const QString& statement) {
  // The folder and the file in it are deleted when this function returns, so the process has to
  // finish before that.
  QTemporaryDir dir;
  const QString path = dir.filePath(u"file"_s);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  // Closing flushes Qt's write buffer; without it the interpreter could read a short or empty
  // file.
  file.close();
  QProcess process;
  // With -c, Python puts the path after the statement at sys.argv[1]. The tests depend on an
  // interpreter at this fixed path, and the two statements that decode images also need Pillow
  // installed there.
  process.start(u"/usr/bin/python3"_s, {u"-c"_s, u"import sys\n"_s + statement, path});
  EXPECT_TRUE(process.waitForFinished(60000));
  // Only standard output is returned. A statement that raises prints its traceback to standard
  // error, so the caller sees an empty or partial text and its comparison fails.
  return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Sorts the entries, so expected lists must be in sorted order and say nothing of the order inside
// the archive. With no output the split gives a list of one empty string, not an empty list.
QStringList zipNames(const QByteArray& bytes) {
  return python(bytes, u"import zipfile\nprint('\\n'.join(sorted(zipfile.ZipFile(sys.argv[1]).namelist())))"_s)
      .split(u'\n');
}

class ExportPage : public ::testing::Test {
 protected:
  void SetUp() override { host = ToastHost::install(&window); }
  void TearDown() override {
    // The page goes while the container, router and sink it works with are still alive, and the
    // drain then handles events left over from it. A test that never called showPage deletes a
    // null pointer, which does nothing.
    delete page;
    test::drainEvents();
  }

  // Must run before options, choose and exportNow, which all go through the page pointer set here.
  // The document is shared with the controller, so a test that keeps its own pointer can change
  // the document under the open page.
  ExportScreen* showPage(std::shared_ptr<PixelDocument> document, QSize size = {1366, 1024},
                         const QString& name = u"hiep_si"_s) {
    // The session gets its controller before the page is built, so the page opens on this document
    // and name.
    container.read(editorSessionProvider)->obtain(u"t"_s, [document, name] {
      return std::make_unique<EditorController>(document, 0, name);
    });
    page = new ExportScreen(container, &window);
    window.resize(size);
    page->setGeometry(0, 0, size.width(), size.height());
    EXPECT_TRUE(qvtest::showWindow(&window));
    test::drainEvents();
    return page;
  }
  ExportOptionsColumn* options() const { return page->view()->options(); }
  // Edits a copy and hands it back as a whole through setChoices, which lets a test change several
  // fields in one step without going through the controls.
  void choose(const std::function<void(ExportChoices&)>& change) {
    ExportChoices next = page->choices();
    change(next);
    page->setChoices(next);
  }
  // Presses the primary button and waits for the export to end.
  void exportNow() {
    qvtest::click(page->view()->exportButton());
    // A failed assertion leaves only this helper and not the test that called it. The wait also
    // ends at once when the click started nothing, so callers have to look at the sink, toast or
    // route to know what happened.
    ASSERT_TRUE(test::waitUntil([&] { return !page->busy(); }));
    test::drainEvents();
  }

  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::shared_ptr<CountingSink> sink = std::make_shared<CountingSink>();
  ProviderContainer container{{routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router)),
                               exportSinkProvider.overrideWithValue(std::static_pointer_cast<ExportSink>(sink))}};
  // Declared after the container, so it is destroyed before it, along with widgets it still owns.
  QWidget window;
  ToastHost* host = nullptr;
  ExportScreen* page = nullptr;
};

TEST_F(ExportPage, OpensOnASheetAtFourTimesWithGodotMetadata) {
  showPage(sprite(16, 16, 4));
  qvtest::saveGrab(page, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR) + u"/export_default.png"_s);
  const ExportChoices& c = page->choices();
  EXPECT_EQ(c.format, ExportFormat::sheet);
  EXPECT_EQ(c.scale, 4);
  EXPECT_EQ(c.layout, SheetLayout::row);
  EXPECT_EQ(c.padding, 1);
  EXPECT_EQ(c.meta, EngineMeta::godot);
  EXPECT_TRUE(c.transparent);
  EXPECT_TRUE(options()->formatRow(ExportFormat::sheet)->isOptionSelected());
  EXPECT_TRUE(options()->metaPill(EngineMeta::godot)->isOptionSelected());
  EXPECT_EQ(page->view()->fileNameLine()->text(), u"hiep_si_sheet@4x.zip"_s) << "Godot metadata makes a ZIP";
  EXPECT_EQ(page->view()->preview()->state().heading, u"4 khung · 4 cột"_s);
  // Four frames of 16 with five padding columns are 69 px, and 16 rows with two of padding are 18;
  // times 4 this gives 276 × 72.
  EXPECT_EQ(qvtest::findByKey<QvElidedLine>(page, u"export-size"_s)->text(), u"276 × 72 px"_s);
  EXPECT_TRUE(qvtest::findByKey<QvElidedLine>(page, u"export-info"_s)->text().startsWith(u"16 × 16 · 4 khung · "_s));
  // The preview is the scale-1 sheet: 4 × 16 + 5 padding pixels wide.
  const PixelBufferPtr& preview = page->view()->preview()->state().image;
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->width(), 69);
  EXPECT_EQ(preview->height(), 18);
  EXPECT_FALSE(page->view()->isStacked());
}

TEST_F(ExportPage, ASheetWithoutMetadataIsOnePngWithTheFramesPixels) {
  showPage(sprite(16, 16, 4));
  choose([](ExportChoices& c) {
    c.meta = EngineMeta::none;
    c.scale = 2;
    c.padding = 0;
  });
  qvtest::click(options()->formatRow(ExportFormat::sheet));  // a tap on the chosen row keeps it
  exportNow();
  const QByteArray bytes = sink->file(u"hiep_si_sheet@2x.png"_s);
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_TRUE(bytes.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)));
  const QImage image = QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_ARGB32);
  // Without padding, four 16 px frames at ×2 are 4 × 32 = 128 px wide and 32 px high.
  ASSERT_EQ(image.size(), QSize(128, 32));
  for (int f = 0; f < 4; ++f) {
    // Source pixel (f, 0) becomes a 2 × 2 block, and the added 1 samples its lower right corner,
    // which shows that the whole block was filled. For frame 3 that is x = 96 + 6 + 1 = 103.
    EXPECT_EQ(image.pixel(f * 32 + f * 2 + 1, 1), kRed) << f;  // frame f's red pixel, doubled
    EXPECT_EQ(image.pixel(f * 32, 2), kBlue) << f;
    EXPECT_EQ(qAlpha(image.pixel(f * 32 + 10, 10)), 0) << f;
  }
  // The size in KB depends on the PNG encoder, so only the text around the number is fixed.
  EXPECT_TRUE(host->message().startsWith(u"Đã xuất "_s)) << host->message().toStdString();
  EXPECT_TRUE(host->message().endsWith(u" KB → exports/hiep_si_sheet@2x.png"_s)) << host->message().toStdString();
  EXPECT_EQ(router->gone, QStringList{u"/main"_s}) << "back to the editor";
}

TEST_F(ExportPage, MetadataVariantsAreZipsOfTheSheetAndItsEngineFile) {
  showPage(sprite(8, 8, 2));
  struct Case {
    EngineMeta meta;
    QStringList entries;
  };
  const Case cases[] = {
      {EngineMeta::godot, {u"hiep_si_sheet@4x.png"_s, u"hiep_si_sheet@4x.tres"_s}},
      {EngineMeta::phaser, {u"hiep_si_sheet@4x.json"_s, u"hiep_si_sheet@4x.png"_s}},
      {EngineMeta::unity, {u"hiep_si_sheet@4x.json"_s, u"hiep_si_sheet@4x.png"_s}},
  };
  for (const Case& c : cases) {
    // The first case taps the pill that is already chosen by default, so the assertion below also
    // shows that a second tap does not clear it.
    qvtest::click(options()->metaPill(c.meta));
    ASSERT_EQ(page->choices().meta, c.meta);
    exportNow();
    // The three exports share one ZIP name, so this has to be read before the next round. Phaser
    // and Unity give the same entry names; the save count at the end is what tells that both were
    // written.
    EXPECT_EQ(zipNames(sink->file(u"hiep_si_sheet@4x.zip"_s)), c.entries);
  }
  EXPECT_EQ(sink->saves, 3);
}

TEST_F(ExportPage, ANameWithPathCharactersNamesNoPathInsideTheArchives) {
  // The slash and the line break each become an underscore while the dots stay, so ../trùm, a line
  // break and boss turn into .._trùm_boss, a plain name with no folder in it.
  showPage(sprite(8, 8, 2), {1366, 1024}, u"../trùm\nboss"_s);
  qvtest::click(options()->formatRow(ExportFormat::frames));
  EXPECT_EQ(page->view()->fileNameLine()->text(), u".._trùm_boss_frames@4x.zip"_s);
  exportNow();
  EXPECT_EQ(zipNames(sink->file(u".._trùm_boss_frames@4x.zip"_s)),
            (QStringList{u".._trùm_boss_0.png"_s, u".._trùm_boss_1.png"_s}));

  qvtest::click(options()->formatRow(ExportFormat::sheet));
  qvtest::click(options()->metaPill(EngineMeta::phaser));
  exportNow();
  const QByteArray zip = sink->file(u".._trùm_boss_sheet@4x.zip"_s);
  EXPECT_EQ(zipNames(zip), (QStringList{u".._trùm_boss_sheet@4x.json"_s, u".._trùm_boss_sheet@4x.png"_s}));
  // The metadata names the image entry the archive really holds.
  EXPECT_EQ(python(zip, u"import zipfile, json\nz = zipfile.ZipFile(sys.argv[1])\n"
                        u"entry = [n for n in z.namelist() if n.endswith('.json')][0]\n"
                        u"print(json.loads(z.read(entry))['meta']['image'])"_s),
            u".._trùm_boss_sheet@4x.png"_s);
}

TEST_F(ExportPage, AGifHasEveryFrameAndNoPaddingOrMetadataApply) {
  showPage(sprite(8, 8, 3));
  qvtest::click(options()->formatRow(ExportFormat::gif));
  ASSERT_EQ(page->choices().format, ExportFormat::gif);
  qvtest::saveGrab(page, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR) + u"/export_gif.png"_s);
  EXPECT_FALSE(options()->metaPill(EngineMeta::godot)->isOptionSelected()) << "shown as not chosen while disabled";
  EXPECT_FALSE(options()->metaPill(EngineMeta::godot)->isTapEnabled());
  EXPECT_EQ(page->view()->fileNameLine()->text(), u"hiep_si@4x.gif"_s);
  EXPECT_EQ(page->view()->preview()->state().heading, u"3 khung"_s);
  // 8 px at ×4 is 32; the default padding of 1 would have made it 40 if it applied to a GIF.
  EXPECT_EQ(qvtest::findByKey<QvElidedLine>(page, u"export-size"_s)->text(), u"32 × 32 px"_s);
  exportNow();
  const QByteArray gif = sink->file(u"hiep_si@4x.gif"_s);
  ASSERT_TRUE(gif.startsWith("GIF89a"));
  EXPECT_EQ(python(gif, u"from PIL import Image\nim=Image.open(sys.argv[1])\nprint(im.n_frames, im.size)"_s),
            u"3 (32, 32)"_s);
}

TEST_F(ExportPage, EnterPressedTwiceWritesOneFile) {
  showPage(sprite(8, 8, 2));
  EXPECT_EQ(window.focusWidget(), page) << "the page takes the keyboard when shown";
  qvtest::pressKey(page, Qt::Key_Return);
  // Nothing runs the event loop between the two key presses, so the busy state must be set inside
  // the first key's handler. That state is what turns the second press away.
  EXPECT_TRUE(page->busy());
  EXPECT_FALSE(page->view()->exportButton()->isTapEnabled());
  qvtest::pressKey(page, Qt::Key_Return);
  ASSERT_TRUE(test::waitUntil([&] { return !page->busy(); }));
  test::drainEvents();
  // Counted after the drain, so a second export that was merely queued would show here too.
  EXPECT_EQ(sink->saves, 1);
}

TEST_F(ExportPage, TransparencyOffFillsTheFileAndThePreviewWith333c57) {
  showPage(sprite(8, 8, 2));
  qvtest::click(options()->transparencyRow());
  ASSERT_FALSE(page->choices().transparent);
  EXPECT_EQ(options()->transparencyRow()->state().subtitle, std::optional<QString>(u"Tắt để xuất nền màu #333c57"_s));
  // With one pixel of padding, sheet pixel (5, 5) is pixel (4, 4) of the first frame, which the
  // sprite leaves transparent.
  EXPECT_EQ(page->view()->preview()->state().image->get(5, 5), kExportBackground);
  qvtest::click(options()->formatRow(ExportFormat::frames));
  EXPECT_EQ(page->view()->preview()->state().image->get(5, 5), kExportBackground);
  // At scale 1 the coordinates in the saved PNG are those of the document: (5, 5) is empty and (1,
  // 0) is the red pixel of frame 1.
  choose([](ExportChoices& c) { c.scale = 1; });
  exportNow();
  const QByteArray zip = sink->file(u"hiep_si_frames@1x.zip"_s);
  EXPECT_EQ(zipNames(zip), (QStringList{u"hiep_si_0.png"_s, u"hiep_si_1.png"_s}));
  EXPECT_EQ(python(zip, u"import zipfile,io\nfrom PIL import Image\n"
                        u"im=Image.open(io.BytesIO(zipfile.ZipFile(sys.argv[1]).read('hiep_si_1.png'))).convert('RGBA')\n"
                        u"print(im.getpixel((5,5)), im.getpixel((1,0)))"_s),
            u"(51, 60, 87, 255) (224, 108, 117, 255)"_s);
}

TEST_F(ExportPage, PartsScopesCountWhatBecomesAPartAndNothingVisibleIsRefused) {
  std::shared_ptr<PixelDocument> document = sprite(8, 8, 2);
  showPage(document);
  qvtest::click(options()->formatRow(ExportFormat::parts));
  // This pointer is used again after the choices are set and the scope changes, so the page has to
  // update the summary widget in place and not replace it.
  auto* summary = qvtest::findByKey<QvStyledText>(page, u"parts-summary"_s);
  ASSERT_TRUE(summary && summary->isVisible());
  qvtest::saveGrab(page, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR) + u"/export_parts.png"_s);
  EXPECT_EQ(summary->text(), u"2 bộ phận · PNG từng bộ phận + .parts.json (pivot, offset từng khung)"_s);
  exportNow();
  const QStringList entries = zipNames(sink->file(u"hiep_si_parts@4x.zip"_s));
  EXPECT_TRUE(entries.contains(u"hiep_si.parts.json"_s)) << entries.join(u' ').toStdString();
  EXPECT_TRUE(entries.contains(u"hiep_si.tscn"_s)) << entries.join(u' ').toStdString();
  EXPECT_EQ(entries.filter(u"hiep_si_parts/"_s).size(), 2);

  for (const LayerPtr& layer : document->layers()) layer->visible = false;
  // The flags above are written straight into the layers, so the same choices are set again to
  // make the page count its parts anew.
  page->setChoices(page->choices());
  EXPECT_TRUE(summary->text().startsWith(u"0 bộ phận"_s));
  // The first export already went back to the editor; clearing the list makes the later check
  // speak of the refused export alone.
  router->gone.clear();
  exportNow();
  EXPECT_EQ(host->message(), u"Xuất thất bại: Không có bộ phận nào đang hiện"_s);
  EXPECT_TRUE(router->gone.isEmpty()) << "the page stays with its choices";
  EXPECT_TRUE(page->view()->exportButton()->isTapEnabled());

  options()->scopeControl()->segment(1)->activate();
  ASSERT_EQ(page->choices().scope, PartsScope::groups);
  EXPECT_TRUE(summary->text().startsWith(u"1 bộ phận"_s)) << "a visible group counts with its layers hidden";
}

// 512 × 512 × 12 at ×16: the sheet's size shows in Vietnamese in the preview box and the export fails
// with the toast naming it, the engine's English text in the log; the GIF is refused over the pixel
// budget; neither renders a full-size image (the preview stays the scale-1 sheet), and nothing reaches
// the sink.
TEST_F(ExportPage, TheLargestDocumentAtTheLargestScaleFailsWithTheToast) {
  showPage(sprite(512, 512, 12));
  qvtest::click(options()->scaleControl()->segment(4));
  ASSERT_EQ(page->choices().scale, 16);
  qvtest::saveGrab(page, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR) + u"/export_too_large.png"_s);
  // The width is (12 × 512 + 13) × 16 = 98512 and the height (512 + 2) × 16 = 8224. The preview
  // box starts this sentence with a capital, while the toast below continues it in lower case
  // after the colon.
  EXPECT_EQ(page->view()->preview()->errorText()->text(),
            u"Sprite sheet sẽ có kích thước 98512 × 8224 px, vượt giới hạn 16384 px mỗi cạnh"_s);
  EXPECT_TRUE(page->view()->preview()->errorText()->isVisible());
  EXPECT_FALSE(page->view()->preview()->picture()->isVisible());
  EXPECT_EQ(qvtest::findByKey<QvElidedLine>(page, u"export-size"_s)->text(), u"98512 × 8224 px"_s);
  {
    // Lives for this block only, so the expected list holds the message of the sheet export and
    // not that of the GIF refused later.
    const test::LogRecorder log;
    exportNow();
    EXPECT_EQ(host->message(),
              u"Xuất thất bại: sprite sheet sẽ có kích thước 98512 × 8224 px, vượt giới hạn 16384 px mỗi cạnh"_s);
    EXPECT_EQ(log.messages(), QStringList{u"Quorvel refused an export: Sheet 98512x8224 exceeds 16384 px"_s});
  }

  qvtest::click(options()->formatRow(ExportFormat::gif));
  exportNow();
  // A GIF frame is 8192 px on a side at ×16, and 8192 × 8192 × 12 frames is 805306368.
  EXPECT_TRUE(host->message().startsWith(u"Xuất thất bại: Ảnh xuất cần 805306368 điểm ảnh"_s))
      << host->message().toStdString();
  EXPECT_EQ(sink->saves, 0);
  EXPECT_FALSE(page->busy());
  EXPECT_TRUE(router->gone.isEmpty());
}

// Twelve different frames 128 px wide of one layer, at ×16: the part's sheet would pass the side limit,
// and the toast names its size in Vietnamese, the engine's text going to the log.
TEST_F(ExportPage, APartSheetPastTheLimitFailsWithItsSizeInVietnamese) {
  auto document = std::make_shared<PixelDocument>(
      128, 8, DocumentOptions{.frameCount = 12, .layerNames = std::vector<std::string>{"Nền"}});
  for (int f = 0; f < 12; ++f) {
    // The full red row keeps the trimmed part 128 px wide, and the moving blue pixel makes each
    // frame different. The sheet is then (12 × 128 + 13) × 16 = 24784 wide, and two drawn rows
    // with two of padding give 4 × 16 = 64.
    for (int x = 0; x < 128; ++x) document->buffer(f, 0)->set(x, 0, kRed);
    document->buffer(f, 0)->set(f, 1, kBlue);
  }
  showPage(document);
  choose([](ExportChoices& c) {
    c.format = ExportFormat::parts;
    c.scale = 16;
  });
  const test::LogRecorder log;
  exportNow();
  EXPECT_EQ(host->message(), u"Xuất thất bại: sprite sheet của một bộ phận sẽ có kích thước 24784 × 64 px, vượt giới "
                             u"hạn 16384 px mỗi cạnh"_s)
      << host->message().toStdString();
  EXPECT_EQ(log.messages(), QStringList{u"Quorvel refused an export: Part sheet 24784x64 exceeds 16384"_s})
      << log.messages().join(u'|').toStdString();
  EXPECT_EQ(sink->saves, 0);
}

TEST_F(ExportPage, AFailingSinkShowsTheFailureAndEscapeGoesBack) {
  sink->failWith = "Ổ đĩa đầy";
  showPage(sprite(8, 8, 1));
  exportNow();
  EXPECT_EQ(host->message(), u"Xuất thất bại: Ổ đĩa đầy"_s);
  // After a failed save the page stays open, so the Escape below is what adds the one entry to the
  // route list.
  EXPECT_TRUE(router->gone.isEmpty());
  qvtest::pressKey(page, Qt::Key_Escape);
  EXPECT_EQ(router->gone, QStringList{u"/main"_s});
}

TEST_F(ExportPage, ANarrowWindowStacksThePreviewOverTheOptions) {
  showPage(sprite(8, 8, 5), {700, 900});
  qvtest::saveGrab(page, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR) + u"/export_stacked.png"_s);
  EXPECT_TRUE(page->view()->isStacked());
  EXPECT_LT(page->view()->preview()->geometry().bottom(), page->view()->options()->geometry().top());
  EXPECT_EQ(options()->layoutControl()->segmentCount(), 3);
}

}  // namespace export_screen_test
}  // namespace quorvel
