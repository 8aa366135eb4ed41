/*
 * Holds the before and after state behind undo steps and writes it back into a document. A pixel
 * step stores cropped rectangles and copies them into the cels' current buffers, while structure
 * and metadata steps capture a state on either side of the change, compare the two, and reapply
 * one of them whole. Frames and variants are copied on capture and again on restore, so later
 * edits to the live document do not reach a stored step. Palettes, swatches and cels are shared
 * instead.
 */
#include "core/src/history/history_commands.h"

#include <algorithm>
#include <string>

#include "core/src/base/errors.h"

namespace quorvel {

// ---- Pixel patches

namespace {

// The w x h rectangle at (x, y) of a buffer that holds it, row by row.
std::vector<Color> cut(const PixelBuffer& buffer, int x, int y, int w, int h) {
  std::vector<Color> out;
  out.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  const auto width = static_cast<std::size_t>(buffer.width());
  for (int row = 0; row < h; ++row) {
    // In a buffer 16 wide, row 1 of a rectangle at (3, 2) starts at 3 + 3 * 16 = 51. The rectangle
    // must lie inside the buffer, as nothing is clipped here.
    const Color* from = buffer.data() + static_cast<std::size_t>(x) + static_cast<std::size_t>(y + row) * width;
    out.insert(out.end(), from, from + w);
  }
  return out;
}

}  // namespace

// Finds the bounding box of the differing pixels in one pass over the rows, then cuts that box out
// of both buffers. Differences at (2, 5) and (6, 3) give x 2, y 3, w 5, h 3, so 15 colours are
// stored per array.
std::optional<PixelPatch> PixelPatch::diff(const PixelBuffer& before, const PixelBuffer& after) {
  if (before.width() != after.width() || before.height() != after.height()) {
    throw ArgumentError("Size mismatch: " + std::to_string(after.width()) + "x" + std::to_string(after.height()));
  }
  const int width = before.width();
  const int height = before.height();
  // The minimums start past the far edge and the maximums before the near one, so the first
  // differing row replaces them all. A maxY still at -1 afterwards means no row differed.
  int minX = width, minY = height, maxX = -1, maxY = -1;
  for (int y = 0; y < height; ++y) {
    const Color* a = before.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    const Color* b = after.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    if (std::equal(a, a + width, b)) continue;  // a block compare: most rows of a step are unchanged
    // Neither scan has a bounds check. Both stop because the block compare above has shown that
    // this row holds at least one differing pixel.
    int left = 0;
    while (a[left] == b[left]) ++left;
    int right = width - 1;
    while (a[right] == b[right]) --right;
    minX = std::min(minX, left);
    maxX = std::max(maxX, right);
    minY = std::min(minY, y);
    // Rows are visited from the top down, so the latest differing row is the lowest one.
    maxY = y;
  }
  if (maxY < 0) return std::nullopt;
  PixelPatch patch;
  patch.x = minX;
  patch.y = minY;
  patch.w = maxX - minX + 1;
  patch.h = maxY - minY + 1;
  patch.before = cut(before, patch.x, patch.y, patch.w, patch.h);
  patch.after = cut(after, patch.x, patch.y, patch.w, patch.h);
  return patch;
}

namespace {

// Copies a patch's pixels into the buffer at the patch's place (clipped to the buffer) and advances the
// buffer's revision once, as a blit does.
void writePatch(PixelBuffer& target, const PixelPatch& patch, const std::vector<Color>& pixels) {
  // Worked out in 64 bits so that adding a patch's position and size cannot overflow an int.
  const std::int64_t x0 = std::max(0, patch.x);
  const std::int64_t x1 = std::min<std::int64_t>(target.width(), std::int64_t{patch.x} + patch.w);
  const std::int64_t y0 = std::max(0, patch.y);
  const std::int64_t y1 = std::min<std::int64_t>(target.height(), std::int64_t{patch.y} + patch.h);
  // The x0 < x1 test skips a patch lying wholly beside the buffer, where the copy length would be
  // zero or negative.
  for (std::int64_t y = y0; y < y1 && x0 < x1; ++y) {
    // The stored rows keep the full width patch.w even when clipped. With patch.x -2 and w 5, x0
    // is 0 and x1 at most 3, so each row skips its first 2 colours and copies up to 3.
    const Color* from = pixels.data() + (x0 - patch.x) + (y - patch.y) * patch.w;
    std::copy(from, from + (x1 - x0), target.data() + x0 + y * target.width());
  }
  target.touch();
}

}  // namespace

CelsCommand::CelsCommand(std::string label, std::vector<CelPatchRecord> patches, PalettePtr paletteBefore,
                         PalettePtr paletteAfter, SwatchesPtr swatchesBefore, SwatchesPtr swatchesAfter)
    : label_(std::move(label)),
      patches_(std::move(patches)),
      paletteBefore_(std::move(paletteBefore)),
      paletteAfter_(std::move(paletteAfter)),
      swatchesBefore_(std::move(swatchesBefore)),
      swatchesAfter_(std::move(swatchesAfter)) {}

StepChange CelsCommand::change() const {
  StepChange change{StepChange::Kind::cels, {}};
  for (const CelPatchRecord& record : patches_) {
    const PixelPatch& p = record.patch;
    change.cels.push_back(StepChange::Cel{record.frame, record.layer, PixelBounds{p.x, p.y, p.w, p.h}});
  }
  return change;
}

void CelsCommand::undo(PixelDocument& document) const {
  // Reverse order matters when records overlap in one buffer: the earliest record's before pixels
  // must land last.
  for (auto it = patches_.rbegin(); it != patches_.rend(); ++it) {
    writePatch(*document.buffer(it->frame, it->layer), it->patch, it->patch.before);
  }
  // A null pointer means the step left the palette alone, so the document keeps the one it has.
  if (paletteBefore_) document.palette = paletteBefore_;
  if (swatchesBefore_) document.swatches = swatchesBefore_;
}

void CelsCommand::redo(PixelDocument& document) const {
  for (const CelPatchRecord& record : patches_) {
    writePatch(*document.buffer(record.frame, record.layer), record.patch, record.patch.after);
  }
  if (paletteAfter_) document.palette = paletteAfter_;
  if (swatchesAfter_) document.swatches = swatchesAfter_;
}

// ---- Structure snapshots

StructureSnapshot StructureSnapshot::of(const PixelDocument& document) {
  StructureSnapshot s;
  s.width_ = document.width;
  s.height_ = document.height;
  s.palette_ = document.palette;
  s.swatches_ = document.swatches;
  s.colorMode_ = document.colorMode;
  s.playback_ = document.playback;
  // Frames are copied because the document's own objects can still be edited in place after the
  // capture.
  for (const FramePtr& frame : document.frames) s.frames_.push_back(frame->copy());
  for (const ColorVariant& variant : document.variants) s.variants_.push_back(variant.copy());
  s.cels_ = document.cels;
  const LayerGroupPtr& root = document.root();
  // The keys are the live nodes, held strongly, so a node that the step takes out of the tree
  // stays alive and can be put back as the same object.
  s.nodes_.emplace(root, root->copyNode());
  s.children_.emplace(root, root->children.nodes());
  for (const LayerNodePtr& node : root->descendantList()) {
    s.nodes_.emplace(node, node->copyNode());
    if (node->isGroup()) {
      auto group = std::static_pointer_cast<LayerGroup>(node);
      s.children_.emplace(group, group->children.nodes());
    }
  }
  return s;
}

namespace {

bool sameNodeCopy(const LayerNode& a, const LayerNode& b) {
  // The kinds must match before the casts below are valid. A group's children are not looked at
  // here; sameAs compares them through the child lists.
  if (a.isGroup() != b.isGroup()) return false;
  if (a.isLayer()) return static_cast<const Layer&>(a).sameAs(static_cast<const Layer&>(b));
  return detail::sameBase(a, b) &&
         static_cast<const LayerGroup&>(a).collapsed == static_cast<const LayerGroup&>(b).collapsed;
}

template <typename T, typename Same>
bool pairwise(const std::vector<T>& a, const std::vector<T>& b, Same same) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!same(a[i], b[i])) return false;
  }
  return true;
}

