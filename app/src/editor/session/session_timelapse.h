#pragma once
// The timelapse of the live controller, captured without holding up the UI thread: a capture takes a
// snapshot of the document there (no pixel copy) and leaves flattening, comparing and encoding to a
// worker, one capture after another, so pictures are added in the order they were asked for.

#include <cstdint>
#include <memory>
#include <optional>

#include "app/src/async/future.h"
#include "app/src/async/serial_queue.h"
#include "core/src/model/document.h"
#include "core/src/render/timelapse.h"

namespace quorvel {

class SessionTimelapse {
 public:
  SessionTimelapse();

  // Queues a capture of the document's frame as it is now (clamped to its frames), at that time or
  // without one. The first capture of a timelapse does not count as a step.
  void capture(const PixelDocument& document, int frame, std::optional<Timelapse::TimePoint> at);

  // The captures added so far; those still on a worker are not in it yet.
  const Timelapse& timelapse() const { return state_->timelapse; }
  // Captures asked for and not yet added.
  int pending() const { return state_->pending; }
  // Completes once every capture asked for so far has been added.
  Future<void> idle();

 private:
  struct State {
    Timelapse timelapse;
    int pending = 0;
    bool first = true;
  };

  // Shared with the captures in flight: a timelapse replaced meanwhile takes none of their pictures.
  std::shared_ptr<State> state_;
  SerialQueue queue_;
};

}  // namespace quorvel
