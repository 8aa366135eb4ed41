// The all-tools sheet over a live editor: the frame and its tabs, and every tab's controls acting on the
// controller (with the undo steps they record), their keys, limits and notes. Each tab is photographed.
#include <gtest/gtest.h>

#include <QGraphicsEffect>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

#include "app/src/editor/common/editor_scope.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/all_tools/feature_color_tab.h"
#include "app/src/editor/panels/all_tools/feature_sheet.h"
#include "app/src/editor/panels/all_tools/mix_slider.h"
#include "app/src/editor/panels/all_tools/sheet_box.h"
#include "app/src/editor/panels/all_tools/sheet_grid.h"
#include "app/src/editor/panels/all_tools/sheet_link.h"
#include "app/src/editor/panels/all_tools/sheet_look.h"
#include "app/src/editor/panels/all_tools/swatch_cell.h"
#include "app/src/routing/locations.h"
#include "app/src/routing/screen_ids.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/layer_tree_fixture.h"
#include "app/tests/support/live_editor_scope.h"
#include "core/src/edit/paint_options.h"
#include "core/src/model/document.h"
#include "design/src/qv_colors.h"
#include "design/src/qv_string.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace feature_sheet_test {

using namespace Qt::StringLiterals;

// The output directory macro is joined to the slash at compile time, so it has to be a string
// literal. The name passed in carries its own extension.
QString shot(const QString& name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + name; }

// The sheet shown over a live editor in a window that fits the test screen; a control is scrolled into
// view before it is tapped, as a user would.
struct Shown {
  // A close callback passed in options is replaced by the counter here. The lambda captures this,
  // so a Shown has to stay where it was built and is not to be copied or moved.
  explicit Shown(PixelDocumentPtr document, FeatureSheet::Options options = {}) : live(std::move(document)) {
    options.close = [this] { ++closes; };
    // The scope is the sheet's Qt parent and deletes it, so the raw pointer is valid only as long
    // as live is.
    sheet = new FeatureSheet(std::move(options), &live.scope);
    live.scope.resize(420, 560);
    sheet->setGeometry(live.scope.rect());
    qvtest::showWindow(&live.scope);
    // Showing and resizing post events. They are drained here so that the first lookup or click in
    // a test meets a sheet that is already laid out.
    test::drainEvents();
  }
  // Searches the sheet afresh on each call and gives null when nothing matches, which tests use to
  // show that a control is absent. Look a control up again after a tap that may rebuild its row or
  // tab, instead of keeping the old pointer.
  template <class T = QvTapArea>
  T* key(const QString& name) const {
    return qvtest::findByKey<T>(sheet, name);
  }
  // Clicks whether or not the control is enabled, so a test can also show that a disabled one does
  // nothing. The ASSERT leaves only this method: with a missing control the test is marked failed,
  // yet its later lines still run.
  void tap(const QString& name) {
    QvTapArea* area = key(name);
    ASSERT_NE(area, nullptr) << name.toStdString();
    // Only descendants of the scroll area can be scrolled into view. A control outside the body is
    // clicked where it stands.
    if (sheet->body()->isAncestorOf(area)) sheet->body()->ensureWidgetVisible(area, 0, 0);
    qvtest::click(area);
    test::drainEvents();
  }
  void tab(FeatureTab tab) { this->tap(u"feature-tab-"_s + FeatureTabs::name(tab)); }
  // False stands for a disabled control and also for a name that is not found.
  bool enabled(const QString& name) const {
    QvTapArea* area = key(name);
    return area && area->isTapEnabled();
  }
  QString text(const QString& name) const {
    auto* text = key<SheetText>(name);
    // A missing text gives a marker that equals no expected caption, so the comparison fails with
    // a readable message instead of dereferencing null.
    return text ? text->text() : u"<missing>"_s;
  }
  // The sheet as shown, and the whole of the current tab's body.
  void photograph(const QString& name) {
    EXPECT_TRUE(qvtest::saveGrab(sheet, shot(name + u".png"_s))) << name.toStdString();
    EXPECT_TRUE(qvtest::saveGrab(sheet->body()->widget(), shot(name + u"_body.png"_s))) << name.toStdString();
  }
  // Scrolls the slider into view and presses it where value sits.
  void slide(MixSlider* slider, double value) {
    sheet->body()->ensureWidgetVisible(slider, 0, 0);
    // xOf turns the value into an x position, which is rounded because a click lands on a whole
    // pixel. The value the slider takes can therefore differ a little from the one asked for, so
    // callers compare with a tolerance or read the result back.
    qvtest::click(slider, QPoint(static_cast<int>(std::round(slider->xOf(value))), slider->height() / 2));
    test::drainEvents();
  }

