#include "app/src/data/guarded_store_file.h"

#include <exception>
#include <stdexcept>

#include <QFileInfo>

#include "app/src/async/atomic_file.h"
#include "app/src/async/refused_file.h"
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
  if (!reason) reason = std::make_exception_ptr(std::runtime_error("refused by its reader"));
  {
    const std::lock_guard lock(mutex_);
    if (!refused_) refused_ = reason;
  }
  try {
    std::rethrow_exception(reason);
  } catch (const std::exception& error) {
    qWarning("Quorvel cannot read %s and will move it aside before saving over it: %s", qPrintable(path_), error.what());
  } catch (...) {
    qWarning("Quorvel cannot read %s and will move it aside before saving over it", qPrintable(path_));
  }
}

std::optional<KeptStoreFile> GuardedStoreFile::setAside() const {
  const std::lock_guard lock(mutex_);
  return setAside_;
}

void GuardedStoreFile::write(const Json& value) {
  const std::string text = StoredJson::compactWithin(path_, value, maxBytes_);
  const auto writeNew = [&] {
    AtomicFile::ensureFolder(QFileInfo(path_).absolutePath());
    AtomicFile::write(path_, QByteArrayView(text.data(), qsizetype(text.size())));
  };
  std::exception_ptr refused;
  {
    const std::lock_guard lock(mutex_);
    refused = refused_;
  }
  if (!refused) return writeNew();
  QString aside;
  // The new file is in place once the write succeeded or failed only after its rename: from then on the
  // file at path_ is ours, and a later write must not move it aside.
  const auto replaced = [&] {
    const std::lock_guard lock(mutex_);
    refused_ = nullptr;
    setAside_ = KeptStoreFile{path_, refused, aside};
  };
  try {
    RefusedFile::replace(path_, writeNew, &aside);
  } catch (const FileSystemError& error) {
    if (error.targetReplaced()) replaced();
    throw;
  }
  replaced();
}

}  // namespace quorvel
