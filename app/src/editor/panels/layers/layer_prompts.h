#pragma once
// The two name prompts of the layer panel, over the window of a context widget: renaming a node, and
// naming a part cut out of the selection. Both finish later; the answer is applied to the controller as
// it is then, and dropped when the controller is gone.

class QWidget;

#include "core/src/model/layers.h"

namespace quorvel {

class EditorController;

// The longest name the prompts accept.
inline constexpr int kLayerNameMax = 40;

// "Đổi tên lớp" (or "Đổi tên nhóm" for a group), starting from the node's name; the answer goes to
// renameNode, and nothing happens when the node has left the document meanwhile.
void askRenameNode(QWidget* context, EditorController& controller, const LayerNodePtr& node);

// Without a selection that holds a pixel, extractPart runs at once without a name, so the controller
// refuses with its notice. Otherwise "Cắt bộ phận ra lớp" asks for the part's name, offering the next
// free "Bộ phận" name, and the answer goes to extractPart; a cancelled prompt does nothing.
void askExtractPart(QWidget* context, EditorController& controller);

// Whether the controller has a selection with at least one selected pixel.
bool hasSelectedPixels(const EditorController& controller);

}  // namespace quorvel
