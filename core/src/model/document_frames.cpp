// Frames and cels: the frame record, the cel value, and the document's frame and link operations.

#include <cstdlib>

#include "core/src/model/document.h"
#include "core/src/base/errors.h"

namespace quorvel {

// ---- Frame

Frame::Frame(FrameOptions options)
    : durationMs(options.durationMs),
      tag(std::move(options.tag)),
      boxes(std::move(options.boxes)),
      events(std::move(options.events)) {}

// Frames are compared by identity, so this builds a separate record: assigning a field of the copy
// leaves the source's own fields as they were.
FramePtr Frame::copy() const {
  return std::make_shared<Frame>(FrameOptions{.durationMs = durationMs, .tag = tag, .boxes = boxes.copy(), .events = events});
}

bool Frame::sameAs(const Frame& other) const {
  return durationMs == other.durationMs && tag == other.tag && boxes.sameAs(other.boxes) && events == other.events;
}

// ---- Cel

Cel::Cel(PixelBufferPtr buffer, int dx, int dy) : buffer_(std::move(buffer)), dx_(dx), dy_(dy) {
  if (!buffer_) throw ArgumentError("A cel needs a buffer");
}

// Linking goes by buffer pointer alone, so a cel moved this way stays linked to the frames that
// share its buffer.
CelPtr Cel::withOffset(int dx, int dy) const { return std::make_shared<const Cel>(buffer_, dx, dy); }

// The fresh buffer pointer is what breaks a link; unlinkCel and duplicateFrame both rely on it.
CelPtr Cel::copy() const { return std::make_shared<const Cel>(buffer_->copy(), dx_, dy_); }

// ---- Frame operations of the document

void PixelDocument::checkFrameRoom() const {
  // Passing means there is room for exactly one more frame: with 11 present a twelfth may be
  // added, with 12 the call throws.
  if (frames.size() >= static_cast<std::size_t>(kMaxFrames)) {
    throw StateError("Frame limit (" + std::to_string(kMaxFrames) + ") reached");
  }
}

// Inserts at position, where the current count means append: with 3 frames, 0 to 3 are accepted.
// The row and the frame are complete before either list is touched, so a failure while building
// them leaves frames and cels the same length.
int PixelDocument::addFrame(int durationMs, std::optional<int> index) {
  checkFrameRoom();
  const int count = frameCount();
  const int position = index.value_or(count);
  if (position < 0 || position > count) throw RangeError::range(position, 0, count, "index");
  CelRow row;
  row.reserve(layers_.size());
  for (std::size_t i = 0; i < layers_.size(); ++i) row.push_back(newCel());
  FrameOptions options;
  options.durationMs = durationMs;
  auto frame = std::make_shared<Frame>(std::move(options));
  frames.insert(frames.begin() + position, std::move(frame));
  cels.insert(cels.begin() + position, std::move(row));
  return position;
}

void PixelDocument::removeFrame(int index) {
  // Tested before the index, so a document with one frame answers StateError even for a bad index.
  if (frames.size() == 1) throw StateError("Cannot remove the last frame");
  checkFrameIndex(index);
  frames.erase(frames.begin() + index);
  cels.erase(cels.begin() + index);
}

int PixelDocument::duplicateFrame(int index) {
  checkFrameRoom();
  checkFrameIndex(index);
  FramePtr frame = frames[static_cast<std::size_t>(index)]->copy();
  // Every cel gets its own copy, so the duplicate is linked to nothing.
  CelRow row;
  row.reserve(cels[static_cast<std::size_t>(index)].size());
  for (const CelPtr& c : cels[static_cast<std::size_t>(index)]) row.push_back(c->copy());
  frames.insert(frames.begin() + index + 1, std::move(frame));
  cels.insert(cels.begin() + index + 1, std::move(row));
  return index + 1;
}

// Because the frame is taken out first, `to` is a final position and stops at count - 1. With A B
// C D, moving 0 to 2 leaves B C D and then gives B C A D. Both lists get the same two steps, which
// keeps each row with its frame.
void PixelDocument::moveFrame(int from, int to) {
  const auto count = static_cast<std::int64_t>(frames.size());
  if (from < 0 || from >= count) throw RangeError::index(from, count, "from");
  if (to < 0 || to >= count) throw RangeError::index(to, count, "to");
  FramePtr frame = std::move(frames[static_cast<std::size_t>(from)]);
  CelRow row = std::move(cels[static_cast<std::size_t>(from)]);
  frames.erase(frames.begin() + from);
  cels.erase(cels.begin() + from);
  frames.insert(frames.begin() + to, std::move(frame));
  cels.insert(cels.begin() + to, std::move(row));
}

void PixelDocument::linkCels(int leaf, int sourceFrame, const std::vector<int>& targets) {
  const auto leaves = static_cast<std::int64_t>(layers_.size());
  if (leaf < 0 || leaf >= leaves) throw RangeError::index(leaf, leaves, "layer");
  // Held by value, so the source cel stays alive when sourceFrame is itself among the targets and
  // its slot is replaced.
  const CelPtr source = cel(sourceFrame, leaf);
  const auto count = static_cast<std::int64_t>(frames.size());
  // Targets are linked one by one: a bad one stops the loop after those before it took effect.
  for (int target : targets) {
    if (target < 0 || target >= count) throw RangeError::index(target, count, "targets");
    // Only this slot changes: frames that were linked to the target's former buffer keep it and
    // stay linked to each other.
    cels[static_cast<std::size_t>(target)][static_cast<std::size_t>(leaf)] =
        std::make_shared<const Cel>(source->buffer(), source->dx(), source->dy());
  }
}

// With frames 0, 1 and 2 linked, unlinking 1 leaves 0 and 2 sharing the old buffer. The isLinked
// call also checks both indices, so the direct subscripts below it stay in range.
void PixelDocument::unlinkCel(int frame, int leaf) {
  if (!isLinked(frame, leaf)) return;
  CelPtr& slot = cels[static_cast<std::size_t>(frame)][static_cast<std::size_t>(leaf)];
  slot = slot->copy();
}

// Compares buffer pointers, not pixels: two buffers with equal content do not count as linked.
std::vector<int> PixelDocument::linkedFrames(int frame, int leaf) const {
  const PixelBufferPtr& shared = cel(frame, leaf)->buffer();
  std::vector<int> out;
  for (std::size_t f = 0; f < cels.size(); ++f) {
    if (cels[f].at(static_cast<std::size_t>(leaf))->buffer() == shared) out.push_back(static_cast<int>(f));
  }
  return out;
}

// The limit itself is allowed: on a canvas 32 wide, dx may be -32 to 32, and 33 throws. Only this
// frame's cel moves; cels linked to it keep their own offsets.
void PixelDocument::setCelOffset(int frame, int leaf, int dx, int dy) {
  const CelPtr& current = cel(frame, leaf);
  // In 64 bits: the magnitude of the smallest int does not fit an int.
  if (std::llabs(static_cast<long long>(dx)) > width || std::llabs(static_cast<long long>(dy)) > height) {
    throw RangeError::plain("Offset (" + std::to_string(dx) + ", " + std::to_string(dy) + ") outside ±" +
                            std::to_string(width) + "x" + std::to_string(height));
  }
  cels[static_cast<std::size_t>(frame)][static_cast<std::size_t>(leaf)] = current->withOffset(dx, dy);
}

}  // namespace quorvel
