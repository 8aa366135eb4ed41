/*
 * Hands out rendered frames, plain or with onion skin, from two caches that hold one entry per
 * frame. of() and onion() supply the key and the render step, and lookup() runs that step only
 * when the stored entry no longer matches.
 */
#include "app/src/screens/kit_canvas/frame_composites.h"

#include "app/src/editor/controller/editor_controller.h"
#include "core/src/model/composite.h"
#include "core/src/base/errors.h"

namespace quorvel {

template <class Render>
PixelBufferPtr FrameComposites::lookup(Cache& cache, int frame, const QString& key, Render render) {
  const PixelDocument& document = editor_.document();
  // Checked before the frame indexes the revision list below.
  if (frame < 0 || frame >= document.frameCount()) throw RangeError::index(frame, document.frameCount(), "frame");
  const std::int64_t revision = editor_.frameRevisions()[static_cast<std::size_t>(frame)];
  auto found = cache.find(frame);
  if (found != cache.end()) {
    const Entry& entry = found->second;
    if (entry.revision == revision && entry.key == key && entry.buffer->width() == document.width &&
        entry.buffer->height() == document.height) {
      return entry.buffer;
    }
  }
  PixelBufferPtr buffer = render();
  renders_ += 1;
  // Replaces the frame's stale entry, so switching between two views renders again each time.
  cache[frame] = Entry{revision, key, buffer};
  return buffer;
}

PixelBufferPtr FrameComposites::of(int frame) {
  const QString key = viewKeys_.of(editor_.document());
  return lookup(plain_, frame, key, [&] { return Compositor::renderFrame(editor_.document(), frame); });
}

PixelBufferPtr FrameComposites::onion(int frame) {
  const QString onionKey = editor_.onionKey();
  // Without an onion key the plain cache serves the request, so the same picture is not rendered
  // and stored twice.
  if (onionKey.isEmpty()) return of(frame);
  const QString key = viewKeys_.of(editor_.document()) + QLatin1Char('#') + onionKey;
  return lookup(onion_, frame, key, [&] { return editor_.onionComposite(frame); });
}

}  // namespace quorvel
