// The indexed colour screen over a live controller, driven by real input: the four files and their
// usage, the selection clamped to the palette, the highlight, recolouring by hex and by suggestion,
// merging through the drop-down (the samples follow, undo does not bring them back), the lookup-table rows
// and "set as main palette" with its refusal of repeated colours, the figures, the exports through the
// sink with their toasts (failure and a screen left meanwhile included), an empty palette and one of 300
// colours, the mode switch and the keys, the two arrangements, and the way in from the all-tools sheet.
#include "app/src/screens/indexed_color/indexed_color_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/src/async/provider_container.h"
#include "app/src/data/exports/memory_export_sink.h"
#include "app/src/data/store_providers.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/session/editor_session.h"
#include "app/src/editor/session/editor_session_provider.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/router.h"
#include "app/src/routing/screen_ids.h"
#include "app/src/screens/kit_frame/tool_scaffold.h"
#include "app/src/screens/indexed_color/center_column.h"
#include "app/src/screens/indexed_color/index_panel.h"
#include "app/src/screens/indexed_color/index_tile.h"
#include "app/src/screens/indexed_color/indexed_color_view.h"
#include "app/src/screens/indexed_color/lut_panel.h"
#include "app/src/screens/indexed_color/lut_row_card.h"
#include "app/src/screens/kit_canvas/fit_pixels.h"
#include "app/src/screens/kit_notice/toast.h"
#include "app/src/screens/kit_panel/switch_row.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/failing_sink.h"
#include "app/tests/support/key_input.h"
#include "app/tests/support/startup_doubles.h"
#include "core/src/io/png.h"
#include "core/src/model/document.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_color_swatch.h"
#include "design/src/widgets/qv_pixel_image.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/src/widgets/qv_text_field.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace indexed_color_screen_test {

using test::drainEvents;
using test::waitUntil;

// Colours are 0xAARRGGBB. These three are fully opaque, which matters because a pixel with a lower
// alpha can share their RGB and still belong to no index.
constexpr Color kDark = 0xFF1A1C2C;
constexpr Color kLight = 0xFFF4F4F4;
constexpr Color kRed = 0xFFB13E53;

// The output directory macro has to be a string literal, since it is joined to "/" by the
// preprocessor's literal concatenation. The name is read as Latin-1, so shot names stay ASCII.
QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

// Four entries, the last repeating the first: nearest-colour ties go to the lower index, so index 3 is
// never used.
PalettePtr fourColours() { return std::make_shared<const Palette>("Thử 4", std::vector<Color>{kDark, kLight, kRed, kDark}); }

// Builds count distinct opaque colours. From i = 254 the product passes 24 bits, but the carry
// lands in the alpha byte, already 0xFF, so only the low 24 bits tell colours apart. The
// multiplier is odd, so those bits do not repeat for 300 entries.
PalettePtr manyColours(int count) {
  std::vector<Color> colors;
  for (int i = 0; i < count; ++i) colors.push_back(0xFF000000u | static_cast<Color>(i * 0x00010307));
  return std::make_shared<const Palette>("Nhiều màu", colors);
}

// 16 × 16, one layer: three red pixels at (1..3, 1), a light one at (5, 1) and a dark one of alpha 100 at
// (4, 1), which belongs to no index.
PixelDocumentPtr heroDocument(PalettePtr palette) {
  DocumentOptions options;
  options.palette = std::move(palette);
  options.layerNames = std::vector<std::string>{"Nền"};
  auto document = std::make_shared<PixelDocument>(16, 16, options);
  for (int x = 1; x <= 3; ++x) document->buffer(0, 0)->set(x, 1, kRed);
  // The alpha byte 0x64 is 100 and the RGB equals kDark, so alpha alone keeps this pixel from
  // counting as index 0.
  document->buffer(0, 0)->set(4, 1, 0x641A1C2C);
  document->buffer(0, 0)->set(5, 1, kLight);
  return document;
}

