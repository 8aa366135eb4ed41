/*
 * Holds the pixel document: a tree of groups and layers, the frames, and a table of cels addressed
 * by frame and leaf index. The leaf index and parent links are a cache that reindex rebuilds from
 * the tree, and column i of every cel row belongs to leaf i. Structural edits therefore check
 * their arguments first, open a StructureEdit, supply a column for each new leaf, change the
 * children and then commit. Snapshot and restore copy the whole document while keeping linked cels
 * linked.
 */
#include "core/src/model/document.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "core/src/model/composite.h"
#include "core/src/base/errors.h"
#include "core/src/model/structure_edit.h"
#include "core/src/util/parallel.h"

namespace quorvel {

namespace {

// The names run from bottom to top: the first becomes leaf 0, which render blends first. The list
// is static, so the constructor can hold a reference to it.
const std::vector<std::string>& defaultLayerNames() {
  static const std::vector<std::string> names = {"Màu nền", "Đổ bóng", "Nét viền"};
  return names;
}

const char* const kRootName = "Gốc";
// duplicateNode adds this to the top node of a clone only; nodes nested inside keep their names.
const char* const kCopySuffix = " (bản sao)";

}  // namespace

std::string_view colorModeName(ColorMode mode) { return kColorModeTable.name(mode); }

ColorMode colorModeFromName(std::string_view name) { return kColorModeTable.valueNamed(name); }

// ---- Construction

PixelDocument::PixelDocument(int width, int height, DocumentOptions options)
    : width(width),
      height(height),
      palette(options.palette ? options.palette : Palettes::sweetie16()),
      colorMode(options.colorMode),
      swatches(Swatches::empty()),
      root_(std::make_shared<LayerGroup>(kRootName)) {
  // All argument checks run before any layer, frame or cel is made.
  checkSize(width, height);
  const std::vector<std::string>& names = options.layerNames ? *options.layerNames : defaultLayerNames();
  if (names.empty()) throw ArgumentError("At least one layer");
  if (names.size() > static_cast<std::size_t>(kMaxLayers)) {
    throw RangeError::range(static_cast<std::int64_t>(names.size()), 1, kMaxLayers, "layerNames");
  }
  if (options.frameCount < 1 || options.frameCount > kMaxFrames) {
    throw RangeError::range(options.frameCount, 1, kMaxFrames, "frameCount");
  }
  for (const std::string& name : names) root_->children.push_back(std::make_shared<Layer>(name));
  // The rows below take their width from layers_, which stays empty until this call.
  reindex();
  for (int f = 0; f < options.frameCount; ++f) {
    frames.push_back(std::make_shared<Frame>());
    CelRow row;
    row.reserve(layers_.size());
    // Each cel gets a buffer of its own, so a new document starts with no linked cels.
    for (std::size_t i = 0; i < layers_.size(); ++i) row.push_back(newCel());
    cels.push_back(std::move(row));
  }
}

// Gives an empty shell with no size check, layers, frames or cels. The caller has to fill these in
// and call reindex, as snapshot does.
PixelDocument::PixelDocument(RawTag, int width, int height, PalettePtr palette, ColorMode colorMode)
    : width(width),
      height(height),
      palette(std::move(palette)),
      colorMode(colorMode),
      swatches(Swatches::empty()),
      root_(std::make_shared<LayerGroup>(kRootName)) {}

void PixelDocument::checkSize(int width, int height) {
  if (width < 1 || width > kMaxSide) throw RangeError::range(width, 1, kMaxSide, "width");
  if (height < 1 || height > kMaxSide) throw RangeError::range(height, 1, kMaxSide, "height");
}

// ---- The leaf index

void PixelDocument::reindex() const {
  // Leaves are numbered in pre-order. With root children A, G and D, where G holds B and C, the
  // numbers are A 0, B 1, C 2, D 3. The root itself gets no entry in parents_, which is why
  // parentOf has to treat it separately.
  layers_.clear();
  parents_.clear();
  leafIndex_.clear();
  // Pre-order with an explicit stack: a child that is a group is walked before its next sibling.
  struct Level {
    LayerGroupPtr group;
    std::size_t next;
  };
  std::vector<Level> stack{{root_, 0}};
  while (!stack.empty()) {
    Level& top = stack.back();
    if (top.next >= top.group->children.size()) {
      stack.pop_back();
      continue;
    }
    // The parent is copied out and next is advanced before the push_back below, which may
    // reallocate the stack and leave top dangling.
    LayerGroupPtr parent = top.group;
    LayerNodePtr child = parent->children[top.next++];
    parents_[child] = parent;
    if (child->isGroup()) {
      stack.push_back({std::static_pointer_cast<LayerGroup>(child), 0});
    } else {
      leafIndex_[child] = static_cast<int>(layers_.size());
      layers_.push_back(std::static_pointer_cast<Layer>(child));
    }
  }
}

// Meant for a node the maps do not know. True means it hangs in the tree, so the tree has changed
// since the last reindex; a foreign node gives false and costs no rebuild. The root is excluded
// because reindex never enters it, so rebuilding could not help.
bool PixelDocument::stale(const LayerNodePtr& node) const { return node != root_ && root_->containsNode(node.get()); }

// Gives -1 for null, a group or a layer outside the tree. Only a miss leads to a rebuild: a newly
// inserted layer is picked up here, but after a move or removal a hit still gives the old number
// until reindex runs. Although const, the call can rewrite the shared index.
int PixelDocument::indexOfLayer(const LayerNodePtr& node) const {
  if (!node || !node->isLayer()) return -1;
  if (auto it = leafIndex_.find(node); it != leafIndex_.end()) return it->second;
  if (!stale(node)) return -1;
  reindex();
  auto it = leafIndex_.find(node);
  return it == leafIndex_.end() ? -1 : it->second;
}

// Null means the node is the root, is null or is not in this document; containsNode and
// checkInTree rely on that. It repairs a miss the same way as indexOfLayer.
LayerGroupPtr PixelDocument::parentOf(const LayerNodePtr& node) const {
  if (!node || node == root_) return nullptr;
  if (auto it = parents_.find(node); it != parents_.end()) return it->second;
  if (!stale(node)) return nullptr;
  reindex();
  auto it = parents_.find(node);
  return it == parents_.end() ? nullptr : it->second;
}

bool PixelDocument::containsNode(const LayerNodePtr& node) const {
  return node && (node == root_ || parentOf(node) != nullptr);
}

// Ordered from the nearest group outwards, without the root. A direct child of the root gives an
// empty list, and so does a node from elsewhere.
std::vector<LayerGroupPtr> PixelDocument::ancestors(const LayerNodePtr& node) const {
  std::vector<LayerGroupPtr> out;
  for (LayerGroupPtr p = parentOf(node); p && p != root_; p = parentOf(p)) out.push_back(p);
  return out;
}

// A group directly under the root has depth 0, one inside it depth 1.
int PixelDocument::depthOf(const LayerGroupPtr& group) const { return static_cast<int>(ancestors(group).size()); }

std::vector<LayerGroupPtr> PixelDocument::groups() const {
  std::vector<LayerGroupPtr> out;
  for (const auto& node : root_->descendants()) {
    if (node->isGroup()) out.push_back(std::static_pointer_cast<LayerGroup>(node));
  }
  return out;
}

// A single solo layer affects the whole document: renderFrame passes this answer to render, which
// then skips every layer that is not solo.
bool PixelDocument::hasSolo() const {
  for (const auto& layer : layers_) {
    if (layer->solo) return true;
  }
  return false;
}

// Hiding a group hides everything below it, so each ancestor is asked too. Solo and opacity are
// not considered, so a layer reported visible here may still be skipped by render.
bool PixelDocument::isLayerVisible(int leaf) const {
  checkLeafIndex(leaf);
  const LayerPtr& layer = layers_[static_cast<std::size_t>(leaf)];
  if (!layer->visible) return false;
  for (const auto& group : ancestors(layer)) {
    if (!group->visible) return false;
  }
  return true;
}

// A lock on any enclosing group counts as a lock on the layer.
bool PixelDocument::isLayerLocked(int leaf) const {
  checkLeafIndex(leaf);
  const LayerPtr& layer = layers_[static_cast<std::size_t>(leaf)];
  if (layer->locked) return true;
  for (const auto& group : ancestors(layer)) {
    if (group->locked) return true;
  }
  return false;
}

void PixelDocument::checkFrameIndex(int frame) const {
  const auto count = static_cast<std::int64_t>(frames.size());
  if (frame < 0 || frame >= count) throw RangeError::index(frame, count);
}

void PixelDocument::checkLeafIndex(int leaf) const {
  const auto count = static_cast<std::int64_t>(layers_.size());
  if (leaf < 0 || leaf >= count) throw RangeError::index(leaf, count);
}

// Both indices are checked against the table itself, so the -1 that indexOfLayer gives for an
// unknown layer ends in a RangeError. The reference points into cels and must not be kept across
// sync or restore, which replace the table.
const CelPtr& PixelDocument::cel(int frame, int leaf) const {
  const auto rows = static_cast<std::int64_t>(cels.size());
  if (frame < 0 || frame >= rows) throw RangeError::index(frame, rows);
  const CelRow& row = cels[static_cast<std::size_t>(frame)];
  const auto count = static_cast<std::int64_t>(row.size());
  if (leaf < 0 || leaf >= count) throw RangeError::index(leaf, count);
  return row[static_cast<std::size_t>(leaf)];
}

// The lock is tested before the frame index is looked at. The buffer may be shared by linked cels,
// in which case an edit shows in all of them.
const PixelBufferPtr& PixelDocument::editableBuffer(int frame, int leaf) const {
  if (isLayerLocked(leaf)) throw LayerLockedException(leaf);
  return buffer(frame, leaf);
}

// A linked buffer is listed once, at its first place when reading frame by frame and, within a
// frame, leaf by leaf.
std::vector<PixelBufferPtr> PixelDocument::uniqueBuffers() const {
  std::vector<PixelBufferPtr> out;
  std::unordered_set<PixelBufferPtr> seen;
  for (const CelRow& row : cels) {
    for (const CelPtr& c : row) {
      if (seen.insert(c->buffer()).second) out.push_back(c->buffer());
    }
  }
  return out;
}

std::int64_t PixelDocument::durationMs() const {
  std::int64_t total = 0;
  for (const FramePtr& frame : frames) total += frame->durationMs;
  return total;
}

PixelBufferPtr PixelDocument::composite(int frame) const { return Compositor::renderFrame(*this, frame); }

// ---- Shared pieces of the structural edits

CelPtr PixelDocument::newCel() const { return std::make_shared<const Cel>(std::make_shared<PixelBuffer>(width, height)); }

// One separate blank cel per frame, the column a new layer has to bring to a structural edit.
std::vector<CelPtr> PixelDocument::emptyColumn() const {
  std::vector<CelPtr> column;
  column.reserve(frames.size());
  for (std::size_t f = 0; f < frames.size(); ++f) column.push_back(newCel());
  return column;
}

// Cels are keyed by layer instead of by position, so they can follow their layer while the tree is
// rearranged; sync turns the result back into rows.
PixelDocument::Columns PixelDocument::columns() const {
  Columns out;
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    std::vector<CelPtr> column;
    column.reserve(cels.size());
    for (const CelRow& row : cels) column.push_back(row.at(i));
    out.emplace(layers_[i], std::move(column));
  }
  return out;
}

