// The colour-variant screen over a live controller, driven by real clicks and keys: cards and rows, a
// mass retargeted to its own colour (the mapping goes), the new-name prompt's refusals, undo moving the
// selection, the ZIP export read back by Python with unique entries for clashing names, the toast's
// "Mở Xuất", and the failure toasts of a full disk and an oversized stacked sheet. Grabs go to the build's
// test output.
#include "app/src/screens/palette_swap/swap_screen.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <QLineEdit>
#include <QProcess>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/data/exports/local_export_sink.h"
#include "app/src/editor/common/export_job.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/palette_swap/swap_card.h"
#include "app/src/screens/palette_swap/swap_cards.h"
#include "app/src/screens/palette_swap/swap_panel.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_sink.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/project_store_fixture.h"
#include "app/tests/support/startup_doubles.h"
#include "app/tests/support/storage_fixture.h"
#include "app/tests/support/zip_oracle.h"
#include "core/src/model/document.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_color_swatch.h"
#include "design/src/widgets/qv_icon_button.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_text_field.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace swap_screen_test {

using test::waitUntil;

constexpr Color kOutline = 0xFF101010;
constexpr Color kLight = 0xFF40C040;
constexpr Color kMid = 0xFFD04040;
constexpr Color kDark = 0xFF3040B0;
constexpr Color kGold = 0xFFF0E040;

QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

// A sink that refuses every export.
class SwapScreenTest : public test::StorageTest {
 protected:
  // A slime of width × height over frames frames: an outline and three masses in frame 0, the palette of
  // those colours and gold, and the given variants.
  void open(std::vector<ColorVariant> variants, int width = 8, int height = 8, int frames = 2,
            const QString& name = QStringLiteral("slime")) {
    container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        exportSinkProvider.overrideWithValue(sink), routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router))});
    DocumentOptions options;
    options.frameCount = frames;
    auto document = test::smallDocument(width, height, options);
    const Color row[] = {kOutline, kLight, kMid, kDark};
    for (int x = 0; x < 4 && x < width; ++x) document->buffer(0, 0)->set(x, 0, row[x]);
    document->palette = std::make_shared<Palette>("slime", std::vector<Color>{kOutline, kLight, kMid, kDark, kGold});
    document->variants = std::move(variants);
    editor = container->read(editorSessionProvider)->obtain(
        QStringLiteral("p1"), [document, name] { return std::make_unique<EditorController>(document, 0, name); },
        QStringLiteral("p1"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    screen = new SwapScreen(*container);
    layout->addWidget(screen);
    ToastHost::install(&window);
    window.resize(1366, 900);
    ASSERT_TRUE(qvtest::showWindow(&window));
    ASSERT_TRUE(test::activateWindow(&window));
    test::drainEvents();
  }
  SwapPanel* panel() { return screen->panel(); }
  QString rowLine(int i) { return panel()->row(i)->findChild<QvStyledText*>(QStringLiteral("swap-row-line"))->text(); }
  QString toast() {
    ToastHost* host = ToastHost::of(screen);
    return host && host->isShowing() ? host->message() : QString();
  }
  QvColorSwatch* target(Color color) {
    for (QvColorSwatch* swatch : panel()->picker()) {
      if (swatch->color() == QColor::fromRgba(color)) return swatch;
    }
    return nullptr;
  }
  // Opens the prompt through the add card and confirms text; answers the prompt's error, empty when it
  // closed.
  QString addNamed(const QString& text) {
    if (!qvtest::findByKey(&window, QStringLiteral("ask-text-dialog"))) qvtest::click(screen->cards()->addCard());
    QWidget* dialog = nullptr;
    waitUntil([&] { return (dialog = qvtest::findByKey(&window, QStringLiteral("ask-text-dialog"))) != nullptr; });
    if (!dialog) return QStringLiteral("no prompt");
    dialog->findChild<QLineEdit*>()->setText(text);
    qvtest::click(qvtest::findByKey(&window, QStringLiteral("ask-confirm")));
    test::drainEvents();
    QWidget* still = qvtest::findByKey(&window, QStringLiteral("ask-text-dialog"));
    return still && still->isVisible() ? still->findChild<QvTextField*>()->errorText() : QString();
  }
  // The archive's entry names, read by Python's zipfile.
  QStringList entries(const QString& path) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, zipfile\nfor n in zipfile.ZipFile(sys.argv[1]).namelist(): print(n)\n"), path});
    EXPECT_TRUE(python.waitForFinished(60000));
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  QString exportAndWait() {
    qvtest::click(screen->exportButton());
    waitUntil([&] { return !screen->exportBusy() && !toast().isEmpty(); });
    return toast();
  }

  std::shared_ptr<ExportSink> sink = std::make_shared<LocalExportSink>(root);
  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::unique_ptr<ProviderContainer> container;
  EditorController* editor = nullptr;
  QWidget window;
  SwapScreen* screen = nullptr;
};

