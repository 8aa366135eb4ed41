#pragma once
// Grab mode: while it is on, a tap on the canvas moves the same-coloured area under it, from whatever
// layer shows that pixel, into the active layer. Also the query which layer shows a canvas pixel.
// Outcomes are told in the layer note.

#include <optional>

#include <QString>

#include "app/src/editor/controller/editor_part.h"
#include "core/src/edit/layer_ops.h"

namespace quorvel {

class LayerGrab final : public EditorPart {
 public:
  explicit LayerGrab(EditorController& editor) : EditorPart(editor) {}

  // Turning it on ends a running stroke and says what a tap will do.
  void toggleGrab();
  GrabResult grabAt(int x, int y);
  // The name of the topmost visible layer with a pixel at that canvas point; none off the canvas.
  std::optional<QString> ownerName(int x, int y) const;
};

}  // namespace quorvel