// Rebuilds the rows in the tree's current leaf order. With columns A = a0, a1 and B = b0, b1,
// moving B in front of A turns the rows a0 b0 and a1 b1 into b0 a0 and b1 a1. Every leaf needs a
// column with at least one cel per frame; columns of layers no longer in the tree are ignored.
void PixelDocument::sync(const Columns& columns) {
  reindex();
  CelTable table(frames.size());
  for (std::size_t f = 0; f < frames.size(); ++f) {
    table[f].reserve(layers_.size());
    for (const LayerPtr& layer : layers_) {
      auto it = columns.find(layer);
      if (it == columns.end() || it->second.size() <= f) throw std::logic_error("A leaf has no column of cels");
      table[f].push_back(it->second[f]);
    }
  }
  // Assigned only once the table is complete, so a missing column throws with the old cels still
  // in place.
  cels = std::move(table);
}

// Looks at direct children only and compares identity, not names.
int PixelDocument::indexIn(const LayerGroup& group, const LayerNode* node) {
  for (std::size_t i = 0; i < group.children.size(); ++i) {
    if (group.children[i].get() == node) return static_cast<int>(i);
  }
  return -1;
}

// Changes only the child list. The parent and leaf maps keep their old entries for the node until
// the next reindex.
void PixelDocument::detach(const LayerNodePtr& node) {
  LayerGroupPtr parent = parentOf(node);
  if (!parent) return;
  int at = indexIn(*parent, node.get());
  if (at >= 0) parent->children.erase(static_cast<std::size_t>(at));
}

