#pragma once
// The one wrapper every layer-tree edit runs through: it ends a running stroke, records the edit as one
// structure step of the history, turns the engine's refusals into the notice (the structure is put back
// first, so a refused edit changes nothing), and brings the active layer and the picked nodes in line
// with the tree afterwards.

#include <functional>

#include <QString>

#include "app/src/editor/controller/editor_part.h"
#include "core/src/model/layers.h"

namespace quorvel {

class LayerStructure final : public EditorPart {
 public:
  // The edit may answer the node to focus: a layer becomes active (picks cleared), a group the only
  // picked node with its topmost leaf active. Without one, the active layer stays on its layer.
  using Edit = std::function<LayerNodePtr()>;
  // Runs after a recorded step, before listeners hear of it.
  using AfterStep = std::function<void()>;

  explicit LayerStructure(EditorController& editor) : EditorPart(editor) {}

  // True exactly when the document changed and one step was recorded.
  bool run(const QString& label, const Edit& edit, const AfterStep& afterStep = {});

 private:
  // Drops picks that left the document and keeps the remembered leaf active (or clamps the index).
  void resync(const LayerPtr& remembered, int oldLayer);
  void focus(const LayerNodePtr& node);
};

}  // namespace quorvel
