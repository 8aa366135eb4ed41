#include "app/src/data/guarded_store_file.h"

#include <exception>
#include <new>
#include <stdexcept>

#include <QFileInfo>

#include "app/src/async/atomic_file.h"
#include "app/src/async/refused_file.h"
#include "app/src/data/stored_json.h"

namespace quorvel {

namespace {

void logRefusal(const QString& path, const std::exception_ptr& reason) {
  try {
    std::rethrow_exception(reason);
  } catch (const std::exception& error) {
    qWarning("Quorvel cannot read %s and will move it aside before saving over it: %s", qPrintable(path), error.what());
  } catch (...) {
    qWarning("Quorvel cannot read %s and will move it aside before saving over it", qPrintable(path));
  }
}

}  // namespace

std::optional<Json> GuardedStoreFile::read() {
  std::exception_ptr refusal;
  bool outOfMemory = false;
  {
    // The read and its refusal are one step: a write between them would replace the file unread, and
    // its new file would then be the one refused.
    const std::lock_guard step(step_);
    try {
      return StoredJson::readExisting(path_, maxBytes_);
    } catch (const std::bad_alloc&) {
      refusal = std::current_exception();
      outOfMemory = true;
    } catch (...) {
      refusal = std::current_exception();
    }
    if (!refused_) refused_ = refusal;
  }
  logRefusal(path_, refusal);
  if (outOfMemory) std::rethrow_exception(refusal);
  return std::nullopt;
}

void GuardedStoreFile::refuse(std::exception_ptr reason) {
  if (!reason) reason = std::make_exception_ptr(std::runtime_error("refused by its reader"));
  {
    const std::lock_guard step(step_);
    if (!refused_) refused_ = reason;
  }
  logRefusal(path_, reason);
}

std::optional<KeptStoreFile> GuardedStoreFile::refused() const {
  // Free at once where its callers ask: the stores ask on the UI thread in their queue's turn, and every
  // read and write of their file is a step of that queue, so none holds the lock then.
  const std::lock_guard step(step_);
  if (!refused_) return std::nullopt;
  return KeptStoreFile{path_, refused_, QString()};
}

std::optional<KeptStoreFile> GuardedStoreFile::setAside() const {
  const std::lock_guard kept(kept_);
  return setAside_;
}

void GuardedStoreFile::write(const Json& value) {
  const std::string text = StoredJson::compactWithin(path_, value, maxBytes_);
  const auto writeNew = [&] {
    AtomicFile::ensureFolder(QFileInfo(path_).absolutePath());
    AtomicFile::write(path_, QByteArrayView(text.data(), qsizetype(text.size())));
  };
  // Whether the file at path_ is refused and the write that follows from it are one step: two writes
  // that both found it refused would each move aside what is there, the second the first one's new
  // file. Nothing that runs under the lock calls back into this object: only file operations and their
  // logs. The kept file is published under a lock of its own, which no disk access is made under.
  const std::lock_guard step(step_);
  if (!refused_) return writeNew();
  QString aside;
  // The new file is in place once the write succeeded or failed only after its rename: from then on the
  // file at path_ is ours, and a later write must not move it aside.
  const auto replaced = [&] {
    KeptStoreFile kept{path_, refused_, aside};
    refused_ = nullptr;
    const std::lock_guard publish(kept_);
    setAside_ = std::move(kept);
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