void PixelDocument::checkLayerRoom(std::int64_t count) const {
  if (static_cast<std::int64_t>(layers_.size()) + count > kMaxLayers) {
    throw StateError("Layer limit (" + std::to_string(kMaxLayers) + ") reached");
  }
}

void PixelDocument::checkGroup(const LayerGroupPtr& group) const {
  if (!group) throw ArgumentError("No group given");
  if (!containsNode(group)) throw ArgumentError("Group \"" + group->name + "\" is not in this document");
}

// Unlike checkGroup, this refuses the root, which has no parent and so cannot be moved, removed or
// duplicated.
void PixelDocument::checkInTree(const LayerNodePtr& node) const {
  if (!node) throw ArgumentError("No node given");
  if (!parentOf(node)) throw ArgumentError("Node \"" + node->name + "\" is not in this document");
}

// Counts the levels of groups below the node: 0 for a layer or a group holding only layers, 1 for
// a group with one level of subgroups.
int PixelDocument::treeHeight(const LayerNode& node) {
  if (!node.isGroup()) return 0;
  int tallest = 0;
  for (const auto& child : static_cast<const LayerGroup&>(node).children) {
    if (child->isGroup()) tallest = std::max(tallest, treeHeight(*child) + 1);
  }
  return tallest;
}

