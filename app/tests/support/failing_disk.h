#pragma once
// A file layer that fails as a failing disk does, for every thread while it is in place (saves write on
// workers). By default every write fails with ENOSPC, a full disk; Faults says which calls fail and how:
//
//   test::FailingDisk full;                                      // no room at all
//   test::FailingDisk cut({.room = 3});                          // the first write stores 3 bytes, then full
//   test::FailingDisk tooLarge({.writeError = EFBIG});           // every write past a file-size limit
//   test::FailingDisk later({.writesBefore = 2});                // two write calls go through, then full
//   test::FailingDisk once({.failingWrites = 1});                // only the first write call fails
//   test::FailingDisk reads(FailingDisk::unreadable(".qvl"));    // reads of .qvl files fail, writes pass
//   test::FailingDisk sync(FailingDisk::folderSyncFailsAfter(2)); // the third folder sync fails
//   test::FailingDisk killed(FailingDisk::killedAtRenameOnto("/index.json"));
//                                     // the process dies as it renames a file onto index.json
//   test::FailingDisk fat(FailingDisk::withoutLinks());          // no hard link, no exclusive rename
//   test::FailingDisk fatFailing(FailingDisk::withoutLinks(EIO)); // and every rename fails with EIO
//   const ScopedFileLayer inPlace(full);
//
// A file cut short stays partly written, as a real full disk leaves it. A folder sync that fails does so
// after AtomicFile's rename, with the new file already in the target's place. A killed process does
// nothing more: that rename and every later write, sync, rename, link and unlink of the layer fail (EIO),
// so what the code would do after it (a temporary file removed, a file put back) never happens.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "app/src/async/file_layer.h"
#include "app/tests/support/descriptor_path.h"

namespace quorvel::test {

class FailingDisk : public FileLayer {
 public:
  static constexpr std::int64_t kEvery = std::numeric_limits<std::int64_t>::max();

  struct Faults {
    // The errno of a failed write: ENOSPC on a full disk, EFBIG past a process file-size limit.
    int writeError = ENOSPC;
    // Write calls that go through before the first failure.
    std::int64_t writesBefore = 0;
    // Write calls that fail after those; the ones after them go through again.
    std::int64_t failingWrites = kEvery;
    // Bytes the disk still takes: the first failing write stores up to this many and reports them
    // written (a short write), counting as one of the failing writes.
    std::size_t room = 0;
    // Reads of files whose path ends so fail with EIO, as on a disk that cannot read; empty: none fails.
    std::string failingReadsOf = {};
    // Folder syncs that go through before every later one fails with EIO; files always sync. By default
    // none fails.
    std::int64_t folderSyncsBefore = kEvery;
    // The first rename onto a path that ends so kills the process (see above); empty: none does.
    std::string killedAtRenameOnto = {};
    // A file system that makes no hard link and no exclusive rename, as FAT mounted through FUSE: link
    // fails with EPERM and rename-without-replace with EINVAL.
    bool noLinks = false;
    // The errno of every failed rename; 0: renames go through.
    int renameError = 0;
  };

  // Writes pass; reads of the files whose path ends with suffix fail.
  static Faults unreadable(std::string suffix) { return {.failingWrites = 0, .failingReadsOf = std::move(suffix)}; }
  // Writes pass; the folder syncs after the first `passing` fail.
  static Faults folderSyncFailsAfter(std::int64_t passing) {
    return {.failingWrites = 0, .folderSyncsBefore = passing};
  }

  // Writes pass until the process is killed renaming a file onto a path that ends with suffix.
  static Faults killedAtRenameOnto(std::string suffix) {
    return {.failingWrites = 0, .killedAtRenameOnto = std::move(suffix)};
  }

  // Writes pass on a file system without hard links or exclusive renames, whose renames fail with
  // renameError when it is not 0.
  static Faults withoutLinks(int renameError = 0) {
    return {.failingWrites = 0, .noLinks = true, .renameError = renameError};
  }

  FailingDisk() = default;
  explicit FailingDisk(Faults faults) : faults_(std::move(faults)) {}

  ssize_t write(int fd, const void* data, std::size_t size) override {
    if (killed_) return dead();
    const std::int64_t failing = writes_.fetch_add(1) - faults_.writesBefore;
    if (failing < 0 || failing >= faults_.failingWrites) return FileLayer::write(fd, data, size);
    if (failing == 0 && faults_.room > 0) return FileLayer::write(fd, data, std::min(size, faults_.room));
    errno = faults_.writeError;
    return -1;
  }

  ssize_t read(int fd, void* data, std::size_t size) override {
    if (!faults_.failingReadsOf.empty() && descriptorPath(fd).ends_with(faults_.failingReadsOf)) {
      errno = EIO;
      return -1;
    }
    return FileLayer::read(fd, data, size);
  }

  int rename(const char* from, const char* to) override {
    if (!faults_.killedAtRenameOnto.empty() && std::string(to).ends_with(faults_.killedAtRenameOnto)) killed_ = true;
    if (killed_) return dead();
    return faults_.renameError != 0 ? failWith(faults_.renameError) : FileLayer::rename(from, to);
  }
  int link(const char* from, const char* to) override {
    if (killed_) return dead();
    return faults_.noLinks ? failWith(EPERM) : FileLayer::link(from, to);
  }
  int unlink(const char* path) override { return killed_ ? dead() : FileLayer::unlink(path); }
  int renameNoReplace(const char* from, const char* to) override {
    if (killed_) return dead();
    if (faults_.noLinks) return failWith(EINVAL);
    return faults_.renameError != 0 ? failWith(faults_.renameError) : FileLayer::renameNoReplace(from, to);
  }
  // The process was killed: nothing it did since reached the disk.
  bool killed() const { return killed_; }

  int fsync(int fd) override {
    if (killed_) return dead();
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && folderSyncs_.fetch_add(1) >= faults_.folderSyncsBefore) {
      errno = EIO;
      return -1;
    }
    return FileLayer::fsync(fd);
  }

 private:
  static int failWith(int error) {
    errno = error;
    return -1;
  }
  static int dead() { return failWith(EIO); }

  const Faults faults_{};
  std::atomic<bool> killed_ = false;
  std::atomic<std::int64_t> writes_ = 0;
  std::atomic<std::int64_t> folderSyncs_ = 0;
};

}  // namespace quorvel::test
