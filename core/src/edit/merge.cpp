/*
 * Changes the shape of the layer tree and builds the matching cels for the layers involved. Each
 * operation checks its arguments first and then opens a StructureEdit. Where pixels change, the
 * new cels are gathered as a column with one entry per frame, filed under its layer in the edit,
 * and the tree is altered before commit. Cels are read by leaf index, so the columns must be
 * finished while the old tree still stands. Results are written into fresh buffers, and tables
 * keyed by source buffer and offset let linked cels share them in mergeDown and extractSelection.
 */
#include "core/src/edit/merge.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "core/src/model/composite.h"
#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/model/selection.h"
#include "core/src/model/structure_edit.h"

namespace quorvel {

namespace {

using Internals = detail::DocumentInternals;

void checkLeaf(const PixelDocument& document, int leaf, const char* name) {
  const auto count = static_cast<std::int64_t>(document.layerCount());
  if (leaf < 0 || leaf >= count) throw RangeError::index(leaf, count, name);
}

// The node's parent and its position there; the node is known to be in the tree.
std::pair<LayerGroupPtr, std::size_t> placeOf(const PixelDocument& document, const LayerNodePtr& node) {
  LayerGroupPtr parent = document.parentOf(node);
  // The position holds until the parent's children change, so callers use it at once or allow for
  // the shift.
  return {parent, static_cast<std::size_t>(PixelDocument::indexIn(*parent, node.get()))};
}

// u - l without overflow. Offsets the document accepts are at most a canvas side; anything farther lies
// wholly off the buffer, and the clamped value keeps it there.
int relativeOffset(int u, int l) {
  // 2^20 keeps the result well inside int. Without the clamp, a difference such as 2^31 would wrap
  // on narrowing and could bring a far cel back onto the buffer.
  constexpr std::int64_t kFar = std::int64_t{1} << 20;
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{u} - l, -kFar, kFar));
}

}  // namespace

int mergeDown(PixelDocument& document, int leaf) {
  checkLeaf(document, leaf, "index");
  if (leaf == 0) throw StateError("No layer below");
  if (document.isLayerLocked(leaf - 1)) throw LayerLockedException(leaf - 1);

  // Both layers are held by value: upper must outlive its removal from the tree, and lower is the
  // key of the new column.
  const LayerPtr upper = document.layers()[static_cast<std::size_t>(leaf)];
  const LayerPtr lower = document.layers()[static_cast<std::size_t>(leaf - 1)];
  StructureEdit edit(document);
  // One merged buffer per distinct (lower buffer, upper buffer, relative offset): linked cels stay linked.
  // The keys hold the buffers, so no address in them can be reused while the table lives.
  std::map<std::tuple<PixelBufferPtr, PixelBufferPtr, int, int>, PixelBufferPtr> merged;
  std::vector<CelPtr> column;
  column.reserve(static_cast<std::size_t>(document.frameCount()));
  for (int f = 0; f < document.frameCount(); ++f) {
    const CelPtr& l = document.cel(f, leaf - 1);
    const CelPtr& u = document.cel(f, leaf);
    const int dx = relativeOffset(u->dx(), l->dx()), dy = relativeOffset(u->dy(), l->dy());
    // The lookup inserts a null buffer for a new key, so a null here means this combination has
    // not been blended yet. The reference writes the finished buffer straight into the table for
    // later frames.
    PixelBufferPtr& buffer = merged[{l->buffer(), u->buffer(), dx, dy}];
    if (!buffer) {
      // Starting from a copy of the lower buffer fixes the result's size and offset to the lower
      // cel's. An upper cel at 5 over a lower one at 2 is therefore blended at 3.
      buffer = l->buffer()->copy();
      if (upper->visible) {
        Compositor::blendInto(*buffer, *u->buffer(), BlendOptions{dx, dy, upper->opacity, upper->blend, std::nullopt});
      }
    }
    column.push_back(std::make_shared<const Cel>(buffer, l->dx(), l->dy()));
  }
  edit.columns()[lower] = std::move(column);
  // Must follow the loop above, because taking the layer out of the tree shifts the leaf indices
  // used to fetch the cels.
  Internals::detach(document, upper);
  edit.commit();
  return leaf - 1;
}

int mergeGroup(PixelDocument& document, const LayerGroupPtr& group) {
  document.checkInTree(group);
  const std::vector<LayerPtr> leaves = group->leafList();
  // Only an empty group adds to the leaf count.
  if (leaves.empty()) document.checkLayerRoom(1);

  LayerOptions options;
  options.visible = group->visible;
  options.opacity = group->opacity;
  options.blend = group->blend;
  options.label = group->label;
  // Takes the first pivot found in leaf order; when no leaf has one, the new layer has none set
  // here.
  for (const LayerPtr& leaf : leaves) {
    if (leaf->pivot) {
      options.pivot = leaf->pivot;
      break;
    }
  }
  auto layer = std::make_shared<Layer>(group->name, options);

  std::vector<CelPtr> column;
  column.reserve(static_cast<std::size_t>(document.frameCount()));
  for (int f = 0; f < document.frameCount(); ++f) {
    auto buffer = std::make_shared<PixelBuffer>(document.width, document.height);
    // Rendering needs the group still in the tree with its children, so every frame is drawn
    // before the edit opens.
    detail::render(document, *group, f, *buffer, false);
    column.push_back(std::make_shared<const Cel>(std::move(buffer)));
  }

  StructureEdit edit(document);
  edit.columns().emplace(layer, std::move(column));
  const auto [parent, at] = placeOf(document, group);
  // The position was read before the erase, and the new layer goes in at that same index, so its
  // siblings keep their order.
  parent->children.erase(at);
  parent->children.insert(at, layer);
  edit.commit();
  return document.indexOfLayer(layer);
}

