#pragma once
// The layer tree: leaf layers that own the cels of a document, and groups that organise them and
// carry attributes applying to everything inside. Nodes are shared objects compared by address.

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/model/motion.h"
#include "core/src/model/points.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

class LayerNode;
class Layer;
class LayerGroup;

using LayerNodePtr = std::shared_ptr<LayerNode>;
using LayerPtr = std::shared_ptr<Layer>;
using LayerGroupPtr = std::shared_ptr<LayerGroup>;

// The order is the value's index, which the compositor's blending arithmetic selects by.
enum class LayerBlend { normal, multiply, screen, add };
enum class LayerLabel { none, red, orange, yellow, green, blue, purple, gray };

// Names as files store them.
inline constexpr EnumRow<LayerBlend> kLayerBlendRows[] = {
    {LayerBlend::normal, "normal"},
    {LayerBlend::multiply, "multiply"},
    {LayerBlend::screen, "screen"},
    {LayerBlend::add, "add"},
};
inline constexpr EnumTable kLayerBlendTable{"LayerBlend", kLayerBlendRows};
static_assert(kLayerBlendTable.inOrder());
inline constexpr EnumRow<LayerLabel> kLayerLabelRows[] = {
    {LayerLabel::none, "none"},
    {LayerLabel::red, "red"},
    {LayerLabel::orange, "orange"},
    {LayerLabel::yellow, "yellow"},
    {LayerLabel::green, "green"},
    {LayerLabel::blue, "blue"},
    {LayerLabel::purple, "purple"},
    {LayerLabel::gray, "gray"},
};
inline constexpr EnumTable kLayerLabelTable{"LayerLabel", kLayerLabelRows};
static_assert(kLayerLabelTable.inOrder());
std::string_view layerBlendName(LayerBlend blend);
std::string_view layerLabelName(LayerLabel label);
// ArgumentError for a name that is not one of the values.
LayerBlend layerBlendFromName(std::string_view name);
LayerLabel layerLabelFromName(std::string_view name);

// A group's ordered child list, bottom first. Every insertion or removal bumps a stamp so a walk over
// the tree can tell that the list changed under it; replacing an element in place does not.
class ChildList {
 public:
  ChildList() = default;
  // Null nodes are refused (ArgumentError) by every way in.
  explicit ChildList(std::vector<LayerNodePtr> nodes);

  std::size_t size() const { return nodes_.size(); }
  bool empty() const { return nodes_.empty(); }
  const LayerNodePtr& operator[](std::size_t i) const { return nodes_[i]; }
  // Range-checked: RangeError naming "index".
  const LayerNodePtr& at(std::size_t i) const;
  auto begin() const { return nodes_.begin(); }
  auto end() const { return nodes_.end(); }
  const std::vector<LayerNodePtr>& nodes() const { return nodes_; }
  std::uint64_t stamp() const { return stamp_; }

  void push_back(LayerNodePtr node);
  // Position 0..size(); callers check it.
  void insert(std::size_t at, LayerNodePtr node);
  void erase(std::size_t at);
  void clear();
  // Replaces the whole content (a group's children restored by the history, for instance).
  void assign(std::vector<LayerNodePtr> nodes);

 private:
  std::vector<LayerNodePtr> nodes_;
  std::uint64_t stamp_ = 0;
};

// The abstract base of Layer and LayerGroup. All fields are plain mutable attributes; none is validated.
class LayerNode {
 public:
  virtual ~LayerNode() = default;
  LayerNode(const LayerNode&) = delete;
  LayerNode& operator=(const LayerNode&) = delete;

  std::string name;
  bool visible = true;  // hidden nodes, and everything under a hidden group, are not composited
  bool locked = false;  // locked nodes, and everything under a locked group, refuse pixel edits
  double opacity = 1.0;
  LayerLabel label = LayerLabel::none;
  LayerBlend blend = LayerBlend::normal;

  bool isGroup() const { return isGroup_; }
  bool isLayer() const { return !isGroup_; }

  // A new node of the same class with this node's own attributes (a group's copy has no children).
  virtual LayerNodePtr copyNode() const = 0;
  // Takes the other node's attributes, keeping this node's identity and children.
  virtual void assignFrom(const LayerNode& other);