  test::LiveEditorScope live;
  FeatureSheet* sheet;
  // Counts the runs of the sheet's close callback.
  int closes = 0;
};

TEST(FeatureSheetTest, TabsSwitchTheBodyAndTheCloseBoxCloses) {
  Shown shown(test::layerDocument({"A", "B", "C"}));
  EXPECT_EQ(shown.sheet->tab(), FeatureTab::draw);
  // The body's object name ends in the current tab's name, so it tells which tab's body is really
  // shown, apart from what tab() reports.
  EXPECT_EQ(shown.sheet->body()->objectName(), u"feature-body-draw"_s);
  for (FeatureTab tab : kFeatureTabs) {
    QvTapArea* button = shown.key(u"feature-tab-"_s + FeatureTabs::name(tab));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->semanticLabel(), FeatureTabs::label(tab));
    EXPECT_GE(button->height(), 40);
  }
  shown.tab(FeatureTab::color);
  EXPECT_EQ(shown.sheet->body()->objectName(), u"feature-body-color"_s);
  // Comparing with a filled optional also demands that the button reports a selected state at all:
  // an empty optional equals neither true nor false.
  EXPECT_EQ(shown.key(u"feature-tab-color"_s)->selected(), std::optional<bool>(true));
  EXPECT_EQ(shown.key(u"feature-tab-draw"_s)->selected(), std::optional<bool>(false));
  shown.tap(u"feature-close"_s);
  EXPECT_EQ(shown.closes, 1);
}

TEST(FeatureSheetTest, NamesOfTabsAndLooksAreExact) {
  struct Case {
    std::optional<QString> name;
    std::optional<FeatureTab> tab;
    std::optional<FeatureVariant> variant;
  };
  // Each name goes through both parsers, so a tab name must be refused as a variant and the other
  // way round. Capitalised, empty and absent names give no value from either.
  const Case cases[] = {
      {u"layer"_s, FeatureTab::layer, std::nullopt},
      {u"Layer"_s, std::nullopt, std::nullopt},
      {u"game"_s, FeatureTab::game, std::nullopt},
      {u"drawer"_s, std::nullopt, FeatureVariant::drawer},
      {u"panel"_s, std::nullopt, FeatureVariant::panel},
      {u"Sheet"_s, std::nullopt, std::nullopt},
      {u""_s, std::nullopt, std::nullopt},
      {std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.value_or(u"<absent>"_s).toStdString());
    EXPECT_EQ(FeatureTabs::byName(c.name), c.tab);
    EXPECT_EQ(FeatureTabs::variantByName(c.name), c.variant);
  }
}

