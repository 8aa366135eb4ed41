/*
 * Checks a property change, then hands a small closure to LayerStructure::run, so the nodes are
 * written only inside a structure step. Opacity, blend, label, lock and visibility go through
 * changeTargets, which gives one value to each node from targets; the other changes call run
 * directly, as they do not follow the picked set. The closures return null, so the active layer
 * stays where it is. Setting a value that is already there may still reach run, whose result then
 * tells whether a step was recorded.
 */
#include "app/src/editor/controller/layer_properties.h"

#include <algorithm>
#include <cmath>

#include "app/src/editor/controller/editor_core.h"
#include "app/src/editor/controller/layer_picking.h"
#include "app/src/editor/controller/layer_structure.h"

namespace quorvel {

bool LayerProperties::inDocument(const LayerNodePtr& node) const {
  const PixelDocument& doc = *core().document;
  return node && node != doc.root() && doc.containsNode(node);
}

std::vector<LayerNodePtr> LayerProperties::targets(const LayerNodePtr& node) {
  // The node itself must be picked for the others to follow: using the control of an unpicked row
  // changes that row alone, even while other rows are picked.
  if (core().picked.count(node) != 0) return picking().selectedNodes();
  return {node};
}

// A node outside the document is refused silently: changing it could not be recorded, so it would be
// a change that undo cannot reach.
template <class Apply>
bool LayerProperties::changeTargets(const LayerNodePtr& node, const QString& label, Apply apply) {
  if (!inDocument(node)) return false;
  const std::vector<LayerNodePtr> nodes = targets(node);
  return layerStructure().run(label, [&]() -> LayerNodePtr {
    for (const LayerNodePtr& target : nodes) apply(*target);
    return nullptr;
  });
}

bool LayerProperties::renameNode(const LayerNodePtr& node, const QString& text) {
  if (!inDocument(node)) return false;
  QString name = text.trimmed();
  // Compared before the cut, so an overlong text whose first 40 units equal the present name
  // passes here and is left for run to find unchanged.
  if (name.isEmpty() || name.toStdString() == node->name) return false;
  // Sizes count UTF-16 units. If the unit at index 39 opens a surrogate pair, 39 units are kept,
  // otherwise 40.
  if (name.size() > kMaxNameLength) {
    // Never cut between the two halves of a surrogate pair: the name must stay valid text.
    const int cut = name.at(kMaxNameLength - 1).isHighSurrogate() ? kMaxNameLength - 1 : kMaxNameLength;
    name.truncate(cut);
  }
  const std::string stored = name.toStdString();
  return layerStructure().run(QStringLiteral("Đổi tên lớp"), [&]() -> LayerNodePtr {
    node->name = stored;
    return nullptr;
  });
}

bool LayerProperties::setOpacity(const LayerNodePtr& node, double value) {
  // NaN would slip through the clamp, since its comparisons are all false, and has no meaningful
  // rounding. Infinity is refused too rather than clamped to an end.
  if (!std::isfinite(value)) return false;
  // For example 0.456 becomes 45.6, rounds to 46 and is stored as 0.46, while 1.7 is clamped and
  // stored as 1.
  const double hundredths = static_cast<double>(std::lround(std::clamp(value, 0.0, 1.0) * 100.0)) / 100.0;
  return changeTargets(node, QStringLiteral("Độ mờ lớp"), [&](LayerNode& target) { target.opacity = hundredths; });
}

bool LayerProperties::setBlend(const LayerNodePtr& node, LayerBlend blend) {
  return changeTargets(node, QStringLiteral("Chế độ hoà trộn"), [&](LayerNode& target) { target.blend = blend; });
}

bool LayerProperties::setLabel(const LayerNodePtr& node, LayerLabel label) {
  return changeTargets(node, QStringLiteral("Màu nhãn"), [&](LayerNode& target) { target.label = label; });
}

bool LayerProperties::toggleNodeLocked(const LayerNodePtr& node) {
  if (!inDocument(node)) return false;
  // Read once from the given node and captured, so a mixed selection ends up uniform. Flipping
  // each target by its own state would only swap the mix.
  const bool locked = !node->locked;
  return changeTargets(node, locked ? QStringLiteral("Khoá lớp") : QStringLiteral("Mở khoá lớp"),
                       [&](LayerNode& target) { target.locked = locked; });
}

bool LayerProperties::toggleNodeVisible(const LayerNodePtr& node) {
  if (!inDocument(node)) return false;
  const bool visible = !node->visible;
  return changeTargets(node, visible ? QStringLiteral("Hiện lớp") : QStringLiteral("Ẩn lớp"),
                       [&](LayerNode& target) { target.visible = visible; });
}

bool LayerProperties::toggleSolo(const LayerNodePtr& node) {
  if (!inDocument(node)) return false;
  // A layer is treated as a list of one leaf, so one path serves both kinds. The flag is written
  // to leaves only; a group's own node is not touched.
  const std::vector<LayerPtr> leaves = node->isLayer() ? std::vector<LayerPtr>{std::static_pointer_cast<Layer>(node)}
                                                       : static_cast<const LayerGroup&>(*node).leafList();
  // An empty group has nothing to flag. Without this exit all_of would answer true for the empty
  // list and a step would be tried for nothing.
  if (leaves.empty()) return false;
  // Leaves with solo on, off, on give true, so all three are turned on; only when all are on does
  // the action turn them off.
  const bool solo = !std::all_of(leaves.begin(), leaves.end(), [](const LayerPtr& leaf) { return leaf->solo; });
  return layerStructure().run(solo ? QStringLiteral("Solo lớp") : QStringLiteral("Bỏ solo"), [&]() -> LayerNodePtr {
    for (const LayerPtr& leaf : leaves) leaf->solo = solo;
    return nullptr;
  });
}

bool LayerProperties::setLayerPivot(int x, int y) {
  EditorCore& c = core();
  const PixelDocument& doc = *c.document;
  const bool onCanvas = x >= 0 && y >= 0 && x < doc.width && y < doc.height;
  const std::optional<PixelPoint> pivot = onCanvas ? std::optional<PixelPoint>(PixelPoint{x, y}) : std::nullopt;
  const LayerPtr layer = picking().activeLayer();
  // Two empty optionals compare equal, so clearing a pivot that is not set stops here without a
  // step.
  if (layer->pivot == pivot) return false;
  return layerStructure().run(onCanvas ? QStringLiteral("Đặt điểm khớp") : QStringLiteral("Xoá điểm khớp"),
                              [&]() -> LayerNodePtr {
                                layer->pivot = pivot;
                                return nullptr;
                              });
}

// The point (-1, -1) is outside a canvas of whatever size, which leads setLayerPivot into its
// clearing branch.
bool LayerProperties::clearPivot() { return setLayerPivot(-1, -1); }

bool LayerProperties::linkCel(int leaf, int sourceFrame, int targetFrame) {
  EditorCore& c = core();
  PixelDocument& doc = *c.document;
  if (sourceFrame == targetFrame) return false;
  // Bad indexes go on to the engine, whose range error becomes the notice.
  if (leaf >= 0 && leaf < doc.layerCount() && doc.isLayerLocked(leaf)) {
    c.setNotice(lockedLayerNotice(doc.layers()[static_cast<std::size_t>(leaf)]->name));
    return false;
  }
  return layerStructure().run(QStringLiteral("Liên kết cel"), [&]() -> LayerNodePtr {
    doc.linkCels(leaf, sourceFrame, {targetFrame});
    return nullptr;
  });
}

bool LayerProperties::unlinkCel(int frame, int leaf) {
  PixelDocument& doc = *core().document;
  // Guards the isLinked query only. Indexes out of range skip it and go on to unlinkCel inside
  // run, where an engine error is turned into the notice.
  const bool valid = frame >= 0 && frame < doc.frameCount() && leaf >= 0 && leaf < doc.layerCount();
  if (valid && !doc.isLinked(frame, leaf)) return false;
  return layerStructure().run(QStringLiteral("Bỏ liên kết cel"), [&]() -> LayerNodePtr {
    doc.unlinkCel(frame, leaf);
    return nullptr;
  });
}

}  // namespace quorvel
