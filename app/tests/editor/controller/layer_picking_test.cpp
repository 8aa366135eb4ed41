// Picking nodes in the layer list, the rows the list shows, and the layers of the onion skin: view
// state that records nothing and leaves the document clean.
#include <gtest/gtest.h>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/layer_row_info.h"
#include "app/src/editor/controller/save_status.h"
#include "app/tests/support/editor_controller_fixture.h"
#include "app/tests/support/layer_tree_fixture.h"
#include "core/src/model/composite.h"

namespace quorvel {
namespace layer_picking_test {

// Checks which nodes count as selected, which rows the layer list shows and which layers the onion
// skin draws, by comparing short strings. A row is written as its name and depth, joined by spaces
// in list order, so C:0 G:0 B:1 A:0 shows B nested in G. The tests also count change notifications
// and look at the undo history, because these actions must refresh listeners without becoming
// undoable steps.
std::string rowsText(const std::vector<LayerRowInfo>& rows) {
  std::string out;
  for (const LayerRowInfo& row : rows) {
    if (!out.empty()) out += ' ';
    out += row.node->name + ":" + std::to_string(row.depth);
  }
  return out;
}

// Keeps the order of the nodes, so a comparison checks the order of a selection as well as its
// members.
std::vector<std::string> namesOf(const std::vector<LayerNodePtr>& nodes) {
  std::vector<std::string> out;
  for (const LayerNodePtr& node : nodes) out.push_back(node->name);
  return out;
}

TEST(LayerPickingTest, WithNothingPickedTheActiveLayerStandsAlone) {
  EditorController editor(test::layerDocument({"A", "B"}), 1, "t");
  EXPECT_EQ(namesOf(editor.selectedNodes()), (std::vector<std::string>{"B"}));
  EXPECT_EQ(editor.activeNode(), editor.activeLayer());
  // The active layer counts as picked as long as nothing else is, though no pick was made.
  EXPECT_TRUE(editor.isPicked(editor.activeLayer()));
  EXPECT_FALSE(editor.isPicked(editor.document().layers()[0]));
}

TEST(LayerPickingTest, APickedGroupStandsForItsContent) {
  auto doc = test::layerDocument({"A", "B", "C"});
  test::wrap(*doc, "G", {"B"});
  EditorController editor(doc, 0, "t");
  auto counts = test::countNotifications(editor);
  editor.selectNode(test::nodeNamed(*doc, "G"));
  // The flag adds to the picks instead of replacing them. B lies inside the picked G, so the
  // selection still lists G alone, while B becomes the active layer.
  editor.selectNode(test::nodeNamed(*doc, "B"), true);
  EXPECT_EQ(namesOf(editor.selectedNodes()), (std::vector<std::string>{"G"}));
  EXPECT_EQ(editor.activeNode()->name, "G");
  EXPECT_EQ(editor.activeLayer()->name, "B");
  EXPECT_EQ(counts->changed, 2);
  EXPECT_FALSE(editor.history().canUndo());

  editor.selectNode(test::nodeNamed(*doc, "C"), true);
  EXPECT_EQ(namesOf(editor.selectedNodes()), (std::vector<std::string>{"G", "C"}));
  EXPECT_EQ(editor.activeLayer()->name, "C");
  // Adding a node that is picked already takes it out again.
  editor.selectNode(test::nodeNamed(*doc, "C"), true);
  EXPECT_EQ(editor.activeLayer()->name, "C") << "unpicking a layer leaves the active layer";

  editor.selectNode(std::make_shared<Layer>("x"));
  // Four picks on nodes of the document gave four notifications; the foreign layer adds none.
  EXPECT_EQ(counts->changed, 4) << "a node outside the document is ignored without a notification";
}

TEST(LayerPickingTest, APlainClickOnAnEmptyGroupKeepsTheActiveLayer) {
  auto doc = test::layerDocument({"A", "B"});
  doc->addGroup("E", 1);
  EditorController editor(doc, 1, "t");
  // An empty group has no layer to make active, so the active node and the active layer part ways
  // here.
  editor.selectNode(test::nodeNamed(*doc, "E"));
  EXPECT_EQ(editor.activeLayer()->name, "B");
  EXPECT_EQ(editor.activeNode()->name, "E");
  editor.clearPicked();
  EXPECT_TRUE(editor.picked().empty());
}

TEST(LayerPickingTest, AdjacentLayerClampsButAlwaysNotifies) {
  EditorController editor(test::layerDocument({"A", "B"}), 1, "t");
  editor.selectNode(editor.document().layers()[0], true);
  // Created after the pick above, so that only the four moves below are counted.
  auto counts = test::countNotifications(editor);
  struct Case {
    int delta;
    int layer;
  };
  // With two layers, the second step up stays at 1 and the step of -5 stops at 0. Each move also
  // clears the picks and notifies, even when the layer index does not change.
  for (Case c : {Case{1, 1}, Case{1, 1}, Case{-5, 0}, Case{1, 1}}) {
    editor.selectAdjacentLayer(c.delta);
    EXPECT_EQ(editor.layer(), c.layer);
    EXPECT_TRUE(editor.picked().empty());
  }
  EXPECT_EQ(counts->changed, 4);
}

TEST(LayerPickingTest, RowsListTheTopFirstAndSkipCollapsedContent) {
  auto doc = test::layerDocument({"A", "B", "C"});
  LayerGroupPtr g = test::wrap(*doc, "G", {"B"});
  // Set before the first listing, so B must be left out while its group still has a row.
  g->collapsed = true;
  EditorController editor(doc, 0, "t");
  EXPECT_EQ(rowsText(editor.layerRows()), "C:0 G:0 A:0");
  const auto revision = editor.revision();
  // Expanding raises the revision by one, so listeners can see the change, yet it leaves the undo
  // history and the save status alone.
  editor.toggleCollapsed(g);
  EXPECT_EQ(rowsText(editor.layerRows()), "C:0 G:0 B:1 A:0");
  EXPECT_EQ(editor.revision(), revision + 1);
  EXPECT_FALSE(editor.history().canUndo());
  EXPECT_EQ(editor.saveStatus(), SaveStatus::demo);
}

TEST(LayerPickingTest, OnionLayersNarrowTheOnionSkin) {
  auto doc = test::layerDocument({"A", "B", "C"});
  doc->buffer(0, 0)->set(0, 0, 0xFFFF0000u);
  doc->buffer(0, 2)->set(1, 0, 0xFF00FF00u);
  doc->layers()[2]->opacity = 0.5;
  EditorController editor(doc, 0, "t");
  const LayerPtr a = doc->layers()[0];
  const LayerPtr c = doc->layers()[2];
  EXPECT_EQ(editor.onionKey(), "");
  // With no onion layer chosen, the onion skin is the ordinary render of the whole frame.
  EXPECT_EQ(editor.onionComposite(0)->pixels(), Compositor::renderFrame(*doc, 0)->pixels());

  editor.toggleOnionLayer(c);
  EXPECT_EQ(editor.onionKey(), "2");
  EXPECT_FALSE(editor.onionShows(a));
  editor.toggleOnionLayer(a);
  // The key lists layer indices in ascending order, not in the order they were toggled: C was
  // chosen first.
  EXPECT_EQ(editor.onionKey(), "0,2");
  PixelBufferPtr onion = editor.onionComposite(0);
  EXPECT_EQ(onion->get(0, 0), 0xFFFF0000u);
  // Half of 255 is 127.5, so the alpha may round to either side.
  EXPECT_NEAR(static_cast<int>(onion->get(1, 0) >> 24), 128, 1) << "the layer's own opacity applies";

  a->visible = false;
  // Takes C out again, which leaves the hidden A as the only onion layer. The result is blank and
  // does not fall back to the full frame, as an empty set would.
  editor.toggleOnionLayer(c);
  EXPECT_EQ(editor.onionKey(), "0");
  EXPECT_EQ(editor.onionComposite(0)->opaqueCount(), 0) << "a hidden layer alone shows nothing";
  a->visible = true;

  // The only onion layer removed from the document: the set counts as empty again.
  ASSERT_TRUE(editor.removeSelected());
  EXPECT_EQ(editor.onionKey(), "");
  // Must run before the composite below. The key already ignores the removed layer, but the set
  // still holds it, so C is not shown yet.
  EXPECT_FALSE(editor.onionShows(c)) << "the stale layer is still in the set";
  EXPECT_EQ(editor.onionComposite(0)->pixels(), Compositor::renderFrame(*doc, 0)->pixels());
  // Building the composite has dropped the removed layer, so the set is truly empty and C shows
  // again.
  EXPECT_TRUE(editor.onionShows(c));
  EXPECT_EQ(editor.onionComposite(5)->opaqueCount(), 0) << "a frame outside the document";
}

}  // namespace layer_picking_test
}  // namespace quorvel
