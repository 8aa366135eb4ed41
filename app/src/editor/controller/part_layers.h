#pragma once
// Cut-out rigs: each body part lives on its own layer and is moved per frame by its cel's offset. This
// part cuts a selection out into a new part layer, adds the standard set of part layers, sets and
// nudges a part's offset, and carries the partMove drag: the offset follows the pointer live, without
// history and with only the pulse notified, and the whole drag becomes one undo step at its end.

#include <optional>
#include <vector>

#include <QString>

#include "app/src/editor/controller/editor_part.h"
#include "core/src/model/points.h"

namespace quorvel {

class PartLayers final : public EditorPart {
 public:
  explicit PartLayers(EditorController& editor) : EditorPart(editor) {}

  // The standard part names, in the order they are added.
  static const std::vector<QString>& partNames();

  // Moves the selected pixels of the active layer, in every frame, into a new layer just above it; the
  // new layer becomes active and the selection is dropped.
  bool extractPart(const std::optional<QString>& name = std::nullopt);
  // The offset of the active layer's cel in the current frame.
  PixelPoint partOffset() const;
  // False when the cel has that offset already.
  bool setPartOffset(int dx, int dy);
  // Moves the offset by (dx, dy), stopping at ± the canvas size; refused on a layer that cannot be painted.
  bool nudgePart(int dx, int dy);
  // Adds the standard part names no leaf has yet, as many as fit, directly above the active layer;
  // answers the new leaf indices (none when nothing was added, with the layer note saying why).
  std::vector<int> addPartLayers();

  // The cel's offset when the running drag began; none when no drag runs.
  const std::optional<PixelPoint>& partDragOrigin() const { return origin_; }
  // The drag, driven by the stroke calls while the tool is partMove. dragTo takes the offset the pointer
  // asks for; endDrag records the drag, cancelDrag puts the origin back.
  void beginDrag(int frame, int layer);
  void dragTo(int dx, int dy);
  void endDrag();
  void cancelDrag();

 private:
  PixelPoint clampedOffset(std::int64_t dx, std::int64_t dy) const;

  std::optional<PixelPoint> origin_;
  int frame_ = 0;
  int layer_ = 0;
};

}  // namespace quorvel
