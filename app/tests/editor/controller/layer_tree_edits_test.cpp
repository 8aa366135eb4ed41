// Edits of the layer tree through the controller: where new nodes go, runs of nodes moved into and out
// of groups, the node properties, and the exact label of every step.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "app/src/editor/controller/editor_controller.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/layer_tree_fixture.h"

namespace quorvel {
namespace layer_tree_edits_test {

using test::lastLabel;

// A, G[B C], D with D active.
PixelDocumentPtr groupedDocument() {
  auto doc = test::layerDocument({"A", "B", "C", "D"});
  test::wrap(*doc, "G", {"B", "C"});
  return doc;
}

TEST(LayerTreeEditsTest, MoveNodesCarriesRunsIntoAndOutOfGroups) {
  struct Case {
    std::string name;
    std::function<PixelDocumentPtr()> document;
    std::vector<std::string> nodes;
    std::string target;  // "" for the root
    int index;
    std::string tree;
    std::string label;
  };
  const auto flat = [] { return test::layerDocument({"A", "B", "C", "D"}); };
  const std::vector<Case> cases = {
      {"two siblings further up their parent", flat, {"A", "B"}, "", 3, "C A B D", "Sắp xếp 2 lớp"},
      {"two siblings down to the bottom", flat, {"D", "C"}, "", 0, "C D A B", "Sắp xếp 2 lớp"},
      {"a far index clamps to the top", flat, {"A"}, "", 99, "B C D A", "Sắp xếp lớp"},
      {"root layers into a group", groupedDocument, {"D", "A"}, "G", 1, "G[B A D C]", "Sắp xếp 2 lớp"},
      {"a whole group's content out of it", groupedDocument, {"B", "C"}, "", 0, "B C A G[] D", "Sắp xếp 2 lớp"},
      {"one from a group and one from the root", groupedDocument, {"D", "C"}, "", 1, "A C D G[B]",
       "Sắp xếp 2 lớp"},
      {"a group with its place among siblings", groupedDocument, {"G"}, "", 3, "A D G[B C]", "Sắp xếp lớp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditorController editor(c.document(), 0, "t");
    const std::string before = test::treeText(editor.document());
    std::vector<LayerNodePtr> nodes;
    for (const std::string& n : c.nodes) nodes.push_back(test::nodeNamed(editor.document(), n));
    const LayerGroupPtr target = c.target.empty() ? editor.document().root() : test::groupNamed(editor.document(), c.target);
    ASSERT_TRUE(editor.moveNodes(nodes, target, c.index));
    EXPECT_EQ(test::treeText(editor.document()), c.tree);
    EXPECT_EQ(lastLabel(editor), c.label);
    EXPECT_EQ(editor.history().undoStack().size(), 1u);
    ASSERT_TRUE(editor.undo());
    EXPECT_EQ(test::treeText(editor.document()), before);
    ASSERT_TRUE(editor.redo());
    EXPECT_EQ(test::treeText(editor.document()), c.tree);
  }
}

TEST(LayerTreeEditsTest, MovingOneNodeFocusesIt) {
  EditorController editor(groupedDocument(), 0, "t");
  ASSERT_TRUE(editor.moveNodes({test::nodeNamed(editor.document(), "D")}, test::groupNamed(editor.document(), "G"), 0));
  EXPECT_EQ(test::treeText(editor.document()), "A G[D B C]");
  EXPECT_EQ(editor.activeLayer()->name, "D");
  EXPECT_FALSE(editor.moveNodes({}, editor.document().root(), 0));
  EXPECT_FALSE(editor.notice());
}

TEST(LayerTreeEditsTest, NewLayersAndGroupsGoWhereTheActiveNodeIs) {
  EditorController editor(groupedDocument(), 0, "t");
  ASSERT_TRUE(editor.addLayer());
  EXPECT_EQ(test::treeText(editor.document()), "A Lớp 5 G[B C] D");
  EXPECT_EQ(editor.activeLayer()->name, "Lớp 5");
  EXPECT_EQ(lastLabel(editor), "Thêm lớp");

  editor.selectNode(test::nodeNamed(editor.document(), "G"));
  EXPECT_EQ(editor.activeLayer()->name, "C") << "a picked group makes its topmost leaf active";
  ASSERT_TRUE(editor.addLayer(QStringLiteral("Mắt")));
  EXPECT_EQ(test::treeText(editor.document()), "A Lớp 5 G[B C Mắt] D");
  EXPECT_EQ(editor.activeLayer()->name, "Mắt");
  EXPECT_TRUE(editor.picked().empty());

  ASSERT_TRUE(editor.addGroup());
  EXPECT_EQ(lastLabel(editor), "Thêm nhóm");
  EXPECT_EQ(test::treeText(editor.document()), "A Lớp 5 G[B C Mắt Nhóm 7[]] D");
  const LayerNodePtr fresh = test::nodeNamed(editor.document(), "Nhóm 7");
  EXPECT_EQ(editor.picked(), (std::unordered_set<LayerNodePtr>{fresh}));
  EXPECT_EQ(editor.activeLayer()->name, "Mắt") << "an empty group leaves the active layer";

  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(test::treeText(editor.document()), "A Lớp 5 G[B C Mắt] D");
  EXPECT_TRUE(editor.picked().empty()) << "the undone group is no longer picked";
}

TEST(LayerTreeEditsTest, NextLayerNameSkipsTakenNames) {
  struct Case {
    std::vector<std::string> leaves;
    std::string base;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {{"Lớp 1", "Lớp 2", "Lớp 3"}, "Lớp", "Lớp 4"},
      {{"a", "b"}, "Bộ phận", "Bộ phận 3"},
      {{"a", "Bộ phận 3"}, "Bộ phận", "Bộ phận 4"},
      {{"a", "b", "Nhóm 4"}, "Nhóm", "Nhóm 5"},
  };
  for (const Case& c : cases) {
    EditorController editor(test::layerDocument(c.leaves), 0, "t");
    EXPECT_EQ(editor.nextLayerName(QString::fromStdString(c.base)).toStdString(), c.expected);
  }
}

TEST(LayerTreeEditsTest, DuplicateRemoveGroupUngroupAndMergeLabelTheirSteps) {
  EditorController editor(groupedDocument(), 3, "t");
  ASSERT_TRUE(editor.duplicateSelected());
  EXPECT_EQ(lastLabel(editor), "Nhân bản lớp");
  EXPECT_EQ(test::treeText(editor.document()), "A G[B C] D D (bản sao)");
  EXPECT_EQ(editor.activeLayer()->name, "D (bản sao)");

  editor.selectNode(test::nodeNamed(editor.document(), "A"), true);
  ASSERT_TRUE(editor.removeSelected());
  EXPECT_EQ(lastLabel(editor), "Xoá 2 lớp");
  EXPECT_EQ(test::treeText(editor.document()), "G[B C] D");
  EXPECT_EQ(editor.activeLayer()->name, "B") << "the active layer was removed: its index stays, clamped";

  editor.selectNode(test::nodeNamed(editor.document(), "B"));
  editor.selectNode(test::nodeNamed(editor.document(), "C"), true);
  ASSERT_TRUE(editor.groupSelected());
  EXPECT_EQ(lastLabel(editor), "Nhóm lớp");
  EXPECT_EQ(test::treeText(editor.document()), "G[Nhóm 4[B C]] D");
  EXPECT_EQ(editor.activeNode(), test::nodeNamed(editor.document(), "Nhóm 4"));
  EXPECT_EQ(editor.activeLayer()->name, "C");

  ASSERT_TRUE(editor.ungroupSelected());
  EXPECT_EQ(lastLabel(editor), "Bỏ nhóm");
  EXPECT_EQ(test::treeText(editor.document()), "G[B C] D");

  editor.selectNode(test::nodeNamed(editor.document(), "C"));
  ASSERT_TRUE(editor.mergeDown());
  EXPECT_EQ(lastLabel(editor), "Gộp xuống");
  EXPECT_EQ(test::treeText(editor.document()), "G[B] D");
  EXPECT_EQ(editor.activeLayer()->name, "B");

  editor.selectNode(test::nodeNamed(editor.document(), "G"));
  ASSERT_TRUE(editor.mergeDown());
  EXPECT_EQ(lastLabel(editor), "Gộp nhóm");
  EXPECT_EQ(editor.document().layerCount(), 2);
  EXPECT_EQ(editor.activeLayer()->name, "G");
  EXPECT_TRUE(editor.picked().empty());
}

TEST(LayerTreeEditsTest, RenameTrimsAndCutsToFortyUnits) {
  struct Case {
    QString text;
    bool changed;
    std::string stored;
  };
  const QString fifty = QString(50, QLatin1Char('x'));
  // A name whose 40th unit starts a surrogate pair keeps 39 units rather than half a character.
  const QString split = QString(39, QLatin1Char('y')) + QString::fromUtf8("😀") + QStringLiteral("zz");
  const std::vector<Case> cases = {
      {QStringLiteral("  Sói  "), true, "Sói"},
      {QStringLiteral("   "), false, "Sói"},
      {QStringLiteral("Sói"), false, "Sói"},
      {fifty, true, std::string(40, 'x')},
      {split, true, std::string(39, 'y')},
  };
  EditorController editor(test::layerDocument({"A"}), 0, "t");
  const LayerNodePtr node = editor.activeLayer();
  for (const Case& c : cases) {
    EXPECT_EQ(editor.renameNode(node, c.text), c.changed) << c.text.toStdString();
    EXPECT_EQ(node->name, c.stored);
  }
  EXPECT_EQ(lastLabel(editor), "Đổi tên lớp");
}

TEST(LayerTreeEditsTest, OpacityIsClampedToHundredths) {
  struct Case {
    double value;
    bool changed;
    double stored;
  };
  const std::vector<Case> cases = {
      {0.456, true, 0.46}, {0.46, false, 0.46}, {1.7, true, 1.0}, {-3.0, true, 0.0},
      {0.005, true, 0.01}, {std::nan(""), false, 0.01},
  };
  EditorController editor(test::layerDocument({"A"}), 0, "t");
  const LayerNodePtr node = editor.activeLayer();
  for (const Case& c : cases) {
    EXPECT_EQ(editor.setOpacity(node, c.value), c.changed) << c.value;
    EXPECT_DOUBLE_EQ(node->opacity, c.stored) << c.value;
  }
  EXPECT_EQ(lastLabel(editor), "Độ mờ lớp");
}

TEST(LayerTreeEditsTest, PropertiesOfAPickedNodeApplyToEverySelectedNode) {
  EditorController editor(groupedDocument(), 0, "t");
  PixelDocument& doc = editor.document();
  const LayerNodePtr a = test::nodeNamed(doc, "A");
  const LayerNodePtr d = test::nodeNamed(doc, "D");
  const LayerNodePtr g = test::nodeNamed(doc, "G");
  editor.selectNode(d, true);  // A and D
  d->locked = true;            // the clicked node's own state decides: D unlocks, so A stays unlocked
  ASSERT_TRUE(editor.toggleNodeLocked(d));
  EXPECT_EQ(lastLabel(editor), "Mở khoá lớp");
  EXPECT_FALSE(a->locked);
  EXPECT_FALSE(d->locked);
  ASSERT_TRUE(editor.toggleNodeLocked(a));
  EXPECT_EQ(lastLabel(editor), "Khoá lớp");
  EXPECT_TRUE(a->locked && d->locked);
  EXPECT_FALSE(g->locked);

  ASSERT_TRUE(editor.toggleNodeVisible(a));
  EXPECT_EQ(lastLabel(editor), "Ẩn lớp");
  EXPECT_FALSE(a->visible || d->visible);
  ASSERT_TRUE(editor.setBlend(d, LayerBlend::multiply));
  EXPECT_EQ(lastLabel(editor), "Chế độ hoà trộn");
  ASSERT_TRUE(editor.setLabel(a, LayerLabel::green));
  EXPECT_EQ(lastLabel(editor), "Màu nhãn");
  EXPECT_EQ(d->blend, LayerBlend::multiply);
  EXPECT_EQ(a->blend, LayerBlend::multiply);
  EXPECT_EQ(d->label, LayerLabel::green);

  // A node that is not picked changes alone.
  ASSERT_TRUE(editor.toggleNodeVisible(g));
  EXPECT_EQ(lastLabel(editor), "Ẩn lớp");
  EXPECT_FALSE(g->visible);
  EXPECT_FALSE(a->visible);

  ASSERT_TRUE(editor.undo());
  EXPECT_TRUE(g->visible);
}

TEST(LayerTreeEditsTest, SoloOfAGroupTurnsAllItsLeavesTogether) {
  EditorController editor(groupedDocument(), 0, "t");
  PixelDocument& doc = editor.document();
  const auto b = std::static_pointer_cast<Layer>(test::nodeNamed(doc, "B"));
  const auto c = std::static_pointer_cast<Layer>(test::nodeNamed(doc, "C"));
  b->solo = true;
  ASSERT_TRUE(editor.toggleSolo(test::nodeNamed(doc, "G")));
  EXPECT_EQ(lastLabel(editor), "Solo lớp");
  EXPECT_TRUE(b->solo && c->solo);
  ASSERT_TRUE(editor.toggleSolo(test::nodeNamed(doc, "G")));
  EXPECT_EQ(lastLabel(editor), "Bỏ solo");
  EXPECT_FALSE(b->solo || c->solo);
  ASSERT_TRUE(editor.addGroup());
  EXPECT_FALSE(editor.toggleSolo(editor.activeNode())) << "a group without leaves";
}

TEST(LayerTreeEditsTest, PivotIsSetOnTheCanvasAndClearedOffIt) {
  EditorController editor(test::layerDocument({"A"}), 0, "t");
  EXPECT_FALSE(editor.clearPivot()) << "no pivot to clear";
  editor.setTool(EditorTool::pivot);
  EXPECT_FALSE(editor.beginStroke(3, 4)) << "the pivot tool acts once and runs no stroke";
  EXPECT_EQ(editor.activeLayer()->pivot, (PixelPoint{3, 4}));
  EXPECT_EQ(lastLabel(editor), "Đặt điểm khớp");
  EXPECT_FALSE(editor.setLayerPivot(3, 4));
  ASSERT_TRUE(editor.setLayerPivot(8, 0));
  EXPECT_FALSE(editor.activeLayer()->pivot);
  EXPECT_EQ(lastLabel(editor), "Xoá điểm khớp");
  ASSERT_TRUE(editor.undo());
  EXPECT_EQ(editor.activeLayer()->pivot, (PixelPoint{3, 4}));
}

TEST(LayerTreeEditsTest, CelsLinkAndUnlinkAcrossFrames) {
  EditorController editor(test::layerDocument({"A", "B"}, 8, 8, 3), 0, "t");
  PixelDocument& doc = editor.document();
  EXPECT_FALSE(editor.linkCel(1, 2, 2));
  EXPECT_FALSE(editor.unlinkCel(2, 1)) << "not linked";
  ASSERT_TRUE(editor.linkCel(1, 1, 2));
  EXPECT_EQ(lastLabel(editor), "Liên kết cel");
  EXPECT_EQ(doc.buffer(1, 1), doc.buffer(2, 1));
  ASSERT_TRUE(editor.unlinkCel(2, 1));
  EXPECT_EQ(lastLabel(editor), "Bỏ liên kết cel");
  EXPECT_NE(doc.buffer(1, 1), doc.buffer(2, 1));
  EXPECT_FALSE(editor.linkCel(1, 0, 7));
  EXPECT_TRUE(editor.notice()) << "a frame outside the document is the engine's message";
}

TEST(LayerTreeEditsTest, AStructureEditIsOneNotificationAndMarksEveryFrame) {
  EditorController editor(test::layerDocument({"A", "B"}, 8, 8, 2), 0, "t");
  auto counts = test::countNotifications(editor);
  const auto revisionsBefore = editor.frameRevisions();
  ASSERT_TRUE(editor.addLayer());
  EXPECT_EQ(counts->changed, 1);
  EXPECT_EQ(editor.frameRevisions()[0], revisionsBefore[0] + 1);
  EXPECT_EQ(editor.frameRevisions()[1], revisionsBefore[1] + 1);
}

}  // namespace layer_tree_edits_test
}  // namespace quorvel
