// The options bar and the readouts over the canvas: what each tool shows (brush sizes, ink control,
// toggle chips, part readout, hint) as one table, the window-width rules of the tool name and the ink
// control, the light controls under the bar, the part readout's texts and its reset, the status line off
// the canvas, over an empty cell and over a drawn one, and the gesture pill's words per platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/src/editor/canvas/canvas_view.h"
#include "app/src/editor/common/toggle_chip.h"
#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/panels/light_controls.h"
#include "app/src/editor/panels/options/canvas_info_row.h"
#include "app/src/editor/panels/options/gesture_hint.h"
#include "app/src/editor/panels/options/options_bar.h"
#include "app/src/editor/panels/options/options_texts.h"
#include "app/src/editor/panels/options/part_info.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/layer_tree_fixture.h"
#include "app/tests/support/live_editor_scope.h"
#include "core/src/model/layers.h"
#include "design/src/widgets/qv_segmented.h"
#include "design/src/widgets/qv_styled_text.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace options_bar_test {

using namespace Qt::StringLiterals;

// The output directory is a macro that must expand to a string literal, since it is joined to the
// slash at compile time; the name is read as Latin-1.
QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

// An options bar alone in a window of the given width over a live editor.
struct Bar {
  // The last argument of the default document gives it four frames, which the part readout test
  // needs in order to select a second one.
  explicit Bar(int width = 1280, PixelDocumentPtr document = test::layerDocument({"Nền", "Áo"}, 8, 8, 4))
      : live(std::move(document)) {
    // The bar lives inside the scope, the window that show() puts on screen, so the scope has to
    // exist before the bar is made.
    bar = new OptionsBar(&live.scope);
    live.scope.resize(width, 300);
    bar->setGeometry(0, 0, width, 300);
  }
  // Hands the result back instead of asserting, because a fatal gtest assertion cannot return from
  // a function with a value; each test asserts on it. The pending events are drained first, so
  // that visibility and widths are read after the layout has settled.
  bool show() {
    if (!qvtest::showWindow(&live.scope)) return false;
    test::drainEvents();
    return true;
  }
  // Keeps the order in which the bar lists its chips, so comparing the whole vector checks their
  // number, order and words at once.
  std::vector<QString> chipLabels() const {
    std::vector<QString> labels;
    for (ToggleChip* chip : bar->shownChips()) labels.push_back(chip->label());
    return labels;
  }

  // Declared before the bar, and so initialised first: the bar is built on its scope.
  test::LiveEditorScope live;
  OptionsBar* bar;
};

TEST(OptionsBarTest, EachToolShowsItsControlsChipsAndHint) {
  const std::vector<QString> six{u"Đối xứng X"_s, u"Đối xứng Y"_s, u"Lưới"_s,
                                 u"Onion skin"_s, u"Pixel-perfect"_s, u"Dither 50%"_s};
  // The shape tools add one chip at the end; the first six keep their places, which lets another
  // test pick the grid chip by index.
  std::vector<QString> seven = six;
  seven.push_back(u"Hình đặc"_s);
  const QString normal = u"Ink thường: tô đè màu đang chọn"_s;
  struct Case {
    EditorTool tool;
    bool sizes;
    bool ink;
    bool part;
    // A reference to one of the two lists above, so both must outlive the table.
    const std::vector<QString>& chips;
    QString hint;
  };
  // The hint is the ink's even for tools without an ink control, such as the picker; only the two
  // part tools, pivot and partMove, replace it with their own.
  const Case cases[] = {
      {EditorTool::pencil, true, true, false, six, normal},
      {EditorTool::eraser, true, false, false, six, normal},
      {EditorTool::fill, false, true, false, six, normal},
      {EditorTool::picker, false, false, false, six, normal},
      {EditorTool::line, true, true, false, six, normal},
      {EditorTool::rect, true, true, false, seven, normal},
      {EditorTool::ellipse, true, true, false, seven, normal},
      {EditorTool::selectRect, false, false, false, six, normal},
      {EditorTool::magicWand, false, false, false, six, normal},
      {EditorTool::move, false, false, false, six, normal},
      {EditorTool::pivot, false, false, true, six, u"Điểm khớp: chạm canvas để đặt điểm xoay của lớp"_s},
      {EditorTool::partMove, false, false, true, six, u"Di chuyển bộ phận: kéo hoặc mũi tên 1 px, chỉ khung này"_s},
  };
  // One bar goes through all the rows, so a row also checks that the previous tool's controls are
  // gone: after the ellipse, selectRect must fall back from seven chips to six.
  Bar b;
  ASSERT_TRUE(b.show());
  for (const Case& c : cases) {
    SCOPED_TRACE(EditorTools::name(c.tool).toStdString());
    b.live.editor.setTool(c.tool);
    // Qt reports a widget as visible only when its parents are shown too, hence show() before the
    // loop.
    EXPECT_EQ(b.bar->sizes()->isVisible(), c.sizes);
    EXPECT_EQ(b.bar->inkGroup()->isVisible(), c.ink);
    EXPECT_EQ(b.bar->partInfo()->isVisible(), c.part);
    EXPECT_EQ(b.chipLabels(), c.chips);
    EXPECT_EQ(b.bar->hint()->text(), c.hint);
    EXPECT_EQ(b.bar->toolSlot()->isVisible(), true);
    // The ink stays normal throughout, so no tool may bring up the light controls here.
    EXPECT_FALSE(b.bar->light()->isVisible());
  }
}

