#pragma once
// The layers the onion skin shows: an identity set kept by the controller, never saved and never in
// the history. An empty set means every layer. Layers removed from the document stay in the set until
// toggleOnionLayer or onionComposite drops them.

#include <unordered_set>

#include <QString>

#include "app/src/editor/controller/editor_part.h"
#include "core/src/model/layers.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class OnionLayers final : public EditorPart {
 public:
  explicit OnionLayers(EditorController& editor) : EditorPart(editor) {}

  const std::unordered_set<LayerPtr>& layers() const { return layers_; }
  // From an empty set the layer becomes the only one shown; otherwise it is added or removed.
  void toggleOnionLayer(const LayerPtr& layer);
  bool onionShows(const LayerPtr& layer) const;
  // "" for the empty set, else the leaf indices of the set, ascending, joined by ",".
  QString onionKey() const;
  // A new canvas-size image of the frame: the ordinary composite for an empty set; else only the set's
  // visible layers at their cel offsets, each with its own opacity and the normal blend. A frame outside
  // the document gives a transparent image.
  PixelBufferPtr onionComposite(int frame);

 private:
  void dropStale();

  std::unordered_set<LayerPtr> layers_;
};

}  // namespace quorvel
