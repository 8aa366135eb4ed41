#pragma once
// Operations on one layer of a document, each recorded as one undo step: moving a same-colour region
// into another layer ("grab"), transforming a layer in chosen frames, and nudging a cel's offset; and
// the query which layer shows a canvas point.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/model/rgba.h"

namespace quorvel {

class PixelDocument;
class History;

enum class GrabStatus { moved, empty, sameLayer, locked };

struct GrabResult {
  std::optional<int> from;  // the leaf that showed the touched pixel; absent when none did
  int moved = 0;            // pixels moved into the target (0 unless the status is moved)
  GrabStatus status = GrabStatus::empty;
  friend bool operator==(const GrabResult&, const GrabResult&) = default;
};

enum class LayerTransform { flipHorizontal, flipVertical, rotate90, outline };

// The undo label of the operation, also the caption of its button.
std::string_view layerTransformLabel(LayerTransform transform);

class LayerOps {
 public:
  LayerOps() = delete;

  // Moves the 4-connected patch of the touched colour from the layer that shows (x, y) into the target
  // leaf, at the same canvas position, as one step in that frame. Locks are reported as a status, not
  // raised. A frame or target index out of range: RangeError before anything is looked at.
  static GrabResult grabRegion(PixelDocument& document, History& history, int frame, int x, int y, int target);
  // The topmost visible leaf (itself and its groups) whose cel has a pixel with alpha at (x, y); opacity,
  // solo and lock do not matter.
  static std::optional<int> ownerAt(const PixelDocument& document, int frame, int x, int y);
  static std::optional<std::string> ownerName(const PixelDocument& document, int frame, int x, int y);
  // Transforms the leaf's buffers in the listed frames about their own centre, each shared buffer once,
  // as one step; answers whether a pixel changed. A locked leaf: LayerLockedException; outline without a
  // colour: ArgumentError for "color". Both before anything changes.
  static bool transform(PixelDocument& document, History& history, int leaf, LayerTransform transform,
                        std::optional<Color> color, const std::vector<int>& frames);
  // Moves one cel's offset by (dx, dy) as a step labelled "Dịch lớp". False, recording nothing, when the
  // new offset would pass ± the canvas size. A locked leaf: LayerLockedException.
  static bool nudge(PixelDocument& document, History& history, int frame, int leaf, int dx, int dy);
};

}  // namespace quorvel
