// The nine-slice tool over real exports in a temporary folder: how it opens, margins moved on their
// sliders with real input and clamped so the centre keeps a pixel, picking another preset, the plain
// stretch beside the slice, the stacked narrow work area, the ZIP of the button in stretch mode with its
// exact JSON (read back by Python's zipfile too), and a failed save. The presets' pictures are checked
// by their corners. Screenshots go to the build folder.
#include "app/src/screens/nine_slice/nine_slice_screen.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_frame/tool_top_bar.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/nine_slice/nine_slice_rules.h"
#include "app/src/screens/nine_slice/nine_slice_view.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_sink.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/io/png.h"
#include "core/src/io/zip.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_slider.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace nine_slice_screen_test {

using test::waitUntil;

// QUORVEL_TEST_OUTPUT_DIR has to be a string literal: the compiler joins it with the slash inside
// QStringLiteral, so a macro without quotes would not build.
QString shot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

// Copies byte for byte without decoding, so comparisons with plain literals are made on raw UTF-8,
// including the middle dot in the Unity line.
std::string textOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

class NineSliceScreenTest : public test::StorageTest {
 protected:
  // Held as the base type so that a test can put another sink here. open() hands over whatever it
  // holds at that moment, so a swap has to come first.
  std::shared_ptr<ExportSink> sink = std::make_shared<LocalExportSink>(root);
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  // The window's layout makes the window its parent, yet TearDown deletes it by hand. Deleting a
  // child takes it out of its parent, so the window does not delete it again.
  NineSliceScreen* screen = nullptr;

  void TearDown() override {
    delete screen;
    // Whatever the deletion left in the event queue runs now, while the container, the router and
    // the window still exist.
    test::drainEvents();
  }
  // Meant to be called once in a test: a second call would replace the container under a living
  // screen and add a second layout to a window that already has one. The ASSERT inside leaves this
  // method, not the calling test.
  void open(QSize size = QSize(1366, 1024)) {
    // The screen gets the same router object the test holds, so the test can read in router->gone
    // where the screen went.
    container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        exportSinkProvider.overrideWithValue(sink), routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))});
    new QVBoxLayout(&window);
    window.layout()->setContentsMargins(0, 0, 0, 0);
    screen = new NineSliceScreen(*container);
    window.layout()->addWidget(screen);
    // The host sits on the window, outside the screen, and toast() finds it again starting from
    // the screen.
    ToastHost::install(&window);
    window.resize(size);
    ASSERT_TRUE(qvtest::showWindow(&window));
    test::drainEvents();
  }
  NineSliceView* view() { return screen->view(); }
  // Row 0 is the Godot text, row 1 the Unity border with its image type, row 2 the JSON centre.
  QString text(int row) { return view()->exportText(row)->text(); }
  // Slides a slider to one end with a real press on its track.
  void slideToEnd(int slider, bool high) {
    // Sliders 0 to 3 are the left, right, top and bottom margins, running from 1 to 7. Slider 4 is
    // the target width, 16 to 72, and slider 5 the target height, 16 to 40. The press lands 2
    // pixels inside the end so that it still hits the track.
    QWidget* track = view()->slider(slider)->track();
    qvtest::click(track, QPoint(high ? track->width() - 2 : 2, track->height() / 2));
    test::drainEvents();
  }
  // An empty string stands for a missing host as well as for a hidden toast, so an empty result
  // alone does not prove that a host was there.
  QString toast() {
    ToastHost* host = ToastHost::of(screen);
    return host && host->isShowing() ? host->message() : QString();
  }
};

