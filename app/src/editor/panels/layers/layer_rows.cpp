/*
 * Turns the controller's layer tree into a flat list of plain row values and turns a drop on a row
 * into a move in that tree. layerRowViews makes one pass over the rows and carries each group's
 * effective visibility down to the rows under it. For a drag, draggedNodes picks the cargo,
 * dropZone turns the pointer height into a position, and acceptDrop has dropPlace translate that
 * position into a parent and child index before it calls moveNodes. Nothing is kept here between
 * calls; all state stays in the controller and its document.
 */
#include "app/src/editor/panels/layers/layer_rows.h"

#include <algorithm>
#include <cmath>

#include "app/src/editor/controller/editor_controller.h"
#include "app/src/editor/controller/layer_row_info.h"
#include "core/src/model/document.h"

namespace quorvel {

namespace {

constexpr double kGroupAboveEdge = 0.3;
constexpr double kGroupBelowEdge = 0.7;
constexpr double kLayerMiddle = 0.5;

// Compares node pointers, not contents, so two layers with equal settings are still told apart; -1
// when node is not a direct child.
int indexIn(const LayerGroup& group, const LayerNodePtr& node) {
  const auto it = std::find(group.children.begin(), group.children.end(), node);
  return it == group.children.end() ? -1 : static_cast<int>(it - group.children.begin());
}

}  // namespace

QString LayerRowView::key() const {
  return group ? QStringLiteral("group-") + name : QStringLiteral("layer-") + QString::number(leafIndex);
}

std::vector<LayerRowView> layerRowViews(EditorController& controller, bool compact) {
  const PixelDocument& document = controller.document();
  const std::vector<LayerRowInfo> rows = controller.layerRows();
  // Compact rows show no counts, so the controller is not asked for them.
  const std::vector<std::int64_t> counts = compact ? std::vector<std::int64_t>{} : controller.layerPixelCounts();
  std::vector<LayerRowView> views;
  views.reserve(rows.size());
  // Rows come in pre-order with a group's rows right after its own, so the effective visibility of the
  // group above a row is the last one recorded one level up.
  std::vector<bool> shownAt;
  for (const LayerRowInfo& row : rows) {
    const LayerNode& node = *row.node;
    LayerRowView view;
    view.node = row.node;
    view.depth = row.depth;
    view.name = QString::fromStdString(node.name);
    view.group = node.isGroup();
    view.visible = node.visible;
    view.locked = node.locked;
    view.label = node.label;
    view.blend = node.blend;
    // Rounds instead of truncating: as a double, 0.29 * 100 comes out just under 29 and a plain
    // cast would show 28.
    view.opacityPercent = static_cast<int>(std::lround(node.opacity * 100));
    // A hidden group at depth 0 records false in slot 0, so its child at depth 1 reads false there
    // and counts as hidden even if its own flag is on.
    const bool parentShown = row.depth == 0 || (row.depth - 1 < static_cast<int>(shownAt.size()) && shownAt[row.depth - 1]);
    view.shownVisible = node.visible && parentShown;
    // Cuts off the slots of deeper groups already finished, or adds one on entering a group.
    shownAt.resize(static_cast<std::size_t>(row.depth) + 1);
    shownAt[static_cast<std::size_t>(row.depth)] = view.shownVisible;
    view.picked = controller.isPicked(row.node);
    if (view.group) {
      const auto& group = static_cast<const LayerGroup&>(node);
      view.collapsed = group.collapsed;
      // A nested group, or any group in compact mode, keeps leaves at 0.
      if (!compact && row.depth == 0) view.leaves = static_cast<int>(group.leafList().size());
    } else {
      const auto& layer = static_cast<const Layer&>(node);
      view.leafIndex = document.indexOfLayer(row.node);
      view.active = view.leafIndex == controller.layer();
      view.solo = layer.solo;
      view.pivot = layer.pivot.has_value();
      if (!compact) {
        // An index outside counts leaves pixelCount empty rather than reading past the vector.
        if (view.leafIndex >= 0 && view.leafIndex < static_cast<int>(counts.size())) {
          view.pixelCount = counts[static_cast<std::size_t>(view.leafIndex)];
        }
        view.dot = controller.layerDot(view.leafIndex);
      }
    }
    views.push_back(std::move(view));
  }
  return views;
}

LayerDrop dropZone(double y, double rowHeight, bool group) {
  // A row without height gives f = 0, which means above. At y = 20 of 46, f is about 0.43: into
  // for a group, above for a layer.
  const double f = rowHeight > 0 ? y / rowHeight : 0;
  if (!group) return f < kLayerMiddle ? LayerDrop::above : LayerDrop::below;
  if (f < kGroupAboveEdge) return LayerDrop::above;
  return f <= kGroupBelowEdge ? LayerDrop::into : LayerDrop::below;
}

std::optional<DropPlace> dropPlace(const PixelDocument& document, const std::vector<LayerNodePtr>& nodes,
                                   const LayerNodePtr& target, LayerDrop position) {
  if (!target || std::find(nodes.begin(), nodes.end(), target) != nodes.end()) return std::nullopt;
  if (target->isGroup()) {
    auto group = std::static_pointer_cast<LayerGroup>(target);
    // The row just under an expanded group is its own first child, so below means inside it; into
    // enters a collapsed group too.
    if (position == LayerDrop::into || (position == LayerDrop::below && !group->collapsed)) {
      // Children are stored bottom to top, so the index past the last one is the top of the group.
      return DropPlace{group, static_cast<int>(group->children.size())};
    }
  }
  const LayerGroupPtr parent = document.parentOf(target);
  if (!parent) return std::nullopt;
  // With children A, B, C and target B, at is 1: above gives 2, between B and C, and below gives
  // 1, between A and B.
  const int at = indexIn(*parent, target);
  // "into" is never reported over a layer; should one arrive it counts as above, like no position.
  return DropPlace{parent, at + (position == LayerDrop::below ? 0 : 1)};
}

bool acceptDrop(EditorController& controller, const std::vector<LayerNodePtr>& nodes, const LayerNodePtr& target,
                LayerDrop position) {
  const std::optional<DropPlace> place = dropPlace(controller.document(), nodes, target, position);
  if (!place) return false;
  return controller.moveNodes(nodes, place->group, place->index);
}

std::vector<LayerNodePtr> draggedNodes(EditorController& controller, const LayerNodePtr& node) {
  // Dragging an unpicked row carries that row alone, even while others are picked.
  if (controller.picked().contains(node) && controller.picked().size() > 1) return controller.selectedNodes();
  return {node};
}

QString blendLabel(LayerBlend blend) {
  switch (blend) {
    case LayerBlend::normal: return QStringLiteral("Bình thường");
    case LayerBlend::multiply: return QStringLiteral("Nhân");
    case LayerBlend::screen: return QStringLiteral("Phủ sáng");
    case LayerBlend::add: return QStringLiteral("Cộng");
  }
  // Reached just for a value outside the enumerators; the switch has no default, so compilers can
  // warn when a new blend mode lacks a label.
  return {};
}

}  // namespace quorvel