TEST(FeatureSheetTest, TheDrawTabSetsToolsSizesInksFlagsAndTransforms) {
  auto document = test::layerDocument({"A", "B"});
  // The buffer is addressed by frame, then layer. This opaque red pixel at (1, 1) is the mark that
  // shows below whether a transform moved the drawing.
  document->buffer(0, 0)->set(1, 1, 0xFFFF0000);
  Shown shown(document);
  EditorController& editor = shown.live.editor;
  shown.photograph(u"feature_sheet_draw"_s);

  shown.tap(u"fs-tool-ellipse"_s);
  EXPECT_EQ(editor.tool(), EditorTool::ellipse);
  EXPECT_TRUE(shown.key<SheetBox>(u"fs-tool-ellipse"_s)->isActive());
  // The tool is set on the controller, not by a tap, so the boxes have to follow a change made
  // outside the sheet. The ellipse box, active until now, must lose its mark too.
  editor.setTool(EditorTool::magicWand);
  test::drainEvents();
  for (const char* tool : {"pencil", "eraser", "fill", "picker", "line", "rect", "ellipse", "selectRect"}) {
    SCOPED_TRACE(tool);
    auto* box = shown.key<SheetBox>(u"fs-tool-"_s + QLatin1String(tool));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isActive()) << "a tool the grid does not hold marks no box";
  }

  // The keys name their values; the selected segment again calls the controller again.
  shown.tap(u"fs-size-2"_s);
  EXPECT_EQ(editor.brushSize(), 2);
  // Counting starts after the first tap, so the single notification expected below belongs to the
  // repeated tap alone.
  auto counts = test::countNotifications(editor);
  shown.tap(u"fs-size-2"_s);
  EXPECT_EQ(counts->changed, 1) << "the same size is set again";
  for (const char* ink : {"normal", "shade", "light", "alphaLock"})
    EXPECT_TRUE(shown.key(u"fs-ink-"_s + QLatin1String(ink)));
  shown.tap(u"fs-ink-shade"_s);
  EXPECT_EQ(editor.ink(), Ink::shade);
  EXPECT_EQ(shown.text(u"fs-ink-note"_s), u"Tô lên pixel có sẵn để dịch 1 bậc trong dải màu"_s);

  // The starting value is read first, so the check holds whichever way the grid flag is set by
  // default.
  const bool grid = editor.grid();
  shown.tap(u"fs-flag-grid"_s);
  EXPECT_NE(editor.grid(), grid);
  shown.tap(u"fs-flag-tiled"_s);
  EXPECT_TRUE(editor.tiled());
  EXPECT_EQ(shown.key(u"fs-flag-tiled"_s)->toggled(), std::optional<bool>(true));
  EXPECT_FALSE(shown.key(u"fs-flag-shapeFilled"_s)) << "no chip for the filled shapes";

  // The taps so far changed the tool, size, ink and flags, and none of them recorded an undo step.
  // The flip below is the first.
  EXPECT_FALSE(shown.enabled(u"fs-undo"_s));
  EXPECT_FALSE(shown.enabled(u"fs-redo"_s));
  shown.tap(u"fs-fx-flipHorizontal"_s);
  EXPECT_EQ(test::lastLabel(editor), "Lật ngang");
  // The canvas is 8 wide, so the flip sends x = 1 to 8 - 1 - 1 = 6 and leaves y alone.
  EXPECT_EQ(editor.document().buffer(0, 0)->get(6, 1), 0xFFFF0000u);
  EXPECT_TRUE(shown.enabled(u"fs-undo"_s));
  EXPECT_FALSE(shown.enabled(u"fs-redo"_s));
  shown.tap(u"fs-undo"_s);
  EXPECT_EQ(editor.document().buffer(0, 0)->get(1, 1), 0xFFFF0000u);
  EXPECT_TRUE(shown.enabled(u"fs-redo"_s));

  // A transform of a locked layer changes nothing and warns under the transforms.
  editor.document().layers()[0]->locked = true;
  // The lock was written straight into the document, so the refusal has to come from the layer's
  // state at the time of the tap. A quarter turn of an 8 by 8 canvas would take the pixel away
  // from (1, 1), so finding it there proves that nothing moved.
  shown.tap(u"fs-fx-rotate90"_s);
  EXPECT_EQ(editor.document().buffer(0, 0)->get(1, 1), 0xFFFF0000u);
  EXPECT_EQ(shown.text(u"fs-draw-note"_s), u"Lớp đang khoá: không vẽ được."_s);
  EXPECT_TRUE(shown.key<SheetText>(u"fs-draw-note"_s)->isVisible());
  EXPECT_EQ(shown.key<SheetText>(u"fs-draw-note"_s)->color(), QColor(QvColors::warning));
}

