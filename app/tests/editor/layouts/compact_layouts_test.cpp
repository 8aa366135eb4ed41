// The portrait, mini and phone layouts in the whole window over a stored project: which window sizes and
// routes choose them, the one canvas (its controller and zoom) kept across resizes that change the
// layout, what each layout's own controls do, and a screenshot of each.
#include <gtest/gtest.h>

#include "app/src/data/samples/sample_sprites.h"
#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/canvas/pixel_canvas.h"
#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/common/frame_image.h"
#include "app/src/editor/common/modal_sheet.h"
#include "app/src/editor/common/swatch_tile.h"
#include "app/src/editor/common/toggle_chip.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/platform/target_platform.h"
#include "app/src/editor/layouts/editor_layout_view.h"
#include "app/src/editor/layouts/mini_layout.h"
#include "app/src/editor/layouts/phone_landscape_layout.h"
#include "app/src/editor/layouts/phone_layout.h"
#include "app/src/editor/layouts/portrait_layout.h"
#include "app/src/editor/panels/colors/palette_strip.h"
#include "app/src/editor/panels/timeline/frame_strip.h"
#include "app/src/editor/panels/tools/tool_button.h"
#include "app/src/editor/panels/top_bar/compact_top_bar.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/tests/editor/screen/editor_screen_fixture.h"
#include "app/tests/support/ink_probe.h"
#include "core/src/model/layers.h"
#include "core/src/model/palette.h"
#include "design/src/widgets/qv_button.h"
#include "design/src/widgets/qv_elided_line.h"

