// Strokes tell the composite cache where they painted: after each tool's stroke the cached frame equals a
// fresh render, and it was re-flattened only inside the changed rectangle, even in a layer that covers
// the whole canvas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/src/editor/controller/editor_controller.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "core/src/model/composite.h"
#include "core/src/render/composite_cache.h"

namespace quorvel {
namespace stroke_composites_test {

constexpr Color kGround = 0xFF406030u;

struct Drawn {
  EditorController editor{test::smallDocument(24, 16), 0, "t"};

  Drawn() {
    // A background covering the canvas and a sketch layer above it, in a linked second frame too.
    PixelDocument& doc = editor.document();
    doc.buffer(0, 0)->fill(kGround);
    doc.buffer(0, 1)->set(5, 5, 0x80FF0000u);
    editor.composites().frame(0);
  }

  void expectMatchesRender(const std::string& context) {
    const PixelBufferPtr expected = Compositor::renderFrame(editor.document(), editor.frame());
    ASSERT_EQ(editor.composites().frame(editor.frame())->pixels(), expected->pixels()) << context;
  }
};

TEST(StrokeCompositesTest, EachToolReflattensOnlyWhatItChanged) {
  struct Case {
    EditorTool tool;
    std::vector<PixelPoint> points;
    PixelBounds clip;
  };
  const Case cases[] = {
      {EditorTool::pencil, {{3, 4}}, {3, 4, 1, 1}},
      {EditorTool::pencil, {{3, 4}, {6, 4}}, {3, 4, 4, 1}},
      {EditorTool::eraser, {{10, 2}, {10, 3}}, {10, 2, 1, 2}},
      {EditorTool::line, {{1, 1}, {20, 1}, {4, 3}}, {1, 1, 4, 3}},  // only where the last line differs
      {EditorTool::rect, {{2, 2}, {5, 6}}, {2, 2, 4, 5}},
  };
  for (const Case& c : cases) {
    const std::string context = EditorTools::name(c.tool).toStdString() + " x" + std::to_string(c.points.size());
    Drawn d;
    d.editor.setTool(c.tool);
    const std::int64_t full = d.editor.composites().work().fullFlattens;
    ASSERT_TRUE(d.editor.beginStroke(c.points[0].x, c.points[0].y)) << context;
    for (std::size_t i = 1; i < c.points.size(); ++i) d.editor.moveStroke(c.points[i].x, c.points[i].y);
    d.editor.endStroke();
    d.expectMatchesRender(context);
    EXPECT_EQ(d.editor.composites().work().fullFlattens, full) << context;
    EXPECT_EQ(d.editor.composites().work().lastDirty, c.clip) << context;
  }
}

TEST(StrokeCompositesTest, FillsMovesCancelsAndUndoKeepTheFrameEqualToARender) {
  Drawn d;
  d.editor.setTool(EditorTool::pencil);
  ASSERT_TRUE(d.editor.beginStroke(8, 8));
  d.editor.endStroke();
  d.expectMatchesRender("pencil");

  d.editor.setTool(EditorTool::fill);
  d.editor.selectLayer(1);
  d.editor.beginStroke(0, 0);
  d.expectMatchesRender("fill");

  d.editor.setTool(EditorTool::move);
  ASSERT_TRUE(d.editor.beginStroke(5, 5));
  d.editor.moveStroke(7, 9);
  d.editor.endStroke();
  d.expectMatchesRender("move");

  // A cancelled stroke puts the cel back: nothing to re-flatten.
  d.editor.setTool(EditorTool::pencil);
  d.editor.selectLayer(0);
  d.editor.composites().frame(0);
  const std::int64_t dirtyFlattens = d.editor.composites().work().dirtyFlattens;
  ASSERT_TRUE(d.editor.beginStroke(1, 1));
  d.editor.moveStroke(12, 12);
  d.editor.cancelStroke();
  d.expectMatchesRender("cancel");
  EXPECT_EQ(d.editor.composites().work().dirtyFlattens, dirtyFlattens);

  // A stroke whose frame was flattened midway falls back to finding the change itself.
  ASSERT_TRUE(d.editor.beginStroke(2, 2));
  d.editor.moveStroke(9, 2);
  d.expectMatchesRender("midway");
  d.editor.moveStroke(9, 12);
  d.editor.endStroke();
  d.expectMatchesRender("after midway");

  ASSERT_TRUE(d.editor.undo());
  d.expectMatchesRender("undo");
  ASSERT_TRUE(d.editor.redo());
  d.expectMatchesRender("redo");
}

}  // namespace stroke_composites_test
}  // namespace quorvel
