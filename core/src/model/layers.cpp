/*
 * Implements the layer tree: child lists, the copying, assigning and comparing of layers and
 * groups, and a depth-first walk. A child list refuses null nodes and raises its stamp whenever
 * its methods here change it. TreeWalk notes the stamp of each list it enters and compares them at
 * every step, so an edit on its path raises StateError. The list and search methods of a group run
 * on that walk; to edit the tree while looping, take leafList or descendantList first.
 */
#include "core/src/model/layers.h"

#include <string>

#include "core/src/base/errors.h"

namespace quorvel {

std::string_view layerBlendName(LayerBlend blend) { return kLayerBlendTable.name(blend); }
std::string_view layerLabelName(LayerLabel label) { return kLayerLabelTable.name(label); }

LayerBlend layerBlendFromName(std::string_view name) { return kLayerBlendTable.valueNamed(name); }
LayerLabel layerLabelFromName(std::string_view name) { return kLayerLabelTable.valueNamed(name); }

// ---- ChildList

namespace {
// TreeWalk calls methods on each child without a null test, so nulls must be stopped here.
void checkNode(const LayerNodePtr& node) {
  if (!node) throw ArgumentError("A child list cannot hold a null node");
}
}  // namespace

const LayerNodePtr& ChildList::at(std::size_t i) const {
  if (i >= nodes_.size()) {
    throw RangeError::index(static_cast<std::int64_t>(i), static_cast<std::int64_t>(nodes_.size()));
  }
  return nodes_[i];
}

ChildList::ChildList(std::vector<LayerNodePtr> nodes) : nodes_(std::move(nodes)) {
  for (const auto& node : nodes_) checkNode(node);
}

void ChildList::push_back(LayerNodePtr node) {
  checkNode(node);
  nodes_.push_back(std::move(node));
  ++stamp_;
}

// The caller keeps `at` within 0 to the size; with two nodes, 2 appends.
void ChildList::insert(std::size_t at, LayerNodePtr node) {
  checkNode(node);
  nodes_.insert(nodes_.begin() + static_cast<std::ptrdiff_t>(at), std::move(node));
  ++stamp_;
}

// `at` must name an existing node, so it is below the size.
void ChildList::erase(std::size_t at) {
  nodes_.erase(nodes_.begin() + static_cast<std::ptrdiff_t>(at));
  ++stamp_;
}

void ChildList::clear() {
  nodes_.clear();
  ++stamp_;
}

void ChildList::assign(std::vector<LayerNodePtr> nodes) {
  // All nodes are checked before the replacement, so a null leaves the old children and the stamp
  // untouched.
  for (const auto& node : nodes) checkNode(node);
  nodes_ = std::move(nodes);
  ++stamp_;
}

// ---- LayerNode

void LayerNode::assignFrom(const LayerNode& other) {
  name = other.name;
  visible = other.visible;
  locked = other.locked;
  opacity = other.opacity;
  label = other.label;
  blend = other.blend;
}

// Covers the same six fields as LayerNode::assignFrom; a field added to one belongs in the other.
bool detail::sameBase(const LayerNode& a, const LayerNode& b) {
  return a.name == b.name && a.visible == b.visible && a.locked == b.locked && a.opacity == b.opacity &&
         a.label == b.label && a.blend == b.blend;
}

// ---- Layer

Layer::Layer(std::string name, const LayerOptions& options)
    : LayerNode(std::move(name), false), pivot(options.pivot), solo(options.solo), motion(options.motion) {
  visible = options.visible;
  locked = options.locked;
  opacity = options.opacity;
  label = options.label;
  blend = options.blend;
}

LayerPtr Layer::copy() const {
  // Designated initialisers must follow the declaration order of LayerOptions, and a field left
  // out silently takes its default. A new option therefore has to be added here as well as in the
  // constructor, assignFrom and sameAs.
  return std::make_shared<Layer>(name, LayerOptions{.blend = blend,
                                                    .label = label,
                                                    .locked = locked,
                                                    .motion = motion,
                                                    .opacity = opacity,
                                                    .pivot = pivot,
                                                    .solo = solo,
                                                    .visible = visible});
}

// Given a group, only the shared fields are taken and pivot, solo and motion stay as they are.
void Layer::assignFrom(const LayerNode& other) {
  LayerNode::assignFrom(other);
  if (other.isLayer()) {
    const auto& layer = static_cast<const Layer&>(other);
    pivot = layer.pivot;
    solo = layer.solo;
    motion = layer.motion;
  }
}

bool Layer::sameAs(const Layer& other) const {
  if (!detail::sameBase(*this, other) || pivot != other.pivot || solo != other.solo) return false;
  // Two absent motions are equal, and an absent one never equals a present one.
  if (!motion) return !other.motion;
  return motion->sameAs(other.motion);
}

// ---- LayerGroup

LayerGroup::LayerGroup(std::string name, LayerGroupOptions options)
    : LayerNode(std::move(name), true), children(std::move(options.children)), collapsed(options.collapsed) {
  visible = options.visible;
  locked = options.locked;
  opacity = options.opacity;
  label = options.label;
  blend = options.blend;
}

// Copies the group alone, with no children; whoever needs the subtree has to fill it in.
LayerNodePtr LayerGroup::copyNode() const {
  return std::make_shared<LayerGroup>(name, LayerGroupOptions{.blend = blend,
                                                              .children = {},
                                                              .collapsed = collapsed,
                                                              .label = label,
                                                              .locked = locked,
                                                              .opacity = opacity,
                                                              .visible = visible});
}

// The children are left alone, so this changes a group's properties without altering the tree.
void LayerGroup::assignFrom(const LayerNode& other) {
  LayerNode::assignFrom(other);
  if (other.isGroup()) collapsed = static_cast<const LayerGroup&>(other).collapsed;
}

TreeWalk LayerGroup::leaves() const { return TreeWalk(*this, TreeWalk::Mode::leaves); }
TreeWalk LayerGroup::descendants() const { return TreeWalk(*this, TreeWalk::Mode::descendants); }

std::vector<LayerPtr> LayerGroup::leafList() const {
  std::vector<LayerPtr> out;
  // The cast relies on leaves mode yielding only nodes that are not groups.
  for (const auto& node : leaves()) out.push_back(std::static_pointer_cast<Layer>(node));
  return out;
}

std::vector<LayerNodePtr> LayerGroup::descendantList() const {
  std::vector<LayerNodePtr> out;
  for (const auto& node : descendants()) out.push_back(node);
  return out;
}

// Compares by identity, and the group counts as containing itself.
bool LayerGroup::containsNode(const LayerNode* node) const {
  if (node == this) return true;
  for (const auto& child : descendants()) {
    if (child.get() == node) return true;
  }
  return false;
}

// ---- TreeWalk

TreeWalk::TreeWalk(const LayerGroup& start, Mode mode) : mode_(mode) {
  // The start group is held by plain pointer with no owner, so it must outlive the walk.
  stack_.push_back(Level{&start, nullptr, 0, start.children.stamp()});
}

// Yields nodes in pre-order, then null. For a start group holding A, G (with B and C inside) and
// D, leaves mode gives A, B, C, D and descendants mode gives A, G, B, C, D.
LayerNodePtr TreeWalk::next() {
  while (!stack_.empty()) {
    // Any list on the path that changed since the walk entered it makes the walk's position meaningless.
    for (const Level& level : stack_) {
      if (level.group->children.stamp() != level.stamp) {
        // Emptied before throwing, so a later call answers null.
        stack_.clear();
        throw StateError("Concurrent modification during iteration");
      }
    }
    Level& top = stack_.back();
    if (top.next >= top.group->children.size()) {
      stack_.pop_back();
      continue;
    }
    // The position advances before the push below, which may move the stack's storage and leave
    // `top` dangling.
    LayerNodePtr child = top.group->children[top.next++];
    if (child->isGroup()) {
      const auto* group = static_cast<const LayerGroup*>(child.get());
      // The level keeps the child pointer too, so the group stays alive while the walk is inside
      // it.
      stack_.push_back(Level{group, child, 0, group->children.stamp()});
      // Its level is already on the stack, so the next call goes into its children; changing them
      // before that call trips the stamp check.
      if (mode_ == Mode::descendants) return child;
      continue;
    }
    return child;
  }
  return nullptr;
}

}  // namespace quorvel
