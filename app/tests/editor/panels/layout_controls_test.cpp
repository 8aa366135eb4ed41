// The small controls the device layouts share: the most frequent colours, the frame preview's scale, the
// big palette's swatch widths and taps, the big button's looks, the rail tool and the pill button.
#include <gtest/gtest.h>

#include <vector>

#include "app/src/editor/common/big_button.h"
#include "app/src/editor/common/frame_image.h"
#include "app/src/editor/common/pill_button.h"
#include "app/src/editor/common/swatch_tile.h"
#include "app/src/editor/panels/colors/big_palette.h"
#include "app/src/editor/panels/colors/top_colors.h"
#include "app/src/editor/panels/preview/frame_preview.h"
#include "app/src/editor/panels/tools/rail_tool.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/layer_tree_fixture.h"
#include "app/tests/support/live_editor_scope.h"
#include "core/src/model/pixel_buffer.h"
#include "design/src/qv_colors.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace layout_controls_test {

// Checks small editor controls in two ways: static functions such as topColors(),
// FramePreview::scaleFor() and BigButton::lookOf() against tables of inputs and results, and live
// widgets by geometry, state and sampled pixels. The live editor controls stand in a
// LiveEditorScope, whose controller they read and change, so a tap is checked on the controller
// and on the widgets that follow it. The plain buttons need only a painted host and a counter of
// taps. Colours are written as ARGB, with the alpha in the top byte.
constexpr Color kRed = 0xFFB13E53u;
constexpr Color kBlue = 0xFF3B5DC9u;
constexpr Color kGreen = 0xFF38B764u;

QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

// Lays the pixels out as an image one row high, so their order in the vector is also the order in
// which the image is scanned.
PixelBuffer bufferOf(const std::vector<Color>& pixels) {
  return PixelBuffer(static_cast<int>(pixels.size()), 1, std::vector<Color>(pixels));
}

// Expands runs into single pixels: {{kGreen, 1}, {kRed, 5}} becomes one green pixel followed by
// five red ones.
std::vector<Color> repeated(std::vector<std::pair<Color, int>> runs) {
  std::vector<Color> pixels;
  for (const auto& [color, count] : runs) pixels.insert(pixels.end(), static_cast<std::size_t>(count), color);
  return pixels;
}

