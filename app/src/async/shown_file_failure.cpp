#include "app/src/async/shown_file_failure.h"

#include "app/src/async/atomic_file.h"

namespace quorvel {

std::exception_ptr showingFileAs(const std::exception_ptr& error, const QString& name) {
  if (!error || name.isEmpty()) return error;
  try {
    std::rethrow_exception(error);
  } catch (const FileSystemError& failure) {
    // A linked folder on the way is what the user must find and fix: its own name stays.
    if (!failure.shownAs().isEmpty() || failure.cause() == FileSystemError::Cause::linkedFolder) return error;
    return std::make_exception_ptr(failure.showingAs(name));
  } catch (...) {
    return error;
  }
}

}  // namespace quorvel
