#pragma once
// The ready-made cut-out knight of the template library: a 32 × 32 character drawn as separate body-part
// layers grouped by limb, each with its pivot, walking over four frames whose cels share each part's
// pixels and differ only by their offsets. Pure data and one builder; no storage, no screen.

#include <memory>
#include <string>
#include <vector>

#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class PixelDocument;

class PartsTemplate {
 public:
  PartsTemplate() = delete;

  static constexpr int kSide = 32;
  static constexpr int kFrames = 4;
  static constexpr int kFrameMs = 150;
  static inline const std::string kTag = "walk";

  // A filled rectangle in document pixels, painted in table order (a later one over an earlier one).
  struct Rect {
    int x, y, w, h;
    Color color;
  };
  struct Offset {
    int dx, dy;
  };
  struct Part {
    std::string layer;
    int pivotX, pivotY;
    std::vector<Rect> rects;
    Offset offsets[kFrames];  // frames 0 to 3
  };
  struct Group {
    std::string name;
    std::vector<Part> parts;
  };

  // The table: groups bottom first ("Tay trái" lowest, "Tay phải" with the weapon on top), parts bottom
  // first within a group. Ten parts in four groups.
  static const std::vector<Group>& spec();

  // A new document each call: four frames of 150 ms tagged "walk", the groups under the root, one layer
  // per part with its pivot and one buffer shared by the part's four cels, each cel at its frame's
  // offset. Never null; no failure of its own.
  static std::shared_ptr<PixelDocument> document();
};

}  // namespace quorvel
