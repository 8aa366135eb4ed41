#pragma once
// A store's own JSON file (settings, palettes), read and written so that nothing is lost: the writer
// refuses what the reader would refuse before the old file is touched, and a file that is there but
// refused by the reader is kept as it is for the rest of the run instead of having an empty store saved
// over it. Safe to use from several threads (loads and saves may run on workers).

#include <atomic>
#include <exception>
#include <mutex>
#include <optional>

#include <QString>

#include "app/src/data/kept_store_file.h"
#include "core/src/util/json.h"

namespace quorvel {

class GuardedStoreFile {
 public:
  GuardedStoreFile(QString path, qint64 maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {}

  const QString& path() const { return path_; }
  // The file's JSON, or nothing when there is no file. A file that is there but cannot be read, is larger
  // than the limit or is not JSON gives nothing too, and the file becomes read-only for the run.
  std::optional<Json> read();
  // Makes the file read-only for the run: for a store whose own reading refused what read() gave, with
  // the reason it refused it.
  void refuse(std::exception_ptr reason);
  bool readOnly() const { return refused_.load(); }
  // The file and why it was first refused, once it is read-only; nothing before.
  std::optional<KeptStoreFile> kept() const;
  // Replaces the file with value's compact text. FileSystemError, before the old file is touched:
  // Cause::keptUnreadable once the file was refused, Cause::tooLarge when the text is over the limit.
  void write(const Json& value) const;

 private:
  QString path_;
  qint64 maxBytes_;
  std::atomic<bool> refused_{false};
  mutable std::mutex mutex_;
  std::exception_ptr reason_;
};

}  // namespace quorvel
