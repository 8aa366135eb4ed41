/*
 * Changes the shape of the layer tree: nodes are added, copied, removed, grouped, merged and
 * moved. An operation settles which nodes it acts on, tests the refusals it can foresee, and
 * passes a closure to LayerStructure::run, which makes it one step. The node a closure returns
 * takes the focus, and null leaves the active layer as it is. Limits are counted in leaves, so
 * groups themselves are free. The notices for the layer limit and the last layer have the same
 * wording as those mapped from engine errors.
 */
#include "app/src/editor/controller/layer_tree_edits.h"

#include <algorithm>
#include <unordered_set>

#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/layer_picking.h"
#include "app/src/editor/controller/layer_structure.h"
#include "core/src/edit/merge.h"

namespace quorvel {
namespace {

const QString kLayerLimit = QStringLiteral("Tối đa 256 lớp");
const QString kLastLayer = QStringLiteral("Tài liệu phải còn ít nhất 1 lớp");

int positionIn(const LayerGroup& group, const LayerNodePtr& node) {
  return PixelDocument::indexIn(group, node.get());
}

}  // namespace

bool LayerTreeEdits::canAddLayer() const { return core().document->layerCount() < PixelDocument::kMaxLayers; }

QString LayerTreeEdits::nextLayerName(const QString& base) const {
  const PixelDocument& doc = *core().document;
  std::unordered_set<std::string> taken{doc.root()->name};
  for (const LayerNodePtr& node : doc.root()->descendantList()) taken.insert(node->name);
  // Starts one past the leaf count and skips taken names, those of groups and the root included.
  // With 3 leaves and number 4 in use for this base, the answer ends in 5. The loop ends because
  // the set of names is finite.
  for (std::int64_t n = std::int64_t{doc.layerCount()} + 1;; ++n) {
    QString name = base + QLatin1Char(' ') + QString::number(n);
    if (taken.count(name.toStdString()) == 0) return name;
  }
}

// A group weighs as many leaves as it holds at any depth, so an empty one weighs 0. A group listed
// together with its own child would be counted twice; callers pass selectedNodes, which leaves
// such children out.
std::int64_t LayerTreeEdits::leafWeight(const std::vector<LayerNodePtr>& nodes) {
  std::int64_t count = 0;
  for (const LayerNodePtr& node : nodes) {
    count += node->isGroup() ? static_cast<std::int64_t>(static_cast<const LayerGroup&>(*node).leafList().size()) : 1;
  }
  return count;
}

std::pair<LayerGroupPtr, int> LayerTreeEdits::placeForNew() {
  const PixelDocument& doc = *core().document;
  const LayerNodePtr active = picking().activeNode();
  // A group takes the new node as its topmost child. A layer gets it directly above itself, so
  // next to a layer at position 1 the new node goes to 2.
  if (active->isGroup()) {
    auto group = std::static_pointer_cast<LayerGroup>(active);
    return {group, static_cast<int>(group->children.size())};
  }
  LayerGroupPtr parent = doc.parentOf(active);
  return {parent, positionIn(*parent, active) + 1};
}

bool LayerTreeEdits::addLayer(const std::optional<QString>& name) {
  EditorCore& c = core();
  if (!canAddLayer()) {
    c.setNotice(kLayerLimit);
    return false;
  }
  const std::string layerName = name.value_or(nextLayerName()).toStdString();
  return layerStructure().run(QStringLiteral("Thêm lớp"), [&]() -> LayerNodePtr {
    const auto [parent, at] = placeForNew();
    return c.document->addLayerTo(parent, layerName, at);
  });
}

bool LayerTreeEdits::addGroup(const std::optional<QString>& name) {
  EditorCore& c = core();
  // No test of canAddLayer is needed here, as the limit counts leaves and a new group has none.
  const std::string groupName = name.value_or(nextLayerName(QStringLiteral("Nhóm"))).toStdString();
  return layerStructure().run(QStringLiteral("Thêm nhóm"), [&]() -> LayerNodePtr {
    const auto [parent, at] = placeForNew();
    return c.document->addGroup(groupName, at, parent);
  });
}

bool LayerTreeEdits::duplicateSelected() {
  EditorCore& c = core();
  const std::vector<LayerNodePtr> nodes = picking().selectedNodes();
  // The whole selection is weighed before the first copy is made. With 200 layers, copying 56
  // gives 256 and passes, while 57 is refused.
  if (leafWeight(nodes) + c.document->layerCount() > PixelDocument::kMaxLayers) {
    c.setNotice(kLayerLimit);
    return false;
  }
  return layerStructure().run(QStringLiteral("Nhân bản lớp"), [&] {
    LayerNodePtr last;
    // Only the copy of the last node in tree order is kept for the focus, so after copying several
    // nodes that one is selected.
    for (const LayerNodePtr& node : nodes) last = c.document->duplicateNode(node);
    return last;
  });
}

bool LayerTreeEdits::removeSelected() {
  EditorCore& c = core();
  const std::vector<LayerNodePtr> nodes = picking().selectedNodes();
  // Equal weight means that all the leaves are selected. With 3 layers, a group of 2 may go, but
  // not all 3; an empty group weighs 0 and passes.
  if (leafWeight(nodes) >= c.document->layerCount()) {
    c.setNotice(kLastLayer);
    return false;
  }
  const QString label = nodes.size() == 1 ? QStringLiteral("Xoá lớp")
                                          : QStringLiteral("Xoá ") + QString::number(nodes.size()) + QStringLiteral(" lớp");
  return layerStructure().run(label, [&]() -> LayerNodePtr {
    // Goes backwards through tree order, and containsNode skips a node that an earlier removal
    // already took out of the document.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
      if (c.document->containsNode(*it)) c.document->removeNode(*it);
    }
    return nullptr;
  });
}

