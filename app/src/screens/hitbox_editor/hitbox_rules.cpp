/*
 * Answers the editor's questions about frames, cells and texts without keeping any state: each
 * result depends on the arguments alone. The strip is the list of frame indices worked on
 * together, and stepping through it relies on the list made here. Cells have two treatments,
 * pulled onto the canvas or tested against it, and the text helpers format the results for
 * display.
 */
#include "app/src/screens/hitbox_editor/hitbox_rules.h"

#include <algorithm>

#include "core/src/model/document.h"

namespace quorvel {

// A tagged frame gives all frames with that tag, even when they are not adjacent: with tags run,
// idle, run and current 2 the strip is 0, 2. An untagged or out-of-range current gives every
// frame.
std::vector<int> HitboxRules::strip(const PixelDocument& document, int current) {
  const int count = document.frameCount();
  std::vector<int> frames;
  const bool inRange = current >= 0 && current < count;
  const std::optional<std::string> tag = inRange ? document.frames[static_cast<std::size_t>(current)]->tag : std::nullopt;
  for (int f = 0; f < count; ++f) {
    if (!tag || document.frames[static_cast<std::size_t>(f)]->tag == tag) frames.push_back(f);
  }
  return frames;
}

// Wraps at the end: in the strip 0, 2 the frame after 2 is 0. A current outside the strip leads to
// its first frame, and an empty strip returns current itself.
int HitboxRules::nextInStrip(const std::vector<int>& strip, int current) {
  const auto at = std::find(strip.begin(), strip.end(), current);
  if (at == strip.end()) return strip.empty() ? current : strip.front();
  const auto next = std::next(at);
  return next == strip.end() ? strip.front() : *next;
}

std::optional<int> HitboxRules::firstFrameWithHit(const PixelDocument& document) {
  for (int f = 0; f < document.frameCount(); ++f) {
    if (!document.frames[static_cast<std::size_t>(f)]->boxes.hit.empty()) return f;
  }
  return std::nullopt;
}

std::vector<FrameBoxes> HitboxRules::allBoxes(const PixelDocument& document) {
  std::vector<FrameBoxes> boxes;
  boxes.reserve(document.frames.size());
  for (const FramePtr& frame : document.frames) boxes.push_back(frame->boxes.copy());
  return boxes;
}

std::vector<std::optional<std::string>> HitboxRules::tags(const PixelDocument& document) {
  std::vector<std::optional<std::string>> tags;
  tags.reserve(document.frames.size());
  for (const FramePtr& frame : document.frames) tags.push_back(frame->tag);
  return tags;
}

// Width and height must be at least 1, as clamp needs its lower bound not above the upper. On a 32
// × 32 canvas, (-3, 40) becomes (0, 31).
PixelPoint HitboxRules::clampToCanvas(PixelPoint cell, int width, int height) {
  return {std::clamp(cell.x, 0, width - 1), std::clamp(cell.y, 0, height - 1)};
}

// The y may equal the height, one more than a cell allows, so the pivot can rest on the canvas's
// bottom edge: on a height of 32, y 40 becomes 32.
PixelPoint HitboxRules::pivotFor(PixelPoint cell, int width, int height) {
  return {std::clamp(cell.x, 0, width - 1), std::clamp(cell.y, 0, height)};
}

bool HitboxRules::inside(PixelPoint cell, int width, int height) {
  return cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height;
}

// A missing cell and one off the canvas read the same, with dashes for the numbers.
QString HitboxRules::position(std::optional<PixelPoint> cell, int width, int height) {
  if (!cell || !inside(*cell, width, height)) return QStringLiteral("x – · y –");
  return QStringLiteral("x %1 · y %2").arg(cell->x).arg(cell->y);
}

QString HitboxRules::subtitle(const QString& name, const std::optional<std::string>& tag, int stripLength) {
  const QString tagText = tag ? QStringLiteral("tag ") + QString::fromStdString(*tag) : QStringLiteral("không tag");
  return name + QStringLiteral(".qvl · ") + tagText + QStringLiteral(" · ") + QString::number(stripLength) +
         QStringLiteral(" khung");
}

// A box at 3, 5 that is 8 wide and 4 high reads "3,5 · 8×4".
QString HitboxRules::boxText(const Box& box) {
  return QStringLiteral("%1,%2 · %3×%4").arg(box.x).arg(box.y).arg(box.w).arg(box.h);
}

}  // namespace quorvel
