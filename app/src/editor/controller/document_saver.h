#pragma once
// What stores an editor's document: the controller calls it when a save starts (editor_saving.h).

#include <functional>
#include <memory>

#include "app/src/async/future.h"

namespace quorvel {

class PixelDocument;

// Stores the document it is given and completes, or fails with the reason. It receives a snapshot
// taken when the save starts, never the live document, so later strokes cannot reach the save; nothing
// else holds the snapshot, so the saver hands it on without copying it again.
using DocumentSaver = std::function<Future<void>(std::shared_ptr<PixelDocument> snapshot)>;

}  // namespace quorvel
