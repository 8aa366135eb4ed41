#pragma once
// The picture being edited: canvas size, palette and colour mode, the layer tree, the frames and the cel
// table [frame][leaf], and the document-wide settings. One live document per open project; the history
// records every change made to it.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/src/model/animation.h"
#include "core/src/model/color_variant.h"
#include "core/src/model/layers.h"
#include "core/src/model/lighting.h"
#include "core/src/model/palette.h"
#include "core/src/model/pixel_buffer.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

enum class ColorMode { rgb, indexed };
inline constexpr EnumRow<ColorMode> kColorModeRows[] = {
    {ColorMode::rgb, "rgb"},
    {ColorMode::indexed, "indexed"},
};
inline constexpr EnumTable kColorModeTable{"ColorMode", kColorModeRows};
static_assert(kColorModeTable.inOrder());
std::string_view colorModeName(ColorMode mode);
// ArgumentError for a name that is not one of the values.
ColorMode colorModeFromName(std::string_view name);

struct FrameOptions {
  int durationMs = 125;
  std::optional<std::string> tag;
  FrameBoxes boxes;
  std::vector<FrameEvent> events;
};

// One frame of the animation: how long it shows, its tag, its boxes and its events. A mutable record
// compared by identity; editing operations assign its fields directly. Events are immutable values:
// change them by assigning a new list.
class Frame {
 public:
  explicit Frame(FrameOptions options = {});

  int durationMs;
  std::optional<std::string> tag;
  FrameBoxes boxes;
  std::vector<FrameEvent> events;

  // A new frame with the same duration and tag, a copy of the boxes and the same events.
  std::shared_ptr<Frame> copy() const;
  // Equal duration and tag, boxes the same by FrameBoxes::sameAs, and equal events in order.
  bool sameAs(const Frame& other) const;
};
using FramePtr = std::shared_ptr<Frame>;

class Cel;
using CelPtr = std::shared_ptr<const Cel>;

// The pixels of one leaf in one frame and where they lie on the canvas. Immutable: a new offset or a new
// buffer means a new Cel in the table. Cels of one leaf that hold the very same buffer are linked.
class Cel {
 public:
  // A null buffer: ArgumentError. Offsets are checked by the document's setCelOffset, not here.
  explicit Cel(PixelBufferPtr buffer, int dx = 0, int dy = 0);

  const PixelBufferPtr& buffer() const { return buffer_; }
  int dx() const { return dx_; }
  int dy() const { return dy_; }

  // The same buffer (not copied) at a new offset.
  CelPtr withOffset(int dx, int dy) const;
  // A copy of the buffer (revision 0) at the same offset.
  CelPtr copy() const;

 private:
  PixelBufferPtr buffer_;
  int dx_;
  int dy_;
};

using CelRow = std::vector<CelPtr>;
using CelTable = std::vector<CelRow>;

struct DocumentOptions {
  ColorMode colorMode = ColorMode::rgb;
  int frameCount = 1;
  std::optional<std::vector<std::string>> layerNames = std::nullopt;  // absent: "Màu nền", "Đổ bóng", "Nét viền"
  PalettePtr palette = nullptr;                         // null: Palettes::sweetie16()
};

class PixelDocument;
using PixelDocumentPtr = std::shared_ptr<PixelDocument>;

class StructureEdit;
namespace detail {
class DocumentInternals;
}

class PixelDocument {
 public:
  static constexpr int kMaxSide = 512;
  static constexpr int kMaxLayers = 256;
  static constexpr int kMaxFrames = 12;
  static constexpr int kMaxGroupNesting = 8;
  static constexpr int kDefaultFrameMs = 125;

  // Checks, in order: the size (RangeError "width", then "height", 1..512), at least one layer name
  // (ArgumentError "At least one layer"), at most 256 (RangeError "layerNames"), frameCount 1..12
  // (RangeError "frameCount"). The first name is the bottom layer; every cel gets its own blank buffer.
  PixelDocument(int width, int height, DocumentOptions options = {});
  PixelDocument(const PixelDocument&) = delete;
  PixelDocument& operator=(const PixelDocument&) = delete;

