/*
 * Adapts an editor controller to the narrow interface that the image cache reads, holding only a
 * reference to it.
 */
#pragma once
// The image cache's view of a live editor controller.

#include "app/src/editor/canvas/editor_image_source.h"

namespace quorvel {

// A forward declaration is enough while only a reference is held; the .cpp includes the full
// header.
class EditorController;

class ControllerImageSource final : public EditorImageSource {
 public:
  // The controller must outlive this source.
  explicit ControllerImageSource(EditorController& editor) : editor_(editor) {}

  const PixelDocument& document() const override;
  int frame() const override;
  bool onion() const override;
  std::int64_t frameRevision(int frame) const override;
  QString onionKey() const override;
  PixelBufferPtr onionComposite(int frame) override;
  PixelBufferPtr composite(int frame) override;
  std::optional<CompositeCache::Ticket> coldComposite(int frame) override;
  void adoptComposite(const CompositeCache::Ticket& ticket, const CompositeCache::Flattened& flattened) override;
  PixelBufferPtr compositeEditing(int frame, int leaf) override;
  std::optional<int> strokeLayer() const override;

 private:
  // Not owned. Constness does not pass through a reference, so const methods can still call the
  // controller's non-const ones.
  EditorController& editor_;
};

}  // namespace quorvel
