// The transform panel: four equal buttons with their keys and spoken labels; a transform of a locked
// layer changes nothing and warns; otherwise only the current frame changes, as one undoable step.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/src/editor/panels/transform_panel.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/layer_tree_fixture.h"
#include "app/tests/support/live_editor_scope.h"
#include "design/src/qv_string.h"
#include "design/src/widgets/qv_tap_area.h"
#include "design/tests/support/widget_harness.h"

namespace quorvel {
namespace transform_panel_test {

// Two distinct colours let each buffer be compared as rows of text: red prints as 'a', blue as
// 'b', and a pixel nobody has set as '.'.
constexpr Color kRed = 0xFFB13E53u;
constexpr Color kBlue = 0xFF3B5DC9u;
const std::map<Color, char> kLegend = {{kRed, 'a'}, {kBlue, 'b'}};
// The pattern is lopsided on purpose: its flips and quarter turn each give different rows, so one
// transform run in place of another shows up in the comparison.
const std::vector<std::string> kStart = {"ab.", "...", "..."};

QString shot(const char* name) { return QStringLiteral(QUORVEL_TEST_OUTPUT_DIR "/") + QLatin1String(name); }

// A 3 x 3 document of two frames whose layer holds kStart in both, the second frame current.
PixelDocumentPtr twoFrames() {
  auto document = test::layerDocument({"A"}, 3, 3, 2);
  for (int frame = 0; frame < 2; ++frame) {
    document->buffer(frame, 0)->set(0, 0, kRed);
    document->buffer(frame, 0)->set(1, 0, kBlue);
  }
  return document;
}

// Puts the panel in a live editor scope 304 pixels wide, as tall as its size hint asks. The
// margins of 20 on each side leave 264 pixels for the four buttons and the three gaps between
// them.
struct Shown {
  explicit Shown(PixelDocumentPtr document) : live(std::move(document)) {
    // With the second frame current, an edit that always went to frame 0 would fail the tests.
    live.editor.selectFrame(1);
    panel = new TransformPanel(QMargins(20, 14, 20, 14), &live.scope);
    live.scope.resize(304, panel->sizeHint().height());
    panel->setGeometry(0, 0, 304, panel->sizeHint().height());
  }
  QvTapArea* button(LayerTransform transform) const {
    return qvtest::findByKey<QvTapArea>(panel, TransformPanel::keyOf(transform));
  }
  test::LiveEditorScope live;
  TransformPanel* panel;
};

TEST(TransformPanelTest, FourEqualButtonsWithTheirKeysAndLabels) {
  Shown shown(twoFrames());
  ASSERT_TRUE(qvtest::showWindow(&shown.live.scope));
  shown.live.scope.grab().save(shot("transform_panel.png"));
  struct Case {
    LayerTransform transform;
    const char* key;
    const char* label;
  };
  const Case cases[] = {
      {LayerTransform::flipHorizontal, "layer-fx-flipHorizontal", "Lật ngang"},
      {LayerTransform::flipVertical, "layer-fx-flipVertical", "Lật dọc"},
      {LayerTransform::rotate90, "layer-fx-rotate90", "Xoay 90°"},
      {LayerTransform::outline, "layer-fx-outline", "Thêm viền bằng màu đang chọn"},
  };
  const QRect first = shown.button(LayerTransform::flipHorizontal)->geometry();
  // Seeded so that the first button passes the same check as the rest: with left at 20 this is 19
  // minus the gap, and adding 1 and the gap gives 20 again. The 1 is there because QRect::right()
  // is the last pixel inside the rectangle.
  int previousRight = first.left() - 1 - TransformPanel::kButtonGap;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    QvTapArea* button = shown.button(c.transform);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), QString::fromLatin1(c.key));
    EXPECT_EQ(button->semanticLabel(), QString::fromUtf8(c.label));
    // One pixel of slack, since the width left after the gaps need not divide evenly by four.
    EXPECT_NEAR(button->width(), first.width(), 1);
    EXPECT_EQ(button->geometry().left(), previousRight + 1 + TransformPanel::kButtonGap);
    EXPECT_EQ(button->contentRect().height(), TransformPanel::kButtonHeight);
    previousRight = button->geometry().right();
  }
  EXPECT_EQ(first.left(), 20);
  // The last pixel inside the right margin: 304 - 20 - 1 = 283.
  EXPECT_EQ(previousRight, 304 - 20 - 1);
}

TEST(TransformPanelTest, ATransformChangesOnlyTheCurrentFrameAndOneUndoRestoresIt) {
  struct Case {
    LayerTransform transform;
    std::vector<std::string> after;
  };
  // In a 3 x 3 layer the quarter turn is clockwise and sends (x, y) to (2 - y, x): 'a' goes from
  // (0, 0) to (2, 0) and 'b' from (1, 0) to (2, 1).
  const Case cases[] = {
      {LayerTransform::flipHorizontal, {".ba", "...", "..."}},
      {LayerTransform::flipVertical, {"...", "...", "ab."}},
      {LayerTransform::rotate90, {"..a", "..b", "..."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(qvString(layerTransformLabel(c.transform)).toStdString());
    // Each case gets a new document and editor, so the undo count starts from nothing. The test
    // keeps its own pointer to the document in order to read the buffers the editor changes.
    auto document = twoFrames();
    Shown shown(document);
    ASSERT_TRUE(qvtest::showWindow(&shown.live.scope));
    qvtest::click(shown.button(c.transform));
    EXPECT_EQ(test::pixelRows(*document->buffer(1, 0), kLegend), c.after);
    EXPECT_EQ(test::pixelRows(*document->buffer(0, 0), kLegend), kStart) << "the other frame stays";
    EXPECT_EQ(test::undoLabels(shown.live.editor).size(), 1u);
    ASSERT_TRUE(shown.live.editor.undo());
    EXPECT_EQ(test::pixelRows(*document->buffer(1, 0), kLegend), kStart);
  }
}

TEST(TransformPanelTest, ALockedLayerChangesNothingAndWarns) {
  auto document = twoFrames();
  // Locked before the editor and the panel are built, so both start out with the locked layer.
  document->layers()[0]->locked = true;
  Shown shown(document);
  ASSERT_TRUE(qvtest::showWindow(&shown.live.scope));
  for (LayerTransform transform : {LayerTransform::flipHorizontal, LayerTransform::outline}) {
    qvtest::click(shown.button(transform));
    EXPECT_EQ(test::pixelRows(*document->buffer(1, 0), kLegend), kStart);
    // An absent note becomes an empty string, which fails the comparison instead of reading an
    // empty optional.
    EXPECT_EQ(shown.live.editor.layerNote().value_or(QString()), QStringLiteral("Lớp đang khoá: không vẽ được."));
    EXPECT_TRUE(shown.live.editor.layerWarn());
    EXPECT_FALSE(shown.live.editor.canUndo());
  }
}

}  // namespace transform_panel_test
}  // namespace quorvel