TEST(LayoutControlsTest, TopColorsCountsOpaquePixelsAndKeepsFirstAppearanceOnTies) {
  std::vector<Color> nine;
  // Nine different opaque colours that appear once each, so only the order of appearance can
  // decide which seven are kept.
  for (Color i = 1; i <= 9; ++i) nine.push_back(0xFF000000u | i);
  struct Case {
    const char* what;
    std::vector<Color> pixels;
    std::vector<Color> top;
  };
  // In the first case red and blue tie at 10 and red wins because it appears earlier, while green
  // comes first in the image but has only 3 pixels. In the second, a colour with alpha 1 still
  // counts and its two pixels beat the single blue one, so only alpha 0 is left out.
  const Case cases[] = {
      {"10 red, 10 blue, 3 green", repeated({{kGreen, 1}, {kRed, 5}, {kBlue, 10}, {kRed, 5}, {kGreen, 2}}),
       {kRed, kBlue, kGreen}},
      {"transparent pixels never count, whatever their bits",
       repeated({{0x00FFFFFFu, 9}, {kBlue, 1}, {0x00B13E53u, 9}, {0x01000000u, 2}}), {0x01000000u, kBlue}},
      {"9 distinct give the first 7", nine, std::vector<Color>(nine.begin(), nine.begin() + 7)},
      {"fully transparent", repeated({{0u, 4}, {0x00FF0000u, 2}}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(topColors(bufferOf(c.pixels)), c.top);
  }
}

TEST(LayoutControlsTest, FramePreviewScalesWholeFromOneAndExactlyBelow) {
  struct Case {
    int width, height;
    double scale;
    QRectF rect;
    double checker;
  };
  // For 48x32, 128 / 48 is about 2.67 and drops to 2; the 96x64 picture then starts at (128 - 96)
  // / 2 = 16 and (128 - 64) / 2 = 32. For 512x512 the scale is the exact 0.25, as rounding down
  // would leave nothing. For 1x1 it stops at 64 although 128 would fit. The checker cell equals
  // the scale at 8 and 64, and is 4 for the two smaller scales.
  const Case cases[] = {
      {16, 16, 8, {0, 0, 128, 128}, 8},
      {48, 32, 2, {16, 32, 96, 64}, 4},
      {512, 512, 0.25, {0, 0, 128, 128}, 4},
      {1, 1, 64, {32, 32, 64, 64}, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const double scale = FramePreview::scaleFor(128, c.width, c.height);
    EXPECT_EQ(scale, c.scale);
    EXPECT_EQ(FramePreview::imageRect(128, c.width, c.height), c.rect);
    EXPECT_EQ(FramePreview::checkerCellFor(scale), c.checker);
  }
}

TEST(LayoutControlsTest, FramePreviewCentresTheCurrentFrame) {
  // One pixel, two frames: each frame is a single colour, so one sampled pixel tells which frame
  // is drawn.
  auto document = test::layerDocument({"A"}, 1, 1, 2);
  document->buffer(0, 0)->set(0, 0, kRed);
  document->buffer(1, 0)->set(0, 0, kGreen);
  test::LiveEditorScope live(document);
  auto* preview = new FramePreview(128, &live.scope);
  live.scope.resize(128, 128);
  ASSERT_TRUE(qvtest::showWindow(&live.scope));
  auto* image = qvtest::findByKey<FrameImage>(preview, QStringLiteral("frame-preview"));
  ASSERT_NE(image, nullptr);
  // The single pixel is drawn at the largest scale, 64, which leaves (128 - 64) / 2 = 32 on every
  // side.
  EXPECT_EQ(image->geometry(), QRect(32, 32, 64, 64));
  EXPECT_FALSE(image->tiled());
  // Frame images are not ready at once. The test waits for the image and then drains the events,
  // so that the preview has repainted before it is grabbed.
  ASSERT_TRUE(test::waitUntil([&] { return !live.images.frameImage(0).isNull(); }));
  test::drainEvents();
  QImage grab = qvtest::grabImage(preview);
  grab.save(shot("frame_preview.png"));
  // The picture covers 32 to 95 in both directions. Both of its corners are sampled, then the
  // pixels just outside it at 31 and 96.
  EXPECT_EQ(grab.pixel(32, 32), kRed);
  EXPECT_EQ(grab.pixel(95, 95), kRed);
  EXPECT_NE(grab.pixel(31, 64), kRed);
  EXPECT_NE(grab.pixel(96, 64), kRed);

  live.editor.selectFrame(1);
  // The same widget switches to the new frame, so the pointer found earlier stays valid.
  EXPECT_EQ(image->frame(), 1);
  ASSERT_TRUE(test::waitUntil([&] { return !live.images.frameImage(1).isNull(); }));
  test::drainEvents();
  EXPECT_EQ(qvtest::grabImage(preview).pixel(64, 64), kGreen);
}

TEST(LayoutControlsTest, BigPaletteSwatchesShareTheWidthLessTheGaps) {
  // Four columns have three gaps: (200 - 3 * 8) / 4 = 44. A width of 203 gives 44.75 and is cut to
  // 44, a single column has no gap and takes the full 120, and a width of 10 is less than the gaps
  // need, which gives 0 instead of a negative width.
  EXPECT_EQ(BigPalette::swatchWidth(200, 4, 8), 44);
  EXPECT_EQ(BigPalette::swatchWidth(203, 4, 8), 44);  // floored
  EXPECT_EQ(BigPalette::swatchWidth(120, 1, 8), 120);
  EXPECT_EQ(BigPalette::swatchWidth(10, 4, 8), 0);

  test::LiveEditorScope live(test::layerDocument({"A"}));
  auto* palette = new BigPalette(4, 40, 8, &live.scope);
  // The height depends on the number of colours, so it is asked from the palette: 16 colours in 4
  // columns make 4 rows with 3 gaps, 184 pixels in all.
  live.scope.resize(200, palette->heightForWidth(200));
  palette->setGeometry(0, 0, 200, palette->heightForWidth(200));
  ASSERT_TRUE(qvtest::showWindow(&live.scope));
  live.scope.grab().save(shot("big_palette.png"));
  const std::vector<Color>& colors = live.editor.document().palette->colors();
  ASSERT_EQ(colors.size(), 16u);
  EXPECT_EQ(palette->heightForWidth(200), 4 * 40 + 3 * 8);
  struct Case {
    int index;
    QRect geometry;
  };
  // Swatches run row by row. Index 5 is column 1 of row 1, so x is 1 * (44 + 8) = 52 and y is 1 *
  // (40 + 8) = 48; index 15 is column 3 of row 3, at 156 and 144.
  for (const Case c : {Case{0, {0, 0, 44, 40}}, Case{1, {52, 0, 44, 40}}, Case{3, {156, 0, 44, 40}},
                       Case{5, {52, 48, 44, 40}}, Case{15, {156, 144, 44, 40}}}) {
    auto* tile = qvtest::findByKey<SwatchTile>(palette, QStringLiteral("palette-%1").arg(c.index));
    ASSERT_NE(tile, nullptr) << c.index;
    EXPECT_EQ(tile->geometry(), c.geometry) << c.index;
    EXPECT_EQ(tile->color(), QColor::fromRgba(colors[static_cast<std::size_t>(c.index)])) << c.index;
  }
  auto* first = qvtest::findByKey<SwatchTile>(palette, QStringLiteral("palette-0"));
  // The tooltip gives the colour's name and then its hex value in lower case, without the alpha.
  EXPECT_EQ(first->toolTip(), live.editor.colorName(colors[0]) + QStringLiteral(" #1a1c2c"));
}

TEST(LayoutControlsTest, APaletteTapSetsThePrimaryAndLeavesTheEraserAndPickerForThePencil) {
  struct Case {
    EditorTool before;
    EditorTool after;
  };
  // The eraser and the picker do not paint with the primary colour, so choosing a colour moves on
  // to the pencil. Fill and line do use it and stay selected.
  const Case cases[] = {
      {EditorTool::eraser, EditorTool::pencil},
      {EditorTool::picker, EditorTool::pencil},
      {EditorTool::fill, EditorTool::fill},
      {EditorTool::line, EditorTool::line},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EditorTools::name(c.before).toStdString());
    test::LiveEditorScope live(test::layerDocument({"A"}));
    auto* palette = new BigPalette(4, 40, 8, &live.scope);
    live.scope.resize(200, 300);
    palette->setGeometry(0, 0, 200, 300);
    ASSERT_TRUE(qvtest::showWindow(&live.scope));
    live.editor.setTool(c.before);
    auto* tile = qvtest::findByKey<SwatchTile>(palette, QStringLiteral("palette-6"));
    qvtest::click(tile);
    const Color chosen = live.editor.document().palette->colors()[6];
    EXPECT_EQ(live.editor.primary(), chosen);
    EXPECT_EQ(live.editor.tool(), c.after);
    // The tile found before the tap is asked again, so the palette must update its tiles and not
    // rebuild them.
    EXPECT_TRUE(tile->isTileSelected()) << "the selection follows in place";
    EXPECT_FALSE(qvtest::findByKey<SwatchTile>(palette, QStringLiteral("palette-9"))->isTileSelected());
  }
}

TEST(LayoutControlsTest, BigButtonLooks) {
  // As the uses below show, the first flag is hover and the last is whether the button is enabled.
  const QvInteraction idle{false, false, true};
  const QvInteraction disabled{false, false, false};
  const BigButton::Look primary = BigButton::lookOf(false, true, idle);
  EXPECT_EQ(primary.fill, QColor(QvColors::accent));
  EXPECT_EQ(BigButton::lookOf(true, true, idle), primary) << "primary wins over selected";
  const BigButton::Look selected = BigButton::lookOf(true, false, idle);
  EXPECT_EQ(selected.fill, QvColors::withAlpha(QvColors::accent, 36));
  EXPECT_EQ(selected.border, QvColors::withAlpha(QvColors::accent, 140));
  EXPECT_EQ(selected.text, QColor(QvColors::accent));
  EXPECT_EQ(BigButton::lookOf(false, false, idle).fill, QColor(QvColors::raised));
  EXPECT_NE(BigButton::lookOf(false, false, {true, false, true}).fill, QColor(QvColors::raised)) << "hover lightens";
  // The selected flag stays true in both rounds, so being disabled has to override selected as
  // well as primary.
  for (bool isPrimary : {false, true}) {
    const BigButton::Look off = BigButton::lookOf(true, isPrimary, disabled);
    EXPECT_EQ(off.fill.alpha(), 0);
    EXPECT_EQ(off.text, QColor(QvColors::textDisabled));
  }
}

TEST(LayoutControlsTest, BigButtonWithoutATapIsDisabledAndPrimaryIsDrawnPrimary) {
  QWidget host;
  // Gives the host a painted background, which the pixel comparison with the disabled button
  // relies on.
  test::paintSurface(host);
  host.resize(240, 140);
  int taps = 0;
  // Having no callback is what disables this button; no separate flag is passed.
  auto* off = new BigButton(QStringLiteral("Xuất"), nullptr, false, false, 52, &host);
  auto* both = new BigButton(QStringLiteral("Vẽ"), [&taps] { taps += 1; }, true, true, 52, &host);
  off->setGeometry(0, 0, 240, 60);
  both->setGeometry(0, 70, 240, 60);
  ASSERT_TRUE(qvtest::showWindow(&host));
  host.grab().save(shot("big_buttons.png"));
  EXPECT_FALSE(off->isTapEnabled());
  EXPECT_FALSE(off->activate());
  qvtest::click(off);
  EXPECT_FALSE(off->interaction().pressed);
  // The point (0, 65) lies in the gap between the buttons, as the first ends at 59 and the second
  // starts at 70, so it shows the bare host. A disabled face without a fill must have that same
  // colour.
  EXPECT_EQ(qvtest::pixelAt(off, off->contentRect().topLeft() + QPoint(4, 26)), qvtest::pixelAt(&host, QPoint(0, 65)))
      << "no fill inside the disabled face";
  // The widget is 60 high, but its face keeps the 52 it was built with.
  EXPECT_EQ(off->contentRect().height(), 52);
  EXPECT_EQ(off->semanticLabel(), QStringLiteral("Xuất"));
  EXPECT_EQ(qvtest::pixelAt(both, both->contentRect().topLeft() + QPoint(6, 26)), QColor(QvColors::accent));
  qvtest::click(both);
  EXPECT_EQ(taps, 1);
}

TEST(LayoutControlsTest, RailToolsFollowTheCurrentToolInBothFaces) {
  test::LiveEditorScope live(test::layerDocument({"A"}));
  auto* boxed = new RailTool(EditorTool::pencil, {64, 64}, false, &live.scope);
  auto* pill = new RailTool(EditorTool::eraser, {80, 64}, true, &live.scope);
  boxed->setGeometry(0, 0, 64, 64);
  pill->setGeometry(70, 0, 80, 64);
  live.scope.resize(160, 64);
  ASSERT_TRUE(qvtest::showWindow(&live.scope));
  EXPECT_EQ(boxed->objectName(), QStringLiteral("rail-pencil"));
  EXPECT_EQ(boxed->toolTip(), QStringLiteral("Bút chì (B)"));
  EXPECT_EQ(boxed->semanticLabel(), QStringLiteral("Bút chì"));
  EXPECT_EQ(pill->objectName(), QStringLiteral("rail-eraser"));
  // No tool has been set yet, so this also relies on the editor starting with the pencil.
  // Comparing with an optional makes a missing selected state fail too.
  EXPECT_EQ(boxed->selected(), std::optional<bool>(true));
  EXPECT_EQ(pill->selected(), std::optional<bool>(false));

  qvtest::click(pill);
  EXPECT_EQ(live.editor.tool(), EditorTool::eraser);
  EXPECT_EQ(boxed->selected(), std::optional<bool>(false));
  EXPECT_EQ(pill->selected(), std::optional<bool>(true));
  live.scope.grab().save(shot("rail_tools.png"));
  // The pill face tints the pill behind the cap only; the boxed face tints its whole box.
  const auto tint = [](const QColor& c) { return c.blue() - c.red(); };
  // Grabbed while the eraser is current, so this is the selected look of the pill face. One point
  // is taken inside the pill and one in the corner of the box around it, which must stay untinted.
  const QImage pillFace = qvtest::grabImage(pill);
  const QPoint pillOrigin = pill->contentRect().topLeft();
  EXPECT_GT(tint(pillFace.pixelColor(pillOrigin + QPoint(16, 22))), tint(pillFace.pixelColor(pillOrigin + QPoint(2, 2))) + 8);
  // Going back to the pencil gives a selected boxed face and an idle pill face at the same time,
  // which are then compared at the same offset near the left edge.
  live.editor.setTool(EditorTool::pencil);
  EXPECT_EQ(boxed->selected(), std::optional<bool>(true));
  const QImage boxFace = qvtest::grabImage(boxed);
  const QImage pillIdle = qvtest::grabImage(pill);
  EXPECT_GT(tint(boxFace.pixelColor(boxed->contentRect().topLeft() + QPoint(3, 30))),
            tint(pillIdle.pixelColor(pillOrigin + QPoint(3, 30))) + 8);
}

TEST(LayoutControlsTest, PillButtonCallsItsActionAndIs44High) {
  QWidget host;
  test::paintSurface(host);
  host.resize(200, 60);
  int taps = 0;
  auto* button = new PillButton(QStringLiteral("Xuất GIF"), [&taps] { taps += 1; }, &host);
  // The width comes from the button's own size hint, so the later width check measures what the
  // label asks for and not a number chosen by the test.
  button->setGeometry(0, 0, button->sizeHint().width(), 44);
  ASSERT_TRUE(qvtest::showWindow(&host));
  host.grab().save(shot("pill_button.png"));
  EXPECT_EQ(button->contentRect().height(), PillButton::kHeight);
  EXPECT_GT(button->contentRect().width(), 60) << "the label and its padding";
  EXPECT_EQ(button->semanticLabel(), QStringLiteral("Xuất GIF"));
  qvtest::click(button);
  EXPECT_EQ(taps, 1);
}

}  // namespace layout_controls_test
}  // namespace quorvel
