#pragma once
// A file layer that holds the reads of the files whose path ends with a suffix, made off the UI thread,
// until the test releases them: a read as slow as a large file's on a busy disk, for as long as the test
// needs. Other reads, and reads on the UI thread, pass. Reads come from workers, so the state is guarded.
//
//   test::HeldReads held(".qvl");
//   const ScopedFileLayer inPlace(held);
//   ... start the open; waitUntil held.holding(); look at the window ...
//   held.release();  // the held reads and every later one go through

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <utility>

#include <QCoreApplication>
#include <QThread>

#include "app/src/async/file_layer.h"
#include "app/tests/support/descriptor_path.h"

namespace quorvel::test {

class HeldReads : public FileLayer {
 public:
  explicit HeldReads(std::string suffix) : suffix_(std::move(suffix)) {}
  // Releases what is held and waits for the reads under way to leave this layer.
  ~HeldReads() override {
    release();
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return inside_ == 0; });
  }
  HeldReads(const HeldReads&) = delete;
  HeldReads& operator=(const HeldReads&) = delete;

  ssize_t read(int fd, void* data, std::size_t size) override {
    if (QThread::currentThread() == QCoreApplication::instance()->thread() || !descriptorPath(fd).ends_with(suffix_)) {
      return FileLayer::read(fd, data, size);
    }
    {
      std::unique_lock lock(mutex_);
      ++inside_;
      ++held_;
      changed_.notify_all();
      changed_.wait(lock, [this] { return released_; });
      --held_;
    }
    const ssize_t result = FileLayer::read(fd, data, size);
    std::lock_guard lock(mutex_);
    --inside_;
    changed_.notify_all();
    return result;
  }

  // True while a read of such a file waits.
  bool holding() const {
    std::lock_guard lock(mutex_);
    return held_ > 0;
  }
  void release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }

 private:
  const std::string suffix_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  int held_ = 0;
  int inside_ = 0;
  bool released_ = false;
};

}  // namespace quorvel::test
