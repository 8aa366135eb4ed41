// The layer panel's long-press drag, as the user makes it: each zone rule of group and layer rows, into
// and out of groups, runs of several picked nodes, and the drops that must change nothing. The tree and
// the undo labels are the expectations.
#include <gtest/gtest.h>

#include "app/src/editor/controller/editor_controller.h"
#include "app/tests/editor/panels/layers/layer_panel_fixture.h"

namespace quorvel {
namespace layer_drag_test {

using namespace Qt::StringLiterals;
using test::ShownLayerPanel;

// Root, bottom first: A, G holding B and C, D. Rows top first: D, G, C, B, A.
PixelDocumentPtr grouped(bool collapsed = false) {
  PixelDocumentPtr doc = test::layerDocument({"A", "B", "C", "D"});
  // The flag is set on the group before a panel is built over the document, so the rows start out
  // collapsed or expanded.
  test::wrap(*doc, "G", {"B", "C"})->collapsed = collapsed;
  return doc;
}

// Trees are written bottom first with a group's children in brackets, so "just over A" reads as
// just to the right of A. Dragging D to the upper half of A turns "A G[B C] D" into "A D G[B C]".
TEST(LayerDragTest, EachZoneRulePutsTheNodesWhereItSays) {
  struct Case {
    const char* what;
    bool collapsed;
    const char* from;
    const char* to;
    // Height within the target row where the card's probe point lands, 0 at the top and 1 at the
    // bottom. The values sit well inside their zones, such as 0.2 for the top 30 %, so rounding to
    // whole pixels cannot tip a case into the next one.
    double f;
    const char* tree;
  };
  // The same drop of D on G at 0.85 appears twice, and only the collapsed flag decides between
  // landing inside the group and landing under it.
  const Case cases[] = {
      {"upper half of a layer: just over it", false, "D", "A", 0.25, "A D G[B C]"},
      {"lower half of a layer: just under it", false, "D", "A", 0.75, "D A G[B C]"},
      {"top 30 % of a group: over the whole group", false, "A", "G", 0.2, "G[B C] A D"},
      {"middle 40 % of a group: to its top inside", false, "A", "G", 0.5, "G[B C A] D"},
      {"lower 30 % of an expanded group: to its top inside", false, "D", "G", 0.85, "A G[B C D]"},
      {"lower 30 % of a collapsed group: under the whole group", true, "D", "G", 0.85, "A D G[B C]"},
      {"out of a group: over a root layer", false, "C", "A", 0.25, "A C G[B] D"},
      {"into a group: under one of its layers", false, "A", "B", 0.75, "G[A B C] D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh panel for each case: the next one needs the starting tree again, and an undo list
    // holding just its own step.
    ShownLayerPanel shown(grouped(c.collapsed));
    ASSERT_TRUE(shown.shown);
    ASSERT_TRUE(shown.drag(c.from, c.to, c.f));
    EXPECT_EQ(shown.tree(), c.tree);
    EXPECT_EQ(test::undoLabels(shown.live.editor), std::vector<std::string>{"Sắp xếp lớp"});
    EXPECT_EQ(shown.list().dropTarget(), nullptr) << "the indicator goes with the drag";
  }
}

// With B and D picked, dragging D over A gives "A B D G[C]". B leaves its group and comes before D
// because the run keeps its tree order, whichever row was grabbed.
TEST(LayerDragTest, APickedRunMovesAsOneStepInTreeOrder) {
  ShownLayerPanel shown(grouped());
  ASSERT_TRUE(shown.shown);
  qvtest::click(shown.row("B")->body(), ShownLayerPanel::kGrab);
  qvtest::click(shown.row("D")->body(), ShownLayerPanel::kGrab, Qt::LeftButton, Qt::ControlModifier);
  ASSERT_EQ(shown.live.editor.picked().size(), 2u);
  // The drag is done in separate steps instead of through drag(), because the card's text can only
  // be read while the card is being carried.
  ASSERT_TRUE(shown.longPress("D"));
  EXPECT_EQ(shown.list().dragCard()->text(), u"2 lớp"_s);
  shown.hover("A", 0.25);
  qvtest::release(shown.row("A"), shown.pointerFor(ShownLayerPanel::kGrab, 0.25));
  test::drainEvents();
  EXPECT_EQ(shown.tree(), "A B D G[C]");
  EXPECT_EQ(test::undoLabels(shown.live.editor), std::vector<std::string>{"Sắp xếp 2 lớp"});
  EXPECT_EQ(shown.live.editor.picked().size(), 2u) << "a drag leaves the picked set as it was";
}

// The grabbed row decides what moves: D is not among the picked rows, so it goes alone and the
// undo label is the one without a count.
TEST(LayerDragTest, AnUnpickedRowMovesAloneWhileOthersArePicked) {
  ShownLayerPanel shown(grouped());
  ASSERT_TRUE(shown.shown);
  qvtest::click(shown.row("B")->body(), ShownLayerPanel::kGrab);
  qvtest::click(shown.row("C")->body(), ShownLayerPanel::kGrab, Qt::LeftButton, Qt::ShiftModifier);
  ASSERT_TRUE(shown.drag("D", "A", 0.75));
  EXPECT_EQ(shown.tree(), "D A G[B C]");
  EXPECT_EQ(test::undoLabels(shown.live.editor), std::vector<std::string>{"Sắp xếp lớp"});
}

TEST(LayerDragTest, DropsThatMustChangeNothing) {
  {
    SCOPED_TRACE("onto its own row: no indicator, nothing asked");
    ShownLayerPanel shown(grouped());
    ASSERT_TRUE(shown.longPress("D"));
    shown.hover("D", 0.8);
    // Read before the release, since the drop target is cleared at the end of any drag and would
    // prove nothing afterwards.
    EXPECT_EQ(shown.list().dropTarget(), nullptr);
    qvtest::release(shown.row("D"), shown.pointerFor(ShownLayerPanel::kGrab, 0.8));
    test::drainEvents();
    EXPECT_EQ(shown.tree(), "A G[B C] D");
    EXPECT_TRUE(test::undoLabels(shown.live.editor).empty());
  }
  {
    SCOPED_TRACE("a group onto one of its own rows: refused with the notice");
    ShownLayerPanel shown(grouped());
    // drag() returns true even though the move is refused; it reports only that the drag started
    // and ended. The refusal shows in the unchanged tree and the notice.
    ASSERT_TRUE(shown.drag("G", "C", 0.25));
    EXPECT_EQ(shown.tree(), "A G[B C] D");
    EXPECT_TRUE(test::undoLabels(shown.live.editor).empty());
    EXPECT_EQ(shown.live.editor.notice(), u"Không thể đưa nhóm vào chính nó"_s);
  }
  {
    SCOPED_TRACE("over the layer right under it: the tree as it was, no step");
    ShownLayerPanel shown(grouped());
    // C already stands just over B, so this drop is allowed but moves nothing, and an empty step
    // must not reach the undo list.
    ASSERT_TRUE(shown.drag("C", "B", 0.25));
    EXPECT_EQ(shown.tree(), "A G[B C] D");
    EXPECT_TRUE(test::undoLabels(shown.live.editor).empty());
  }
}

// The drop line over a layer and the outline of a group taking the drag, while the card is carried.
TEST(LayerDragTest, ScreenshotsOfTheIndicators) {
  ShownLayerPanel shown(grouped());
  ASSERT_TRUE(shown.longPress("D"));
  shown.hover("A", 0.25);
  ASSERT_EQ(shown.list().dropPosition(), LayerDrop::above);
  LayerRow* a = shown.row("A");
  // The line is a child of row A and is checked again after the pointer has moved on to G, so the
  // row widgets must survive a hover without being rebuilt.
  auto* line = qvtest::findByKey<QWidget>(a, u"layer-drop-line"_s);
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->isVisible());
  // For a drop above, the line sits on the row's top edge.
  EXPECT_EQ(line->geometry().top(), 0);
  EXPECT_TRUE(qvtest::saveGrab(&shown.live.scope, test::layerShot(u"layer_drag_line.png"_s)));
  // The same drag goes on without a release. At half height a group takes the node in, so the
  // indicator changes from a line on A to the state of G's own row.
  shown.hover("G", 0.5);
  EXPECT_EQ(shown.list().dropPosition(), LayerDrop::into);
  EXPECT_FALSE(line->isVisible()) << "only the hovered row draws the indicator";
  EXPECT_EQ(shown.row("G")->drop(), LayerDrop::into);
  EXPECT_TRUE(qvtest::saveGrab(&shown.live.scope, test::layerShot(u"layer_drag_into.png"_s)));
  qvtest::release(shown.row("G"), shown.pointerFor(ShownLayerPanel::kGrab, 0.5));
  test::drainEvents();
  // The drop follows the indicator last shown: D ends up as the top child of G.
  EXPECT_EQ(shown.tree(), "A G[B C D]");
}

}  // namespace layer_drag_test
}  // namespace quorvel