namespace quorvel {
namespace compact_layouts_test {

using namespace Qt::StringLiterals;
using test::drainEvents;
using test::waitUntil;

TEST(PaletteStripWidth, SwatchesShrinkToAnEqualShareButNeverGrow) {
  struct Case {
    double width;
    int count;
    double side;
    double gap;
    double expected;
  };
  // The share is the width less the gaps, divided by the count. In the first case 16 swatches and
  // 15 gaps need 967, which fits in 1000. In the third, (100 - 60) / 16 is 2.5; in the fourth, 10
  // - 60 is negative and is held at 0. An empty palette must give the plain side instead of
  // dividing by zero.
  const Case cases[] = {
      {1000, 16, 52, 9, 52},              // room enough: the swatch's own size
      {600, 16, 52, 9, (600 - 15 * 9) / 16.0},  // too narrow: an equal share
      {100, 16, 42, 4, 2.5},
      {10, 16, 42, 4, 0},                 // never below 0
      {300, 0, 44, 8, 44},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(PaletteStrip::swatchWidth(c.width, c.count, c.side, c.gap), c.expected) << c.width;
  }
}

// Adds to the window fixture a way to open a real stored project on a chosen route, and typed
// access to the layout on show. Tests that need a certain layout size the window first or pick a
// route that forces it, then check that layoutOf did not return null.
class CompactLayoutsTest : public test::EditorWindowTest {
 protected:
  // The knight sample stored as a project and opened, shown on the editor route of screenId.
  EditorScreen* openKnight(const QString& screenId) {
    const ProjectSummary summary = test::await(projects->create(SampleSprites::knightSpec(), SampleSprites::knightDocument()));
    // The project goes into the provider before the route is opened, because the route carries
    // only its id.
    run->container.read(openedProjectProvider)->set(test::await(projects->open(summary.id(), {})));
    return open(Locations::editor(summary.id(), screenId));
  }
  // Gives null when another kind of layout is showing, so callers assert the result before using
  // it.
  template <class T>
  T* layoutOf(EditorScreen* page) {
    return qobject_cast<T*>(page->layoutView()->layoutWidget());
  }
};

TEST_F(CompactLayoutsTest, WindowSizesChooseTheLayoutAndTheCanvasKeepsItsControllerAndZoom) {
  EditorScreen* page = openKnight(ScreenIds::kMain);
  ASSERT_TRUE(page);
  // The addresses of the controller and the canvas are kept to prove later that the very same
  // objects are in use, not equal new ones.
  EditorController* controller = page->controller();
  PixelCanvas* canvas = page->canvas();
  // A set zoom of 5 makes a reset or a fresh fit to the window show up after a resize.
  page->view().zoomTo(std::nullopt, 5);
  ASSERT_EQ(page->view().zoom(), 5);

  struct Case {
    QSize window;
    EditorLayout layout;
    const char* key;  // the layout view's key
  };
  // This is a desktop system, so 1024 or more wide gives the desktop layout.
  const Case cases[] = {
      {{1023, 1100}, EditorLayout::portrait, "layout-portrait"},
      {{900, 1000}, EditorLayout::portrait, "layout-portrait"},
      {{700, 900}, EditorLayout::mini, "layout-mini"},
      {{599, 900}, EditorLayout::phone, "layout-phone"},
      {{700, 450}, EditorLayout::phoneLandscape, "layout-phoneLandscape"},
      {{480, 320}, EditorLayout::phoneLandscape, "layout-phoneLandscape"},
      {{450, 450}, EditorLayout::phone, "layout-phone"},
      {{1023, 700}, EditorLayout::main, "layout-main"},
      {{1280, 860}, EditorLayout::desktop, "layout-desktop"},
      {{839, 1000}, EditorLayout::mini, "layout-mini"},
  };
  // One page goes through all sizes in turn, so each row is also a change from the layout before
  // it. Several rows differ in one measure only: 1023 wide is portrait at 1100 high but main at
  // 700, and 700 wide is mini at 900 high but phone landscape at 450. The square 450 x 450 counts
  // as upright.
  for (const Case& c : cases) {
    resizeTo(c.window);
    // Stops the test if the window did not take the size, since the expected layout holds only for
    // the size asked for.
    ASSERT_EQ(page->size(), c.window) << "the window took another size";
    EXPECT_EQ(page->layout(), c.layout) << c.key;
    QWidget* view = page->layoutView()->layoutWidget();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->objectName(), QString::fromLatin1(c.key));
    EXPECT_EQ(page->controller(), controller) << c.key;
    EXPECT_EQ(page->canvas(), canvas) << c.key << ": one canvas moves between the layouts";
    // The canvas must really sit inside the new layout's widget; an unchanged pointer alone would
    // not show that.
    EXPECT_TRUE(view->isAncestorOf(canvas)) << c.key;
    EXPECT_TRUE(canvas->isVisible()) << c.key;
    EXPECT_EQ(page->view().zoom(), 5) << c.key;
  }
}

TEST_F(CompactLayoutsTest, TheirRoutesForceThemOnAnyWindow) {
  struct Case {
    QString screenId;
    EditorLayout layout;
    QString home;
  };
  const Case cases[] = {
      {ScreenIds::kPortrait, EditorLayout::portrait, ScreenIds::kGallery},
      {ScreenIds::kIPadMini, EditorLayout::mini, ScreenIds::kGallery},
      {ScreenIds::kPhoneEditor, EditorLayout::phone, ScreenIds::kPhoneHome},
      {ScreenIds::kPhoneLandscape, EditorLayout::phoneLandscape, ScreenIds::kPhoneHome},
  };
  for (const Case& c : cases) {
    // The window is not resized between cases, so the layout can only differ because of the route.
    EditorScreen* page = openKnight(c.screenId);
    ASSERT_TRUE(page) << c.screenId.toStdString();
    EXPECT_EQ(page->layout(), c.layout) << c.screenId.toStdString();
    // The way home also depends on the layout: the tablet ones lead to the gallery, the phone ones
    // to the phone home. The button is found by the key made from its target.
    EXPECT_TRUE(qvtest::findByKey<QvTapArea>(page->layoutView(), ScreenIds::navKey(c.home))) << c.screenId.toStdString();
  }
}

TEST_F(CompactLayoutsTest, PortraitBarsStripAndLayerChip) {
  // Sized before the page opens, so the portrait layout is the first one built.
  resizeTo({900, 1180});
  EditorScreen* page = openKnight(ScreenIds::kMain);
  ASSERT_TRUE(page);
  auto* layout = layoutOf<PortraitLayout>(page);
  ASSERT_TRUE(layout);
  EditorController& c = *page->controller();
  EXPECT_EQ(layout->topBar()->name()->text(), c.name() + u".qvl"_s);
  // The frame number shown counts from 1, although the controller's frame index starts at 0.
  EXPECT_EQ(layout->topBar()->meta()->text(), u"16 × 16 · khung 1/"_s + QString::number(c.document().frameCount()));
  const int layers = c.document().layerCount();
  EXPECT_EQ(layout->layersChip()->label(), u"Lớp ("_s + QString::number(layers) + u")"_s);
  // The label has to follow the document by itself, as nothing here asks the layout to refresh.
  c.addLayer();
  EXPECT_EQ(layout->layersChip()->label(), u"Lớp ("_s + QString::number(layers + 1) + u")"_s);

  // A strip swatch sets the colour and leaves the eraser on.
  c.setTool(EditorTool::eraser);
  // The swatch keys count from 0 like the palette, so strip-3 is the colour at index 3.
  const std::vector<Color>& palette = c.document().palette->colors();
  qvtest::click(qvtest::findByKey<SwatchTile>(layout, u"strip-3"_s));
  EXPECT_EQ(c.primary(), palette[3]);
  EXPECT_EQ(c.tool(), EditorTool::eraser);
  qvtest::click(qvtest::findByKey<QvTapArea>(layout, u"chip-fill"_s));
  EXPECT_EQ(c.tool(), EditorTool::fill);

  // The add-frame tile, and the all-tools sheet as a bottom sheet of 0.62.
  EXPECT_TRUE(layout->frameStrip()->showAdd());
  qvtest::click(qvtest::findByKey<QvButton>(layout, u"all-tools"_s));
  // The fixture's list of opened sheets shows what was asked for. It must hold exactly one entry
  // before the first is read.
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0].placement.variant, FeatureVariant::sheet);
  EXPECT_EQ(sheets[0].placement.heightFactor, std::optional(0.62));
  shoot(u"layout_portrait"_s);

  // Narrower than its swatches need, every swatch of the strip shrinks alike and all stay in view.
  resizeTo({840, 1180});
  PaletteStrip* strip = layout->paletteStrip();
  // 840 is still portrait, as 839 is already mini. The check also guards the layout pointer taken
  // before the resize, which would be of no use had the layout been swapped.
  ASSERT_EQ(page->layoutView()->layoutWidget(), layout);
  const int width = strip->tiles().front()->width();
  // 52 is a swatch's full side in this strip, so anything less shows that it shrank.
  EXPECT_LT(width, 52);
  for (SwatchTile* tile : strip->tiles()) {
    // Widget widths are whole pixels while an equal share may be a fraction, so neighbours may
    // differ by one.
    EXPECT_NEAR(tile->width(), width, 1);
    EXPECT_LE(tile->geometry().right(), strip->width());
  }
}

