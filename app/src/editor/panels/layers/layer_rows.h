#pragma once
// What one row of the layer panel shows, worked out from the controller as a plain value, so that the
// list can compare a row with what it showed last and repaint only the rows that changed. Also the drop
// rules of a drag over the rows: the zone under the probe point and where the dragged nodes go.

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "core/src/model/layers.h"
#include "core/src/model/rgba.h"

namespace quorvel {

class EditorController;
class PixelDocument;

// Where dragged nodes land relative to a row; into only over a group's row.
enum class LayerDrop { above, into, below };

struct LayerRowView {
  LayerNodePtr node;
  int depth = 0;
  int leafIndex = -1;                        // -1 for a group
  std::optional<std::int64_t> pixelCount;    // full mode, layers only
  QString name;
  bool group = false;
  bool collapsed = false;
  bool picked = false;
  bool active = false;                       // the active layer
  bool visible = true;                       // the node's own flag
  bool shownVisible = true;                  // the node and every group above it visible
  bool locked = false;
  LayerLabel label = LayerLabel::none;
  LayerBlend blend = LayerBlend::normal;
  int opacityPercent = 100;                  // the opacity × 100, rounded
  bool solo = false;
  bool pivot = false;
  std::optional<Color> dot;                  // full mode, layers only
  int leaves = 0;                            // groups: the leaf layers under it

  // The row's key: "layer-" and the leaf index, or "group-" and the group's name.
  QString key() const;

  friend bool operator==(const LayerRowView&, const LayerRowView&) = default;
};

// Every row of the controller's tree, top of the stack first. Pixel counts and colour dots are read in
// full mode only; the controller caches both per buffer revision.
std::vector<LayerRowView> layerRowViews(EditorController& controller, bool compact);

// The zone of a row that a point f = y ÷ row height falls in: for a group the top 30 % is above, the
// middle 40 % into and the rest below; for a layer the top half is above, the rest below.
LayerDrop dropZone(double y, double rowHeight, bool group);

struct DropPlace {
  LayerGroupPtr group;
  int index = 0;  // among the group's children before the move
};

// Where nodes dropped at a position of target go: into an expanded group (or onto its middle) at its
// top; otherwise beside target in its parent, just over it for above and just under it for below (so
// below a collapsed group is under the whole group). None when the nodes include target itself.
std::optional<DropPlace> dropPlace(const PixelDocument& document, const std::vector<LayerNodePtr>& nodes,
                                   const LayerNodePtr& target, LayerDrop position);

// Drops nodes on target through the controller's moveNodes (one undo step, none when nothing changes);
// false when nothing was asked of the controller or it refused.
bool acceptDrop(EditorController& controller, const std::vector<LayerNodePtr>& nodes, const LayerNodePtr& target,
                LayerDrop position);

// The nodes a drag from node's row carries: the selected nodes when node is picked among several, else
// node alone.
std::vector<LayerNodePtr> draggedNodes(EditorController& controller, const LayerNodePtr& node);

// The label of a blend mode as the panel shows it ("Bình thường", "Nhân", "Phủ sáng", "Cộng").
QString blendLabel(LayerBlend blend);

}  // namespace quorvel
