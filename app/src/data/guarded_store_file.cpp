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
    refuse();
    throw;
  } catch (const std::exception& error) {
    qWarning("Quorvel keeps %s as it is and saves nothing over it this run: %s", qPrintable(path_), error.what());
  }
  refuse();
  return std::nullopt;
}

void GuardedStoreFile::refuse() { refused_.store(true); }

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
