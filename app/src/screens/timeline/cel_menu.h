#pragma once
// The menu of one cel dot in the timeline's layer rows: link the cel to the frame before, give a linked
// cel its own pixels, or put its offset back to 0. Each choice first makes the cel's frame and layer
// current, then acts through the controller.

#include <vector>

#include <QString>

namespace quorvel {

class EditorController;
class PixelDocument;

enum class CelMenuChoice { link, unlink, zero };

struct CelMenuEntry {
  CelMenuChoice choice;
  QString label;
  friend bool operator==(const CelMenuEntry&, const CelMenuEntry&) = default;
};

class CelMenu {
 public:
  CelMenu() = delete;

  // "Liên kết với khung trước" after frame 0; "Bỏ liên kết" when the cel's buffer is shared with another
  // frame; "Offset về 0" when the cel lies off its origin. Empty when none applies.
  static std::vector<CelMenuEntry> entries(const PixelDocument& document, int frame, int leaf);
  // Selects the frame and the layer, then runs the choice; false when nothing was changed (a locked
  // layer leaves the controller's notice).
  static bool finish(EditorController& editor, int frame, int leaf, CelMenuChoice choice);
};

}  // namespace quorvel