TEST_F(CompactLayoutsTest, MiniPopoverAndPlayButton) {
  resizeTo({744, 1000});
  EditorScreen* page = openKnight(ScreenIds::kMain);
  ASSERT_TRUE(page);
  auto* layout = layoutOf<MiniLayout>(page);
  ASSERT_TRUE(layout);
  EditorController& c = *page->controller();
  EXPECT_EQ(layout->topBar()->name()->text(), c.name());
  EXPECT_FALSE(layout->frameStrip()->showAdd());
  ASSERT_TRUE(layout->rail());
  EXPECT_EQ(layout->rail()->x(), MiniLayout::kEdge);

  QvButton* layers = layout->topBar()->layersButton();
  ASSERT_TRUE(layers);
  // The popover starts closed and the layers button toggles it: the first click opens it, and the
  // one near the end closes it again.
  EXPECT_FALSE(layout->popover());
  qvtest::click(layers);
  ASSERT_TRUE(layout->popover());
  EXPECT_EQ(layout->popover()->objectName(), u"layers-popover"_s);
  EXPECT_EQ(layout->popover()->width(), MiniLayout::kPopoverWidth);
  // QRect::right() is x + width - 1, so the 1 is added back to get the true edge before it is
  // compared with the margin.
  EXPECT_EQ(layout->popover()->geometry().right() + 1, layout->canvasArea()->width() - MiniLayout::kEdge);
  auto* preview = qvtest::findByKey<FrameImage>(layout->popover(), u"popover-preview"_s);
  ASSERT_TRUE(preview);
  EXPECT_FALSE(preview->tiled());
  // Changed through the controller while the popover is open: the preview must follow the flag
  // without being rebuilt by a second opening.
  c.toggle(EditorFlag::tiled);
  EXPECT_TRUE(preview->tiled());

  auto* play = qvtest::findByKey<QvButton>(layout, u"mini-play"_s);
  ASSERT_TRUE(play);
  EXPECT_EQ(play->label(), u"Phát"_s);
  // Playback is started from the controller and stopped with the button, so the label is checked
  // for changes that come from either side.
  c.togglePlay();
  EXPECT_EQ(play->label(), u"Dừng"_s);
  shoot(u"layout_mini"_s);
  qvtest::click(play);
  EXPECT_FALSE(c.isPlaying());
  EXPECT_EQ(play->label(), u"Phát"_s);

  qvtest::click(layers);
  EXPECT_FALSE(layout->popover());
  qvtest::click(qvtest::findByKey<QvButton>(layout, u"all-tools"_s));
  ASSERT_EQ(sheets.size(), 1u);
  // Each compact layout asks for its own share of the height: 0.7 here, 0.62 in portrait and 0.84
  // on the phone.
  EXPECT_EQ(sheets[0].placement.heightFactor, std::optional(0.7));
}

