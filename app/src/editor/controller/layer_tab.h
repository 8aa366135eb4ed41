#pragma once
// The per-layer actions of the layer tab (transform, nudge, remove, merge down, move up or down) and
// their hint line, the layer note: a refusal is told there with the warning flag, never as the notice.

#include <string>

#include <QString>

#include "app/src/editor/controller/editor_part.h"
#include "core/src/edit/layer_ops.h"

namespace quorvel {

class EditorCore;

// A layer's name between straight double quotes, as every message that names a layer shows it.
QString quotedLayerName(const std::string& name);

class LayerTab final : public EditorPart {
 public:
  explicit LayerTab(EditorController& editor) : EditorPart(editor) {}

  // Sets the layer note without telling anyone: for operations that notify once at their end.
  static void putLayerNote(EditorCore& core, const QString& text, bool warn);
  // Sets the layer note and notifies.
  void showLayerNote(const QString& text, bool warn = false);
  // Clears the note and its warning and notifies; nothing when no note is set.
  void clearLayerNote();

  // The active layer's cel in the current frame, as one step; outline draws in the paint colour.
  bool transformLayer(LayerTransform transform);
  // Moves the active cel's offset; false without a note when it would pass ± the canvas size.
  bool nudgeLayer(int dx, int dy);
  bool removeActive();
  bool mergeActiveDown();
  // delta places up (positive) or down among the active node's siblings.
  bool moveActive(int delta);
};

}  // namespace quorvel