TEST(FeatureSheetTest, TheColourTabSeedsItsMixFromThePrimaryAndStoresIt) {
  auto document = test::layerDocument({"A"});
  Shown shown(document);
  EditorController& editor = shown.live.editor;
  editor.setPrimary(0xFFFF0000);
  shown.tab(FeatureTab::color);
  auto* tab = qvtest::findByKey<FeatureColorTab>(shown.sheet, u"fs-color"_s);
  ASSERT_NE(tab, nullptr);
  // Pure red is hue 0 with saturation and value at 100. The primary was set before the tab was
  // opened, so this is the mix the tab starts with.
  EXPECT_EQ(tab->mix(), (std::array<double, 3>{0, 100, 100}));
  EXPECT_EQ(shown.text(u"fs-color-hex"_s), u"#ff0000"_s);
  shown.photograph(u"feature_sheet_color"_s);

  // Dragging H mixes green; the primary stays red until the mix is stored.
  auto* hue = shown.key<MixSlider>(u"fs-hsv-H"_s);
  ASSERT_NE(hue, nullptr);
  shown.slide(hue, 120.4);
  EXPECT_EQ(tab->mix()[0], std::round(tab->mix()[0])) << "whole numbers";
  // The press lands on a whole pixel, so the hue may come out one off 120.
  EXPECT_NEAR(tab->mix()[0], 120, 1);
  EXPECT_EQ(editor.primary(), 0xFFFF0000u);
  // The mixed colour is kept as it came out, since its exact hue depends on the slider's width.
  // Later checks compare with this value and not with a fixed green.
  const Color green = tab->mixColor();
  shown.tap(u"fs-add-mix"_s);
  EXPECT_EQ(editor.primary(), green);
  EXPECT_EQ(editor.custom()[0], std::optional<Color>(green));
  EXPECT_EQ(shown.text(u"fs-custom-count"_s), u"1/16"_s);

  // An empty slot with the mix already stored selects that colour and adds no slot.
  editor.setPrimary(0xFFFF0000);
  test::drainEvents();
  EXPECT_EQ(tab->mix(), (std::array<double, 3>{0, 100, 100})) << "a new primary seeds the mix again";
  shown.slide(hue, 120.4);
  // The same press on the same slider must give the same colour again. The taps that follow test a
  // mix that slot 0 already holds, so the test stops here if the two differ.
  ASSERT_EQ(tab->mixColor(), green);
  shown.tap(u"fs-custom-1"_s);
  EXPECT_EQ(editor.primary(), green);
  EXPECT_FALSE(editor.custom()[1]);
  EXPECT_EQ(shown.text(u"fs-custom-count"_s), u"1/16"_s);
  editor.setPrimary(0xFFFF0000);
  test::drainEvents();
  shown.tap(u"fs-custom-0"_s);
  EXPECT_EQ(editor.primary(), green) << "a filled slot picks its colour";

  // Sixteen filled slots: storing a new mix leaves the primary and shows the note.
  for (int i = 1; i < 16; ++i) editor.addCustomColor(0xFF000000u | static_cast<Color>(i * 0x0F0F0F));
  // The fifteen greys just added run from 0xFF0F0F0F to 0xFFE1E1E1 (15 × 0x0F = 0xE1, with no
  // carry between the channels). They differ from one another and from the green in slot 0, so
  // together they fill all sixteen slots.
  test::drainEvents();
  EXPECT_EQ(shown.text(u"fs-custom-count"_s), u"16/16"_s);
  shown.slide(hue, 200);
  // Read after the slide and before the tap, so the comparison judges the storing alone.
  const Color primary = editor.primary();
  shown.tap(u"fs-add-mix"_s);
  EXPECT_EQ(editor.primary(), primary);
  EXPECT_EQ(shown.text(u"fs-swatch-note"_s), u"Hết 16 ô màu tự tạo."_s);

  // A palette swatch picks its colour.
  shown.tap(u"fs-color-3"_s);
  // The number in the swatch's key is its index in the palette, counted from 0.
  EXPECT_EQ(editor.primary(), editor.document().palette->colors()[3]);
  EXPECT_EQ(shown.key(u"fs-color-3"_s)->selected(), std::optional<bool>(true));

  // Light: no direction while the ink is not light; a direction sets it and switches the ink.
  for (LightDir dir : kLightDirs) {
    EXPECT_EQ(shown.key(u"fs-light-"_s + qvString(kLightDirTable.name(dir)))->toggled(), std::optional<bool>(false));
  }
  shown.tap(u"fs-light-ne"_s);
  EXPECT_EQ(editor.document().light.dir(), LightDir::ne);
  EXPECT_EQ(editor.ink(), Ink::light);
  EXPECT_EQ(shown.key(u"fs-light-ne"_s)->toggled(), std::optional<bool>(true));
  shown.tap(u"fs-light-hard-true"_s);
  EXPECT_TRUE(editor.document().light.hard());
  // Reflect is a toggle, so it is compared with its earlier value. The key for hard light names
  // the value it sets, so there the result is known beforehand.
  const bool reflect = editor.document().light.reflect();
  shown.tap(u"fs-light-reflect"_s);
  EXPECT_NE(editor.document().light.reflect(), reflect);

  // Leaving the tab drops the mix; coming back seeds it from the primary.
  shown.slide(hue, 300);
  shown.tab(FeatureTab::layer);
  shown.tab(FeatureTab::color);
  // The tab widget is looked up again because leaving the tab may have destroyed the one found
  // earlier. The hue slider found there must not be used from here on either.
  tab = qvtest::findByKey<FeatureColorTab>(shown.sheet, u"fs-color"_s);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->mix(), FeatureColorTab::hsvOf(editor.primary()));
  // The taps and slides above scrolled the body to reach their controls, yet a reopened tab starts
  // at the top.
  EXPECT_EQ(shown.sheet->body()->verticalScrollBar()->value(), 0);
}