 protected:
  LayerNode(std::string name, bool isGroup) : name(std::move(name)), isGroup_(isGroup) {}

 private:
  bool isGroup_;
};

struct LayerOptions {
  LayerBlend blend = LayerBlend::normal;
  LayerLabel label = LayerLabel::none;
  bool locked = false;
  std::optional<MotionTrack> motion;
  double opacity = 1.0;
  std::optional<PixelPoint> pivot;
  bool solo = false;
  bool visible = true;
};

// A leaf: owns one column of cels in the document, one per frame.
class Layer final : public LayerNode {
 public:
  explicit Layer(std::string name, const LayerOptions& options = {});

  std::optional<PixelPoint> pivot;  // canvas pixels; used by the editor's parts tools
  bool solo = false;                // when any layer is solo, only solo layers are composited
  std::optional<MotionTrack> motion;  // absent: the layer stands still (an immutable value)

  // A new layer with all attributes of this one.
  LayerPtr copy() const;
  LayerNodePtr copyNode() const override { return copy(); }
  // From a Layer also pivot, solo and motion.
  void assignFrom(const LayerNode& other) override;
  // Equal base attributes, pivot and solo, and motion tracks that compare the same (both absent, or
  // equal by MotionTrack::sameAs); a layer without a track is never the same as one with a track.
  bool sameAs(const Layer& other) const;
};

struct LayerGroupOptions {
  LayerBlend blend = LayerBlend::normal;
  std::vector<LayerNodePtr> children;
  bool collapsed = false;
  LayerLabel label = LayerLabel::none;
  bool locked = false;
  double opacity = 1.0;
  bool visible = true;
};

class TreeWalk;

// A group of nodes. The tree's limits (leaf count, nesting) are kept by the document, not here.
class LayerGroup final : public LayerNode {
 public:
  explicit LayerGroup(std::string name, LayerGroupOptions options = {});

  ChildList children;  // bottom first: index 0 is painted first
  bool collapsed = false;

  LayerNodePtr copyNode() const override;
  // From a LayerGroup also collapsed; children are never touched.
  void assignFrom(const LayerNode& other) override;

  // Lazy walks; changing a child list they are iterating raises a StateError on the next step.
  // Paint order, bottom first: this order defines the document's leaf index.
  TreeWalk leaves() const;
  // Pre-order: each child, then everything under it, before the next child.
  TreeWalk descendants() const;
  // The same walks collected at once.
  std::vector<LayerPtr> leafList() const;
  std::vector<LayerNodePtr> descendantList() const;
  // True for this very group and any node under it (identity).
  bool containsNode(const LayerNode* node) const;
};

namespace detail {
// Equal name, visibility, lock, opacity (numerically), label and blend.
bool sameBase(const LayerNode& a, const LayerNode& b);
}  // namespace detail

// A step-by-step walk over a group's subtree, usable in a range-for. It holds the groups it has
// entered; the group it starts from must outlive it.
class TreeWalk {
 public:
  enum class Mode { leaves, descendants };
  TreeWalk(const LayerGroup& start, Mode mode);

  // The next node, or null at the end. StateError "Concurrent modification during iteration" when a
  // child list being walked gained or lost nodes since the walk entered it.
  LayerNodePtr next();

  class Iterator {
   public:
    using value_type = LayerNodePtr;
    using difference_type = std::ptrdiff_t;
    Iterator() = default;
    explicit Iterator(TreeWalk* walk) : walk_(walk) { advance(); }
    const LayerNodePtr& operator*() const { return current_; }
    Iterator& operator++() {
      advance();
      return *this;
    }
    void operator++(int) { advance(); }
    bool operator==(std::default_sentinel_t) const { return current_ == nullptr; }

   private:
    void advance() { current_ = walk_->next(); }
    TreeWalk* walk_ = nullptr;
    LayerNodePtr current_;
  };
  Iterator begin() { return Iterator(this); }
  std::default_sentinel_t end() { return {}; }

 private:
  struct Level {
    const LayerGroup* group;
    std::shared_ptr<const LayerNode> keepAlive;  // null for the starting group
    std::size_t next;
    std::uint64_t stamp;
  };
  Mode mode_;
  std::vector<Level> stack_;
};

}  // namespace quorvel