// A sink that refuses every export.
class IndexedColorScreenTest : public ::testing::Test {
 protected:
  // Builds the whole setup in dependency order: container, editor session, screen, toast host,
  // shown window. Call it once per test, after any change to router or sink, because both are read
  // here. Its ASSERTs end only this helper, not the test that called it.
  void open(PixelDocumentPtr document, QSize size = {1366, 1024}) {
    container = std::make_unique<ProviderContainer>(std::vector<ProviderOverride>{
        routerProvider.overrideWithValue(std::static_pointer_cast<Router>(router)),
        exportSinkProvider.overrideWithValue(sink)});
    // The session gets its document before the screen is built, because the screen is handed
    // nothing but the container. The returned controller is kept as a plain pointer and is not
    // owned by the fixture.
    editor = container->read(editorSessionProvider)
                 ->obtain(QStringLiteral("p1"),
                          [document] { return std::make_unique<EditorController>(document, 0, QStringLiteral("hero")); },
                          QStringLiteral("p1"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    screen = new IndexedColorScreen(*container);
    // Adding the screen to the layout makes the window its parent, so the window deletes it unless
    // a test deletes it first.
    layout->addWidget(screen);
    // The toast host belongs to the window and not to the screen, so toast() can still be asked
    // after the screen is deleted.
    ToastHost::install(&window);
    window.resize(size);
    ASSERT_TRUE(qvtest::showWindow(&window));
    // Key presses and focus need an active window, so showing it is not enough.
    ASSERT_TRUE(test::activateWindow(&window));
    drainEvents();
  }
  PixelDocument& document() { return editor->document(); }
  IndexPanel* indices() { return screen->view()->indices(); }
  CenterColumn* center() { return screen->view()->center(); }
  LutPanel* lut() { return screen->view()->lutPanel(); }
  IndexTile* tile(int i) { return indices()->tiles().at(static_cast<std::size_t>(i)); }
  QvTapArea* link(int i) { return lut()->links().at(static_cast<std::size_t>(i)); }
  // An absent subtitle or notice reads as an empty string, so a test comparing with real text
  // fails cleanly instead of throwing.
  QString subtitle() { return screen->scaffold()->state().subtitle.value_or(QString()); }
  QString notice() { return screen->scaffold()->state().notice.value_or(QString()); }
  // Gives the message only while it is on display. A dismissed toast, or a window without a host,
  // reads as an empty string.
  QString toast() {
    ToastHost* host = ToastHost::of(&window);
    return host && host->isShowing() ? host->message() : QString();
  }
  // Joins each label to the value at the same position, as in "Màu trùng lặp = 1", so one
  // comparison covers both texts and their order.
  QStringList figures() {
    QStringList out;
    for (std::size_t i = 0; i < lut()->figureValues().size(); ++i) {
      out << lut()->figureLabels()[i]->text() + QStringLiteral(" = ") + lut()->figureValues()[i]->text();
    }
    return out;
  }
  // Reads a pixel of the preview as drawn now, after highlight and table row are applied, and not
  // the stored index. A wrong file number throws through at().
  Color previewAt(int file, int x, int y) {
    const PixelBufferPtr& pixels = center()->shown().previews.at(static_cast<std::size_t>(file)).pixels;
    return pixels->get(x, y);
  }
  // Replaces the field's text with real key presses, one per character, so that the field's input
  // limits act on each of them. Setting the text directly would skip a line edit's validator.
  void typeHex(const QString& text) {
    QLineEdit* edit = indices()->hexField()->editor();
    edit->setFocus();
    edit->selectAll();
    qvtest::pressKey(edit, Qt::Key_Backspace);
    // Each character needs both a key code and its text: '7' becomes Key_7, '#' becomes
    // Key_NumberSign and 'f' becomes Key_F, while the text sent along keeps the lower case.
    for (const QChar c : text) {
      const auto key = c.isDigit() ? static_cast<Qt::Key>(Qt::Key_0 + c.digitValue())
                                   : c == QLatin1Char('#') ? Qt::Key_NumberSign : static_cast<Qt::Key>(c.toUpper().unicode());
      qvtest::pressKey(edit, key, Qt::NoModifier, QString(c));
    }
  }
  // Typing alone changes no colour; Return commits the entry. The events are drained so that the
  // checks that follow see the result.
  void submitHex(const QString& text) {
    typeHex(text);
    qvtest::pressKey(indices()->hexField()->editor(), Qt::Key_Return);
    drainEvents();
  }
  // Polls for a visible menu among all descendants of the window, as a menu may stay around hidden
  // after use. Returns null when the wait runs out, so callers assert on it.
  QMenu* shownMenu() {
    QMenu* found = nullptr;
    waitUntil([&] {
      for (QMenu* menu : window.findChildren<QMenu*>()) {
        if (menu->isVisible()) found = menu;
      }
      return found != nullptr;
    });
    return found;
  }
  // Clicks the middle of the entry's rectangle, which needs the menu to be on screen. A label that
  // matches no entry clicks nothing.
  void choose(QMenu* menu, const QString& label) {
    for (QAction* action : menu->actions()) {
      if (action->text() == label) qvtest::click(menu, menu->actionGeometry(action).center());
    }
    drainEvents();
  }
  // The files the sink holds once it holds count of them, or once the export's toast says otherwise.
  const std::map<QString, QByteArray>& exported(std::size_t count) {
    // Files are counted by name, so exporting the same name twice does not raise the count. The
    // failure toast also ends the wait, which lets a failed export report at once instead of
    // running into the time limit.
    EXPECT_TRUE(waitUntil([&] { return memory->files().size() >= count || toast().startsWith(QStringLiteral("Xuất thất bại")); }))
        << "exports: " << memory->files().size();
    drainEvents();
    EXPECT_EQ(memory->files().size(), count) << toast().toStdString();
    return memory->files();
  }

  std::shared_ptr<test::RecordingRouter> router = std::make_shared<test::RecordingRouter>();
  std::shared_ptr<MemoryExportSink> memory = std::make_shared<MemoryExportSink>();
  // Starts as the same object as memory, so exports can be inspected there. A test that wants
  // another sink assigns it before open().
  std::shared_ptr<ExportSink> sink = memory;
  // Declared before the window on purpose of order: members are destroyed in reverse, so the
  // window and the screen inside it go first, while the container the screen refers to is still
  // alive.
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  // Set by open() and owned by the window. A test that deletes the screen must also clear this
  // pointer.
  IndexedColorScreen* screen = nullptr;
  EditorController* editor = nullptr;
};

TEST_F(IndexedColorScreenTest, CountsTheFourFilesAndKeepsTheSelectionInsideThePalette) {
  open(heroDocument(fourColours()));
  // The first redraw moves index 9 to the last index of a four-colour palette.
  EXPECT_EQ(screen->selectedIndex(), 3);
  ASSERT_EQ(screen->files().size(), 4u);
  const QStringList names{QStringLiteral("hero.qvl"), QStringLiteral("slime.qvl"), QStringLiteral("potion.qvl"),
                          QStringLiteral("tile_ground.qvl")};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(screen->files()[static_cast<std::size_t>(i)].name, names[i]);
  // Alpha 100 belongs to no index and is not counted.
  const IndexedImage& frame = screen->files()[0].image;
  EXPECT_EQ(frame.indices()[1 * 16 + 4], -1);
  // Five pixels are drawn but four are counted: one light at index 1 and three red at index 2.
  // Index 0 stays at 0 because the only dark pixel has alpha 100, and the empty pixels count
  // nowhere.
  EXPECT_EQ(frame.usage(4), (std::vector<std::int64_t>{0, 1, 3, 0}));

  const std::vector<std::int64_t> usage = IndexedRules::usage(screen->files(), 4);
  ASSERT_EQ(indices()->tiles().size(), 4u);
  EXPECT_EQ(usage[3], 0);
  EXPECT_EQ(tile(3)->semanticLabel(), QStringLiteral("Chỉ số 3, 0 pixel"));
  EXPECT_EQ(IndexTile::usageText(usage[3]), QStringLiteral("—"));
  EXPECT_EQ(tile(2)->semanticLabel(), QStringLiteral("Chỉ số 2, %1 pixel").arg(usage[2]));
  // How many indices are in use depends on the three samples too, so the expected subtitle is
  // worked out from the summed usage and not written as a fixed number.
  const auto used = std::count_if(usage.begin(), usage.end(), [](std::int64_t n) { return n > 0; });
  EXPECT_EQ(subtitle(), QStringLiteral("Thử 4 · 4 tệp · %1/4 chỉ số đang dùng").arg(used));
  // kDark stands at index 0 and again at index 3, which makes one repeat.
  EXPECT_EQ(figures()[3], QStringLiteral("Màu trùng lặp = 1"));

  // A fifth colour, selected, then undone: the selection moves back to the new last index.
  editor->setPrimary(0xFF38B764);
  // The new colour is not among the four, so it is appended as index 4. The tiles are rebuilt
  // before the call returns: the next check reads them without draining events.
  ASSERT_TRUE(editor->addPrimaryToPalette());
  ASSERT_EQ(indices()->tiles().size(), 5u);
  qvtest::click(tile(4));
  EXPECT_EQ(screen->selectedIndex(), 4);
  EXPECT_EQ(tile(4)->selected(), std::optional<bool>(true));
  ASSERT_TRUE(editor->undo());
  // Index 4 no longer exists after the undo, so the selection is clamped to 3, the last of four.
  EXPECT_EQ(screen->selectedIndex(), 3);
  EXPECT_EQ(indices()->tiles().size(), 4u);
  EXPECT_TRUE(qvtest::saveGrab(&window, shot("indexed_color_wide.png")));
}

TEST_F(IndexedColorScreenTest, TheHighlightDimsEveryOtherIndexToAlpha77) {
  open(heroDocument(fourColours()));
  qvtest::click(tile(2));
  EXPECT_EQ(previewAt(0, 1, 1), kRed);
  // The light pixel keeps its RGB and only its alpha drops from 0xFF to 0x4D, which is 77.
  EXPECT_EQ(previewAt(0, 5, 1), 0x4DF4F4F4u);
  // The pixel of alpha 100 shows as nothing at all, not as a dimmed dark: previews are drawn from
  // indices, and it has none.
  EXPECT_EQ(previewAt(0, 4, 1), 0u);
  EXPECT_EQ(previewAt(0, 0, 0), 0u);
  // The highlight is on from the start, so this one click turns it off.
  qvtest::click(indices()->highlightRow());
  EXPECT_FALSE(screen->highlight());
  EXPECT_EQ(previewAt(0, 5, 1), kLight);
  // The samples hold indices: they take whatever colour each index has in the row shown.
  qvtest::click(center()->rowCard()->row(2));
  EXPECT_EQ(screen->lutRow(), 2);
  // Row 0 is the document's own palette, so row 2 is the second preset, presets()[1]. The red
  // pixel holds index 2 and takes what that preset makes of kRed.
  EXPECT_EQ(previewAt(0, 1, 1), PaletteSwap::presets()[1].applyTo(kRed));
}

TEST_F(IndexedColorScreenTest, HexEntryAndSuggestionsRecolourTheSelectedIndex) {
  open(heroDocument(fourColours()));
  qvtest::click(tile(2));
  QvTextField* field = indices()->hexField();
  EXPECT_EQ(field->editor()->text(), QStringLiteral("#b13e53"));
  EXPECT_EQ(field->editor()->objectName(), QStringLiteral("index-hex"));
  // Three digits without the sign, and five with it, are both the wrong length. Each must raise
  // the field's error and leave the palette as it was.
  for (const QString& bad : {QStringLiteral("abc"), QStringLiteral("#12345")}) {
    submitHex(bad);
    EXPECT_EQ(field->errorText(), QStringLiteral("Mã màu dạng #rrggbb")) << bad.toStdString();
    EXPECT_EQ(document().palette->colors()[2], kRed);
  }
  // Letters past f are not typed, and an eight-digit value does not fit.
  typeHex(QStringLiteral("#ffzz"));
  EXPECT_EQ(field->editor()->text(), QStringLiteral("#ff"));
  typeHex(QStringLiteral("ff00ff00"));
  // The field takes seven characters, room for '#' and six digits. Without the sign a seventh
  // digit still fits, and only the eighth is dropped.
  EXPECT_EQ(field->editor()->text(), QStringLiteral("ff00ff0"));

  // The sign may be left out. The entry becomes an opaque colour, 0xFFFF8800, and the field then
  // rewrites its text with the sign.
  submitHex(QStringLiteral("ff8800"));
  EXPECT_EQ(document().palette->colors()[2], 0xFFFF8800u);
  EXPECT_EQ(document().buffer(0, 0)->get(1, 1), 0xFFFF8800u) << "RGB mode: pixels of exactly the old colour follow";
  EXPECT_TRUE(field->errorText().isEmpty());
  EXPECT_EQ(field->editor()->text(), QStringLiteral("#ff8800"));

  // A colour another index has is refused with the editor's notice.
  submitHex(QStringLiteral("#f4f4f4"));
  EXPECT_EQ(document().palette->colors()[2], 0xFFFF8800u);
  EXPECT_EQ(notice(), QStringLiteral("Màu này đã có ở chỉ số #1 — dùng \"Gộp\""));

  const std::vector<QvColorSwatch*>& swatches = indices()->suggestionSwatches();
  ASSERT_EQ(swatches.size(), 16u);
  // The expected suggestions start from the colour index 2 has now, 0xFFFF8800. The refused entry
  // just before must not have shifted them.
  const std::vector<Color> suggested = IndexedRules::suggestions(0xFFFF8800);
  EXPECT_EQ(swatches[3]->semanticLabel(),
            QStringLiteral("Đổi #2 thành ") + QString::fromStdString(Rgba::toHex(suggested[3])));
  qvtest::click(swatches[3]);
  EXPECT_EQ(document().palette->colors()[2], suggested[3]);
}

TEST_F(IndexedColorScreenTest, MergingMovesTheDocumentAndTheSamplesButUndoOnlyTheDocument) {
  open(heroDocument(fourColours()));
  qvtest::click(tile(2));
  // Without a target there is nothing to merge into, so the button stays disabled until one is
  // chosen.
  EXPECT_FALSE(indices()->mergeButton()->isTapEnabled());
  qvtest::click(indices()->mergePicker());
  QMenu* menu = shownMenu();
  ASSERT_NE(menu, nullptr);
  QStringList labels;
  for (QAction* action : menu->actions()) labels << action->text();
  // The selected index 2 is left out, as it cannot be merged into itself. Indices 0 and 3 share a
  // colour and so a name; only the number tells them apart.
  EXPECT_EQ(labels, (QStringList{QStringLiteral("#0 ") + editor->colorName(kDark),
                                 QStringLiteral("#1 ") + editor->colorName(kLight),
                                 QStringLiteral("#3 ") + editor->colorName(kDark)}));
  choose(menu, labels[1]);
  EXPECT_EQ(screen->mergeTarget(), std::optional<int>(1));
  ASSERT_TRUE(indices()->mergeButton()->isTapEnabled());

  // Keeps the files as they were before the merge. The loop below remaps this copy by hand, 2 to
  // 1, to get the expected samples.
  std::vector<IndexedFile> before = screen->files();
  qvtest::click(indices()->mergeButton());
  EXPECT_EQ(toast(), QStringLiteral("Đã gộp #2 vào #1"));
  EXPECT_EQ(document().buffer(0, 0)->get(1, 1), kLight);
  // A merge moves pixels but removes no entry: the palette keeps four colours, and index 2 is
  // merely left unused, so the other indices keep their numbers.
  EXPECT_EQ(document().palette->colors().size(), 4u);
  EXPECT_EQ(screen->files()[0].image.usage(4)[2], 0);
  for (std::size_t f = 1; f < 4; ++f) {
    IndexedRules::remap(before[f].image, 2, 1);
    EXPECT_EQ(screen->files()[f].image.indices(), before[f].image.indices()) << f;
  }
  EXPECT_EQ(screen->selectedIndex(), 2);
  EXPECT_EQ(screen->mergeTarget(), std::optional<int>(1));

  // Undo brings the document back; the samples keep the merge.
  ASSERT_TRUE(editor->undo());
  EXPECT_EQ(document().buffer(0, 0)->get(1, 1), kRed);
  // The copy already holds the remapped indices from the loop above, so equality here means the
  // undo left the samples merged.
  for (std::size_t f = 1; f < 4; ++f) EXPECT_EQ(screen->files()[f].image.indices(), before[f].image.indices()) << f;

  // Another index clears the target; an index no document pixel uses records nothing but still reports.
  qvtest::click(tile(3));
  EXPECT_FALSE(screen->mergeTarget().has_value());
  EXPECT_FALSE(indices()->mergeButton()->isTapEnabled());
  // Sets the target directly, without going through the menu, which was covered above.
  screen->setMergeTarget(0);
  qvtest::click(indices()->mergeButton());
  EXPECT_EQ(toast(), QStringLiteral("Đã gộp #3 vào #0"));
  // The first merge was undone and the second touched no pixel of the document, so there is
  // nothing left to undo.
  EXPECT_FALSE(editor->canUndo());
}

TEST_F(IndexedColorScreenTest, ARowBecomesTheMainPaletteUnlessItRepeatsAColour) {
  open(heroDocument(Palettes::sweetie16()));
  // Sixteen colours need 4 bits a pixel: 4 files × 256 px × 4 bits is 4096 bits, or 512 B.
  EXPECT_EQ(figures(), (QStringList{QStringLiteral("Bộ nhớ / pixel = 4 bit (16 màu)"), QStringLiteral("4 tệp × 256 px = 512 B"),
                                    QStringLiteral("Bảng thay thế = 6 hàng"), QStringLiteral("Màu trùng lặp = 0")}));
  LutRowCard* rows = center()->rowCard();
  ASSERT_EQ(rows->rowCount(), 6);
  // Row 0 is already the main palette, so the button has nothing to do until another row is
  // chosen.
  EXPECT_FALSE(rows->setMainButton()->isTapEnabled());
  qvtest::click(rows->row(2));
  EXPECT_EQ(static_cast<QvTapArea*>(rows->row(2))->selected(), std::optional<bool>(true));
  ASSERT_TRUE(rows->setMainButton()->isTapEnabled());
  // Taken before the press, because the table is derived from the main palette and its rows change
  // once that is replaced.
  const std::vector<Color> night = IndexedRules::lut(*document().palette).palettes()[2]->colors();
  qvtest::click(rows->setMainButton());
  EXPECT_EQ(document().palette->name(), "Ban đêm");
  EXPECT_EQ(document().palette->colors(), night);
  // The chosen row has become the main palette, and that is row 0, so the selection returns there
  // and the button is disabled again.
  EXPECT_EQ(screen->lutRow(), 0);
  EXPECT_EQ(toast(), QStringLiteral("Đã đặt \"Ban đêm\" làm bảng chính"));
  EXPECT_TRUE(subtitle().startsWith(QStringLiteral("Ban đêm · 4 tệp · ")));
  EXPECT_EQ(static_cast<QvTapArea*>(rows->row(0))->semanticLabel(), QStringLiteral("Ban ngày"));
  EXPECT_FALSE(rows->setMainButton()->isTapEnabled());
  // The file name follows the new palette's name, lower-cased, without its accents and with an
  // underscore for the space.
  EXPECT_EQ(link(1)->semanticLabel(), QStringLiteral("Xuất ban_dem.gpl"));
}

TEST_F(IndexedColorScreenTest, RowsRepeatingAColourAreRefusedWithTheEditorsNotice) {
  open(heroDocument(fourColours()));
  qvtest::click(center()->rowCard()->row(1));
  qvtest::click(center()->rowCard()->setMainButton());
  // Indices 0 and 3 start from the same colour and a swap maps colours, so both cells come out
  // alike. The refusal keeps the row selected and the palette unchanged.
  EXPECT_EQ(notice(), QStringLiteral("Bảng thay thế có 2 ô trùng màu"));
  EXPECT_EQ(screen->lutRow(), 1);
  EXPECT_EQ(document().palette->name(), "Thử 4");
  EXPECT_TRUE(toast().isEmpty());
}

TEST_F(IndexedColorScreenTest, ExportsReachTheSinkAndReportTheirPaths) {
  open(heroDocument(Palettes::sweetie16()));
  const QStringList links{QStringLiteral("Xuất palette_lut.png · 16 × 6"), QStringLiteral("Xuất sweetie_16.gpl"),
                          QStringLiteral("Xuất .pal"), QStringLiteral("Xuất .hex"), QStringLiteral("Xuất hero_index.png"),
                          QStringLiteral("Xuất Godot shader")};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(link(i)->semanticLabel(), links[i]);
    qvtest::click(link(i));
    // Each link writes a file of its own name, so the count grows by one per press. Waiting here
    // finishes one export before the next starts.
    exported(static_cast<std::size_t>(i) + 1);
  }
  const std::map<QString, QByteArray>& files = memory->files();
  QStringList names;
  for (const auto& [name, bytes] : files) names << name;
  // The map is sorted by name, so this order is alphabetical and not the order of the presses.
  EXPECT_EQ(names, (QStringList{QStringLiteral("hero_index.png"), QStringLiteral("palette_lut.png"),
                                QStringLiteral("palette_swap.gdshader"), QStringLiteral("sweetie_16.gpl"),
                                QStringLiteral("sweetie_16.hex"), QStringLiteral("sweetie_16.pal")}));
  EXPECT_TRUE(toast().startsWith(QStringLiteral("Đã xuất → exports/"))) << toast().toStdString();
  const QByteArray& sprite = files.at(QStringLiteral("hero_index.png"));
  const PixelBufferPtr decoded =
      Png::decode(ByteView(reinterpret_cast<const std::uint8_t*>(sprite.data()), static_cast<std::size_t>(sprite.size())));
  const int red = document().palette->indexOf(kRed);
  // The sprite stores the index in the red channel of an opaque pixel: index 2 would be written as
  // 0xFF020000. A pixel without an index is written as fully transparent.
  EXPECT_EQ(decoded->get(1, 1), 0xFF000000u | (static_cast<Color>(red) << 16));
  EXPECT_EQ(decoded->get(4, 1), 0u);
  EXPECT_EQ(files.at(QStringLiteral("palette_swap.gdshader")).toStdString(), IndexedRules::godotShader(16, 6));

  // A save that finishes after the screen has gone writes its file and shows nothing.
  ToastHost::of(&window)->dismiss();
  qvtest::click(link(0));
  delete screen;
  screen = nullptr;
  EXPECT_TRUE(waitUntil([&] { return memory->files().size() == 6; }));
  drainEvents();
  EXPECT_TRUE(toast().isEmpty());
}

TEST_F(IndexedColorScreenTest, AFailedSaveShowsTheFailureAndNeverASuccess) {
  // Must come before open(), which hands the sink to the container.
  sink = std::make_shared<test::FailingSink>();
  open(heroDocument(Palettes::sweetie16()));
  for (int i : {0, 5}) {
    // Clears the earlier failure, so the wait below can end only on the toast of this press.
    ToastHost::of(&window)->dismiss();
    qvtest::click(link(i));
    ASSERT_TRUE(waitUntil([&] { return !toast().isEmpty(); }));
    EXPECT_EQ(toast(), QStringLiteral("Xuất thất bại: No space left on device"));
  }
}

TEST_F(IndexedColorScreenTest, AnEmptyPaletteShowsNoIndexAndDisablesEveryChange) {
  open(heroDocument(std::make_shared<const Palette>("Trống", std::vector<Color>{})));
  // With no entry to clamp to, the selection is -1, meaning none.
  EXPECT_EQ(screen->selectedIndex(), -1);
  EXPECT_TRUE(indices()->tiles().empty());
  EXPECT_FALSE(indices()->hexField()->editor()->isEnabled());
  EXPECT_FALSE(indices()->mergePicker()->isTapEnabled());
  EXPECT_FALSE(indices()->mergeButton()->isTapEnabled());
  // Rows can still be chosen with an empty palette, but a row without colours cannot be made the
  // main one.
  qvtest::click(center()->rowCard()->row(2));
  EXPECT_EQ(screen->lutRow(), 2);
  EXPECT_FALSE(center()->rowCard()->setMainButton()->isTapEnabled());
  for (QvTapArea* each : lut()->links()) EXPECT_FALSE(each->isTapEnabled()) << each->objectName().toStdString();
  EXPECT_TRUE(lut()->picture()->image()->isHidden()) << "no table picture of 0 columns";
  // The figure does not fall below 1 bit, even for 0 colours.
  EXPECT_EQ(figures()[0], QStringLiteral("Bộ nhớ / pixel = 1 bit (0 màu)"));
  EXPECT_EQ(subtitle(), QStringLiteral("Trống · 4 tệp · 0/0 chỉ số đang dùng"));
  // Calls past the disabled controls change nothing either.
  screen->exportLut();
  screen->exportIndexSprite();
  screen->setMain();
  screen->merge();
  drainEvents();
  EXPECT_TRUE(memory->files().empty());
  EXPECT_FALSE(editor->canUndo());
  EXPECT_TRUE(qvtest::saveGrab(&window, shot("indexed_color_empty.png")));
}

TEST_F(IndexedColorScreenTest, APaletteAbove256ColoursRefusesTheIndexSpriteAndTheShader) {
  open(heroDocument(manyColours(300)));
  EXPECT_EQ(indices()->tiles().size(), 300u);
  // Links 4 and 5 are the index sprite and the shader. The sprite keeps an index in one 8-bit
  // channel, which ends at 255, so 300 colours cannot be told apart.
  for (int i : {4, 5}) {
    qvtest::click(link(i));
    EXPECT_EQ(toast(), QStringLiteral("Bảng có 300 màu: ảnh chỉ số và shader chỉ chứa được tối đa 256 màu"));
  }
  qvtest::click(link(0));
  // Expecting exactly one file also shows that the two refused links wrote nothing. The table
  // itself has no such limit, with one column per colour and one row per palette.
  const std::map<QString, QByteArray>& files = exported(1);
  ASSERT_EQ(files.size(), 1u);
  const QByteArray& table = files.begin()->second;
  const PixelBufferPtr decoded =
      Png::decode(ByteView(reinterpret_cast<const std::uint8_t*>(table.data()), static_cast<std::size_t>(table.size())));
  EXPECT_EQ(decoded->width(), 300);
  EXPECT_EQ(decoded->height(), 6);
  // 8 bits reach 256 values and 9 bits reach 512, so 300 colours need 9.
  EXPECT_EQ(figures()[0], QStringLiteral("Bộ nhớ / pixel = 9 bit (300 màu)"));
}

TEST_F(IndexedColorScreenTest, TheModeSwitchKeysAndArrangements) {
  open(heroDocument(fourColours()));
  EXPECT_TRUE(screen->view()->isWide());
  EXPECT_EQ(screen->modeControl()->width(), 210);
  qvtest::click(screen->modeControl()->segment(0));
  EXPECT_EQ(document().colorMode, ColorMode::indexed);
  EXPECT_EQ(center()->explanation()->text(),
            QStringLiteral("Chế độ chỉ số: mỗi pixel chỉ lưu số thứ tự màu. Đổi màu chỉ số #3 là cả 4 tệp đổi theo ngay."));
  // The pixel of alpha 100 went transparent with the switch.
  EXPECT_EQ(document().buffer(0, 0)->get(4, 1), 0u);
  // The key goes to the window and not to a control, so this also checks that the shortcut works
  // there. The mode switch is one undoable step, and the control follows it back.
  test::sendKey(&window, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(document().colorMode, ColorMode::rgb);
  EXPECT_EQ(screen->modeControl()->value().toInt(), 1);
  EXPECT_TRUE(center()->explanation()->text().startsWith(QStringLiteral("Chế độ RGB: pixel lưu màu thật. Đổi màu #3 ")));

  window.resize(760, 1000);
  drainEvents();
  EXPECT_FALSE(screen->view()->isWide());
  EXPECT_EQ(indices()->tiles().size(), 4u);
  EXPECT_TRUE(qvtest::saveGrab(&window, shot("indexed_color_narrow.png")));

  test::sendKey(&window, Qt::Key_Escape);
  // Escape leaves for the palette screen, and the whole list is compared, so no earlier key or
  // click may have navigated.
  EXPECT_EQ(router->gone, QStringList{Locations::of(ScreenIds::kPalette)});
}

// The way in: the colour tab of the all-tools sheet opens the screen through the route table.
class IndexedColorRouteTest : public test::EditorWindowTest {};

TEST_F(IndexedColorRouteTest, TheAllToolsSheetOpensTheScreen) {
  router().go(Locations::featureSheet(QStringLiteral("color"), std::nullopt));
  const QString key = QStringLiteral("fs-go-") + ScreenIds::kIndexedColor;
  QvTapArea* link = nullptr;
  // The page appears some time after the route change, so the search is repeated. It also fills
  // link, which stays null until the page holds a widget with that key.
  ASSERT_TRUE(waitUntil([&] {
    QWidget* page = run->app.pages()->topPage();
    return page && (link = qvtest::findByKey<QvTapArea>(page, key)) != nullptr;
  }));
  drainEvents();
  // The colour tab scrolls: bring the link into view before pressing it.
  for (QWidget* up = link->parentWidget(); up; up = up->parentWidget()) {
    // Walks up through every parent, so a scroll area nested in another is handled too. A click on
    // a link scrolled out of sight would miss it.
    if (auto* area = qobject_cast<QScrollArea*>(up)) area->ensureWidgetVisible(link);
  }
  // Lets the scrolling take effect, so the click lands where the link now is.
  drainEvents();
  qvtest::click(link);
  EXPECT_TRUE(waitUntil([&] { return dynamic_cast<IndexedColorScreen*>(run->app.pages()->topPage()) != nullptr; }, 60000));
}

}  // namespace indexed_color_screen_test
}  // namespace quorvel