TEST(FeatureSheetTest, ThePaletteGridHoldsEightSwatchesARow) {
  SheetGrid* grid = SheetGrid::withColumns(8);
  // Eight cells of 40 take 320 of the 362, which leaves 42, or 6 for each of the seven gaps.
  EXPECT_EQ(grid->cellWidthFor(362), 40);
  // The grid was given no parent, so the test deletes it.
  delete grid;
  // Here 150 is the least width of a cell and the number of columns follows from the space. With
  // gaps of 6, two columns need 306 and three need 462, so 322 holds two of (322 - 6) / 2 = 158
  // and 480 holds three of (480 - 12) / 3 = 156. A width of 100, below the minimum, still gets one
  // column.
  SheetGrid links(150);
  EXPECT_EQ(links.columnsFor(322), 2);
  EXPECT_EQ(links.cellWidthFor(322), 158);
  EXPECT_EQ(links.columnsFor(480), 3);
  EXPECT_EQ(links.cellWidthFor(480), 156);
  EXPECT_EQ(links.columnsFor(100), 1);
}

TEST(FeatureSheetTest, TheLayerTabListsActsAndNotes) {
  auto document = test::layerDocument({"A", "B", "C"});
  Shown shown(document);
  EditorController& editor = shown.live.editor;
  shown.tab(FeatureTab::layer);
  shown.photograph(u"feature_sheet_layer"_s);
  EXPECT_EQ(shown.text(u"fs-layer-note"_s), u"3/256 lớp · mỗi lớp có pixel riêng ở từng khung"_s);
  EXPECT_FALSE(shown.key(u"fs-layer-full"_s)) << "no way to open the full panel was given";

  // Layers are keyed by index, and of three the last index, 2, is the top of the stack. Moving it
  // up is therefore refused, and the warning takes the place of the layer count in the same note.
  shown.tap(u"fs-layer-2"_s);
  EXPECT_EQ(editor.layer(), 2);
  shown.tap(u"fs-ly-up"_s);
  EXPECT_EQ(shown.text(u"fs-layer-note"_s), u"Lớp đã ở trên cùng."_s);
  EXPECT_EQ(shown.key<SheetText>(u"fs-layer-note"_s)->color(), QColor(QvColors::warning));

  QvTapArea* eye = shown.key(u"fs-eye-1"_s);
  ASSERT_NE(eye, nullptr);
  EXPECT_EQ(eye->semanticLabel(), u"Ẩn lớp B"_s);
  shown.tap(u"fs-eye-1"_s);
  EXPECT_FALSE(editor.document().layers()[1]->visible);
  EXPECT_EQ(test::lastLabel(editor), "Ẩn lớp");
  EXPECT_EQ(shown.key(u"fs-eye-1"_s)->semanticLabel(), u"Hiện lớp B"_s) << "the label names what a tap does";
  // This lock stays on for the rest of the test, and the refused nudge of layer 0 below depends on
  // it.
  shown.tap(u"fs-lock-0"_s);
  EXPECT_TRUE(editor.document().layers()[0]->locked);
  EXPECT_EQ(test::lastLabel(editor), "Khoá lớp");
  EXPECT_EQ(shown.key(u"fs-lock-0"_s)->semanticLabel(), u"Mở khoá lớp A"_s);

  editor.document().buffer(0, 2)->set(0, 0, 0xFFFFFFFF);
  editor.selectLayer(2);
  // The pixel at (0, 0) moves right to (1, 0), still inside the canvas, so the layer's count stays
  // 1.
  shown.tap(u"fs-nudge-phải"_s);
  EXPECT_EQ(test::lastLabel(editor), "Dịch lớp");
  EXPECT_EQ(editor.pixelCount(0, 2), 1);

  editor.selectLayer(0);
  shown.tap(u"fs-nudge-trái"_s);
  EXPECT_EQ(shown.text(u"fs-layer-note"_s), u"Lớp đang bị khoá."_s);

  // The new layer makes the indices run from 0 to 3, so a row keyed 3 must appear whatever place
  // the layer took.
  const int layers = editor.document().layerCount();
  shown.tap(u"fs-ly-add"_s);
  EXPECT_EQ(editor.document().layerCount(), layers + 1);
  EXPECT_TRUE(shown.key(u"fs-layer-3"_s));
}

