#pragma once
// Reshaping the layer tree while carrying every frame's pixels along: merging a layer down, flattening
// a group into one layer, grouping and ungrouping siblings, and moving selected pixels into a new layer.
// None of them writes into a buffer that existed before the call (changed cels get new buffers, and
// cels that shared a buffer share the new one), so each can run inside a structure step of the history.
// Every check runs before the first change: a refused call leaves the document as it was.

#include <string>
#include <vector>

#include "core/src/model/layers.h"

namespace quorvel {

class PixelDocument;
class Selection;

// Blends the leaf into the leaf just below it in the flat leaf list (which may sit in another group), in
// every frame, and removes it; answers the merged layer's index (leaf - 1). A hidden leaf adds nothing.
// Errors: RangeError naming "index"; StateError "No layer below" for leaf 0; LayerLockedException for
// leaf - 1 when the receiving layer or a group above it is locked (the upper layer's lock does not matter).
int mergeDown(PixelDocument& document, int leaf);

// Replaces the group by one layer holding its children flattened in every frame; the group's visibility,
// opacity, blend and label move to the layer, not into its pixels. Answers the new leaf index.
// ArgumentError "Node "<name>" is not in this document" for a group outside the tree or the root; an
// empty group adds a layer, so it meets the layer limit (StateError "Layer limit (256) reached").
int mergeGroup(PixelDocument& document, const LayerGroupPtr& group);

// Wraps sibling nodes in a new group at the place of the lowest of them, children in their old order
// whatever the order of the list. ArgumentErrors "Nothing to group", "Node "<name>" is not in this
// document", "Grouped nodes must share one parent", "Duplicate nodes"; StateError
// "Group nesting limit (8) reached".
LayerGroupPtr groupNodes(PixelDocument& document, const std::vector<LayerNodePtr>& nodes, const std::string& name);

// Puts the group's children in its place, in order; the group's own attributes are dropped.
// ArgumentError "Node "<name>" is not in this document" for a group outside the tree or the root.
void ungroup(PixelDocument& document, const LayerGroupPtr& group);

// Moves the selected pixels (as seen on the canvas) of the leaf, in every frame, into a new layer of that
// name just above it, at the same cel offsets; answers the new leaf index. Pixels of value 0 never move.
// Errors in this order: RangeError naming "layer"; ArgumentError "Selection size does not match the
// canvas"; LayerLockedException; StateError "Layer limit (256) reached".
int extractSelection(PixelDocument& document, int leaf, const Selection& selection, const std::string& name);

}  // namespace quorvel