using FrameCopies = std::vector<std::shared_ptr<const Frame>>;

bool sameFrames(const FrameCopies& a, const FrameCopies& b) {
  return pairwise(a, b, [](const auto& x, const auto& y) { return x->sameAs(*y); });
}

bool sameVariants(const std::vector<ColorVariant>& a, const std::vector<ColorVariant>& b) {
  return pairwise(a, b, [](const ColorVariant& x, const ColorVariant& y) { return x.sameAs(y); });
}

// Hands out new copies instead of the stored frames, so a snapshot can be applied again and again
// by undo and redo without picking up edits made in between.
std::vector<FramePtr> freshFrames(const std::vector<std::shared_ptr<const Frame>>& frames) {
  std::vector<FramePtr> out;
  out.reserve(frames.size());
  for (const auto& frame : frames) out.push_back(frame->copy());
  return out;
}

std::vector<ColorVariant> freshVariants(const std::vector<ColorVariant>& variants) {
  std::vector<ColorVariant> out;
  out.reserve(variants.size());
  for (const ColorVariant& variant : variants) out.push_back(variant.copy());
  return out;
}

}  // namespace

bool StructureSnapshot::sameAs(const StructureSnapshot& other) const {
  if (width_ != other.width_ || height_ != other.height_ || colorMode_ != other.colorMode_) return false;
  // Palettes and swatches are compared by pointer, so a new object with equal contents counts as a
  // change.
  if (palette_ != other.palette_ || swatches_ != other.swatches_ || playback_ != other.playback_) return false;
  // With equal sizes, finding every key of one map in the other is enough; no lookup the other way
  // is needed.
  if (nodes_.size() != other.nodes_.size() || children_.size() != other.children_.size()) return false;
  if (cels_.size() != other.cels_.size()) return false;
  if (!sameFrames(frames_, other.frames_) || !sameVariants(variants_, other.variants_)) return false;
  for (const auto& [node, copy] : nodes_) {
    auto it = other.nodes_.find(node);
    if (it == other.nodes_.end() || !sameNodeCopy(*copy, *it->second)) return false;
  }
  for (const auto& [group, list] : children_) {
    auto it = other.children_.find(group);
    // The lists are compared in order and by node identity, so reordering siblings is a change.
    if (it == other.children_.end() || it->second != list) return false;
  }
  // Rows compared by cel identity.
  return cels_ == other.cels_;
}

