// The palette detail page over the bundled catalogue (or a one-colour one), a project store the test
// holds back, real exports in a temporary folder and a memory palette store: the entry an id opens, the
// colour index held within a smaller palette, the figures of a one-colour palette, every downloaded file
// read back by the palette reader, saves under unique names, a recoloured copy created once for a double
// press from the knight or the live drawing, and the failure toasts. Screenshots go to the build folder.
#include "app/src/screens/palette_detail/palette_detail_screen.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <QFile>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/data/palettes/memory_palette_store.h"
#include "app/src/data/samples/sample_sprites.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_canvas/fit_pixels.h"
#include "app/src/screens/kit_editor/create_and_open.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/kit_frame/tool_top_bar.h"
#include "app/src/screens/kit_canvas/fit_pixels.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_palette/palette_swatch.h"
#include "app/src/screens/palette_detail/palette_detail_view.h"
#include "app/src/screens/palette_detail/palette_recolor.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_sink.h"
#include "app/tests/support/recording_projects.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/storage_fixture.h"
#include "core/src/color/color.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_overflow_menu.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace palette_detail_screen_test {

using test::RecordingProjects;
using test::waitUntil;

// Scrolls every scroll area around the widget until it is in view, as a user would before pressing it.
template <class W>
W* reveal(W* widget) {
  // The walk starts at the parent and doesn't stop at the first scroll area, so a widget inside
  // nested areas is brought into view in each of them.
  for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
    if (auto* scroll = qobject_cast<QScrollArea*>(up)) scroll->ensureWidgetVisible(widget, 0, 0);
  }
  // Lets moves and layout work queued by the scrolling finish, so that a click aimed afterwards
  // uses the widget's final position.
  QCoreApplication::processEvents();
  // Handing the widget back lets the call sit inside qvtest::click(reveal(...)).
  return widget;
}

// Only save is overridden. Everything else is inherited from the memory store, so a screen using
// this store fails at the write and not before it.
class FailingPaletteStore : public MemoryPaletteStore {
 public:
  Future<void> save(std::vector<PalettePtr>) override {
    // The error travels inside the returned future instead of being thrown by save itself, so the
    // screen meets it where it handles the result. Its text is what the toast must show after the
    // store-failure prefix.
    return failedFuture<void>(std::make_exception_ptr(std::runtime_error("disk full")));
  }
};

// A catalogue of one palette of one colour.
class OneColourCatalog : public PaletteCatalog {
 public:
  OneColourCatalog() {
    entries_.push_back({QStringLiteral("mot"), std::make_shared<const Palette>("Một", std::vector<Color>{0xFF336699}),
                        {QStringLiteral("đơn")}, QStringLiteral("Thử"), QStringLiteral("CC0")});
  }
  const std::vector<CatalogPalette>& all() const override { return entries_; }
  std::optional<CatalogPalette> byId(const QString& id) const override {
    // Indexing entry 0 needs no check, because the constructor always adds exactly one entry and
    // nothing removes it.
    if (id == entries_[0].id) return entries_[0];
    return std::nullopt;
  }
  // The result holds the shown palette itself, in keeping with the bundled catalogue, whose
  // similar list also begins with the shown entry.
  std::vector<CatalogPalette> similar(const CatalogPalette&) const override { return entries_; }

 private:
  std::vector<CatalogPalette> entries_;
};

// The members are the doubles, start() builds the container from them, and open() builds a screen
// on that container. A test therefore assigns a replacement double first, then calls start(), then
// open().
class PaletteDetailScreenTest : public test::StorageTest {
 protected:
  // Kept under its concrete type so that tests can hold or fail a creation and read the recorded
  // specs and documents.
  std::shared_ptr<RecordingProjects> projects = std::make_shared<RecordingProjects>();
  std::shared_ptr<LocalExportSink> disk = std::make_shared<LocalExportSink>(root);
  // Declared after disk because it is initialised from it. A test may point sink at a failing
  // double, while disk still tells where the real files go.
  std::shared_ptr<ExportSink> sink = disk;
  std::shared_ptr<PaletteStore> palettes = std::make_shared<MemoryPaletteStore>();
  std::shared_ptr<const PaletteCatalog> catalog = std::make_shared<BundledPaletteCatalog>();
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  // The window's layout makes the screen a child of window, but the tests replace it themselves.
  // Deleting a child widget also detaches it from its parent, so the window doesn't delete it a
  // second time.
  PaletteDetailScreen* screen = nullptr;