LayerGroupPtr groupNodes(PixelDocument& document, const std::vector<LayerNodePtr>& nodes, const std::string& name) {
  if (nodes.empty()) throw ArgumentError("Nothing to group");
  for (const LayerNodePtr& node : nodes) document.checkInTree(node);
  const LayerGroupPtr parent = document.parentOf(nodes.front());
  for (const LayerNodePtr& node : nodes) {
    if (document.parentOf(node) != parent) throw ArgumentError("Grouped nodes must share one parent");
  }
  std::vector<std::size_t> positions;
  positions.reserve(nodes.size());
  for (const LayerNodePtr& node : nodes) positions.push_back(placeOf(document, node).second);
  std::sort(positions.begin(), positions.end());
  // Sorting puts equal positions side by side, so a node listed twice is found by comparing
  // neighbours.
  if (std::adjacent_find(positions.begin(), positions.end()) != positions.end()) {
    throw ArgumentError("Duplicate nodes");
  }

  LayerGroupOptions options;
  // Reading the children by sorted position gives tree order. For siblings A, B, C, D and the list
  // D, B the positions are 1 and 3, and the group holds B, D.
  for (std::size_t at : positions) options.children.push_back(parent->children[at]);
  auto group = std::make_shared<LayerGroup>(name, std::move(options));
  document.checkDepth(group, parent);

  StructureEdit edit(document);
  // Erasing from the highest position down keeps the remaining positions valid. In the example 3
  // goes before 1, leaving A, C, and the group is put in at 1: A, group, C.
  for (auto it = positions.rbegin(); it != positions.rend(); ++it) parent->children.erase(*it);
  parent->children.insert(positions.front(), group);
  edit.commit();
  return group;
}

void ungroup(PixelDocument& document, const LayerGroupPtr& group) {
  document.checkInTree(group);
  StructureEdit edit(document);
  const auto [parent, at] = placeOf(document, group);
  // The list is copied because the next line empties the group; the nodes leave it before they
  // join the parent. For a group at position 2 with three children they land at 2, 3 and 4, and an
  // empty group simply disappears. No column is touched, since the leaves stay the same objects.
  const std::vector<LayerNodePtr> children = group->children.nodes();
  group->children.clear();
  parent->children.erase(at);
  for (std::size_t k = 0; k < children.size(); ++k) parent->children.insert(at + k, children[k]);
  edit.commit();
}

int extractSelection(PixelDocument& document, int leaf, const Selection& selection, const std::string& name) {
  checkLeaf(document, leaf, "layer");
  if (selection.width() != document.width || selection.height() != document.height) {
    throw ArgumentError("Selection size does not match the canvas");
  }
  if (document.isLayerLocked(leaf)) throw LayerLockedException(leaf);
  // Asked before any buffer is built, so reaching the layer limit costs no work and changes
  // nothing.
  document.checkLayerRoom(1);

  const LayerPtr source = document.layers()[static_cast<std::size_t>(leaf)];
  LayerOptions options;
  options.opacity = source->opacity;
  options.blend = source->blend;
  options.label = source->label;
  options.pivot = source->pivot;
  auto layer = std::make_shared<Layer>(name, options);

  const std::vector<std::uint8_t>& mask = selection.mask();
  const std::int64_t width = document.width, height = document.height;
  // One split per distinct (buffer, offset), so linked cels stay linked on both sides.
  std::map<std::tuple<PixelBufferPtr, int, int>, std::pair<PixelBufferPtr, PixelBufferPtr>> splits;
  std::vector<CelPtr> rest;
  std::vector<CelPtr> extracted;
  for (int f = 0; f < document.frameCount(); ++f) {
    const CelPtr& cel = document.cel(f, leaf);
    auto& split = splits[{cel->buffer(), cel->dx(), cel->dy()}];
    if (!split.first) {
      const PixelBuffer& from = *cel->buffer();
      PixelBufferPtr kept = from.copy();
      // Same size as the source, so index k means the same cell in all three buffers.
      auto moved = std::make_shared<PixelBuffer>(from.width(), from.height());
      const std::int64_t w = from.width();
      const PixelVector& pixels = from.pixels();
      for (std::size_t k = 0; k < pixels.size(); ++k) {
        if (pixels[k] == 0) continue;
        // Turns the flat index into a canvas cell. With w = 10 and a cel offset of (5, -1), k = 23
        // is column 3, row 2 of the buffer and (8, 1) on the canvas; on a canvas 32 wide that is
        // mask index 40.
        const std::int64_t cx = cel->dx() + static_cast<std::int64_t>(k) % w;
        const std::int64_t cy = cel->dy() + static_cast<std::int64_t>(k) / w;
        // Pixels hanging off the canvas have no mask cell, so they stay in the source layer.
        if (cx < 0 || cy < 0 || cx >= width || cy >= height) continue;
        if (mask[static_cast<std::size_t>(cx + cy * width)] == 0) continue;
        moved->pixels()[k] = pixels[k];
        kept->pixels()[k] = 0;
      }
      split = {std::move(kept), std::move(moved)};
    }
    // Both halves keep the old offset, so the picture does not shift. A frame without selected
    // pixels still gets a cel in the new layer, with a blank buffer.
    rest.push_back(std::make_shared<const Cel>(split.first, cel->dx(), cel->dy()));
    extracted.push_back(std::make_shared<const Cel>(split.second, cel->dx(), cel->dy()));
  }

  StructureEdit edit(document);
  edit.columns()[source] = std::move(rest);
  edit.columns().emplace(layer, std::move(extracted));
  const auto [parent, at] = placeOf(document, source);
  parent->children.insert(at + 1, layer);
  edit.commit();
  return document.indexOfLayer(layer);
}

}  // namespace quorvel