TEST_F(NineSliceScreenTest, OpensOnThePanelTiledAt56By28) {
  open();
  EXPECT_EQ(screen->presetIndex(), 1);
  // The arguments run left, right, top, bottom, the same order as the side numbers of setMargin().
  EXPECT_EQ(screen->slice(), NineSlice(5, 5, 5, 5));
  EXPECT_EQ(screen->mode(), NineSliceMode::tile);
  EXPECT_EQ(screen->targetWidth(), 56);
  EXPECT_EQ(screen->targetHeight(), 28);
  EXPECT_TRUE(qvtest::findByKey<ChoiceBox>(screen, QStringLiteral("ns-preset-panel"))->isChosen());
  EXPECT_EQ(view()->layout()->topBar()->state().subtitle, QStringLiteral("ui_kit.qvl · Bảng gỗ · 16 × 16 px"));
  EXPECT_EQ(text(0), QStringLiteral("patch_margin_left = 5\npatch_margin_right = 5\npatch_margin_top = 5\n"
                                    "patch_margin_bottom = 5\naxis_stretch_horizontal = TILE\naxis_stretch_vertical = TILE"));
  EXPECT_EQ(text(1), QStringLiteral("5, 5, 5, 5  ·  Image Type: Tiled"));
  // The centre starts at the left and top margins and takes what both pairs leave of the 16
  // pixels: 16 - 5 - 5 = 6.
  EXPECT_EQ(text(2), QStringLiteral("\"center\": {\"x\": 5, \"y\": 5, \"w\": 6, \"h\": 6}"));
  EXPECT_EQ(view()->sourceGrid()->accessibleName(), QStringLiteral("Sprite nguồn, lề trái 5, phải 5, trên 5, dưới 5"));
  EXPECT_EQ(view()->slider(0)->accessibleValue(), QStringLiteral("Trái 5"));
  EXPECT_TRUE(view()->legendBesideGrid());
  EXPECT_EQ(view()->state().rendered->width(), 56);
  EXPECT_EQ(view()->state().rendered->height(), 28);
  EXPECT_TRUE(qvtest::saveGrab(&window, shot(QStringLiteral("nine_slice_wide.png"))));
}

