/*
 * Runs the project encoders and the decoder through runInBackground, moving the input in and
 * returning a future for the one result. The observer is called first, inside the task, so it is
 * told of the start even when the work then fails.
 */
#include "data/project_workers.h"

#include "async/background.h"
#include "composite.h"
#include "data/thumbnail.h"
#include "io/png.h"
#include "io/qvl.h"

namespace quorvel {

Future<std::shared_ptr<const EncodedProject>> encodeInBackground(PixelDocumentPtr snapshot, WorkerObserver observer) {
  using Result = std::shared_ptr<const EncodedProject>;
  return runInBackground<Result, PixelDocumentPtr>(
      std::move(snapshot), [observer = std::move(observer)](const PixelDocumentPtr& document) -> Result {
        if (observer) observer("encode");
        auto encoded = std::make_shared<EncodedProject>();
        // The thumbnail comes first because the PNG below is encoded from it; only frame 0 is
        // rendered, whatever the frame count.
        encoded->thumbnail = thumbnailOf(*Compositor::renderFrame(*document, 0));
        encoded->file = Qvl::encode(*document);
        encoded->thumbnailPng = Png::encode(*encoded->thumbnail);
        return encoded;
      });
}

Future<PixelDocumentPtr> decodeInBackground(std::shared_ptr<const Bytes> bytes, WorkerObserver observer) {
  using Input = std::shared_ptr<const Bytes>;
  return runInBackground<PixelDocumentPtr, Input>(
      std::move(bytes), [observer = std::move(observer)](const Input& input) -> PixelDocumentPtr {
        if (observer) observer("decode");
        return Qvl::decode(*input);
      });
}

}  // namespace quorvel
