/*
 * Finds which layer shows a canvas point and edits single layers through the history. Canvas
 * points become buffer positions by subtracting the cel's offset, in 64 bits because both may be
 * any int. ownerAt is the base of ownerName and grabRegion, which floods the owner's buffer from
 * the touched pixel and carries the patch over to the target. Checks and refusals come before the
 * history call, so a refused operation opens no step. Pixel edits go through editFrames with the
 * frames they touch, while an offset change goes through editStructure.
 */
#include "core/src/edit/layer_ops.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <unordered_set>

#include "core/src/model/document.h"
#include "core/src/base/errors.h"
#include "core/src/history/history.h"
#include "core/src/model/region.h"
#include "core/src/edit/transform.h"
#include "core/src/util/enum_table.h"

namespace quorvel {

namespace {
const char* const kGrabLabel = "Gắp vùng vào lớp";
const char* const kNudgeLabel = "Dịch lớp";

constexpr EnumRow<LayerTransform> kLayerTransformRows[] = {
    {LayerTransform::flipHorizontal, "flipHorizontal", "Lật ngang"},
    {LayerTransform::flipVertical, "flipVertical", "Lật dọc"},
    {LayerTransform::rotate90, "rotate90", "Xoay 90°"},
    {LayerTransform::outline, "outline", "Thêm viền"},
};
constexpr EnumTable kLayerTransformTable{kLayerTransformRows};
// Stops the build when the rows fail the table's order check, so a new LayerTransform value needs
// its row in the right place.
static_assert(kLayerTransformTable.inOrder());

}  // namespace

std::string_view layerTransformLabel(LayerTransform transform) { return kLayerTransformTable.label(transform); }

std::optional<int> LayerOps::ownerAt(const PixelDocument& document, int frame, int x, int y) {
  document.checkFrameIndex(frame);
  // Leaves are tried from the highest index down, so the first hit is the topmost one.
  for (int leaf = document.layerCount() - 1; leaf >= 0; --leaf) {
    if (!document.isLayerVisible(leaf)) continue;
    const CelPtr& cel = document.cel(frame, leaf);
    const std::int64_t bx = std::int64_t{x} - cel->dx();
    const std::int64_t by = std::int64_t{y} - cel->dy();
    const PixelBuffer& buffer = *cel->buffer();
    // Must precede get(), which is called just with positions inside the buffer. A cel at dx = 2
    // shows canvas x = 5 from its buffer column 3, and canvas x = 1 falls outside it.
    if (bx < 0 || by < 0 || bx >= buffer.width() || by >= buffer.height()) continue;
    if ((buffer.get(static_cast<int>(bx), static_cast<int>(by)) >> 24) != 0) return leaf;
  }
  return std::nullopt;
}

std::optional<std::string> LayerOps::ownerName(const PixelDocument& document, int frame, int x, int y) {
  const std::optional<int> owner = ownerAt(document, frame, x, y);
  if (!owner) return std::nullopt;
  return document.layers()[static_cast<std::size_t>(*owner)]->name;
}

GrabResult LayerOps::grabRegion(PixelDocument& document, History& history, int frame, int x, int y, int target) {
  document.checkFrameIndex(frame);
  document.checkLeafIndex(target);
  const std::optional<int> owner = ownerAt(document, frame, x, y);
  if (!owner) return {std::nullopt, 0, GrabStatus::empty};
  // Tested before the locks, so touching the target's own pixel answers sameLayer even when that
  // layer is locked.
  if (*owner == target) return {owner, 0, GrabStatus::sameLayer};
  if (document.isLayerLocked(*owner) || document.isLayerLocked(target)) return {owner, 0, GrabStatus::locked};

  const CelPtr from = document.cel(frame, *owner);
  const CelPtr to = document.cel(frame, target);
  const PixelBuffer& source = *from->buffer();
  // The narrowing casts lose nothing: ownerAt has already found this point inside the owner's
  // buffer. The mask is read below with the same row-by-row index as the buffer.
  const RegionMask region = floodRegion(source, static_cast<int>(std::int64_t{x} - from->dx()),
                                        static_cast<int>(std::int64_t{y} - from->dy()));
  // Region pixel (bx, by) of the owner lands at this offset in the target's buffer.
  const std::int64_t shiftX = std::int64_t{from->dx()} - to->dx();
  const std::int64_t shiftY = std::int64_t{from->dy()} - to->dy();
  int moved = 0;
  history.editFrames(
      document, kGrabLabel,
      [&] {
        PixelBuffer& owned = *from->buffer();
        PixelBuffer& into = *to->buffer();
        const int w = owned.width();
        std::size_t i = 0;
        for (int by = 0; by < owned.height(); ++by) {
          // i advances in the loop header together with bx, so the continue statements below
          // cannot put the mask and the pixels out of step.
          for (int bx = 0; bx < w; ++bx, ++i) {
            if (region[i] == 0) continue;
            const std::int64_t tx = bx + shiftX;
            const std::int64_t ty = by + shiftY;
            // A patch pixel that would land outside the target's buffer stays in its old layer and
            // is not counted. With the owner at dx = 4 and the target at dx = 1 the shift is 3, so
            // buffer column 2 goes to column 5, and both are canvas column 6.
            if (tx < 0 || ty < 0 || tx >= into.width() || ty >= into.height()) continue;
            into.data()[static_cast<std::size_t>(tx + ty * into.width())] = owned.data()[i];
            owned.data()[i] = 0;
            ++moved;
          }
        }
      },
      std::vector<int>{frame});
  return {owner, moved, GrabStatus::moved};
}

bool LayerOps::transform(PixelDocument& document, History& history, int leaf, LayerTransform transform,
                         std::optional<Color> color, const std::vector<int>& frames) {
  if (document.isLayerLocked(leaf)) throw LayerLockedException(leaf);
  // Checked up front because the outline case below dereferences the colour without a test.
  if (transform == LayerTransform::outline && !color) {
    throw ArgumentError("Invalid argument(s) (color): Must not be null");
  }
  return history.editFrames(
      document, std::string(layerTransformLabel(transform)),
      [&] {
        // Linked cels share one buffer: transform it once, or a second flip would undo the first.
        std::unordered_set<PixelBufferPtr> done;
        for (int f : frames) {
          const PixelBufferPtr buffer = document.buffer(f, leaf);
          if (!done.insert(buffer).second) continue;
          PixelBufferPtr result;
          switch (transform) {
            case LayerTransform::flipHorizontal: result = Transforms::flipHorizontal(*buffer); break;
            case LayerTransform::flipVertical: result = Transforms::flipVertical(*buffer); break;
            case LayerTransform::rotate90: result = Transforms::rotate90InPlace(*buffer); break;
            case LayerTransform::outline: result = Transforms::outline(*buffer, *color); break;
          }
          // Writes the result back into the same buffer object, so every cel sharing it shows the
          // change and the link between them survives.
          buffer->copyFrom(*result);
        }
      },
      frames);
}

bool LayerOps::nudge(PixelDocument& document, History& history, int frame, int leaf, int dx, int dy) {
  if (document.isLayerLocked(leaf)) throw LayerLockedException(leaf);
  const CelPtr& cel = document.cel(frame, leaf);
  const std::int64_t newX = std::int64_t{cel->dx()} + dx;
  const std::int64_t newY = std::int64_t{cel->dy()} + dy;
  // An offset equal to the canvas side is still accepted: on a canvas 32 wide, a cel at 30 can
  // move by 2 but not by 3. The sums are 64-bit, so a wild dx cannot wrap round into the accepted
  // range.
  if (std::llabs(newX) > document.width || std::llabs(newY) > document.height) return false;
  return history.editStructure(document, kNudgeLabel, [&] {
    document.setCelOffset(frame, leaf, static_cast<int>(newX), static_cast<int>(newY));
  });
}

}  // namespace quorvel
