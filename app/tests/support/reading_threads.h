#pragma once
// A file layer that notes the thread of every read of a store's file, to show which reads leave the UI
// thread. Reads come from workers, so the notes are guarded.

#include <mutex>
#include <vector>

#include <QCoreApplication>
#include <QThread>

#include "app/src/async/file_layer.h"

namespace quorvel::test {

class ReadingThreads : public FileLayer {
 public:
  ssize_t read(int fd, void* data, std::size_t size) override {
    {
      std::lock_guard lock(mutex_);
      threads_.push_back(QThread::currentThread());
    }
    return FileLayer::read(fd, data, size);
  }

  // How many reads there were, and how many of them ran on the UI thread.
  std::size_t reads() const {
    std::lock_guard lock(mutex_);
    return threads_.size();
  }
  std::size_t readsOnUiThread() const {
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (const QThread* thread : threads_) count += thread == QCoreApplication::instance()->thread() ? 1 : 0;
    return count;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<QThread*> threads_;
};

}  // namespace quorvel::test