void StructureSnapshot::applyTo(PixelDocument& document) const {
  document.width = width_;
  document.height = height_;
  document.palette = palette_;
  document.swatches = swatches_;
  document.colorMode = colorMode_;
  document.playback = playback_;
  document.frames = freshFrames(frames_);
  document.variants = freshVariants(variants_);
  // Writes the saved attributes into the original node objects, so pointers to them held elsewhere
  // stay valid. The child lists are put back separately in the next loop.
  for (const auto& [node, copy] : nodes_) node->assignFrom(*copy);
  for (const auto& [group, list] : children_) group->children.assign(list);
  document.cels = cels_;
  // Has to come last, since the indexes are rebuilt from the state restored above.
  detail::DocumentInternals::reindex(document);
}

StructureCommand::StructureCommand(std::string label, StructureSnapshot before, StructureSnapshot after)
    : label_(std::move(label)), before_(std::move(before)), after_(std::move(after)) {}

// ---- Frame metadata

DocumentMeta DocumentMeta::of(const PixelDocument& document) {
  DocumentMeta m;
  for (const FramePtr& frame : document.frames) m.frames_.push_back(frame->copy());
  m.playback_ = document.playback;
  for (const ColorVariant& variant : document.variants) m.variants_.push_back(variant.copy());
  return m;
}

bool DocumentMeta::sameAs(const DocumentMeta& other) const {
  return playback_ == other.playback_ && sameFrames(frames_, other.frames_) && sameVariants(variants_, other.variants_);
}

void DocumentMeta::applyTo(PixelDocument& document) const {
  // Tested before the first assignment, so a refusal leaves the document as it was. The frames are
  // replaced as a whole while the cels stay, so the two must still agree on the count.
  if (document.frames.size() != frames_.size()) throw StateError("Frame count changed under a meta step");
  document.frames = freshFrames(frames_);
  document.playback = playback_;
  document.variants = freshVariants(variants_);
}

MetaCommand::MetaCommand(std::string label, DocumentMeta before, DocumentMeta after)
    : label_(std::move(label)), before_(std::move(before)), after_(std::move(after)) {}

}  // namespace quorvel