  // Plain fields, replaced by assignment. Whoever assigns width and height keeps the cels in step.
  int width;
  int height;
  PalettePtr palette;
  ColorMode colorMode = ColorMode::rgb;
  PlaybackMode playback = PlaybackMode::loop;
  std::vector<ColorVariant> variants;
  SwatchesPtr swatches;
  LightSettings light = LightSettings::kDefault;
  // One frame per row of cels, in play order. Code that edits these lists directly (the history, the
  // project reader) keeps one row per frame and one cel per leaf in every row, in the order of layers().
  std::vector<FramePtr> frames;
  CelTable cels;

  // The root group "Gốc": the same object for the life of the document.
  const LayerGroupPtr& root() const { return root_; }
  // The leaves in paint order (bottom first); the position is the leaf index.
  const std::vector<LayerPtr>& layers() const { return layers_; }
  int layerCount() const { return static_cast<int>(layers_.size()); }
  int frameCount() const { return static_cast<int>(frames.size()); }

  // ---- Queries. A leaf or frame index out of range raises a RangeError.

  // The leaf index, or -1 when the node is not a leaf of this document. A leaf inserted into the tree
  // directly is still found: a failed lookup of a node in the tree rebuilds the index.
  int indexOfLayer(const LayerNodePtr& node) const;
  // The group holding the node; null for the root and for a node of another tree.
  LayerGroupPtr parentOf(const LayerNodePtr& node) const;
  // True for the root and every node that has a parent here.
  bool containsNode(const LayerNodePtr& node) const;
  // The number of groups above the group, the root not counted (0 directly under the root).
  int depthOf(const LayerGroupPtr& group) const;
  // The groups from the node's parent upwards, nearest first, the root excluded; empty for a node of
  // another tree.
  std::vector<LayerGroupPtr> ancestors(const LayerNodePtr& node) const;
  // The node's position among the group's children, or -1 when it is not one of them.
  static int indexIn(const LayerGroup& group, const LayerNode* node);
  // Every group below the root, in pre-order.
  std::vector<LayerGroupPtr> groups() const;
  bool hasSolo() const;
  // The leaf and every ancestor visible (the root's own flag is not consulted).
  bool isLayerVisible(int leaf) const;
  // The leaf or any ancestor locked (the root's own flag is not consulted).
  bool isLayerLocked(int leaf) const;
  const CelPtr& cel(int frame, int leaf) const;
  const PixelBufferPtr& buffer(int frame, int leaf) const { return cel(frame, leaf)->buffer(); }
  // The buffer to paint into: LayerLockedException with the leaf index when the leaf is locked.
  const PixelBufferPtr& editableBuffer(int frame, int leaf) const;
  // Every buffer used by a cel, once, in the order first met reading the table row by row.
  std::vector<PixelBufferPtr> uniqueBuffers() const;
  // The sum of all frames' durations.
  std::int64_t durationMs() const;
  // The frame flattened by the compositor.
  PixelBufferPtr composite(int frame) const;

  // ---- Structural edits of the tree. Each checks everything before its first change.

  // Appends a layer at the top of the root; answers its leaf index. StateError "Layer limit (256) reached".
  int addLayer(const std::string& name);
  // Inserts a layer into a group of this document at `at` (default: the top); no nesting check.
  LayerPtr addLayerTo(const LayerGroupPtr& group, const std::string& name, std::optional<int> at = std::nullopt);
  // Inserts an empty group into parent (default the root) at `at` (default: the top).
  LayerGroupPtr addGroup(const std::string& name, std::optional<int> at = std::nullopt,
                         const LayerGroupPtr& parent = nullptr);
  // Moves a node into target at index, counted after the node has been taken out.
  void moveNode(const LayerNodePtr& node, const LayerGroupPtr& target, int index);
  // StateError "Cannot remove the last layer" when the node holds every remaining leaf.
  void removeNode(const LayerNodePtr& node);
  // A copy named "<name> (bản sao)" just above the source, with copied pixels (links among its own cels
  // kept, nothing shared with the source) and solo off.
  LayerNodePtr duplicateNode(const LayerNodePtr& node);

  // ---- Frames and cels.