TEST(FeatureSheetTest, GroupRowsAreKeyedByNameIndentedAndCurrentWhenPicked) {
  auto document = test::layerDocument({"A", "B"});
  Shown shown(document);
  EditorController& editor = shown.live.editor;
  editor.selectLayer(1);
  // Grouping needs a selected layer, here B at index 1. It becomes the group's child and keeps its
  // index, so its row is still found under key 1 below.
  ASSERT_TRUE(editor.groupSelected());
  shown.tab(FeatureTab::layer);
  const LayerNodePtr group = editor.document().root()->children.nodes().back();
  ASSERT_TRUE(group->isGroup());
  // A group has no layer index, so its rows are keyed by the letter g and the group's name.
  const QString id = u"g"_s + QString::fromStdString(group->name);
  QvTapArea* name = shown.key(u"fs-layer-"_s + id);
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(shown.key(u"fs-eye-"_s + id));
  editor.selectNode(group);
  test::drainEvents();
  EXPECT_EQ(shown.key(u"fs-layer-"_s + id)->selected(), std::optional<bool>(true));
  QvTapArea* inner = shown.key(u"fs-eye-1"_s);
  ASSERT_NE(inner, nullptr);
  // The two eye buttons may sit in different parents, so both positions are mapped to the sheet
  // before their x values are compared.
  EXPECT_EQ(
      inner->mapTo(shown.sheet, QPoint(0, 0)).x() - shown.key(u"fs-eye-"_s + id)->mapTo(shown.sheet, QPoint(0, 0)).x(),
      12)
      << "a child of a group is indented by 12";
}

TEST(FeatureSheetTest, TheLayerTabLinksToTheFullPanelWhenItCan) {
  // Declared before the sheet because the callback writes to it by reference, so it has to outlive
  // the sheet.
  QWidget* openedFrom = nullptr;
  FeatureSheet::Options options;
  options.initial = FeatureTab::layer;
  options.openLayerPanel = [&openedFrom](QWidget* context) { openedFrom = context; };
  Shown shown(test::layerDocument({"A"}), options);
  shown.tap(u"fs-layer-full"_s);
  // The callback receives the tapped link itself, not the sheet or the window.
  EXPECT_EQ(openedFrom, shown.key(u"fs-layer-full"_s));
}

