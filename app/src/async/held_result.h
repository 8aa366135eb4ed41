#pragma once
// A finished future's value handed on without a copy: a project file's bytes take longer to copy than
// a frame. The shared pointer holds the future, and a settled value never changes. The pointer is kept
// on the UI thread: a worker is given a view of the value (a ByteView, a plain pointer) while the UI
// thread keeps this pointer until the worker's result is back. When the last holder lets go, the value
// is freed on a worker: freeing a large file's bytes alone takes longer than a frame. The future is
// settled and nothing waits on it by then, so its end touches nothing of the UI thread's.

#include <memory>

#include "app/src/async/background.h"
#include "app/src/async/future.h"

namespace quorvel {

// The value of a finished future; rethrows the error of a failed one.
template <class T>
std::shared_ptr<const T> heldResult(const Future<T>& finished) {
  const T* value = &finished.result();
  auto* holder = new Future<T>(finished);
  return std::shared_ptr<const T>(value, [holder](const T*) { letGoOffUiThread([holder] { delete holder; }); });
}

}  // namespace quorvel