  // Answers the index of the new frame (default: after the last).
  int addFrame(int durationMs = kDefaultFrameMs, std::optional<int> index = std::nullopt);
  void removeFrame(int index);
  // A copy right after the frame, with copied pixels linked to nothing; answers index + 1.
  int duplicateFrame(int index);
  // `to` counts positions after the frame has been taken out. Links move with the cels.
  void moveFrame(int from, int to);
  // Makes the leaf's cels in the target frames hold the source cel's buffer and offset. A bad target
  // raises a RangeError naming "targets" after the targets before it have been linked.
  void linkCels(int leaf, int sourceFrame, const std::vector<int>& targets);
  // Gives a linked cel its own copy of the buffer; nothing happens to a cel that is not linked.
  void unlinkCel(int frame, int leaf);
  // Ascending frames whose cel of the leaf holds the same buffer as this one (always including it).
  std::vector<int> linkedFrames(int frame, int leaf) const;
  bool isLinked(int frame, int leaf) const { return linkedFrames(frame, leaf).size() > 1; }
  // |dx| up to the width and |dy| up to the height: RangeError "Offset (dx, dy) outside ±WxH" otherwise.
  void setCelOffset(int frame, int leaf, int dx, int dy);

  // ---- Whole-document copies.

  // An independent copy: one new buffer per shared buffer (links survive), revisions 0. The buffers
  // share their pixel arrays with this document until either side writes, so the copy costs O(cels)
  // and may be read on another thread while this document goes on being edited.
  PixelDocumentPtr snapshot() const;
  // Takes over a snapshot of other's whole content, keeping this document's identity, root and lists.
  void restore(const PixelDocument& other);

  // Counts the opaque pixels of every cel now, on this thread and its helpers; each buffer remembers
  // its count (PixelBuffer::opaqueCount). For a worker that has just read a document: the layer lists
  // and the timeline then show the counts at once instead of reading every pixel on the UI thread.
  void countOpaquePixels() const;

  // Checks shared by the operations, here and in the edits that live beside other areas. Each throws
  // before anything changes and answers nothing.

  // RangeError naming "index" for a bad frame or leaf.
  void checkFrameIndex(int frame) const;
  void checkLeafIndex(int leaf) const;
  // RangeError "width", then "height", for a side outside 1..512.
  static void checkSize(int width, int height);
  // StateError "Layer limit (256) reached" when count more leaves would pass it.
  void checkLayerRoom(std::int64_t count) const;
  // ArgumentError for a null node or one that has no parent here (the root included).
  void checkInTree(const LayerNodePtr& node) const;
  // StateError "Group nesting limit (8) reached" when the node placed into parent would nest too deep.
  void checkDepth(const LayerNodePtr& node, const LayerGroupPtr& parent) const;

 private:
  friend class detail::DocumentInternals;
  friend class StructureEdit;
  struct RawTag {
    explicit RawTag() = default;
  };

 public:
  // Only for snapshot(): the initial fields and no layer or frame, no checks.
  PixelDocument(RawTag, int width, int height, PalettePtr palette, ColorMode colorMode);

 private:
  using Columns = std::unordered_map<LayerNodePtr, std::vector<CelPtr>>;

  void reindex() const;
  bool stale(const LayerNodePtr& node) const;
  CelPtr newCel() const;
  std::vector<CelPtr> emptyColumn() const;
  Columns columns() const;
  void sync(const Columns& columns);
  void detach(const LayerNodePtr& node);
  void checkGroup(const LayerGroupPtr& group) const;
  static int treeHeight(const LayerNode& node);
  void checkFrameRoom() const;
  LayerNodePtr cloneForDuplicate(const LayerNodePtr& node, Columns& columns,
                                 std::unordered_map<PixelBufferPtr, PixelBufferPtr>& copies);

  LayerGroupPtr root_;
  // Derived from the tree; rebuilt by every structural edit and lazily when a lookup finds them stale.
  mutable std::vector<LayerPtr> layers_;
  mutable std::unordered_map<LayerNodePtr, LayerGroupPtr> parents_;
  mutable std::unordered_map<LayerNodePtr, int> leafIndex_;
};

namespace detail {

// The two changes that edits living beside other areas make outside a StructureEdit: the history's
// structure steps and the project reader replace the tree and the cel table wholesale, then reindex;
// merging takes a node out of its parent inside its own StructureEdit. Every query and check is public.
class DocumentInternals {
 public:
  DocumentInternals() = delete;

  static void reindex(const PixelDocument& doc) { doc.reindex(); }
  static void detach(PixelDocument& doc, const LayerNodePtr& node) { doc.detach(node); }
};

}  // namespace detail

}  // namespace quorvel
