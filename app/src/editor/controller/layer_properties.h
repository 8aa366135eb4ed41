#pragma once
// The properties of layer nodes (name, opacity, blend mode, colour label, lock, visibility, solo), the
// active layer's pivot and the linking of cels across frames. Each change is one structure step through
// LayerStructure and answers true exactly when a step was recorded. Opacity, blend, label, lock and
// visibility apply to every selected node when the node given is picked, else to that node alone.

#include <QString>

#include "app/src/editor/controller/editor_part.h"
#include "core/src/model/layers.h"

namespace quorvel {

class LayerProperties final : public EditorPart {
 public:
  // The most UTF-16 units a name set here keeps.
  static constexpr int kMaxNameLength = 40;

  explicit LayerProperties(EditorController& editor) : EditorPart(editor) {}

  // Trimmed and cut to kMaxNameLength; false for a blank or unchanged name.
  bool renameNode(const LayerNodePtr& node, const QString& text);
  // Clamped to 0..1 and taken to the nearest hundredth; false for a value that is not a number.
  bool setOpacity(const LayerNodePtr& node, double value);
  bool setBlend(const LayerNodePtr& node, LayerBlend blend);
  bool setLabel(const LayerNodePtr& node, LayerLabel label);
  // Every target takes the opposite of the given node's own state.
  bool toggleNodeLocked(const LayerNodePtr& node);
  bool toggleNodeVisible(const LayerNodePtr& node);
  // The layer, or every leaf under the group, all soloed unless all are soloed already (then all off).
  bool toggleSolo(const LayerNodePtr& node);
  // On the canvas the pivot becomes (x, y); anywhere else it is cleared.
  bool setLayerPivot(int x, int y);
  bool clearPivot();
  // The target frame's cel of the leaf shares the source frame's buffer and offset.
  bool linkCel(int leaf, int sourceFrame, int targetFrame);
  // The cel gets its own copy of a shared buffer; false for a cel that is not linked.
  bool unlinkCel(int frame, int leaf);

 private:
  std::vector<LayerNodePtr> targets(const LayerNodePtr& node);
  bool inDocument(const LayerNodePtr& node) const;
  template <class Apply>
  bool changeTargets(const LayerNodePtr& node, const QString& label, Apply apply);
};

}  // namespace quorvel