TEST(FeatureSheetTest, TheFrameTabKeepsTheFrameAndSpeedLimits) {
  // Eleven frames are one short of the limit, so a single tap reaches it.
  Shown shown(test::layerDocument({"A"}, 8, 8, 11));
  EditorController& editor = shown.live.editor;
  shown.tab(FeatureTab::frame);
  shown.photograph(u"feature_sheet_frame"_s);
  EXPECT_TRUE(shown.enabled(u"fs-frame-add"_s));
  shown.tap(u"fs-frame-add"_s);
  EXPECT_EQ(editor.document().frameCount(), 12);
  // The new frame goes in right after the current one, frame 0, and becomes current.
  EXPECT_EQ(editor.frame(), 1);
  EXPECT_FALSE(shown.enabled(u"fs-frame-add"_s)) << "twelve frames";
  // The button is disabled by now, but tap clicks it all the same, so this shows that the click
  // has no effect and not only that the button reports itself disabled.
  shown.tap(u"fs-frame-add"_s);
  EXPECT_EQ(editor.document().frameCount(), 12);
  shown.tap(u"fs-frame-11"_s);
  EXPECT_EQ(editor.frame(), 11);
  EXPECT_EQ(shown.key(u"fs-frame-11"_s)->toggled(), std::optional<bool>(true));
  shown.tap(u"fs-frame-del"_s);
  EXPECT_EQ(test::lastLabel(editor), "Xoá khung");
  EXPECT_EQ(editor.document().frameCount(), 11);
  // Eleven frames have the indices 0 to 10, so the row keyed 11 must be gone.
  EXPECT_FALSE(shown.key(u"fs-frame-11"_s));

  shown.tap(u"fs-onion"_s);
  EXPECT_TRUE(editor.onion());
  shown.tap(u"fs-play"_s);
  EXPECT_TRUE(editor.isPlaying());
  EXPECT_EQ(shown.key(u"fs-play"_s)->semanticLabel(), u"Dừng"_s);
  shown.tap(u"fs-play"_s);
  EXPECT_FALSE(editor.isPlaying());

  EXPECT_EQ(shown.text(u"fs-fps"_s), u"8 fps"_s);
  shown.tap(u"fs-fps-up"_s);
  EXPECT_EQ(test::lastLabel(editor), "Tốc độ 9 fps");
  // A frame stores its length in whole milliseconds: 1000 / 9 = 111.1 becomes 111.
  EXPECT_EQ(editor.document().frames[0]->durationMs, 111);
  EXPECT_EQ(shown.text(u"fs-fps"_s), u"9 fps"_s);

  struct Case {
    int fps;
    bool slower;
    bool faster;
  };
  // The speed runs from 1 to 30 fps. Each end disables only the button that would pass it, and 29
  // shows that both work again just inside the range.
  for (const Case& c : {Case{30, true, false}, Case{1, false, true}, Case{29, true, true}}) {
    SCOPED_TRACE(c.fps);
    ASSERT_TRUE(editor.setMotionFps(c.fps));
    test::drainEvents();
    EXPECT_EQ(shown.enabled(u"fs-fps-down"_s), c.slower);
    EXPECT_EQ(shown.enabled(u"fs-fps-up"_s), c.faster);
  }

  shown.tap(ScreenIds::navKey(ScreenIds::kAnimate));
  shown.tap(ScreenIds::navKey(ScreenIds::kTimeline));
  // The scope records the requested paths in order and the sheet stays open, which is why the
  // second link can be tapped after the first.
  EXPECT_EQ(shown.live.paths, (QStringList{Locations::of(ScreenIds::kAnimate), Locations::of(ScreenIds::kTimeline)}));
}

TEST(FeatureSheetTest, TheFrameTabCannotDeleteTheLastFrame) {
  Shown shown(test::layerDocument({"A"}));
  shown.tab(FeatureTab::frame);
  EXPECT_FALSE(shown.enabled(u"fs-frame-del"_s));
  // The dimming is a graphics effect on the box's child. The check reads only whether that effect
  // is switched on, not its opacity.
  EXPECT_TRUE(shown.key<SheetBox>(u"fs-frame-del"_s)->child()->graphicsEffect()->isEnabled()) << "drawn at 0.45";
}

TEST(FeatureSheetTest, TheGameTabLinksEveryToolScreen) {
  Shown shown(test::layerDocument({"A"}));
  shown.tab(FeatureTab::game);
  shown.photograph(u"feature_sheet_game"_s);
  const QList<SheetLink*> links = shown.sheet->body()->findChildren<SheetLink*>();
  // The number is exact, so adding or removing a link on this tab means changing it here as well.
  ASSERT_EQ(links.size(), 18);
  for (SheetLink* link : links) {
    EXPECT_GE(link->height(), 52) << link->objectName().toStdString();
    EXPECT_TRUE(link->objectName().startsWith(u"fs-go-"_s));
  }
  // The accessible label joins the link's title and its description with a colon.
  EXPECT_EQ(shown.key(u"fs-go-GamePreview"_s)->semanticLabel(), u"Chạy thử trong game: Nút ảo, vật lý 60 Hz"_s);
  shown.tap(u"fs-go-Devices"_s);
  // Comparing the whole list also shows that opening and photographing the tab requested no route
  // of its own.
  EXPECT_EQ(shown.live.paths, QStringList{Locations::of(ScreenIds::kDevices)});
}

}  // namespace feature_sheet_test
}  // namespace quorvel
