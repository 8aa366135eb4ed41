/*
 * Decides which actions a cel offers and carries out the chosen one through the editor controller.
 */
#include "app/src/screens/timeline/cel_menu.h"

#include "app/src/editor/controller/editor_controller.h"
#include "core/src/model/document.h"

namespace quorvel {

// Frame and leaf must be valid here, since the cel is read without a range check. An unlinked cel
// in frame 0 with an offset of (3, 0) gets just the offset entry.
std::vector<CelMenuEntry> CelMenu::entries(const PixelDocument& document, int frame, int leaf) {
  std::vector<CelMenuEntry> out;
  if (frame > 0) out.push_back({CelMenuChoice::link, QStringLiteral("Liên kết với khung trước")});
  if (document.isLinked(frame, leaf)) out.push_back({CelMenuChoice::unlink, QStringLiteral("Bỏ liên kết")});
  const CelPtr& cel = document.cel(frame, leaf);
  if (cel->dx() != 0 || cel->dy() != 0) out.push_back({CelMenuChoice::zero, QStringLiteral("Offset về 0")});
  return out;
}

bool CelMenu::finish(EditorController& editor, int frame, int leaf, CelMenuChoice choice) {
  const PixelDocument& document = editor.document();
  // The indexes are checked again because the document may have lost frames or layers between
  // opening the menu and choosing.
  if (frame < 0 || frame >= document.frameCount() || leaf < 0 || leaf >= document.layerCount()) return false;
  // setPartOffset() is given no frame or layer, so the selection has to come first. It also stays
  // moved when the choice then changes nothing.
  editor.selectFrame(frame);
  editor.selectLayer(leaf);
  switch (choice) {
    case CelMenuChoice::link:
      return frame > 0 && editor.linkCel(leaf, frame - 1, frame);
    case CelMenuChoice::unlink:
      return editor.unlinkCel(frame, leaf);
    case CelMenuChoice::zero:
      return editor.setPartOffset(0, 0);
  }
  return false;
}

}  // namespace quorvel