void PixelDocument::checkDepth(const LayerNodePtr& node, const LayerGroupPtr& parent) const {
  // The groups on the path from the root down to and including the parent, the root not counted.
  int parentDepth = parent == root_ ? 0 : depthOf(parent) + 1;
  // For a group, the sum is the depth its deepest group would have. A group with height 1 placed
  // in a group directly under the root gives 1 + 1 = 2.
  if (parentDepth + treeHeight(*node) > kMaxGroupNesting) {
    throw StateError("Group nesting limit (" + std::to_string(kMaxGroupNesting) + ") reached");
  }
}

// ---- Structural edits

int PixelDocument::addLayer(const std::string& name) {
  checkLayerRoom(1);
  auto layer = std::make_shared<Layer>(name);
  StructureEdit edit(*this);
  // The column is registered before the commit because sync refuses a leaf without one.
  edit.columns().emplace(layer, emptyColumn());
  root_->children.push_back(layer);
  edit.commit();
  return indexOfLayer(layer);
}

LayerPtr PixelDocument::addLayerTo(const LayerGroupPtr& group, const std::string& name, std::optional<int> at) {
  checkGroup(group);
  checkLayerRoom(1);
  const int count = static_cast<int>(group->children.size());
  const int position = at.value_or(count);
  // A position equal to the child count is allowed and appends.
  if (position < 0 || position > count) throw RangeError::range(position, 0, count, "at");
  auto layer = std::make_shared<Layer>(name);
  StructureEdit edit(*this);
  edit.columns().emplace(layer, emptyColumn());
  group->children.insert(static_cast<std::size_t>(position), layer);
  edit.commit();
  return layer;
}

