/*
 * Keeps two pieces of view state in the core in step: the index of the active leaf and the set of
 * picked nodes. An empty set stands for the active layer alone, and selectedNodes, activeNode and
 * isPicked all read it that way. The tree holds children bottom first, so preOrder gives
 * operations the stored order while layerRows reverses it for display.
 */
#include "app/src/editor/controller/layer_picking.h"

#include <algorithm>
#include <unordered_set>

#include "app/src/editor/controller/editor_core.h"

namespace quorvel {
namespace {

void walkRows(const LayerGroup& group, int depth, std::vector<LayerRowInfo>& rows) {
  // The reverse walk puts the topmost child first, and a group's row comes before its content.
  // With A, G (holding B and C) and D stored from the bottom, the rows are D, G, C, B, A, where C
  // and B have depth 1.
  for (auto it = group.children.nodes().rbegin(); it != group.children.nodes().rend(); ++it) {
    rows.push_back(LayerRowInfo{*it, depth});
    if ((*it)->isGroup()) {
      const auto& child = static_cast<const LayerGroup&>(**it);
      if (!child.collapsed) walkRows(child, depth + 1, rows);
    }
  }
}

}  // namespace

LayerPtr LayerPicking::activeLayer() const {
  const EditorCore& c = core();
  return c.document->layers()[static_cast<std::size_t>(c.layer)];
}

LayerNodePtr LayerPicking::activeNode() {
  std::vector<LayerNodePtr> selected = selectedNodes();
  if (selected.size() == 1) return selected.front();
  return activeLayer();
}

void LayerPicking::dropStalePicks() {
  EditorCore& c = core();
  std::erase_if(c.picked, [&](const LayerNodePtr& node) { return !c.document->containsNode(node); });
}

std::vector<LayerNodePtr> LayerPicking::preOrder() const { return core().document->root()->descendantList(); }

std::vector<LayerNodePtr> LayerPicking::treeOrder(const std::vector<LayerNodePtr>& nodes) const {
  // The set also folds duplicates, so a node given twice comes out once.
  const std::unordered_set<LayerNodePtr> wanted(nodes.begin(), nodes.end());
  std::vector<LayerNodePtr> out;
  for (const LayerNodePtr& node : preOrder()) {
    if (wanted.count(node) != 0) out.push_back(node);
  }
  return out;
}

std::vector<LayerNodePtr> LayerPicking::selectedNodes() {
  dropStalePicks();
  EditorCore& c = core();
  if (c.picked.empty()) return {activeLayer()};
  const PixelDocument& doc = *c.document;
  std::vector<LayerNodePtr> out;
  for (const LayerNodePtr& node : preOrder()) {
    if (c.picked.count(node) == 0) continue;
    // With a group and its child both picked, only the group is kept; otherwise an operation would
    // reach the child twice.
    const auto above = doc.ancestors(node);
    const bool coveredByGroup =
        std::any_of(above.begin(), above.end(), [&](const LayerGroupPtr& group) { return c.picked.count(group) != 0; });
    if (!coveredByGroup) out.push_back(node);
  }
  return out;
}

bool LayerPicking::isPicked(const LayerNodePtr& node) const {
  const EditorCore& c = core();
  if (c.picked.count(node) != 0) return true;
  // The active layer counts as picked only while the set is empty. Once a group is picked, its
  // topmost leaf is active but not itself picked.
  return c.picked.empty() && node == activeLayer();
}

void LayerPicking::selectNode(const LayerNodePtr& node, bool toggle) {
  EditorCore& c = core();
  const PixelDocument& doc = *c.document;
  if (!node || node == doc.root() || !doc.containsNode(node)) return;
  if (!toggle) {
    c.picked.clear();
    if (node->isLayer()) {
      c.layer = doc.indexOfLayer(node);
    } else {
      c.picked.insert(node);
      const std::vector<LayerPtr> leaves = static_cast<const LayerGroup&>(*node).leafList();
      // The last leaf is the topmost one. An empty group has none, so the active index stays where
      // it was.
      if (!leaves.empty()) c.layer = doc.indexOfLayer(leaves.back());
    }
  } else {
    dropStalePicks();
    // Turns the implied selection into a real one before the toggle. With A active and nothing
    // picked, a toggle on B leaves A and B picked, while a toggle on A inserts and erases it, so
    // the set ends empty.
    if (c.picked.empty()) c.picked.insert(activeLayer());
    if (c.picked.erase(node) == 0) {
      c.picked.insert(node);
      if (node->isLayer()) c.layer = doc.indexOfLayer(node);
    }
  }
  c.changed();
}

void LayerPicking::clearPicked() {
  EditorCore& c = core();
  if (c.picked.empty()) return;
  c.picked.clear();
  c.changed();
}

void LayerPicking::selectAdjacentLayer(int delta) {
  EditorCore& c = core();
  c.picked.clear();
  // Added in 64 bits so that an extreme delta cannot overflow. With 3 layers, index 2 and a delta
  // of 5 give 7, which the clamp brings back to 2.
  const std::int64_t next = std::int64_t{c.layer} + delta;
  c.layer = static_cast<int>(std::clamp<std::int64_t>(next, 0, c.document->layerCount() - 1));
  c.changed();
}

std::vector<LayerRowInfo> LayerPicking::layerRows() const {
  std::vector<LayerRowInfo> rows;
  walkRows(*core().document->root(), 0, rows);
  return rows;
}

void LayerPicking::toggleCollapsed(const LayerGroupPtr& group) {
  if (!group) return;
  EditorCore& c = core();
  group->collapsed = !group->collapsed;
  c.revision += 1;
  c.changed();
}

}  // namespace quorvel