TEST(OptionsBarTest, TheInkHintFollowsTheInkAndTheControlsActOnTheController) {
  Bar b;
  ASSERT_TRUE(b.show());
  struct Case {
    int segment;  // in the order Thường, Đổ bóng, Ánh sáng, Khoá alpha
    Ink ink;
    QString hint;
  };
  // The rows begin away from the normal ink a fresh editor has and end on it, so each click really
  // changes the ink.
  const Case cases[] = {
      {1, Ink::shade, u"Đổ bóng: tô lên pixel có sẵn để dịch 1 bậc trong dải màu"_s},
      {3, Ink::alphaLock, u"Khoá alpha: chỉ tô lên pixel đã có màu, không tràn ra nền"_s},
      {2, Ink::light, u"Ánh sáng: tô lên khối màu, mặt hướng về nguồn sáng sáng lên, mặt khuất tối đi"_s},
      {0, Ink::normal, u"Ink thường: tô đè màu đang chọn"_s},
  };
  for (const Case& c : cases) {
    // The click goes in through the control and the result is read from the controller and from
    // the hint, which covers both directions.
    qvtest::click(b.bar->inks()->segment(c.segment));
    EXPECT_EQ(b.live.editor.ink(), c.ink);
    EXPECT_EQ(b.bar->hint()->text(), c.hint);
  }
  // The eraser shows no ink control but still explains the ink.
  b.live.editor.setInk(Ink::shade);
  b.live.editor.setTool(EditorTool::eraser);
  // Row 0 of the table is the shade ink, not segment 0 of the control.
  EXPECT_EQ(b.bar->hint()->text(), cases[0].hint);

  b.live.editor.setTool(EditorTool::pencil);
  // Segments count from zero, so the third one sets size 3.
  qvtest::click(b.bar->sizes()->segment(2));
  EXPECT_EQ(b.live.editor.brushSize(), 3);
  // Index 2 is the grid chip "Lưới"; the list is asked for after the tool is set, as the chips
  // depend on the tool.
  ToggleChip* grid = b.bar->shownChips()[2];
  // Read beforehand, so the test holds whether the grid starts on or off.
  const bool gridWas = b.live.editor.grid();
  qvtest::click(grid);
  EXPECT_EQ(b.live.editor.grid(), !gridWas);
  EXPECT_EQ(grid->isOn(), !gridWas);

  // The zoom follows the canvas view alone.
  auto counts = test::countNotifications(b.live.editor);
  // The counter was started after the clicks above, so only the zoom could still raise it.
  b.live.view.setViewport({400, 400});
  b.live.view.zoomTo(std::nullopt, 8);
  EXPECT_EQ(b.bar->zoom()->text(), u"zoom 8×"_s);
  EXPECT_EQ(counts->changed, 0);
}

TEST(OptionsBarTest, TheLightControlsFollowTheLightInkOnColourTools) {
  Bar b;
  ASSERT_TRUE(b.show());
  b.live.editor.setInk(Ink::light);
  EXPECT_TRUE(b.bar->light()->isVisible());
  EXPECT_TRUE(qvtest::saveGrab(b.bar, shot("options_bar_light.png")));
  b.live.editor.setTool(EditorTool::eraser);
  EXPECT_FALSE(b.bar->light()->isVisible());
  // Hiding the controls leaves the ink alone, so going back to a colour tool shows them again
  // without choosing the ink anew.
  EXPECT_EQ(b.live.editor.ink(), Ink::light);
  b.live.editor.setTool(EditorTool::rect);
  EXPECT_TRUE(b.bar->light()->isVisible());
}