  void TearDown() override {
    // The screen goes while the container and the doubles are still alive; draining afterwards
    // runs whatever its deletion left queued.
    delete screen;
    test::drainEvents();
  }

  void start() {
    // The overrides are built from the members as they stand at this call, which is why the
    // failure part of the download test calls start() again after changing sink and palettes.
    container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        projectRepositoryProvider.overrideWithValue(std::static_pointer_cast<ProjectRepository>(projects)),
        exportSinkProvider.overrideWithValue(sink), paletteStoreProvider.overrideWithValue(palettes),
        paletteCatalogProvider.overrideWithValue(catalog),
        routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))});
  }
  void open(std::optional<QString> id) {
    // May be called repeatedly in one test: the old screen leaves the layout before the new one
    // enters, and on the first call deleting null does nothing. Pointers to widgets of the earlier
    // screen are invalid from here on.
    delete screen;
    if (!window.layout()) new QVBoxLayout(&window);
    window.layout()->setContentsMargins(0, 0, 0, 0);
    screen = new PaletteDetailScreen(*container, std::move(id));
    window.layout()->addWidget(screen);
    // The layout and the toast host belong to the window and outlive each screen, so they are made
    // only on the first call.
    if (!ToastHost::of(&window)) ToastHost::install(&window);
    window.resize(1366, 1024);
    // A failed ASSERT returns from open() only; the calling test carries on with its next line.
    ASSERT_TRUE(qvtest::showWindow(&window));
    test::drainEvents();
  }
  PaletteColorsView* colors() { return screen->view()->colors(); }
  PalettePreviewPanel* preview() { return screen->view()->preview(); }
  // Gives an empty string when no toast is showing, so a wait for a given text can't be met by a
  // message that was already dismissed.
  QString toast() {
    ToastHost* host = ToastHost::of(screen);
    return host && host->isShowing() ? host->message() : QString();
  }
  // Answers the first selected swatch, or -1 when none is selected, so a lost selection fails the
  // comparison with an index.
  int selectedSwatch() {
    const auto& swatches = colors()->swatches();
    for (std::size_t i = 0; i < swatches.size(); ++i) {
      if (swatches[i]->isSwatchSelected()) return int(i);
    }
    return -1;
  }
  QStringList similarLabels() {
    QStringList labels;
    // Appends " *" to the label of a selected card, so one list comparison checks order, names and
    // selection together.
    for (QvTapArea* card : colors()->similarCards()) labels << card->semanticLabel() + (card->selected() == true ? QStringLiteral(" *") : QString());
    return labels;
  }
  // Every pixel is transparent or a colour of the palette.
  static bool onlyColoursOf(const PixelBuffer& buffer, const Palette& palette) {
    // For a pixel of zero alpha the stored RGB is ignored; any other pixel must be found in the
    // palette, where a negative index means absent.
    return std::all_of(buffer.pixels().begin(), buffer.pixels().end(),
                       [&](Color c) { return Rgba::alpha(c) == 0 || palette.indexOf(c) >= 0; });
  }
};

