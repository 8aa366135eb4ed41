#pragma once
// A finished future's value handed on without a copy: a project file's bytes take longer to copy than
// a frame. The shared pointer holds the future, and a settled value never changes. Like the future it
// holds, the pointer is kept and let go on the UI thread only: a worker is given a view of the value (a
// ByteView, a plain pointer) while the UI thread keeps this pointer until the worker's result is back.

#include <memory>

#include "app/src/async/future.h"

namespace quorvel {

// The value of a finished future; rethrows the error of a failed one.
template <class T>
std::shared_ptr<const T> heldResult(const Future<T>& finished) {
  auto holder = std::make_shared<const Future<T>>(finished);
  return std::shared_ptr<const T>(holder, &holder->result());
}

}  // namespace quorvel