TEST_F(NineSliceScreenTest, MarginsAreClampedSoTheCentreKeepsAPixel) {
  open();
  // Every margin slid to 7 on its slider: the centre keeps 2 pixels each way.
  for (int side = 0; side < 4; ++side) slideToEnd(side, true);
  EXPECT_EQ(screen->slice(), NineSlice(7, 7, 7, 7));
  EXPECT_EQ(text(2), QStringLiteral("\"center\": {\"x\": 7, \"y\": 7, \"w\": 2, \"h\": 2}"));
  slideToEnd(0, false);
  EXPECT_EQ(screen->slice().left(), 1);

  // Values beyond the sliders are clamped to the 16-pixel sprite: the larger margin of a pair is cut.
  struct Case {
    NineSlice start;
    int side;
    int value;
    NineSlice expected;
  };
  // The two margins of a pair may add up to 15 at most. Left 12 beside right 5 makes 17, so the
  // left loses 2 and becomes 10; bottom 15 beside top 5 makes 20 and loses 5. In the tie 10 and 10
  // also exceed by 5, and the left drops back to 5. A negative value becomes 0.
  const Case cases[] = {
      {NineSlice(5, 5, 5, 5), 0, 12, NineSlice(10, 5, 5, 5)},
      {NineSlice(5, 5, 5, 5), 3, 15, NineSlice(5, 5, 5, 10)},
      {NineSlice(5, 10, 5, 5), 0, 10, NineSlice(5, 10, 5, 5)},  // a tie cuts the left margin
      {NineSlice(5, 5, 5, 5), 2, -3, NineSlice(5, 5, 0, 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start.toString() + " side " + std::to_string(c.side));
    // Back to the panel's own margins first, since a clamp looks at the opposite margin and one
    // left from the previous case could take part in it.
    screen->pick(1);
    for (int side = 0; side < 4; ++side) {
      const int margins[] = {c.start.left(), c.start.right(), c.start.top(), c.start.bottom()};
      screen->setMargin(side, margins[side]);
    }
    screen->setMargin(c.side, c.value);
    EXPECT_EQ(screen->slice(), c.expected);
  }
}

TEST_F(NineSliceScreenTest, PickingAPresetTakesItsMarginsAndKeepsModeAndSize) {
  open();
  // The right margin goes to 7 and the width to 72, both away from their opening values. The
  // margin then has to fall back to the button's 4 while the width has to survive the pick.
  slideToEnd(1, true);
  slideToEnd(4, true);
  qvtest::click(view()->modeControl()->segment(1));
  test::drainEvents();
  qvtest::click(qvtest::findByKey<ChoiceBox>(screen, QStringLiteral("ns-preset-btn")));
  test::drainEvents();
  EXPECT_EQ(screen->presetIndex(), 0);
  EXPECT_EQ(screen->slice(), NineSlice(4, 4, 4, 5));
  EXPECT_EQ(screen->mode(), NineSliceMode::stretch);
  EXPECT_EQ(screen->targetWidth(), 72);
  // Unity's border order is left, bottom, right, top, so the button's bottom margin of 5 comes
  // second. The panel's four equal margins could not show a mix-up here.
  EXPECT_EQ(text(1), QStringLiteral("4, 5, 4, 4  ·  Image Type: Sliced"));
  EXPECT_EQ(view()->layout()->topBar()->state().subtitle, QStringLiteral("ui_kit.qvl · Nút bấm · 16 × 16 px"));
}

TEST_F(NineSliceScreenTest, ThePlainStretchSitsInTheMiddleOfItsBuffer) {
  open();
  slideToEnd(4, false);
  slideToEnd(5, false);
  // The offsets checked below hold for a 16 × 16 target alone, so a slider that missed its end
  // stops the test here.
  ASSERT_EQ(screen->targetWidth(), 16);
  ASSERT_EQ(screen->targetHeight(), 16);
  const PixelBuffer& panel = *screen->presets()[1].image;
  // The buffer has the largest target size, 72 × 40, even for a small target. The picture is
  // centred in it: (72 - 16) / 2 = 28 across and (40 - 16) / 2 = 12 down.
  const auto& shown = *view()->state().comparison;
  ASSERT_EQ(shown.width(), 72);
  ASSERT_EQ(shown.height(), 40);
  // The unchanged sprite at (28, 12), nothing else.
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 72; ++x) {
      const bool inside = x >= 28 && x < 44 && y >= 12 && y < 28;
      // Outside the sprite the value must be 0, fully empty. ASSERT stops at the first wrong pixel
      // instead of reporting up to 2880 of them.
      ASSERT_EQ(shown.get(x, y), inside ? panel.get(x - 28, y - 12) : 0u) << x << "," << y;
    }
  }
  // At the largest size it is the whole stretch.
  slideToEnd(4, true);
  slideToEnd(5, true);
  // The state is read anew because moving the sliders may have put another buffer in place of the
  // one "shown" refers to.
  EXPECT_EQ(view()->state().comparison->pixels(), NineSlice::stretchAll(panel, 72, 40)->pixels());
}

TEST_F(NineSliceScreenTest, ANarrowWorkAreaStacksTheLegendAndShrinksThePhone) {
  open(QSize(560, 1000));
  EXPECT_EQ(view()->layout()->arrangementShown(), AssetToolLayout::Arrangement::narrow);
  EXPECT_FALSE(view()->legendBesideGrid());
  // Both limits are strict: a phone still 680 wide or 300 high would not have shrunk.
  EXPECT_LT(view()->phone()->width(), 680);
  EXPECT_LT(view()->phone()->height(), 300);
  EXPECT_TRUE(qvtest::saveGrab(&window, shot(QStringLiteral("nine_slice_narrow.png"))));
}