TEST_F(PaletteDetailScreenTest, AnIdThatNamesNoEntryOpensTheFirstAndTheColourIndexIsHeldWithinThePalette) {
  start();
  // Three ways to name nothing: no id at all, an empty id, and an id the catalogue doesn't hold.
  for (const std::optional<QString>& id : {std::optional<QString>(), std::optional<QString>(QString()),
                                            std::optional<QString>(QStringLiteral("khong-co"))}) {
    SCOPED_TRACE(id.value_or(QStringLiteral("(absent)")).toStdString());
    open(id);
    EXPECT_EQ(screen->item().id, QStringLiteral("nguc-toi-16"));
    EXPECT_EQ(screen->shownIndex(), 5) << "colour 6 of 16";
    EXPECT_EQ(selectedSwatch(), 5);
  }
  // Fetched after the loop, since each open() replaced the screen and its bar. It stays in use
  // down to the back button, because choosing another palette below changes the same screen.
  ToolTopBar* bar = screen->view()->scaffold()->topBar();
  EXPECT_EQ(bar->state().title, QStringLiteral("Ngục tối 16"));
  EXPECT_EQ(bar->state().subtitle, QStringLiteral("16 màu · tối · fantasy · ngục tối"));
  EXPECT_EQ(colors()->swatches()[5]->semanticLabel(), QStringLiteral("Màu #8f6b8f"));
  EXPECT_EQ(colors()->factValue(QStringLiteral("HEX")), QStringLiteral("#8f6b8f"));
  // The same colour in decimal: 0x8f is 143 and 0x6b is 107.
  EXPECT_EQ(colors()->factValue(QStringLiteral("RGB")), QStringLiteral("143, 107, 143"));
  // The similar palettes begin with the shown one, selected, then by likeness.
  EXPECT_EQ(similarLabels(), (QStringList{QStringLiteral("Bảng Ngục tối 16 *"), QStringLiteral("Bảng Rừng rêu 12"),
                                          QStringLiteral("Bảng Biển sâu 8"), QStringLiteral("Bảng Hoàng hôn 8")}));
  EXPECT_EQ(colors()->similarColumns(), 4);
  // Every sample sprite shows only the palette's colours.
  ASSERT_EQ(preview()->state().previews.size(), 4u);
  for (const PixelBufferPtr& picture : preview()->state().previews) EXPECT_TRUE(onlyColoursOf(*picture, *screen->palette()));
  ASSERT_TRUE(qvtest::saveGrab(&window, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/palette_detail.png")));

  // Colour 12 of 16, then an entry of 8 colours: colour 8.
  qvtest::click(reveal(colors()->swatches()[11]));
  // Indices count from 0, so the twelfth swatch is 11. An 8-colour palette ends at index 7, and
  // min(11, 7) gives the 7 expected after the switch.
  EXPECT_EQ(screen->shownIndex(), 11);
  // Card 3 is the fourth label in the list checked above, Hoàng hôn 8.
  qvtest::click(reveal(colors()->similarCards()[3]));
  EXPECT_EQ(screen->item().id, QStringLiteral("hoang-hon-8"));
  EXPECT_EQ(screen->shownIndex(), 7);
  EXPECT_EQ(selectedSwatch(), 7);
  EXPECT_EQ(similarLabels().front(), QStringLiteral("Bảng Hoàng hôn 8 *"));
  EXPECT_EQ(colors()->factValue(QStringLiteral("Thứ tự sáng")), QStringLiteral("8 / 8"));

  qvtest::click(preview()->backgroundControl()->segment(1));
  EXPECT_EQ(screen->bg(), PreviewBg::light);
  qvtest::click(preview()->backgroundControl()->segment(2));
  EXPECT_EQ(screen->bg(), PreviewBg::checker);
  ASSERT_TRUE(qvtest::saveGrab(&window, QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/palette_detail_checker.png")));

  qvtest::click(screen->view()->newCanvasButton());
  // The palette parameter carries the catalogue id with its hyphens, while the suggested canvas
  // name uses underscores.
  EXPECT_EQ(router->gone.last(), Locations::newCanvas({{QStringLiteral("palette"), QStringLiteral("hoang-hon-8")},
                                                       {QStringLiteral("name"), QStringLiteral("canvas_hoang_hon_8")}}));
  qvtest::click(bar->backButton());
  EXPECT_EQ(router->gone.last(), Locations::of(ScreenIds::kLibrary));
}

TEST_F(PaletteDetailScreenTest, AOneColourPaletteHasContrastOneAndRankOne) {
  catalog = std::make_shared<OneColourCatalog>();
  start();
  open(std::nullopt);
  // With a single colour the only valid index is 0, so the default of 5 seen with the 16-colour
  // palette has to be pulled down.
  EXPECT_EQ(screen->shownIndex(), 0);
  // A colour measured against itself has equal luminance on both sides of the ratio, which gives
  // exactly 1.
  EXPECT_EQ(colors()->state().contrast, QStringLiteral("tương phản tối đa 1.0:1"));
  EXPECT_EQ(colors()->factValue(QStringLiteral("Thứ tự sáng")), QStringLiteral("1 / 1"));
  for (const PixelBufferPtr& picture : preview()->state().previews) EXPECT_TRUE(onlyColoursOf(*picture, *screen->palette()));
}

TEST_F(PaletteDetailScreenTest, EveryDownloadReadsBackAndSavesTakeUniqueNames) {
  start();
  open(QStringLiteral("hoang-hon-8"));
  const PalettePtr shown = screen->palette();
  for (PaletteFormat format : kPaletteFormats) {
    const QString extension = QString::fromUtf8(paletteFormatExtension(format));
    SCOPED_TRACE(extension.toStdString());
    // Clears the toast of the previous format, so that the wait below is met only by this
    // download's message.
    ToastHost::of(screen)->dismiss();
    qvtest::click(screen->view()->downloadButton());
    QvTapArea* entry = nullptr;
    // The menu may appear some events after the click, so the lookup is repeated; the lambda
    // stores the entry it finds for the click that follows.
    ASSERT_TRUE(waitUntil([&] { return (entry = qvtest::findByKey<QvTapArea>(&window, QStringLiteral("menu-") + extension)); }));
    qvtest::click(entry);
    const QString path = disk->folder() + QStringLiteral("/hoang_hon_8") + extension;
    // The file is opened only after the success toast, since the export finishes asynchronously
    // and an earlier read could find it absent or incomplete.
    ASSERT_TRUE(waitUntil([&] { return toast() == QStringLiteral("Đã tải ") + extension + QStringLiteral(" → ") + path; }));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const PalettePtr read = PaletteIO::decode(
        ByteView(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())), format, "read");
    // Only the colours are compared: the name of the decoded palette is the "read" passed in here,
    // not the one shown.
    EXPECT_EQ(read->colors(), shown->colors());
  }

  // The first save leaves its palette in the memory store, so the same press a second time meets a
  // taken name and gets the suffix 2.
  for (const char* expected : {"Đã lưu \"Hoàng hôn 8\" vào Bảng màu", "Đã lưu \"Hoàng hôn 8 2\" vào Bảng màu"}) {
    ToastHost::of(screen)->dismiss();
    qvtest::click(screen->view()->saveButton());
    ASSERT_TRUE(waitUntil([&] { return toast() == QString::fromUtf8(expected); }));
  }

  // Failures show their toast, never the success one.
  sink = std::make_shared<test::FailingSink>();
  palettes = std::make_shared<FailingPaletteStore>();
  // The existing screen was built on the old container, so both the container and the screen are
  // made anew before the failures are tried.
  start();
  open(QStringLiteral("hoang-hon-8"));
  // Calls the download directly, because the way through the menu was already covered for each
  // format above.
  screen->download(PaletteFormat::pal);
  ASSERT_TRUE(waitUntil([&] { return toast() == kExportFailurePrefix + QStringLiteral("No space left on device"); }));
  qvtest::click(screen->view()->saveButton());
  ASSERT_TRUE(waitUntil([&] { return toast() == PaletteDetailScreen::kStoreFailurePrefix + QStringLiteral("disk full"); }));
}

TEST_F(PaletteDetailScreenTest, ACopyPressedTwiceCreatesOneRecolouredProject) {
  start();
  open(QStringLiteral("nguc-toi-16"));
  QvButton* apply = preview()->applyButton();
  EXPECT_EQ(apply->label(), QStringLiteral("Áp dụng vào knight_idle (tạo bản sao)"));
  // Holding the creation keeps it in flight until finishHeld(), which gives the test time to look
  // at the busy state and press again.
  projects->hold = true;
  qvtest::click(apply);
  // This second press comes before the test has waited for anything, so the guard has to take
  // effect within the first click.
  qvtest::click(apply);
  EXPECT_TRUE(screen->isBusy());
  EXPECT_FALSE(apply->isTapEnabled());
  EXPECT_FALSE(screen->view()->newCanvasButton()->isTapEnabled());
  // Finishing is useful only once the request has reached the repository, so the test waits for it
  // to be pending there.
  ASSERT_TRUE(waitUntil([&] { return projects->waiting() > 0; }));
  qvtest::click(apply);
  // Gives a wrongly started second creation the chance to arrive before the held one is released
  // and the specs are counted.
  test::drainEvents();
  projects->finishHeld();
  ASSERT_TRUE(waitUntil([&] { return !screen->isBusy(); }));
  ASSERT_EQ(projects->specs.size(), 1u);
  EXPECT_EQ(router->gone, QStringList{Locations::editorLoading(QStringLiteral("p42"))});
  const NewProjectSpec& spec = projects->specs.front();
  EXPECT_EQ(spec.name, QStringLiteral("knight_idle_nguc_toi_16"));
  EXPECT_EQ(spec.palette, screen->palette());
  EXPECT_FALSE(spec.indexed);
  const PixelDocument& made = *projects->documents.front();
  // The kind follows the frame count of the created document: one frame makes a sprite, more make
  // an animation.
  EXPECT_EQ(spec.kind, made.frameCount() == 1 ? ProjectKind::sprite : ProjectKind::animation);
  EXPECT_EQ(made.palette, screen->palette());
  for (const PixelBufferPtr& buffer : made.uniqueBuffers()) EXPECT_TRUE(onlyColoursOf(*buffer, *screen->palette()));
  // The knight's darkest colour becomes the palette's darkest.
  const std::vector<int> sweetieOrder = ColorMath::luminanceOrder(*Palettes::sweetie16());
  const std::vector<int> targetOrder = ColorMath::luminanceOrder(*screen->palette());
  PixelBufferPtr knight = SampleSprites::buffer(SampleSprites::knightRows());
  // Recolours the buffer in place, which is why a fresh knight is built below to serve as the
  // original in the pixel-by-pixel comparison.
  PaletteRecolor::recolor(*knight, *Palettes::sweetie16(), *screen->palette());
  const Color darkest = Palettes::sweetie16()->colors()[std::size_t(sweetieOrder.front())];
  const PixelBufferPtr original = SampleSprites::buffer(SampleSprites::knightRows());
  for (std::size_t i = 0; i < original->pixels().size(); ++i) {
    if (original->pixels()[i] == darkest) {
      EXPECT_EQ(knight->pixels()[i], screen->palette()->colors()[std::size_t(targetOrder.front())]);
    }
  }

  // From the live drawing: its document stays as it is; a failed creation says so and frees the buttons.
  PixelDocumentPtr live = test::smallDocument(4, 4);
  live->buffer(0, 0)->set(1, 1, 0xFFF4F4F4);
  // The session is put into the container before the next open(), so the new screen finds a live
  // drawing and offers it instead of the knight.
  container->read(editorSessionProvider)->obtain(
      QStringLiteral("p1"), [live] { return std::make_unique<EditorController>(live, 0, QStringLiteral("hiep_si")); },
      QStringLiteral("p1"));
  open(QStringLiteral("bien-sau-8"));
  // Asks preview() again rather than using apply, which pointed into the screen that open() has
  // just deleted.
  EXPECT_EQ(preview()->applyButton()->label(), QStringLiteral("Áp dụng vào hiep_si (tạo bản sao)"));
  projects->hold = false;
  projects->failure = "disk full";
  qvtest::click(preview()->applyButton());
  ASSERT_TRUE(waitUntil([&] { return toast() == kCreateFailurePrefix + QStringLiteral("disk full"); }));
  EXPECT_FALSE(screen->isBusy());
  EXPECT_TRUE(preview()->applyButton()->isTapEnabled());
  // The repository double records the request even when the creation fails, so the refused copy
  // counts as the second spec and its document can be examined below.
  ASSERT_EQ(projects->specs.size(), 2u);
  EXPECT_EQ(projects->specs.back().name, QStringLiteral("hiep_si_bien_sau_8"));
  EXPECT_EQ(live->buffer(0, 0)->get(1, 1), Color(0xFFF4F4F4)) << "the live drawing is never recoloured";
  EXPECT_EQ(live->palette->name(), "Sweetie 16");
  // The pixel was 0xFFF4F4F4, the lightest colour of Sweetie 16, and becomes the lightest of the
  // 8-colour target in the copy alone.
  EXPECT_EQ(projects->documents.back()->buffer(0, 0)->get(1, 1), Color(0xFFC4EEF2)) << "the lightest colour";
  // Still the single entry from the knight's copy: a failed creation leads to no navigation.
  EXPECT_EQ(router->gone.size(), 1);
}

}  // namespace palette_detail_screen_test
}  // namespace quorvel