// The bar as wide as the main layout leaves it: the window less the rail (76) and the side panel (304).
TEST(OptionsBarTest, TheWindowWidthDecidesTheToolNameAndTheInkWidth) {
  struct Case {
    int window;
    bool toolName;
    bool fixedInk;
  };
  // Ordered from wide to narrow, because the loop compares each flexible ink width with the one
  // before it.
  const Case cases[] = {{1280, true, true}, {1200, true, true}, {1180, true, false}, {1120, true, false},
                        {1099, false, false}};
  // The last flexible ink width; 0 means none has been measured yet.
  int previous = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    Bar b(c.window);
    // Only the bar gives up the 380 pixels, the scope keeps the full window width: 1280 leaves a
    // bar of 900, 1099 one of 719.
    b.bar->setGeometry(0, 0, c.window - 380, 300);
    ASSERT_TRUE(b.show());
    EXPECT_EQ(b.bar->toolSlot()->isVisible(), c.toolName);
    const int ink = b.bar->inks()->width();
    EXPECT_LE(ink, OptionsBar::kInkWidth);
    // The 1180 row stores its width and the 1120 row is compared with it. At 1099, without the
    // tool name, only the upper limit above applies.
    if (c.fixedInk) {
      EXPECT_EQ(ink, OptionsBar::kInkWidth);
    } else if (c.toolName) {
      EXPECT_GT(ink, 0);
      if (previous > 0) {
        EXPECT_LE(ink, previous) << "narrows with the window";
      }
      previous = ink;
    }
    // At 1180 the control may still have its full width; by 1120 it must have given some up.
    if (c.window == 1120) {
      EXPECT_LT(ink, OptionsBar::kInkWidth);
    }
    if (c.window == 1280 || c.window == 1120) {
      const QString file = QStringLiteral("options_bar_%1.png").arg(c.window);
      // The temporary byte array lives until the end of the whole expression, long enough for
      // shot() to read the name.
      EXPECT_TRUE(qvtest::saveGrab(b.bar, shot(file.toLatin1().constData())));
    }
  }
}

TEST(OptionsBarTest, PartInfoWritesTheOffsetWithATrueMinusAndResetsIt) {
  struct Sign {
    int value;
    QString text;
  };
  // The smallest int is written as a subtraction because 2147483648 alone does not fit an int. It
  // has no positive int counterpart, so simply negating it before writing the digits would
  // overflow.
  const Sign signs[] = {{3, u"+3"_s}, {0, u"0"_s}, {-1, u"\u22121"_s}, {-2147483647 - 1, u"\u22122147483648"_s}};
  for (const Sign& s : signs) EXPECT_EQ(OptionsTexts::signedNumber(s.value), s.text);

  Bar b;
  ASSERT_TRUE(b.show());
  b.live.editor.setTool(EditorTool::partMove);
  auto* offset = qvtest::findByKey<QvStyledText>(b.bar, u"part-offset"_s);
  auto* reset = qvtest::findByKey<ToggleChip>(b.bar, u"part-offset-reset"_s);
  auto* pivot = qvtest::findByKey<QvStyledText>(b.bar, u"part-pivot"_s);
  // Stops here if a key is not found, before the pointers are used.
  ASSERT_TRUE(offset && reset && pivot);
  EXPECT_EQ(offset->text(), u"Offset khung 1: 0, 0"_s);
  EXPECT_FALSE(reset->isTapEnabled());
  EXPECT_EQ(pivot->text(), u"Chưa có điểm khớp"_s);

  // Frames count from zero in the controller and from one in the text, so frame 1 reads "khung 2".
  b.live.editor.selectFrame(1);
  ASSERT_TRUE(b.live.editor.setPartOffset(-2, 5));
  ASSERT_TRUE(b.live.editor.setLayerPivot(4, 7));
  EXPECT_EQ(offset->text(), u"Offset khung 2: \u22122, +5"_s);
  EXPECT_TRUE(reset->isTapEnabled());
  // The reset borrows the chip's look but acts as a button: it can be tapped, yet is never shown
  // as on.
  EXPECT_FALSE(reset->isOn());
  EXPECT_EQ(pivot->text(), u"Khớp 4, 7"_s);

  qvtest::click(reset);
  // The extra parentheses keep the preprocessor from splitting the macro argument at the comma
  // inside the braces.
  EXPECT_EQ(b.live.editor.partOffset(), (PixelPoint{0, 0}));
  EXPECT_EQ(test::lastLabel(b.live.editor), "Di chuyển bộ phận");
  EXPECT_FALSE(reset->isTapEnabled());
  EXPECT_EQ(offset->text(), u"Offset khung 2: 0, 0"_s);
}

