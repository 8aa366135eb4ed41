#pragma once
// A store's own JSON file (settings, palettes), read and written so that nothing is lost: the writer
// refuses what the reader would refuse before the old file is touched, and a file that is there but
// refused by the reader is never written over: the first save moves it aside (RefusedFile) and writes
// the new file in its place. Safe to use from several threads (loads and saves may run on workers): a
// read with its refusal, and a write with its look at the refusal, each run as one step, one step at a
// time. setAside() never waits for those steps' disk access: the UI thread asks it after every save, and
// a save behind it may be held up at the disk for as long as the disk takes. refused() does wait for
// them: ask it only where no step can be running, as the stores do from their serial queue's turn on the
// UI thread, the queue being the only user of their file.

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
  // than the limit or is not JSON gives nothing too, and is refused.
  std::optional<Json> read();
  // Refuses the file: for a store whose own reading refused what read() gave, with the reason it
  // refused it. The next write moves it aside first.
  void refuse(std::exception_ptr reason);
  // The refused file while it is still in its place (keptAs empty); nothing when no file is refused or
  // once a write has moved it aside. Takes the step lock: it waits while a read or a write runs.
  std::optional<KeptStoreFile> refused() const;
  // The refused file and where a write moved it, once one has; nothing before.
  std::optional<KeptStoreFile> setAside() const;
  // Replaces the file with value's compact text; a refused file is moved aside first, and put back when
  // the new file cannot be written. FileSystemError: Cause::tooLarge when the text is over the limit,
  // before anything is touched; a refused file that cannot be moved aside, before its place is written.
  void write(const Json& value);

 private:
  QString path_;
  qint64 maxBytes_;
  // Held for a whole step, its disk access included: by read, refuse and write, which run on workers,
  // and by refused, which the UI thread asks when none of them can be running.
  mutable std::mutex step_;
  // Held only to read or publish setAside_, never across disk access.
  mutable std::mutex kept_;
  // Why the file at path_ was refused, while it is still there; empty once it is aside (or never refused).
  // Under step_.
  std::exception_ptr refused_;
  // Under kept_.
  std::optional<KeptStoreFile> setAside_;
};

}  // namespace quorvel