LayerGroupPtr PixelDocument::addGroup(const std::string& name, std::optional<int> at, const LayerGroupPtr& parent) {
  // Without a parent the group goes under the root.
  const LayerGroupPtr& target = parent ? parent : root_;
  checkGroup(target);
  auto group = std::make_shared<LayerGroup>(name);
  checkDepth(group, target);
  const int count = static_cast<int>(target->children.size());
  const int position = at.value_or(count);
  if (position < 0 || position > count) throw RangeError::range(position, 0, count, "at");
  // A new group holds no leaves, so no column of cels has to be supplied.
  StructureEdit edit(*this);
  target->children.insert(static_cast<std::size_t>(position), group);
  edit.commit();
  return group;
}

void PixelDocument::moveNode(const LayerNodePtr& node, const LayerGroupPtr& target, int index) {
  checkInTree(node);
  checkGroup(target);
  // Placing a group inside its own subtree would cut that subtree off from the root and close a
  // cycle.
  if (node->isGroup() && static_cast<const LayerGroup&>(*node).containsNode(target.get())) {
    throw ArgumentError("Cannot move a group into itself");
  }
  checkDepth(node, target);
  int count = static_cast<int>(target->children.size());
  // The index refers to the list after the node has been taken out. Within A, B, C, moving A to
  // the end is index 2, since only B and C remain, and 3 is refused.
  if (parentOf(node) == target) --count;
  if (index < 0 || index > count) throw RangeError::range(index, 0, count, "at");
  StructureEdit edit(*this);
  detach(node);
  target->children.insert(static_cast<std::size_t>(index), node);
  edit.commit();
}

void PixelDocument::removeNode(const LayerNodePtr& node) {
  checkInTree(node);
  const std::int64_t taken =
      node->isGroup() ? static_cast<std::int64_t>(static_cast<const LayerGroup&>(*node).leafList().size()) : 1;
  // A group counts with all the leaves inside it, so one holding every layer is refused, while a
  // group without leaves takes 0 and can go.
  if (taken >= static_cast<std::int64_t>(layers_.size()) && taken >= 1) {
    throw StateError("Cannot remove the last layer");
  }
  StructureEdit edit(*this);
  detach(node);
  edit.commit();
}

// Clones the subtree and adds a column for each cloned layer to cols. The copies map is shared
// through the recursion, so cels linked within the subtree stay linked among their clones but no
// longer share pixels with the originals.
LayerNodePtr PixelDocument::cloneForDuplicate(const LayerNodePtr& node, Columns& cols,
                                              std::unordered_map<PixelBufferPtr, PixelBufferPtr>& copies) {
  if (node->isLayer()) {
    LayerPtr copy = static_cast<const Layer&>(*node).copy();
    // The clone does not join the solo set, so duplicating a solo layer leaves the copy undrawn
    // while the original stays solo.
    copy->solo = false;
    std::vector<CelPtr> column;
    for (const CelPtr& source : cols.at(node)) {
      PixelBufferPtr& buffer = copies[source->buffer()];
      if (!buffer) buffer = source->buffer()->copy();
      column.push_back(std::make_shared<const Cel>(buffer, source->dx(), source->dy()));
    }
    cols.emplace(copy, std::move(column));
    return copy;
  }
  auto group = std::static_pointer_cast<LayerGroup>(node->copyNode());
  for (const auto& child : static_cast<const LayerGroup&>(*node).children) {
    group->children.push_back(cloneForDuplicate(child, cols, copies));
  }
  return group;
}

LayerNodePtr PixelDocument::duplicateNode(const LayerNodePtr& node) {
  checkInTree(node);
  const std::int64_t added =
      node->isGroup() ? static_cast<std::int64_t>(static_cast<const LayerGroup&>(*node).leafList().size()) : 1;
  // Room is needed for every leaf in the subtree. Depth needs no check, as the clone has the same
  // height and the same parent as the original.
  checkLayerRoom(added);
  StructureEdit edit(*this);
  std::unordered_map<PixelBufferPtr, PixelBufferPtr> copies;
  LayerNodePtr clone = cloneForDuplicate(node, edit.columns(), copies);
  clone->name = node->name + kCopySuffix;
  LayerGroupPtr parent = parentOf(node);
  // One place after the original, so the clone is blended directly on top of it.
  parent->children.insert(static_cast<std::size_t>(indexIn(*parent, node.get()) + 1), clone);
  edit.commit();
  return clone;
}