TEST(CanvasInfoRowTest, TheCellOwnerAndLayerFollowThePointerAndTheController) {
  test::LiveEditorScope live(test::layerDocument({"Nền", "Áo"}, 8, 8, 4));
  auto* row = new CanvasInfoRow(&live.scope);
  live.scope.resize(600, 80);
  row->setGeometry(0, 0, 600, 40);
  ASSERT_TRUE(qvtest::showWindow(&live.scope));
  EditorController& editor = live.editor;
  EXPECT_EQ(row->coord()->text(), u"x – · y –"_s);
  EXPECT_EQ(row->layer()->text(), u"khung 1/4 · lớp Nền"_s);

  // Paint one cell on "Áo" (leaf 1), then hover an empty cell and the drawn one.
  editor.selectLayer(1);
  editor.setTool(EditorTool::pencil);
  // A stroke that begins and ends without a move paints the single cell (2, 3).
  ASSERT_TRUE(editor.beginStroke(2, 3));
  editor.endStroke();
  auto counts = test::countNotifications(editor);
  struct Case {
    std::optional<PixelPoint> cell;
    QString text;
  };
  // Only a drawn cell names its layer; an empty one gives just its coordinates, and no cell gives
  // dashes.
  const Case cases[] = {{PixelPoint{5, 6}, u"x 5 · y 6"_s},
                        {PixelPoint{2, 3}, u"x 2 · y 3 · Áo"_s},
                        {std::nullopt, u"x – · y –"_s}};
  for (const Case& c : cases) {
    editor.setHover(c.cell);
    EXPECT_EQ(row->coord()->text(), c.text);
  }
  // The counter started after the stroke, so painting does not count here.
  EXPECT_EQ(counts->changed, 0) << "hover moves only ping the pulse";
  EXPECT_GT(counts->pulses, 0);

  editor.selectLayer(0);
  editor.selectFrame(1);
  ASSERT_TRUE(editor.toggleNodeLocked(editor.activeNode()));
  EXPECT_EQ(row->layer()->text(), u"khung 2/4 · lớp Nền (khoá)"_s);
  // The row lies over the canvas, so mouse events must pass through it.
  EXPECT_TRUE(row->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(GestureHintTest, ThePillNamesThePlatformsGestures) {
  struct Case {
    TargetPlatform platform;
    QString text;
  };
  // The keys in the platform's notation: Apple's symbols on macOS, their names elsewhere.
  const QString mac = u"Đầu tẩy: Tẩy  ·  Space: Kéo canvas  ·  Giữ ⌥: Hút màu  ·  ⌘ Z: Hoàn tác"_s;
  const QString desktop = u"Đầu tẩy: Tẩy  ·  Space: Kéo canvas  ·  Giữ Alt: Hút màu  ·  Ctrl+Z: Hoàn tác"_s;
  const Case cases[] = {
      {TargetPlatform::iOS, u"Chạm đúp Pencil: Bút ↔ Tẩy  ·  Chạm 2 ngón: Hoàn tác  ·  Giữ 1 ngón: Hút màu"_s},
      {TargetPlatform::android, u"Nút S Pen: Hút màu  ·  Chạm 2 ngón: Hoàn tác  ·  Giữ 1 ngón: Hút màu"_s},
      {TargetPlatform::macOS, mac},
      {TargetPlatform::linuxOS, desktop},
      {TargetPlatform::windows, desktop},
  };
  // The platform is passed in rather than detected, so all five texts are checked on whichever
  // system runs the test.
  for (const Case& c : cases) {
    GestureHint hint(c.platform);
    EXPECT_EQ(hint.text(), c.text);
  }
  QWidget host;
  test::paintSurface(host);
  auto* hint = new GestureHint(TargetPlatform::macOS, &host);
  // Twenty pixels more than the pill each way, with the pill at (10, 10), leaves a margin of 10 on
  // every side of the picture.
  host.resize(hint->sizeHint() + QSize(20, 20));
  hint->setGeometry(QRect(QPoint(10, 10), hint->sizeHint()));
  ASSERT_TRUE(qvtest::showWindow(&host));
  EXPECT_TRUE(qvtest::saveGrab(&host, shot("gesture_hint.png")));
}

}  // namespace options_bar_test
}  // namespace quorvel
