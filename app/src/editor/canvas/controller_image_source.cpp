/*
 * Answers the image cache's requests by forwarding each one to the editor controller; nothing is
 * cached or checked here. The document, current frame, onion and stroke state come from the
 * controller itself, while flattened frames go through its composite cache. For a cold frame the
 * caller receives a ticket, flattens elsewhere and returns the result together with that ticket.
 */
#include "app/src/editor/canvas/controller_image_source.h"

#include "app/src/editor/controller/editor_controller.h"
#include "core/src/render/composite_cache.h"

namespace quorvel {

const PixelDocument& ControllerImageSource::document() const { return editor_.document(); }

int ControllerImageSource::frame() const { return editor_.frame(); }

bool ControllerImageSource::onion() const { return editor_.onion(); }

std::int64_t ControllerImageSource::frameRevision(int frame) const {
  // The cast turns a negative frame into a huge index, so callers must pass a frame the document
  // has.
  return editor_.frameRevisions()[static_cast<std::size_t>(frame)];
}

QString ControllerImageSource::onionKey() const { return editor_.onionKey(); }

PixelBufferPtr ControllerImageSource::onionComposite(int frame) { return editor_.onionComposite(frame); }

PixelBufferPtr ControllerImageSource::composite(int frame) { return editor_.composites().frame(frame); }

std::optional<CompositeCache::Ticket> ControllerImageSource::coldComposite(int frame) {
  return editor_.composites().coldFrame(frame);
}

void ControllerImageSource::adoptComposite(const CompositeCache::Ticket& ticket,
                                           const CompositeCache::Flattened& flattened) {
  editor_.composites().adopt(ticket, flattened);
}

PixelBufferPtr ControllerImageSource::compositeEditing(int frame, int leaf) {
  return editor_.composites().frameEditing(frame, leaf);
}

std::optional<int> ControllerImageSource::strokeLayer() const { return editor_.strokeLayer(); }

}  // namespace quorvel
