/*
 * Keeps the set of layers the onion skin is limited to and builds its image for a frame. Toggling
 * changes the set and raises the core's revision, onionKey describes the set as text, and
 * onionComposite draws it. An empty set stands for all layers throughout, so emptying it widens
 * the view instead of blanking it.
 */
#include "app/src/editor/controller/onion_layers.h"

#include <algorithm>
#include <vector>

#include <QStringList>

#include "app/src/editor/controller/editor_core.h"
#include "core/src/model/composite.h"

namespace quorvel {

void OnionLayers::dropStale() {
  const PixelDocument& doc = *core().document;
  std::erase_if(layers_, [&](const LayerPtr& layer) { return doc.indexOfLayer(layer) < 0; });
}

void OnionLayers::toggleOnionLayer(const LayerPtr& layer) {
  if (!layer) return;
  if (layers_.empty()) {
    // Toggling A from the empty set shows A alone; toggling A again empties the set and shows
    // every layer.
    layers_.insert(layer);
  } else if (layers_.erase(layer) == 0) {
    layers_.insert(layer);
  }
  dropStale();
  EditorCore& c = core();
  c.revision += 1;
  c.changed();
}

bool OnionLayers::onionShows(const LayerPtr& layer) const { return layers_.empty() || layers_.count(layer) != 0; }

QString OnionLayers::onionKey() const {
  const PixelDocument& doc = *core().document;
  std::vector<int> indices;
  for (const LayerPtr& layer : layers_) {
    const int at = doc.indexOfLayer(layer);
    if (at >= 0) indices.push_back(at);
  }
  // The set has no order of its own, and sorting numbers rather than text puts 2 before 10.
  std::sort(indices.begin(), indices.end());
  QStringList parts;
  for (int at : indices) parts.push_back(QString::number(at));
  return parts.join(QLatin1Char(','));
}

PixelBufferPtr OnionLayers::onionComposite(int frame) {
  EditorCore& c = core();
  const PixelDocument& doc = *c.document;
  if (frame < 0 || frame >= doc.frameCount()) return std::make_shared<PixelBuffer>(doc.width, doc.height);
  // Must precede the empty test: a set holding only removed layers then falls back to the full
  // composite.
  dropStale();
  // A copy, so that the caller's image is separate from the cached composite.
  if (layers_.empty()) return c.composites.frame(frame)->copy();
  auto out = std::make_shared<PixelBuffer>(doc.width, doc.height);
  for (int leaf = 0; leaf < doc.layerCount(); ++leaf) {
    const LayerPtr& layer = doc.layers()[static_cast<std::size_t>(leaf)];
    if (layers_.count(layer) == 0 || !doc.isLayerVisible(leaf)) continue;
    const CelPtr& cel = doc.cel(frame, leaf);
    BlendOptions options;
    options.dx = cel->dx();
    options.dy = cel->dy();
    options.opacity = layer->opacity;
    Compositor::blendInto(*out, *cel->buffer(), options);
  }
  out->touch();
  return out;
}

}  // namespace quorvel
