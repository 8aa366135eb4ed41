// Cut-out parts: cutting a selection into a part layer, the standard part layers, part offsets and the
// partMove drag, grab mode, the layer-tab actions and the colour dot of a layer.
#include <gtest/gtest.h>

#include <string>

#include "app/src/editor/controller/editor_controller.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/layer_tree_fixture.h"
#include "core/src/model/layer_label_color.h"

namespace quorvel {
namespace part_layers_test {

using test::lastLabel;

// Colors are 0xAARRGGBB. The alpha byte is FF in all three, so each painted pixel adds one to
// opaqueCount().
constexpr Color kRed = 0xFFFF0000u;
constexpr Color kBlue = 0xFF0000FFu;
constexpr Color kOutline = 0xFF1A1C2Cu;

// Names come in leaf order, which runs from the bottom layer to the top one, so "above" in these
// tests means a higher index.
std::vector<std::string> leafNames(const PixelDocument& doc) {
  std::vector<std::string> out;
  for (const LayerPtr& layer : doc.layers()) out.push_back(layer->name);
  return out;
}

// Both frames of layer A start full (64 pixels), while B stays empty. Only frame 0 is on screen,
// yet the cut has to reach the cels of both frames.
TEST(PartLayersTest, ExtractingCutsTheSelectionIntoANewLayerAbove) {
  EditorController editor(test::layerDocument({"A", "B"}, 8, 8, 2), 0, "t");
  PixelDocument& doc = editor.document();
  doc.buffer(0, 0)->fill(kRed);
  doc.buffer(1, 0)->fill(kRed);
  editor.setTool(EditorTool::selectRect);
  // A selectRect drag takes in the cells under both of its ends, so (0,0) to (1,1) selects 2 x 2 =
  // 4 pixels.
  ASSERT_TRUE(editor.beginStroke(0, 0));
  editor.moveStroke(1, 1);
  editor.endStroke();
  ASSERT_TRUE(editor.extractPart());
  EXPECT_EQ(lastLabel(editor), "Cắt bộ phận ra lớp");
  EXPECT_EQ(leafNames(doc), (std::vector<std::string>{"A", "Bộ phận 3", "B"}));
  EXPECT_EQ(editor.layer(), 1);
  EXPECT_FALSE(editor.selection());
  // In each frame the 4 selected pixels move to leaf 1 and 64 - 4 = 60 stay behind in leaf 0. The
  // two sums together show that nothing was copied or lost.
  for (int f = 0; f < 2; ++f) {
    EXPECT_EQ(doc.buffer(f, 1)->opaqueCount(), 4) << f;
    EXPECT_EQ(doc.buffer(f, 0)->opaqueCount(), 60) << f;
  }
  // One undo has to take back the new layer, the cut pixels and the cleared selection together,
  // because they belong to a single step.
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(leafNames(doc), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(editor.selection()) << "undo brings the selection back";
  EXPECT_EQ(doc.buffer(0, 0)->opaqueCount(), 64);
}

TEST(PartLayersTest, APartDragIsOneStepAndOnlyThePulseHearsItsMoves) {
  EditorController editor(test::layerDocument({"A"}, 8, 8, 2), 0, "t");
  auto counts = test::countNotifications(editor);
  editor.setTool(EditorTool::partMove);
  // Cleared after setTool, so that the notifications of choosing the tool do not count towards the
  // drag.
  counts->changed = 0;
  ASSERT_TRUE(editor.beginStroke(2, 2));
  // The drag origin is the part's offset when the drag began, here (0,0), and not the cell (2,2)
  // where the pointer went down.
  EXPECT_EQ(editor.partDragOrigin(), (PixelPoint{0, 0}));
  const int changedAtStart = counts->changed;
  struct Move {
    int x;
    int y;
    PixelPoint offset;
  };
  // The offset follows the pointer from where it went down, and stops at ± the canvas size.
  for (Move m : {Move{3, 2, {1, 0}}, Move{3, 2, {1, 0}}, Move{5, 0, {3, -2}}, Move{40, -40, {8, -8}}}) {
    editor.moveStroke(m.x, m.y);
    EXPECT_EQ(editor.partOffset(), m.offset);
  }
  EXPECT_EQ(counts->changed, changedAtStart) << "panels are not rebuilt during a drag";
  EXPECT_EQ(counts->pulses, 3) << "one ping per move that changed the offset";
  // The offset is already visible through partOffset(), but the history gets its step only when
  // endStroke closes the drag.
  EXPECT_FALSE(editor.canUndo());
  editor.endStroke();
  EXPECT_EQ(editor.history().undoStack().size(), 1u);
  EXPECT_EQ(lastLabel(editor), "Di chuyển bộ phận");
  EXPECT_FALSE(editor.partDragOrigin());
  EXPECT_EQ(editor.document().cel(1, 0)->dx(), 0) << "only the current frame's cel moved";
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(editor.partOffset(), (PixelPoint{0, 0}));
  ASSERT_TRUE(editor.redo());
  // Redo restores the final, limited offset in one go; the offsets passed on the way there were
  // never steps of their own.
  EXPECT_EQ(editor.partOffset(), (PixelPoint{8, -8}));
}

// Three ways for a drag to leave no step of its own: coming back to its start, being cancelled,
// and being interrupted by another edit.
TEST(PartLayersTest, ADragThatEndsWhereItBeganOrIsCancelledRecordsNothing) {
  EditorController editor(test::layerDocument({"A"}), 0, "t");
  editor.setTool(EditorTool::partMove);
  ASSERT_TRUE(editor.beginStroke(2, 2));
  editor.moveStroke(6, 6);
  // Back at the starting cell the offset is (0,0) again, so endStroke finds nothing to record even
  // though the part moved in between.
  editor.moveStroke(2, 2);
  editor.endStroke();
  EXPECT_FALSE(editor.canUndo());

  ASSERT_TRUE(editor.beginStroke(2, 2));
  editor.moveStroke(4, 5);
  EXPECT_EQ(editor.partOffset(), (PixelPoint{2, 3}));
  editor.cancelStroke();
  EXPECT_EQ(editor.partOffset(), (PixelPoint{0, 0}));
  EXPECT_FALSE(editor.canUndo());

  // Any edit ends a running drag first, putting the part back.
  ASSERT_TRUE(editor.beginStroke(2, 2));
  editor.moveStroke(4, 2);
  // No endStroke comes before this call: the drag is still open at offset (2,0) when the layer is
  // added.
  ASSERT_TRUE(editor.addLayer());
  // Read from the cel of leaf 0 itself, so the check does not depend on which layer is active
  // after the addition. The single step below is the added layer, without any move.
  EXPECT_EQ(editor.document().cel(0, 0)->dx(), 0);
  EXPECT_EQ(editor.history().undoStack().size(), 1u);
}

// The partMove tool follows the same rule as painting: on a hidden layer beginStroke returns
// false, and the notice names the layer.
TEST(PartLayersTest, APartDragNeedsALayerThatCanBePainted) {
  auto doc = test::layerDocument({"A"});
  doc->layers()[0]->visible = false;
  EditorController editor(doc, 0, "t");
  editor.setTool(EditorTool::partMove);
  EXPECT_FALSE(editor.beginStroke(2, 2));
  EXPECT_EQ(editor.notice().value_or(QString()), QStringLiteral("Lớp \"A\" đang ẩn — bật hiện để vẽ"));
}

// nudgePart limits the result to the canvas size on each axis, while nudgeLayer rejects a move
// that would pass it and changes nothing.
TEST(PartLayersTest, NudgingAPartStopsAtTheCanvasButNudgingALayerRefuses) {
  EditorController editor(test::layerDocument({"A"}), 0, "t");
  struct Case {
    int dx;
    int dy;
    bool changed;
    PixelPoint offset;
  };
  // The cases build on one another in the same editor: 1 + 8 = 9 is held to 8, a further 8 changes
  // nothing and returns false, and then 0 - 20 is held to -8 while x keeps its 8.
  for (Case c : {Case{1, 0, true, {1, 0}}, Case{8, 0, true, {8, 0}}, Case{8, 0, false, {8, 0}},
                 Case{0, -20, true, {8, -8}}}) {
    EXPECT_EQ(editor.nudgePart(c.dx, c.dy), c.changed);
    EXPECT_EQ(editor.partOffset(), c.offset);
  }
  EXPECT_EQ(lastLabel(editor), "Di chuyển bộ phận");
  EXPECT_FALSE(editor.nudgeLayer(1, 0)) << "8 + 1 passes the canvas";
  EXPECT_FALSE(editor.layerNote());
  // From (8,-8) this leads to (5,-8), inside the limit, so the same command that just refused now
  // succeeds. It records its own label, not the one of nudgePart.
  ASSERT_TRUE(editor.nudgeLayer(-3, 0));
  EXPECT_EQ(lastLabel(editor), "Dịch lớp");
  EXPECT_EQ(editor.partOffset(), (PixelPoint{5, -8}));
  // setPartOffset takes an absolute offset, not a step. It returns whether anything changed, so
  // the same call a second time gives false.
  ASSERT_TRUE(editor.setPartOffset(0, 0));
  EXPECT_FALSE(editor.setPartOffset(0, 0));

  editor.activeLayer()->visible = false;
  EXPECT_TRUE(editor.nudgeLayer(1, 0)) << "a hidden layer still moves from the layer tab";
}

TEST(PartLayersTest, PartLayersGoAboveTheActiveLayerAsFarAsRoomAllows) {
  // The document already holds "Tay trước" and "Vũ khí", and the active layer is leaf 1. Names
  // that exist are not added twice, and the new layers go in from leaf 2 upwards.
  EditorController editor(test::layerDocument({"A", "Tay trước", "Vũ khí", "B"}), 1, "t");
  const std::vector<int> added = editor.addPartLayers();
  EXPECT_EQ(added, (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(leafNames(editor.document()),
            (std::vector<std::string>{"A", "Tay trước", "Tay sau", "Chân trước", "Chân sau", "Phụ kiện", "Vũ khí",
                                      "B"}));
  EXPECT_EQ(editor.activeLayer()->name, "Phụ kiện");
  EXPECT_EQ(lastLabel(editor), "Thêm lớp bộ phận");
  EXPECT_EQ(editor.layerNote().value_or(QString()),
            QStringLiteral("Đã thêm 4 lớp bộ phận. Chọn một lớp rồi bật \"Gắp vùng vào lớp\" và chạm vào phần cần tách."));
  EXPECT_FALSE(editor.layerWarn());
  // With all the names present a second call returns an empty list and explains it in a note,
  // which is not flagged as a warning.
  EXPECT_TRUE(editor.addPartLayers().empty());
  EXPECT_EQ(editor.layerNote().value_or(QString()), QStringLiteral("Các lớp bộ phận đã có sẵn."));
  EXPECT_FALSE(editor.layerWarn());

  std::vector<std::string> names;
  // 254 layers leave room for two more before the limit of 256. The call then adds the first two
  // missing names instead of refusing as a whole.
  for (int i = 0; i < 254; ++i) names.push_back("L" + std::to_string(i));
  EditorController nearlyFull(test::layerDocument(names), 0, "t");
  EXPECT_EQ(nearlyFull.addPartLayers(), (std::vector<int>{1, 2}));
  EXPECT_EQ(nearlyFull.document().layerCount(), 256);
  EXPECT_EQ(nearlyFull.document().layers()[1]->name, "Tay trước");
  EXPECT_EQ(nearlyFull.document().layers()[2]->name, "Tay sau");
  EXPECT_FALSE(nearlyFull.canAddLayer());
}

// Leaf 1 "Tay" is active and empty, and the pixels lie in leaf 0 "Thân". A tap takes the connected
// area of one color from the layer that owns the touched pixel.
TEST(PartLayersTest, GrabModeMovesTheTouchedAreaIntoTheActiveLayer) {
  auto doc = test::layerDocument({"Thân", "Tay"});
  doc->buffer(0, 0)->set(1, 1, kRed);
  doc->buffer(0, 0)->set(2, 1, kRed);
  doc->buffer(0, 0)->set(3, 1, kBlue);
  EditorController editor(doc, 1, "t");
  editor.toggleGrab();
  EXPECT_TRUE(editor.grabMode());
  EXPECT_EQ(editor.layerNote().value_or(QString()),
            QStringLiteral("Chạm vào một mảng màu trên canvas để chuyển nó sang lớp \"Tay\"."));
  EXPECT_EQ(editor.ownerName(1, 1).value_or(QString()), QStringLiteral("Thân"));
  // Column 8 lies just outside the 8-wide canvas, so no layer owns it.
  EXPECT_FALSE(editor.ownerName(8, 1));

  // The tap does its whole work inside beginStroke and opens no stroke, hence false although the
  // grab succeeded. The red pixels at x = 1 and 2 move, and the blue one at x = 3 stays as the 1
  // counted below.
  EXPECT_FALSE(editor.beginStroke(1, 1)) << "a tap in grab mode grabs instead of painting";
  EXPECT_EQ(lastLabel(editor), "Gắp vùng vào lớp");
  EXPECT_EQ(editor.layerNote().value_or(QString()), QStringLiteral("Đã chuyển 2 px từ \"Thân\" sang \"Tay\"."));
  EXPECT_FALSE(editor.layerWarn());
  EXPECT_EQ(doc->buffer(0, 1)->get(2, 1), kRed);
  EXPECT_EQ(doc->buffer(0, 0)->opaqueCount(), 1);

  // Passing a tool to beginStroke goes around grab mode without ending it, which is why the next
  // toggleGrab switches the mode off, not on.
  EXPECT_TRUE(editor.beginStroke(5, 5, EditorTool::eraser)) << "an explicit tool still paints";
  editor.cancelStroke();
  editor.toggleGrab();
  EXPECT_FALSE(editor.grabMode());
  EXPECT_FALSE(editor.layerNote());
  editor.toggleGrab();
  editor.setTool(EditorTool::pencil);
  EXPECT_FALSE(editor.grabMode()) << "choosing a tool leaves grab mode";
}

TEST(PartLayersTest, MoveActiveShiftsTheNodeAmongItsSiblings) {
  auto doc = test::layerDocument({"A", "B", "C", "D"});
  // The tree is now A G[B C] D, written bottom first. The group is one sibling of A and D, and its
  // children are ordered among themselves.
  test::wrap(*doc, "G", {"B", "C"});
  EditorController editor(doc, 1, "t");  // B, bottom of G
  // B is the lowest child of G. Moving down does not carry it out of the group; the call returns
  // false and leaves a note.
  EXPECT_FALSE(editor.moveActive(-1));
  EXPECT_EQ(editor.layerNote().value_or(QString()), QStringLiteral("Lớp đã ở dưới cùng."));
  ASSERT_TRUE(editor.moveActive(1));
  EXPECT_FALSE(editor.layerNote());
  EXPECT_EQ(test::treeText(*doc), "A G[C B] D");
  EXPECT_EQ(lastLabel(editor), "Sắp xếp lớp");
  editor.selectNode(test::nodeNamed(*doc, "A"));
  // Two places up from the bottom: A passes the whole group as one sibling and then D.
  ASSERT_TRUE(editor.moveActive(2));
  EXPECT_EQ(test::treeText(*doc), "G[C B] D A");
  ASSERT_TRUE(editor.moveActive(-1));
  EXPECT_EQ(test::treeText(*doc), "G[C B] A D");
}

TEST(PartLayersTest, LayerTabRemovalMergeAndTransformClearOrKeepTheNote) {
  auto doc = test::layerDocument({"A", "B"});
  doc->buffer(0, 1)->set(0, 0, kRed);
  EditorController editor(doc, 1, "t");
  // B is already on top, so this refused move is what puts the note there for the following steps
  // to keep or clear.
  EXPECT_FALSE(editor.moveActive(1));
  ASSERT_TRUE(editor.layerNote());
  ASSERT_TRUE(editor.transformLayer(LayerTransform::flipHorizontal));
  EXPECT_EQ(lastLabel(editor), "Lật ngang");
  // The flip mirrors x to 7 - x on the 8-wide canvas, so the pixel from column 0 is now in column
  // 7.
  EXPECT_EQ(doc->buffer(0, 1)->get(7, 0), kRed);
  EXPECT_TRUE(editor.layerNote()) << "a transform leaves the note";
  ASSERT_TRUE(editor.mergeActiveDown());
  EXPECT_FALSE(editor.layerNote());
  EXPECT_EQ(lastLabel(editor), "Gộp xuống");
  // After the merge one layer is left. Adding one first gives removeActive something to remove,
  // and the count returns to 1.
  ASSERT_TRUE(editor.addLayer());
  ASSERT_TRUE(editor.removeActive());
  EXPECT_EQ(lastLabel(editor), "Xoá lớp");
  EXPECT_EQ(editor.document().layerCount(), 1);
}

// Outline pixels weigh an eighth, rounded down: 10 count as 1 and lose to 2, 24 count as 3 and
// win, 16 count as 2 and tie, and 7 count as 0, which leaves no dot at all.
TEST(PartLayersTest, LayerDotPicksTheMostUsedColourWithTheOutlineCountingAnEighth) {
  struct Case {
    std::string name;
    int outline;
    int other;
    bool outlineFirst;
    std::optional<Color> dot;
  };
  const std::vector<Case> cases = {
      {"10 outline against 2", 10, 2, true, kRed},
      {"24 outline against 2", 24, 2, false, kOutline},
      {"a tie goes to the outline met first", 16, 2, true, kOutline},
      {"a tie goes to the other colour met first", 16, 2, false, kRed},
      {"7 outline pixels alone count 0", 7, 0, true, std::nullopt},
      {"an empty cel", 0, 0, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto doc = test::layerDocument({"A"}, 8, 8);
    PixelBuffer& buffer = *doc->buffer(0, 0);
    // Row-major: the first colour written starts at the top left.
    int at = 0;
    // The position carries on between calls, so the second color starts right after the first.
    // With 16 outline pixels first they fill rows 0 and 1, and the red ones begin at (0,2).
    const auto put = [&](Color color, int count) {
      for (int i = 0; i < count; ++i, ++at) buffer.set(at % 8, at / 8, color);
    };
    if (c.outlineFirst) {
      put(kOutline, c.outline);
      put(kRed, c.other);
    } else {
      put(kRed, c.other);
      put(kOutline, c.outline);
    }
    EditorController editor(doc, 0, "t");
    EXPECT_EQ(editor.layerDot(0), c.dot);
  }
}

// layerDotScans() counts real passes over a buffer, so a total that stays the same after a call
// proves that the answer came from memory.
TEST(PartLayersTest, LayerDotScansACelOnlyWhenItsBufferChanged) {
  auto doc = test::layerDocument({"A", "B"}, 8, 8, 2);
  doc->buffer(0, 0)->set(0, 0, kRed);
  EditorController editor(doc, 0, "t");
  EXPECT_EQ(editor.layerDot(0), kRed);
  EXPECT_EQ(editor.layerDot(0), kRed);
  EXPECT_EQ(editor.layerDot(1), std::nullopt);
  EXPECT_EQ(editor.layerDotScans(), 2) << "the second call for leaf 0 came from the cache";

  ASSERT_TRUE(editor.beginStroke(1, 0));  // primary is palette colour 9
  // The stroke covers x = 1 to 3, so three primary pixels now outnumber the one red pixel at x = 0
  // and the dot has to change.
  editor.moveStroke(3, 0);
  editor.endStroke();
  EXPECT_EQ(editor.layerDot(0), editor.primary());
  EXPECT_EQ(editor.layerDotScans(), 3) << "the buffer's revision moved";
  editor.selectFrame(1);
  EXPECT_EQ(editor.layerDot(0), std::nullopt);
  EXPECT_EQ(editor.layerDotScans(), 4) << "another frame's cel is another buffer";
  editor.selectFrame(0);
  EXPECT_EQ(editor.layerDot(0), editor.primary());
  EXPECT_EQ(editor.layerDotScans(), 4) << "a cel counted once is remembered whatever frame shows";

  ASSERT_TRUE(editor.setLabel(doc->layers()[1], LayerLabel::red));
  EXPECT_EQ(editor.layerDot(1), layerLabelColor(LayerLabel::red)) << "a label wins even on an empty layer";
  EXPECT_EQ(editor.layerDotScans(), 4);
  // An index beyond the two leaves gives no color instead of failing.
  EXPECT_EQ(editor.layerDot(9), std::nullopt);
}

}  // namespace part_layers_test
}  // namespace quorvel