TEST_F(SwapScreenTest, RetargetsAMassAndItsOwnColourRemovesTheMapping) {
  open({ColorVariant("Lửa", ColorMap{{kLight, kGold}})});
  // The first variant is selected at once, its second mass ready to retarget.
  EXPECT_EQ(screen->selected(), 0);
  EXPECT_EQ(screen->selectedMass(), 1);
  EXPECT_EQ(panel()->header()->text(), QStringLiteral("Biến thể “Lửa”"));
  EXPECT_EQ(panel()->caption()->text(), QStringLiteral("Đổi 3 mảng màu của bản gốc sang bộ màu mới."));
  ASSERT_EQ(panel()->rowCount(), 4);  // three masses, then the outline
  EXPECT_EQ(rowLine(0), QStringLiteral("#40c040 → #f0e040"));
  EXPECT_EQ(rowLine(3), QStringLiteral("giữ nguyên"));
  EXPECT_EQ(screen->exportButton()->label(), QStringLiteral("Xuất 2 biến thể"));
  EXPECT_EQ(screen->scaffold()->state().subtitle, QStringLiteral("slime.qvl · 2 khung · đổi màu không vẽ lại"));

  qvtest::click(panel()->row(0));
  EXPECT_EQ(screen->selectedMass(), 0);
  ASSERT_NE(target(kGold), nullptr);
  EXPECT_TRUE(target(kGold)->isSwatchSelected());
  // The mass's own colour: the mapping goes, and both sides show the same hex.
  qvtest::click(target(kLight));
  EXPECT_TRUE(editor->document().variants[0].map().empty());
  EXPECT_EQ(rowLine(0), QStringLiteral("#40c040 → #40c040"));
  EXPECT_EQ(test::lastLabel(*editor), "Sửa biến thể");
  // Another target for the middle mass goes last in the map; Ctrl+Z takes it back.
  qvtest::click(panel()->row(1));
  qvtest::click(target(kGold));
  EXPECT_EQ(editor->document().variants[0].map().find(kMid), kGold);
  EXPECT_EQ(screen->cards()->card(0)->state().swatches, (std::vector<Color>{kLight, kGold, kDark}));
  test::sendKey(&window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(editor->document().variants[0].map().empty());
  // Kept rows and the base card never take taps.
  EXPECT_FALSE(panel()->row(3)->isTapEnabled());
  qvtest::click(screen->cards()->card(-1));
  EXPECT_EQ(panel()->header()->text(), QStringLiteral("Bản gốc"));
  EXPECT_FALSE(panel()->row(0)->isTapEnabled());
  EXPECT_TRUE(panel()->picker().empty());
  EXPECT_EQ(rowLine(0), QStringLiteral("#40c040"));
  ASSERT_TRUE(qvtest::saveGrab(&window, shot("swap_screen.png")));
}

TEST_F(SwapScreenTest, NewNamesAreCheckedAndUndoMovesTheSelection) {
  open({ColorVariant("lua", ColorMap{})});
  EXPECT_EQ(addNamed(QStringLiteral("Variants")), QStringLiteral("Tên này dành cho sheet gộp"));
  EXPECT_EQ(addNamed(QStringLiteral("Lửa")), QStringLiteral("Trùng tên tệp với biến thể đã có"));
  EXPECT_EQ(addNamed(QStringLiteral("Độc")), QString());
  ASSERT_EQ(editor->document().variants.size(), 2u);
  EXPECT_EQ(screen->selected(), 1);
  EXPECT_EQ(test::lastLabel(*editor), "Thêm biến thể");
  EXPECT_EQ(screen->cards()->card(1)->state().file, QStringLiteral("slime_doc.png"));
  // Undoing the addition of the selected last variant selects the new last one; deleting the only one
  // left selects the base sprite.
  test::sendKey(&window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(screen->selected(), 0);
  qvtest::click(panel()->removeButton());
  EXPECT_TRUE(editor->document().variants.empty());
  EXPECT_EQ(screen->selected(), -1);
  EXPECT_EQ(screen->cards()->card(0), nullptr);
  EXPECT_EQ(test::lastLabel(*editor), "Xoá biến thể");
}

TEST_F(SwapScreenTest, ExportsEveryVariantIntoOneZipWithUniqueEntries) {
  open({ColorVariant("Lửa", ColorMap{{kLight, kGold}}), ColorVariant("Băng", ColorMap{})});
  const QString path = root + QStringLiteral("/exports/slime_variants.zip");
  EXPECT_EQ(exportAndWait(), QStringLiteral("Đã xuất 4 tệp → ") + path);
  EXPECT_EQ(entries(path), (QStringList{"slime.png", "slime_lua.png", "slime_bang.png", "slime_variants.png"}));
  // A rename may give two variants the same file: the export still works, with a numbered entry.
  editor->updateVariant(1, editor->document().variants[1].renamed("lua"));
  ToastHost::of(screen)->dismiss();
  EXPECT_EQ(exportAndWait(), QStringLiteral("Đã xuất 4 tệp → ") + path);
  EXPECT_EQ(entries(path), (QStringList{"slime.png", "slime_lua.png", "slime_lua_2.png", "slime_variants.png"}));
  // The toast's action opens the export page.
  ASSERT_NE(ToastHost::of(screen)->actionButton(), nullptr);
  qvtest::click(ToastHost::of(screen)->actionButton());
  EXPECT_EQ(router->gone.last(), Locations::of(ScreenIds::kExport));
}

// A project whose stored name is a path, as a library.json edited by hand may give it: the archive and
// each of its entries are named by the safe-name rule of the export dialogs, so unpacking the archive
// writes nothing outside its folder, and the cards name the same files.
TEST_F(SwapScreenTest, AProjectStoredUnderAPathNameExportsEntriesNamedSafely) {
  QString stored;
  {
    LocalProjectRepository projects(root);
    const ProjectSummary made = test::await(projects.create(test::specNamed(QStringLiteral("Slime")), nullptr));
    QByteArray index = readFile(QStringLiteral("library.json"));
    ASSERT_TRUE(index.contains("\"name\": \"Slime\""));
    writeFile(QStringLiteral("library.json"), index.replace("\"name\": \"Slime\"", "\"name\": \"../../x\""));
    LocalProjectRepository restarted(root);
    stored = test::await(restarted.open(made.id(), {})).summary.name();
  }
  ASSERT_EQ(stored, QStringLiteral("../../x"));
  open({ColorVariant("Lửa", ColorMap{{kLight, kGold}})}, 8, 8, 2, stored);
  EXPECT_EQ(screen->cards()->card(-1)->state().file, QStringLiteral(".._.._x.png"));

  const QString path = root + QStringLiteral("/exports/.._.._x_variants.zip");
  EXPECT_EQ(exportAndWait(), QStringLiteral("Đã xuất 3 tệp → ") + path);
  EXPECT_EQ(entries(path), (QStringList{".._.._x.png", ".._.._x_lua.png", ".._.._x_variants.png"}));
  EXPECT_EQ(test::describeZip(path), (QStringList{".._.._x.png stored 16x8 ok", ".._.._x_lua.png stored 16x8 ok",
                                                  ".._.._x_variants.png stored 16x16 ok"}));
  // Info-ZIP's unzip lists the same names and unpacks them inside its folder.
  QProcess unzip;
  unzip.setWorkingDirectory(documents.path());
  unzip.start(QStringLiteral("/usr/bin/unzip"), {QStringLiteral("-q"), path, QStringLiteral("-d"), QStringLiteral("out")});
  ASSERT_TRUE(unzip.waitForFinished(60000));
  EXPECT_EQ(unzip.exitCode(), 0) << unzip.readAllStandardError().toStdString();
  EXPECT_EQ(QDir(documents.path() + QStringLiteral("/out")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList{".._.._x.png", ".._.._x_lua.png", ".._.._x_variants.png"}));
  EXPECT_EQ(QDir(documents.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList{"Quorvel", "out"}));
}

TEST_F(SwapScreenTest, WithoutAProjectItEditsTheSlimeDemoAndItsVariants) {
  container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{exportSinkProvider.overrideWithValue(sink)});
  auto* layout = new QVBoxLayout(&window);
  screen = new SwapScreen(*container);
  layout->addWidget(screen);
  const int variants = static_cast<int>(screen->editor().document().variants.size());
  EXPECT_EQ(variants, 3);
  EXPECT_EQ(screen->exportButton()->label(), QStringLiteral("Xuất 4 biến thể"));
  EXPECT_EQ(screen->selected(), 0);
  EXPECT_NE(screen->cards()->card(2), nullptr);
}

TEST_F(SwapScreenTest, FailedExportsShowAToast) {
  sink = std::make_shared<test::FailingSink>();
  open({});
  EXPECT_EQ(screen->exportButton()->label(), QStringLiteral("Xuất 1 biến thể"));
  EXPECT_EQ(exportAndWait(), QStringLiteral("Xuất thất bại: No space left on device"));
  EXPECT_FALSE(screen->exportBusy());
}

TEST_F(SwapScreenTest, AStackedSheetOverTheLimitFailsWithAToast) {
  // 512 px high: the base and 32 variants stack to 16896 px.
  open(std::vector<ColorVariant>(32, ColorVariant("v", ColorMap{})), 4, 512, 1);
  const QString text = exportAndWait();
  EXPECT_TRUE(text.startsWith(kExportFailurePrefix)) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("16384"))) << text.toStdString();
  EXPECT_FALSE(QFile::exists(root + QStringLiteral("/exports/slime_variants.zip")));
}

}  // namespace swap_screen_test
}  // namespace quorvel
