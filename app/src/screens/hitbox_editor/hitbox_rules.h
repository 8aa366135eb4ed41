#pragma once
// The rules of the hit-box editor that need no widget: which frames it plays and shows as thumbnails,
// where a pointer cell lands on the canvas for each tool, and the texts it derives from the document.

#include <optional>
#include <vector>

#include <QString>

#include "core/src/model/animation.h"
#include "core/src/model/points.h"

namespace quorvel {

class PixelDocument;

class HitboxRules {
 public:
  HitboxRules() = delete;

  // The frames played and shown: every frame whose tag equals the current frame's (runs of the same
  // name elsewhere included), or every frame when the current one has no tag. Always holds current.
  static std::vector<int> strip(const PixelDocument& document, int current);
  // The strip frame after current, wrapping; current itself for a strip of one.
  static int nextInStrip(const std::vector<int>& strip, int current);
  // The first frame that has a hit box, or none.
  static std::optional<int> firstFrameWithHit(const PixelDocument& document);
  // The boxes, pivot and anchors of every frame in frame order.
  static std::vector<FrameBoxes> allBoxes(const PixelDocument& document);
  // The tag of every frame in frame order, none for an untagged frame.
  static std::vector<std::optional<std::string>> tags(const PixelDocument& document);

  // A drag corner: the cell clamped onto the canvas (x to 0..width − 1, y to 0..height − 1).
  static PixelPoint clampToCanvas(PixelPoint cell, int width, int height);
  // A pivot: a pixel column (0..width − 1) on a grid line (0..height, height being the line under the
  // last row), so a tap beyond an edge lands on that edge.
  static PixelPoint pivotFor(PixelPoint cell, int width, int height);
  static bool inside(PixelPoint cell, int width, int height);

  // "x 3 · y 4" for a cell on the canvas, else "x – · y –".
  static QString position(std::optional<PixelPoint> cell, int width, int height);
  // "knight.qvl · tag attack · 4 khung", or "… · không tag · …" for an untagged frame.
  static QString subtitle(const QString& name, const std::optional<std::string>& tag, int stripLength);
  // "3,4 · 8×6"
  static QString boxText(const Box& box);
};

}  // namespace quorvel
