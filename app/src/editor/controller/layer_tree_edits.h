#pragma once
// Edits of the layer tree: adding layers and groups, duplicating, removing, grouping, ungrouping,
// merging and moving nodes. Each is one structure step through LayerStructure, acts on the nodes the
// picking names, and answers true exactly when the document changed. Locks do not stop these edits,
// except where the engine refuses a pixel change (the layer that takes a merge).

#include <optional>
#include <vector>

#include <QString>

#include "app/src/editor/controller/editor_part.h"
#include "core/src/model/layers.h"

namespace quorvel {

class LayerTreeEdits final : public EditorPart {
 public:
  explicit LayerTreeEdits(EditorController& editor) : EditorPart(editor) {}

  bool canAddLayer() const;
  // base + " " + the first number from the leaf count + 1 on that no node of the tree is named.
  QString nextLayerName(const QString& base = QStringLiteral("Lớp")) const;
  // Inside the active node when it is a group (on top), else directly above it.
  bool addLayer(const std::optional<QString>& name = std::nullopt);
  bool addGroup(const std::optional<QString>& name = std::nullopt);
  bool duplicateSelected();
  bool removeSelected();
  bool groupSelected();
  bool ungroupSelected();
  bool mergeDown();
  // index is a position among the group's children as they are before the move; the nodes end up next
  // to each other, in tree order, from that place on.
  bool moveNodes(const std::vector<LayerNodePtr>& nodes, const LayerGroupPtr& group, int index);

 private:
  // Where a new node goes: the parent and the position in it.
  std::pair<LayerGroupPtr, int> placeForNew();
  // Leaves a layer (1) or a group (its leaves) stands for.
  static std::int64_t leafWeight(const std::vector<LayerNodePtr>& nodes);
};

}  // namespace quorvel