TEST_F(NineSliceScreenTest, ExportsTheButtonInStretchModeWithItsExactJson) {
  open();
  qvtest::click(qvtest::findByKey<ChoiceBox>(screen, QStringLiteral("ns-preset-btn")));
  qvtest::click(view()->modeControl()->segment(1));
  test::drainEvents();
  qvtest::click(view()->exportButton());
  // The export finishes some time after the click, and going to the export screen is the sign of
  // success. The file is read after that, so it has to be written before the router is called.
  ASSERT_TRUE(waitUntil([&] { return !router->gone.isEmpty(); }));
  EXPECT_EQ(router->gone, QStringList{Locations::of(ScreenIds::kExport)});
  EXPECT_TRUE(toast().isEmpty());
  // The whole folder listing is compared, so a leftover temporary file would fail the test as
  // well.
  EXPECT_EQ(filesIn(QStringLiteral("exports")), QStringList{QStringLiteral("btn_9slice.zip")});

  const QByteArray zip = readFile(QStringLiteral("exports/btn_9slice.zip"));
  // The view borrows the memory of zip, which has to stay alive and unchanged while the archive is
  // decoded.
  const std::vector<ZipEntry> entries =
      Zip::decode(ByteView(reinterpret_cast<const std::uint8_t*>(zip.data()), std::size_t(zip.size())));
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].name, "btn.png");
  // Compared as decoded pixels, so other PNG compression settings would not break the test.
  EXPECT_EQ(Png::decode(entries[0].bytes)->pixels(), screen->presets()[0].image->pixels());
  EXPECT_EQ(entries[1].name, "btn.slice.json");
  // Compared as text, so key order, the indent of two and the missing final newline all count. The
  // centre is 16 - 4 - 4 = 8 wide and 16 - 4 - 5 = 7 high. The two text files below do end with a
  // newline.
  EXPECT_EQ(textOf(entries[1].bytes), R"({
  "name": "btn",
  "mode": "stretch",
  "bounds": {
    "x": 0,
    "y": 0,
    "w": 16,
    "h": 16
  },
  "center": {
    "x": 4,
    "y": 4,
    "w": 8,
    "h": 7
  },
  "godot": {
    "patch_margin_left": 4,
    "patch_margin_right": 4,
    "patch_margin_top": 4,
    "patch_margin_bottom": 5,
    "axis_stretch": "STRETCH"
  },
  "unity": {
    "border": [
      4,
      5,
      4,
      4
    ],
    "imageType": "Sliced"
  }
})");
  EXPECT_EQ(entries[2].name, "btn_godot.txt");
  EXPECT_EQ(textOf(entries[2].bytes),
            "patch_margin_left = 4\npatch_margin_right = 4\npatch_margin_top = 4\npatch_margin_bottom = 5\n"
            "axis_stretch_horizontal = STRETCH\naxis_stretch_vertical = STRETCH\n");
  EXPECT_EQ(entries[3].name, "btn_unity.txt");
  EXPECT_EQ(textOf(entries[3].bytes), "4, 5, 4, 4  ·  Image Type: Sliced\n");

  // The PNG goes in as it is; the texts may be deflated. Another reader agrees on the entries.
  const std::vector<ZipEntry> made = NineSliceRules::entries(screen->presets()[0], NineSlice(4, 4, 4, 5), NineSliceMode::stretch);
  // PNG data is already deflated, so packing it again would cost time and gain next to nothing.
  EXPECT_FALSE(made[0].compress);
  for (std::size_t i = 1; i < made.size(); ++i) EXPECT_TRUE(made[i].compress);
  QProcess python;
  // Arguments go to the process as a list, without a shell, so the script and the path need no
  // quoting. A machine without this interpreter fails at the wait below.
  python.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import sys, zipfile\nfor i in zipfile.ZipFile(sys.argv[1]).infolist(): print(i.filename, i.file_size)\n"),
                root + QStringLiteral("/exports/btn_9slice.zip")});
  ASSERT_TRUE(python.waitForFinished(60000));
  // zipfile's file_size is the unpacked size, so it matches the decoded entries whether or not
  // they were deflated. The order of the entries is compared too.
  EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()),
            QStringLiteral("btn.png %1\nbtn.slice.json %2\nbtn_godot.txt %3\nbtn_unity.txt %4\n")
                .arg(entries[0].bytes.size())
                .arg(entries[1].bytes.size())
                .arg(entries[2].bytes.size())
                .arg(entries[3].bytes.size()));
}

