#pragma once
// What the editor's image cache reads of the editing state: the document, the current frame, the onion
// choices, the per-frame revision counters, the flattened frames and the stroke in progress. The cache
// depends on this narrow face rather than on the whole controller, so its pixel arithmetic and upload
// counting can be driven on their own. UI thread only, like the controller behind it.

#include <cstdint>
#include <optional>

#include <QString>

#include "core/src/model/pixel_buffer.h"
#include "core/src/render/composite_cache.h"

namespace quorvel {

class PixelDocument;

class EditorImageSource {
 public:
  virtual ~EditorImageSource() = default;

  virtual const PixelDocument& document() const = 0;
  virtual int frame() const = 0;
  // The onion-skin flag.
  virtual bool onion() const = 0;
  // Bumped whenever that frame's pixels change.
  virtual std::int64_t frameRevision(int frame) const = 0;
  // Changes whenever the set of layers that the onion skin shows changes.
  virtual QString onionKey() const = 0;
  // A new canvas-size picture of that frame as the onion skin shows it.
  virtual PixelBufferPtr onionComposite(int frame) = 0;
  // The flattened frame; never written into once returned.
  virtual PixelBufferPtr composite(int frame) = 0;
  // When composite(frame) would flatten the whole canvas: what a flatten made elsewhere is kept by.
  virtual std::optional<CompositeCache::Ticket> coldComposite(int frame) = 0;
  // Keeps a flatten made elsewhere as that frame's composite when the document still matches the ticket.
  virtual void adoptComposite(const CompositeCache::Ticket& ticket, const CompositeCache::Flattened& flattened) = 0;
  // The flattened frame while that leaf is being painted; overwritten by the next call.
  virtual PixelBufferPtr compositeEditing(int frame, int leaf) = 0;
  // The leaf that the stroke in progress paints, or none while no stroke runs.
  virtual std::optional<int> strokeLayer() const = 0;
};

}  // namespace quorvel
