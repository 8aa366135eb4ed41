#pragma once
// The active leaf layer and, beside it, the nodes picked in the layer panel for operations on several
// nodes at once: which nodes an operation acts on, the tree flattened into rows, and folded groups.
// Picking and folding are view state: no history step, and the document is not marked dirty.
//
// Picked nodes may have left the document (an edit or an undo removed them); every reader here drops
// them first.

#include <vector>

#include "app/src/editor/controller/editor_part.h"
#include "app/src/editor/controller/layer_row_info.h"
#include "core/src/model/layers.h"

namespace quorvel {

class LayerPicking final : public EditorPart {
 public:
  explicit LayerPicking(EditorController& editor) : EditorPart(editor) {}

  // The leaf at the controller's layer index.
  LayerPtr activeLayer() const;
  // The one selected node when exactly one is selected, else the active layer.
  LayerNodePtr activeNode();
  // With nothing picked, the active layer alone; else the picked nodes in tree order, without those
  // that have a picked ancestor group (a picked group stands for its whole content).
  std::vector<LayerNodePtr> selectedNodes();
  // The given nodes in the tree's pre-order; nodes not in the document are left out.
  std::vector<LayerNodePtr> treeOrder(const std::vector<LayerNodePtr>& nodes) const;
  bool isPicked(const LayerNodePtr& node) const;
  // A plain click picks a group alone (its topmost leaf becomes active) or makes a layer active; a toggle
  // click adds or removes the node, keeping the active layer in the set. Nothing for a node outside the
  // document.
  void selectNode(const LayerNodePtr& node, bool toggle = false);
  void clearPicked();
  void selectAdjacentLayer(int delta);
  // Top of the stack first; a collapsed group's content has no rows.
  std::vector<LayerRowInfo> layerRows() const;
  void toggleCollapsed(const LayerGroupPtr& group);

  void dropStalePicks();
  // The tree's pre-order walk, root excluded, as the order operations on several nodes follow.
  std::vector<LayerNodePtr> preOrder() const;
};

}  // namespace quorvel
