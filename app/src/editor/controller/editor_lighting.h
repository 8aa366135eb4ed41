#pragma once
// The document's light (direction, hard or soft, reflected light), shading the whole active cel from it,
// and the level ramp the colour panel shows for the primary colour. The light is saved with the
// document but never recorded in the history: undo does not turn it.

#include <optional>
#include <vector>

#include "app/src/editor/controller/editor_part.h"
#include "core/src/model/lighting.h"
#include "core/src/model/rgba.h"

namespace quorvel {

class EditorLighting final : public EditorPart {
 public:
  explicit EditorLighting(EditorController& editor) : EditorPart(editor) {}

  // The given fields replaced; when the light changes the document is marked dirty and listeners hear.
  void setLight(const LightSettings::Changes& changes);
  // The direction steps places on in the order nw, n, ne, e, se, s, sw, w (positive is clockwise),
  // wrapping both ways.
  void rotateLight(int steps);
  // Shades the active cel of the current frame (inside the selection, when there is one) as one step;
  // the outcome is told in the layer note.
  bool lightWholeFrame();
  // The ramp the primary colour's levels come from; none for a transparent primary, for a colour every
  // shade ramp shares (an outline) and for a colour no ramp holds.
  std::optional<std::vector<Color>> levelRamp() const;
  // True when there are two or more shade ramps and every one starts with the primary.
  bool primaryIsOutline() const;
  // Adds a 7-step ramp around the primary to the swatches as one step; refused, with the swatch note
  // saying how many slots are free, when fewer than six custom slots are.
  bool makeRampForPrimary(double contrast = 1.0, double hueShift = 18.0);
};

}  // namespace quorvel