// ---- Whole-document copies

namespace {

// Copies the nodes alone, without cels. Child order is kept, so leaf numbers in the clone match
// those of the source.
LayerNodePtr cloneTree(const LayerNodePtr& node) {
  if (node->isLayer()) return static_cast<const Layer&>(*node).copy();
  auto group = std::static_pointer_cast<LayerGroup>(node->copyNode());
  for (const auto& child : static_cast<const LayerGroup&>(*node).children) group->children.push_back(cloneTree(child));
  return group;
}

}  // namespace

void PixelDocument::countOpaquePixels() const {
  std::vector<const PixelBuffer*> buffers;
  // Raw pointers are enough, since cels keeps the buffers alive during the call. Removing
  // duplicates also means no buffer is handed to two parallel tasks.
  std::unordered_set<const PixelBuffer*> seen;
  for (const CelRow& row : cels) {
    for (const CelPtr& cel : row) {
      // A linked buffer is counted once; a blank one answers without reading.
      if (cel->buffer()->isAllocated() && seen.insert(cel->buffer().get()).second) buffers.push_back(cel->buffer().get());
    }
  }
  std::uint64_t pixels = 0;
  // The total area decides how many threads are used; each product is formed in 64 bits so it
  // cannot overflow an int.
  for (const PixelBuffer* buffer : buffers) pixels += std::uint64_t(buffer->width()) * std::uint64_t(buffer->height());
  // Nothing a count does can throw.
  runInParallel(buffers.size(), [&](std::size_t i) { buffers[i]->opaqueCount(); }, threadsFor(pixels, 1u << 20));
}

PixelDocumentPtr PixelDocument::snapshot() const {
  auto copy = std::make_shared<PixelDocument>(RawTag{}, width, height, palette, colorMode);
  copy->playback = playback;
  copy->swatches = swatches;
  copy->light = light;
  for (const FramePtr& frame : frames) copy->frames.push_back(frame->copy());
  for (const ColorVariant& variant : variants) copy->variants.push_back(variant.copy());
  for (const auto& child : root_->children) copy->root_->children.push_back(cloneTree(child));
  // The shell starts with an empty index. Since cloneTree keeps the leaf order, the rows below can
  // be copied by position.
  copy->reindex();
  // One copy per distinct buffer, so cels linked here stay linked in the copy.
  std::unordered_map<PixelBufferPtr, PixelBufferPtr> copies;
  for (const CelRow& row : cels) {
    CelRow out;
    out.reserve(row.size());
    for (const CelPtr& c : row) {
      PixelBufferPtr& buffer = copies[c->buffer()];
      if (!buffer) buffer = c->buffer()->copy();
      out.push_back(std::make_shared<const Cel>(buffer, c->dx(), c->dy()));
    }
    copy->cels.push_back(std::move(out));
  }
  return copy;
}

// Taking the snapshot first means a failure while copying leaves this document unchanged, and the
// two documents share no buffers afterwards.
void PixelDocument::restore(const PixelDocument& other) {
  PixelDocumentPtr s = other.snapshot();
  width = s->width;
  height = s->height;
  palette = s->palette;
  colorMode = s->colorMode;
  playback = s->playback;
  swatches = s->swatches;
  light = s->light;
  variants = std::move(s->variants);
  // The root object stays and only its children are replaced, so pointers to the root remain valid
  // while pointers to the former layers no longer belong to this document.
  root_->children.assign(s->root_->children.nodes());
  s->root_->children.clear();
  frames = std::move(s->frames);
  cels = std::move(s->cels);
  // The maps still describe the former nodes until this runs.
  reindex();
}

}  // namespace quorvel
