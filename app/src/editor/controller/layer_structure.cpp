/*
 * Runs an edit closure as one history step and repairs the view state around it. run remembers the
 * active leaf by pointer, lets editStructure call the closure, and calls resync before it uses the
 * outcome, whether the edit was refused, changed nothing or was recorded. focus comes after
 * resync, so a node the edit returns wins over the remembered leaf. A refusal ends in setNotice,
 * an unrecorded edit in changed, and a recorded one in pixelsChanged.
 */
#include "app/src/editor/controller/layer_structure.h"

#include <algorithm>

#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/editor_undo.h"
#include "app/src/editor/controller/layer_error_text.h"
#include "app/src/editor/controller/layer_picking.h"
#include "core/src/base/errors.h"

namespace quorvel {

void LayerStructure::resync(const LayerPtr& remembered, int oldLayer) {
  EditorCore& c = core();
  const PixelDocument& doc = *c.document;
  picking().dropStalePicks();
  // An edit can shift indexes, so the leaf is found again by identity. If it is gone, the old
  // index is clamped: 5 in a document that now has 3 layers becomes 2.
  const int now = doc.indexOfLayer(remembered);
  c.layer = now >= 0 ? now : std::clamp(oldLayer, 0, doc.layerCount() - 1);
}

void LayerStructure::focus(const LayerNodePtr& node) {
  EditorCore& c = core();
  const PixelDocument& doc = *c.document;
  if (!node || !doc.containsNode(node) || node == doc.root()) return;
  if (node->isLayer()) {
    c.picked.clear();
    c.layer = doc.indexOfLayer(node);
    return;
  }
  c.picked = {node};
  const std::vector<LayerPtr> leaves = static_cast<const LayerGroup&>(*node).leafList();
  if (!leaves.empty()) c.layer = doc.indexOfLayer(leaves.back());
}

bool LayerStructure::run(const QString& label, const Edit& edit, const AfterStep& afterStep) {
  EditorCore& c = core();
  PixelDocument& doc = *c.document;
  c.mutate();
  const int oldLayer = c.layer;
  const LayerPtr remembered = doc.layers()[static_cast<std::size_t>(oldLayer)];
  LayerNodePtr focusNode;
  bool recorded = false;
  try {
    recorded = undoPart().history().editStructure(doc, label.toStdString(), [&] { focusNode = edit(); });
  } catch (const LayerLockedException& error) {
    resync(remembered, oldLayer);
    // The index comes from the error and is looked up after the edit has ended, so it is
    // range-checked; one that fits no layer gives an empty name.
    const int leaf = error.layer();
    const std::string name =
        leaf >= 0 && leaf < doc.layerCount() ? doc.layers()[static_cast<std::size_t>(leaf)]->name : std::string();
    c.setNotice(lockedLayerNotice(name));
    return false;
  } catch (const EngineError& error) {
    // State, argument and range errors are the refusals the table maps; any other engine error is shown
    // as it is rather than let out of the controller.
    resync(remembered, oldLayer);
    c.setNotice(layerErrorText(error.what()));
    return false;
  }
  resync(remembered, oldLayer);
  focus(focusNode);
  if (!recorded) {
    c.changed();
    return false;
  }
  // Called once the active layer and the picks are in line with the new tree, so the callback can
  // rely on both.
  if (afterStep) afterStep();
  c.pixelsChanged();
  return true;
}

}  // namespace quorvel