TEST_F(CompactLayoutsTest, PhoneToolRowAndTheMoreSheetThatStaysOpen) {
  resizeTo({400, 860});
  EditorScreen* page = openKnight(ScreenIds::kMain);
  ASSERT_TRUE(page);
  auto* layout = layoutOf<PhoneLayout>(page);
  ASSERT_TRUE(layout);
  EditorController& c = *page->controller();
  EXPECT_EQ(layout->topBar()->name()->text(), c.name());
  EXPECT_TRUE(layout->paletteStrip()->scrolls());
  // This strip scrolls instead of shrinking, so the swatches keep their full 44 x 44 on a window
  // only 400 wide.
  for (SwatchTile* tile : layout->paletteStrip()->tiles()) EXPECT_EQ(tile->size(), QSize(44, 44));

  // Only direct children count as cells; a tap area nested inside one would otherwise spoil the
  // count of five.
  const QList<QvTapArea*> cells = layout->toolRow()->findChildren<QvTapArea*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(cells.size(), 5);
  const auto selectedCells = [&] {
    int count = 0;
    // A cell may report no selected state at all, which counts as not selected.
    for (QvTapArea* cell : cells) count += cell->selected().value_or(false) ? 1 : 0;
    return count;
  };
  qvtest::click(qvtest::findByKey<QvTapArea>(layout, u"phone-picker"_s));
  EXPECT_EQ(c.tool(), EditorTool::picker);
  EXPECT_EQ(selectedCells(), 1);
  shoot(u"layout_phone"_s);

  qvtest::click(qvtest::findByKey<QvTapArea>(layout, u"phone-more"_s));
  drainEvents();
  // Looked up from the window, since the overlay is not searched for inside the layout.
  auto* sheet = qvtest::findByKey<ModalSheet>(run->app.window(), u"more-sheet-overlay"_s);
  ASSERT_TRUE(sheet);
  // Waits until the sheet has reached its final place; a click aimed at a chip while it slides
  // could miss.
  ASSERT_TRUE(waitUntil([&] { return sheet->scope()->geometry() == sheet->target(); })) << "the sheet slides in";
  // Taken while the sheet is still open, so that its closing can be checked later without touching
  // the sheet itself.
  const Future<void> closed = sheet->closed();
  auto* line = qvtest::findByKey<ToggleChip>(sheet, u"more-line"_s);
  auto* grid = qvtest::findByKey<ToggleChip>(sheet, u"more-grid"_s);
  auto* redo = qvtest::findByKey<ToggleChip>(sheet, u"more-redo"_s);
  ASSERT_TRUE(line && grid && redo);
  qvtest::click(line);
  EXPECT_EQ(c.tool(), EditorTool::line);
  EXPECT_TRUE(line->isOn());
  // The line tool has no cell in the row, so choosing it from the sheet must clear the picker's
  // mark and set no other.
  EXPECT_EQ(selectedCells(), 0);

  const bool gridBefore = c.flag(EditorFlag::grid);
  qvtest::click(grid);
  // Compared with the value read before the click, so the test does not depend on whether the grid
  // starts on or off.
  EXPECT_NE(c.flag(EditorFlag::grid), gridBefore);
  EXPECT_EQ(grid->isOn(), !gridBefore);
  EXPECT_TRUE(sheet->isVisible()) << "chips leave the sheet open";

  // "Làm lại" follows the history while the sheet is open.
  EXPECT_FALSE(redo->isTapEnabled());
  // A stroke followed by an undo leaves one step to redo. Both go through the controller, so the
  // chip can only learn of it from the history.
  c.beginStroke(2, 2, EditorTool::pencil);
  c.endStroke();
  c.undo();
  EXPECT_TRUE(redo->isTapEnabled());
  shoot(u"layout_phone_more"_s);
  qvtest::click(redo);
  EXPECT_FALSE(c.canRedo());
  EXPECT_FALSE(redo->isTapEnabled());

  // A press outside the sheet closes it.
  qvtest::click(sheet, QPoint(10, 10));
  EXPECT_TRUE(closed.isFinished());

  qvtest::click(qvtest::findByKey<QvTapArea>(layout, u"all-tools"_s));
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0].placement.heightFactor, std::optional(0.84));
}

