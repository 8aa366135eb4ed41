#pragma once
// The colour operations that change the document: adding to the palette, the sixteen custom colours,
// and recolouring (the primary everywhere, one colour or ramp on the image, hue, saturation and value of
// palette entries). Each records at most one history step and answers whether it changed something.

#include <optional>
#include <vector>

#include "app/src/commands/adjust_scope.h"
#include "app/src/editor/controller/editor_part.h"
#include "core/src/model/rgba.h"

namespace quorvel {

class ColorEdits final : public EditorPart {
 public:
  explicit ColorEdits(EditorController& editor) : EditorPart(editor) {}

  // "Thêm màu"; false with a notice when the primary is in the palette already.
  bool addPrimaryToPalette();
  // The colour's slot; -1 with the swatch note when the sixteen slots are full.
  int addCustomColor(Color color);
  // How many of the new distinct colours were added (as one step, also as a ramp).
  int addCustomColors(const std::vector<Color>& colors);
  // Removes the slot and every generated ramp holding its colour; nothing for a slot out of range.
  void removeCustomColor(int slot);
  // Changes the primary colour itself: its palette entry and, in RGB mode, its pixels everywhere.
  bool replacePrimary(Color color);
  // Recolours pixels of the current frame (or all), the colour alone or its whole ramp onto to's ramp.
  bool replaceOnImage(Color from, Color to, bool allFrames, bool wholeRamp);
  // Shifts hue, saturation and value of the palette entries the scope picks, and the pixels with them.
  bool adjustColors(bool keepBlackWhite, AdjustScope scope, double hue, double saturation, double value);

 private:
  // Runs an edit of the document and answers its result; an engine error becomes the notice and nothing.
  template <class Edit>
  std::optional<bool> guarded(Edit&& edit);
};

}  // namespace quorvel