bool LayerTreeEdits::groupSelected() {
  EditorCore& c = core();
  const std::vector<LayerNodePtr> nodes = picking().selectedNodes();
  // front needs no test for an empty list: with nothing picked, selectedNodes answers the active
  // layer.
  const LayerGroupPtr parent = c.document->parentOf(nodes.front());
  const bool oneParent = std::all_of(nodes.begin(), nodes.end(),
                                     [&](const LayerNodePtr& node) { return c.document->parentOf(node) == parent; });
  if (!oneParent) {
    c.setNotice(QStringLiteral("Chỉ nhóm được các lớp cùng một nhóm cha"));
    return false;
  }
  const std::string name = nextLayerName(QStringLiteral("Nhóm")).toStdString();
  return layerStructure().run(QStringLiteral("Nhóm lớp"),
                              [&]() -> LayerNodePtr { return groupNodes(*c.document, nodes, name); });
}

bool LayerTreeEdits::ungroupSelected() {
  EditorCore& c = core();
  const LayerNodePtr active = picking().activeNode();
  // A selected group is dissolved itself; for a layer it is the group that directly holds it. A
  // layer right under the root has no group to dissolve and is refused below.
  const LayerGroupPtr group =
      active->isGroup() ? std::static_pointer_cast<LayerGroup>(active) : c.document->parentOf(active);
  if (!group || group == c.document->root()) {
    c.setNotice(QStringLiteral("Lớp không nằm trong nhóm nào"));
    return false;
  }
  return layerStructure().run(QStringLiteral("Bỏ nhóm"), [&]() -> LayerNodePtr {
    ungroup(*c.document, group);
    // A layer outlives its group and keeps the focus. A dissolved group cannot be focused, so null
    // leaves the active leaf in place.
    return active->isLayer() ? active : nullptr;
  });
}

bool LayerTreeEdits::mergeDown() {
  EditorCore& c = core();
  const LayerNodePtr active = picking().activeNode();
  if (active->isGroup()) {
    auto group = std::static_pointer_cast<LayerGroup>(active);
    return layerStructure().run(QStringLiteral("Gộp nhóm"), [&]() -> LayerNodePtr {
      return c.document->layers()[static_cast<std::size_t>(mergeGroup(*c.document, group))];
    });
  }
  const int leaf = c.document->indexOfLayer(active);
  if (leaf == 0) {
    c.setNotice(QStringLiteral("Không có lớp bên dưới"));
    return false;
  }
  return layerStructure().run(QStringLiteral("Gộp xuống"), [&]() -> LayerNodePtr {
    // The namespace must be written out: inside this class a plain mergeDown finds the member
    // function, which takes no arguments.
    return c.document->layers()[static_cast<std::size_t>(quorvel::mergeDown(*c.document, leaf))];
  });
}

bool LayerTreeEdits::moveNodes(const std::vector<LayerNodePtr>& nodes, const LayerGroupPtr& group, int index) {
  EditorCore& c = core();
  if (nodes.empty() || !group) return false;
  for (const LayerNodePtr& node : nodes) {
    // Moving a group into its own subtree would cut both off from the root, so it is refused
    // before a step starts.
    if (node && node->isGroup() && static_cast<const LayerGroup&>(*node).containsNode(group.get())) {
      c.setNotice(QStringLiteral("Không thể đưa nhóm vào chính nó"));
      return false;
    }
  }
  // Tree order makes the result independent of the order of the clicks, and it drops duplicates
  // and nodes outside the document.
  const std::vector<LayerNodePtr> ordered = picking().treeOrder(nodes);
  if (ordered.empty()) return false;
  const QString label = ordered.size() == 1
                            ? QStringLiteral("Sắp xếp lớp")
                            : QStringLiteral("Sắp xếp ") + QString::number(ordered.size()) + QStringLiteral(" lớp");
  return layerStructure().run(label, [&]() -> LayerNodePtr {
    PixelDocument& doc = *c.document;
    // The insertion point, counted while the nodes are still in place. With A, B, C, D, moving A
    // and C to 4 first puts A at 3, giving B, C, D, A; then C also goes to 3, giving B, D, A, C.
    int p = index;
    for (const LayerNodePtr& node : ordered) {
      int count = static_cast<int>(group->children.size());
      if (doc.parentOf(node) == group) {
        // Taking out a sibling below the insertion point shifts that point down by one; a sibling
        // at or above it does not.
        if (positionIn(*group, node) < p) p -= 1;
        // The engine counts positions with the node already taken out.
        count -= 1;
      }
      // The clamp sends an index below 0 to the bottom and one past the end to the top.
      doc.moveNode(node, group, std::clamp(p, 0, count));
      // Read back from the tree, so the next node lands directly above this one and the moved
      // nodes stay together in order.
      p = positionIn(*group, node) + 1;
    }
    // One moved node takes the focus. With several, null is returned because focusing one would
    // replace the picks.
    return ordered.size() == 1 ? ordered.front() : nullptr;
  });
}

}  // namespace quorvel