TEST_F(CompactLayoutsTest, PhoneLandscapeRailColumnAndDrawer) {
  resizeTo({844, 390});
  EditorScreen* page = openKnight(ScreenIds::kMain);
  ASSERT_TRUE(page);
  auto* layout = layoutOf<PhoneLandscapeLayout>(page);
  ASSERT_TRUE(layout);
  EditorController& c = *page->controller();
  EXPECT_EQ(layout->rail()->width(), PhoneLandscapeLayout::kRailWidth);
  EXPECT_EQ(layout->sideColumn()->width(), PhoneLandscapeLayout::kColumnWidth);
  QStringList letters;
  // The rail's tools are gathered in child order, and the list compared below depends on that
  // order as well as on the letters.
  for (ToolButton* button : layout->rail()->findChildren<ToolButton*>()) {
    EXPECT_TRUE(button->letter());
    // Asks for the text in the notation of the platform the test runs on, so the comparison goes
    // through the same lookup by platform.
    letters << EditorTools::shortcutText(button->tool(), keyNotationOf(currentTargetPlatform()));
  }
  EXPECT_EQ(letters, (QStringList{u"B"_s, u"E"_s, u"G"_s, u"I"_s}));

  EXPECT_EQ(layout->title()->text(), c.name() + u" · khung 1"_s);
  // Frame index 1 is needed below, so a second frame is added if the sample has only one.
  if (c.document().frameCount() < 2) {
    ASSERT_TRUE(c.addFrame());
  }
  // Index 1 is shown as frame 2 in the title.
  c.selectFrame(1);
  EXPECT_EQ(layout->title()->text(), c.name() + u" · khung 2"_s);
  // Kept as a string of its own, because adding a layer changes which layer is active.
  const std::string active = c.activeLayer()->name;
  EXPECT_EQ(layout->layersChip()->label(), u"Lớp · "_s + QString::fromStdString(active));
  c.addLayer();
  EXPECT_EQ(layout->layersChip()->label(), u"Lớp · "_s + QString::fromStdString(c.activeLayer()->name));
  // Without this, the label check above would also pass if the new layer had not become the active
  // one.
  EXPECT_NE(c.activeLayer()->name, active);
  shoot(u"layout_phone_landscape"_s);

  qvtest::click(qvtest::findByKey<QvButton>(layout, u"all-tools"_s));
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0].placement.variant, FeatureVariant::drawer);
  // The drawer is given a width instead of the share of the height that the bottom sheets get.
  EXPECT_EQ(sheets[0].placement.width, std::optional(400.0));
}

// In the mini layout's popover, at each desktop window size, the three part tools wrap instead of being
// cut: each chip keeps the width its icon and label ask for and lies inside the popover.
TEST_F(CompactLayoutsTest, ThePopoversPartToolsWrapWholeAtDesktopSizes) {
  // Each pass resizes the window and opens a new page, so no popover or widget from the pass
  // before is reused.
  for (const QSize& size : test::kDesktopSizes) {
    SCOPED_TRACE(test::sizeName(size).toStdString());
    run->app.window()->resize(size);
    drainEvents();
    // The route forces the mini layout at sizes where the window alone would choose another.
    EditorScreen* page = openKnight(ScreenIds::kIPadMini);
    ASSERT_TRUE(page);
    auto* layout = layoutOf<MiniLayout>(page);
    ASSERT_TRUE(layout);
    // The button toggles, so clicking it with the popover already open would close it.
    if (!layout->popover()) qvtest::click(layout->topBar()->layersButton());
    ASSERT_TRUE(layout->popover());
    // Lets pending layout work finish, so the chips have wrapped before their places are read.
    drainEvents();
    // Both rectangles are taken in window coordinates; the chips' own geometry is relative to
    // their parent and could not be compared directly.
    const QRect popover = test::inWindow(layout->popover());
    for (const QString& key : {u"part-tool-pivot"_s, u"part-tool-partMove"_s, u"part-extract"_s}) {
      auto* chip = qvtest::findByKey<ToggleChip>(layout->popover(), key);
      ASSERT_TRUE(chip) << key.toStdString();
      // The size hint is the room the icon and label ask for; a smaller width means that the text
      // is cut.
      EXPECT_GE(chip->width(), chip->sizeHint().width()) << key.toStdString() << " is cut";
      EXPECT_TRUE(popover.contains(test::inWindow(chip))) << key.toStdString() << " leaves the popover";
    }
    shoot(u"layout_mini_part_tools_%1"_s.arg(test::sizeName(size)));
  }
}

}  // namespace compact_layouts_test
}  // namespace quorvel
