#include "app/src/data/guarded_store_file.h"

#include <exception>

#include <QFileInfo>

#include "app/src/async/atomic_file.h"
#include "app/src/data/stored_json.h"

namespace quorvel {

std::optional<Json> GuardedStoreFile::read() {
  try {
    return StoredJson::readExisting(path_, maxBytes_);
  } catch (const std::bad_alloc&) {
    refuse(std::current_exception());
    throw;
  } catch (...) {
    refuse(std::current_exception());
  }
  return std::nullopt;
}

void GuardedStoreFile::refuse(std::exception_ptr reason) {
  {
    const std::lock_guard lock(mutex_);
    if (!reason_) reason_ = reason;
  }
  refused_.store(true);
  try {
    if (reason) std::rethrow_exception(reason);
    qWarning("Quorvel keeps %s as it is and saves nothing over it this run", qPrintable(path_));
  } catch (const std::exception& error) {
    qWarning("Quorvel keeps %s as it is and saves nothing over it this run: %s", qPrintable(path_), error.what());
  } catch (...) {
    qWarning("Quorvel keeps %s as it is and saves nothing over it this run", qPrintable(path_));
  }
}

std::optional<KeptStoreFile> GuardedStoreFile::kept() const {
  if (!refused_.load()) return std::nullopt;
  const std::lock_guard lock(mutex_);
  return KeptStoreFile{path_, reason_};
}

void GuardedStoreFile::write(const Json& value) const {
  if (refused_.load()) {
    throw FileSystemError("Store file kept unchanged: '" + path_.toStdString() +
                              "' was there but could not be read at start, so nothing is saved over it",
                          FileSystemError::Act::write, path_, FileSystemError::Cause::keptUnreadable);
  }
  AtomicFile::ensureFolder(QFileInfo(path_).absolutePath());
  StoredJson::write(path_, value, maxBytes_);
}

}  // namespace quorvel