TEST_F(NineSliceScreenTest, AFailedSaveShowsAToastAndStays) {
  // Has to come before open(), which passes the sink to the container.
  sink = std::make_shared<test::FailingSink>();
  open();
  qvtest::click(view()->exportButton());
  ASSERT_TRUE(waitUntil([&] { return !toast().isEmpty(); }));
  EXPECT_EQ(toast(), kExportFailurePrefix + QStringLiteral("No space left on device"));
  EXPECT_TRUE(router->gone.isEmpty());
}

// The presets' pictures by their corners: round button and panel corners, the dialog's rounded 2 × 2
// corners with one ink pixel each, kept round by the slice at every size.
TEST(NineSlicePresets, CornersStayRoundAtEverySize) {
  const std::vector<NineSlicePreset> presets = NineSlicePresets::all();
  ASSERT_EQ(presets.size(), 3u);
  EXPECT_EQ(presets[0].name, "btn");
  EXPECT_EQ(presets[1].name, "panel");
  EXPECT_EQ(presets[2].name, "dialog");
  for (const NineSlicePreset& preset : presets) {
    // 0 is an empty pixel; a drawn one has 0xFF in its top byte. In all three pictures the top
    // edge is drawn by x = 2.
    EXPECT_EQ(preset.image->get(0, 0), 0u);
    EXPECT_EQ(preset.image->get(15, 15), 0u);
    EXPECT_EQ(preset.image->get(2, 0), 0xFF1A1C2Cu) << preset.name;
  }
  // The button's bevel and the panel's rivet.
  EXPECT_EQ(presets[0].image->get(1, 1), 0xFF73EFF7u);
  EXPECT_EQ(presets[0].image->get(14, 13), 0xFF29366Fu);
  EXPECT_EQ(presets[1].image->get(2, 2), 0xFFFFCD75u);
  EXPECT_EQ(presets[1].image->get(7, 7), 0xFF333C57u);
  const PixelBuffer& dialog = *presets[2].image;
  // The first element names its type, which lets the bare pairs after it follow.
  for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {15, 14}, {14, 15}}) EXPECT_EQ(dialog.get(x, y), 0u);
  EXPECT_EQ(dialog.get(1, 1), 0xFF1A1C2Cu);
  EXPECT_EQ(dialog.get(14, 14), 0xFF1A1C2Cu);
  EXPECT_EQ(dialog.get(13, 14), 0xFF94B0C2u);
  // The smallest size, the opening size and the largest one. Corners are copied unscaled, so the
  // ink pixel one step in from the source's far corner, (14, 14), has to appear at (w - 2, h - 2),
  // for example (54, 26) at 56 × 28.
  for (const auto& [w, h] : {std::pair{16, 16}, {56, 28}, {72, 40}}) {
    const PixelBufferPtr shown = presets[2].slice.render(dialog, w, h, NineSliceMode::tile);
    EXPECT_EQ(shown->get(0, 0), 0u);
    EXPECT_EQ(shown->get(1, 1), 0xFF1A1C2Cu);
    EXPECT_EQ(shown->get(w - 1, h - 1), 0u);
    EXPECT_EQ(shown->get(w - 2, h - 2), 0xFF1A1C2Cu);
  }
  // Margins larger than the sprite give an empty centre, not a negative one: 16 - 9 - 9 = -2 and
  // 16 - 2 - 20 = -6 both become 0, while x and y stay the left and top margins.
  EXPECT_EQ(NineSliceRules::centerLine(NineSlice(9, 9, 2, 20)), "\"center\": {\"x\": 9, \"y\": 2, \"w\": 0, \"h\": 0}");
}

}  // namespace nine_slice_screen_test
}  // namespace quorvel
