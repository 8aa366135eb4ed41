/*
 * Takes a snapshot in capture(), then flattens and encodes it in a queued background job whose
 * result joins the shared state before the next job starts.
 */
#include "app/src/editor/session/session_timelapse.h"

#include <algorithm>
#include <utility>

#include "app/src/async/background.h"
#include "core/src/model/composite.h"

namespace quorvel {

namespace {

struct CaptureJob {
  PixelDocumentPtr snapshot;
  int frame = 0;
  std::optional<TimelapseCapture> base;
};

TimelapseCapture flattenAndEncode(const CaptureJob& job) {
  return Timelapse::encode(Compositor::renderFrame(*job.snapshot, job.frame), job.base);
}

}  // namespace

SessionTimelapse::SessionTimelapse() : state_(std::make_shared<State>()) {}

void SessionTimelapse::capture(const PixelDocument& document, int frame, std::optional<Timelapse::TimePoint> at) {
  CaptureJob job;
  job.snapshot = document.snapshot();
  // With 4 frames, 9 becomes 3 and -2 becomes 0; a document needs at least one frame for these
  // bounds to be valid.
  job.frame = std::clamp(frame, 0, job.snapshot->frameCount() - 1);
  state_->pending += 1;
  queue_.enqueue<void>([state = state_, job = std::move(job), at]() mutable -> Future<void> {
    // The picture to compare with is the newest kept one once every earlier capture is in.
    job.base = state->timelapse.newest();
    return runInBackground<TimelapseCapture, CaptureJob>(std::move(job), flattenAndEncode)
        .then([state, at](const TimelapseCapture& captured) {
          state->timelapse.add(captured, at);
          // Reached only after a successful encode, so if the first capture fails, the next
          // success resets the count.
          if (state->first) {
            state->first = false;
            state->timelapse.steps = 0;
          }
        })
        .settled()
        .then([state] { state->pending -= 1; });
  });
}

// An empty job queued behind the earlier captures; ones asked for later are not waited for.
Future<void> SessionTimelapse::idle() { return queue_.enqueue<void>([] { return readyFuture(); }); }

}  // namespace quorvel
