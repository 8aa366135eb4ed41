// A store's guarded file used from two threads at once: a write never meets the file between another
// step's look at the refusal and what that step does with it, so the refused file is moved aside once,
// whole, and never written over.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include <QDir>

#include "app/src/async/file_layer.h"
#include "app/src/async/refused_file.h"
#include "app/src/data/guarded_store_file.h"
#include "app/src/data/settings/local_settings_repository.h"
#include "app/tests/support/event_loop.h"
#include "app/tests/support/storage_fixture.h"

namespace quorvel {
namespace guarded_store_file_test {

using namespace std::chrono_literals;

// Holds the first read or write that reaches the disk until another one arrives, or until a while has
// passed without one (the other thread then waits for the guarded file's lock, as it should), and notes
// whether two were ever under way at once.
class HeldFirstAccess : public FileLayer {
 public:
  // Long enough for the other thread to reach the disk when nothing holds it back.
  static constexpr auto kChance = 300ms;

  ssize_t write(int fd, const void* data, std::size_t size) override {
    const Inside inside(*this);
    return FileLayer::write(fd, data, size);
  }
  ssize_t read(int fd, void* data, std::size_t size) override {
    const Inside inside(*this);
    return FileLayer::read(fd, data, size);
  }

  void waitUntilHolding() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return holding_; });
  }
  bool overlapped() const {
    std::lock_guard lock(mutex_);
    return overlapped_;
  }

 private:
  class Inside {
   public:
    explicit Inside(HeldFirstAccess& layer) : layer_(layer) {
      std::unique_lock lock(layer_.mutex_);
      ++layer_.inside_;
      layer_.overlapped_ = layer_.overlapped_ || layer_.inside_ > 1;
      layer_.changed_.notify_all();
      if (layer_.held_) return;
      layer_.held_ = true;
      layer_.holding_ = true;
      layer_.changed_.notify_all();
      layer_.changed_.wait_for(lock, kChance, [&] { return layer_.inside_ > 1; });
    }
    ~Inside() {
      std::lock_guard lock(layer_.mutex_);
      --layer_.inside_;
    }
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;

   private:
    HeldFirstAccess& layer_;
  };

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  int inside_ = 0;
  bool held_ = false;
  bool holding_ = false;
  bool overlapped_ = false;
};

class GuardedStoreFileTest : public test::StorageTest {};

// The first step runs on a thread of its own and is held at the disk; the second starts meanwhile. In
// both, the file that was there is kept aside whole, once, and the second step's file is the store's.
TEST_F(GuardedStoreFileTest, TwoThreadsNeverMoveAsideOrWriteOverTheRefusedFileTwice) {
  const QByteArray damaged = "{\"theme\": \"da";
  const Json second = Json{{"theme", "second"}};
  struct Case {
    const char* what;
    bool refusedBefore;  // read once before the two steps
    std::function<void(GuardedStoreFile&)> first;
  };
  const Case cases[] = {
      {"two writes after a refusal", true, [](GuardedStoreFile& file) { file.write(Json{{"theme", "first"}}); }},
      {"a read that refuses, and a write", false, [](GuardedStoreFile& file) { (void)file.read(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(root).removeRecursively();
    writeFile(QStringLiteral("settings.json"), damaged);
    const QString path = root + QStringLiteral("/settings.json");
    GuardedStoreFile file(path, 1 << 20);
    if (c.refusedBefore) {
      ASSERT_FALSE(file.read());
    }

    HeldFirstAccess layer;
    {
      const ScopedFileLayer scoped(layer);
      std::thread first([&] { c.first(file); });
      layer.waitUntilHolding();
      std::thread other([&] { file.write(second); });
      first.join();
      other.join();
    }
    EXPECT_FALSE(layer.overlapped()) << "the second step reached the disk while the first was under way";
    const QString aside = RefusedFile::asidePath(path, 1);
    EXPECT_EQ(filesIn(), (QStringList{QStringLiteral("settings.json"), QStringLiteral("settings.unreadable.json")}));
    EXPECT_EQ(readFile(QStringLiteral("settings.unreadable.json")), damaged);
    EXPECT_EQ(readFile(QStringLiteral("settings.json")), QByteArray("{\"theme\":\"second\"}"));
    const std::optional<KeptStoreFile> kept = file.setAside();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->keptAs, aside);
  }
}

// Holds every write that reaches the disk, once armed, until released.
class HeldWrites : public FileLayer {
 public:
  ssize_t write(int fd, const void* data, std::size_t size) override {
    {
      std::unique_lock lock(mutex_);
      if (armed_) {
        holding_ = true;
        changed_.notify_all();
        changed_.wait(lock, [&] { return !armed_; });
      }
    }
    return FileLayer::write(fd, data, size);
  }
  void arm() {
    std::lock_guard lock(mutex_);
    armed_ = true;
  }
  bool holding() {
    std::lock_guard lock(mutex_);
    return holding_;
  }
  void release() {
    std::lock_guard lock(mutex_);
    armed_ = false;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool armed_ = false;
  bool holding_ = false;
};

// After every save the UI thread asks the store for the file it kept aside; a later save may be held at
// the disk meanwhile (a slow or stalled disk), and the answer must not wait for it.
TEST_F(GuardedStoreFileTest, TheKeptFileIsToldWhileALaterSaveIsHeldAtTheDisk) {
  // Far longer than the answer takes when nothing holds it back; the hold ends then in any case, so a
  // store that does wait fails the test instead of hanging it.
  constexpr auto kBound = 10s;
  writeFile(QStringLiteral("settings.json"), "{\"theme\": \"da");
  LocalSettingsRepository repository(root);
  (void)test::await(repository.load());
  HeldWrites layer;
  const ScopedFileLayer scoped(layer);
  test::await(repository.save(AppSettings()));
  ASSERT_TRUE(repository.keptFile());

  layer.arm();
  Future<void> held = repository.save(AppSettings());
  // The queue starts the save from the event loop.
  ASSERT_TRUE(qvtest::waitUntil([&] { return layer.holding(); }));
  std::mutex mutex;
  std::condition_variable changed;
  bool answered = false;
  bool releasedByBound = false;
  std::thread bound([&] {
    std::unique_lock lock(mutex);
    if (changed.wait_for(lock, kBound, [&] { return answered; })) return;
    releasedByBound = true;
    layer.release();
  });
  const std::optional<KeptStoreFile> kept = repository.keptFile();
  {
    std::lock_guard lock(mutex);
    answered = true;
    changed.notify_all();
  }
  bound.join();
  layer.release();
  EXPECT_FALSE(releasedByBound) << "the kept file was told only once the held save went on";
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->keptAs, RefusedFile::asidePath(repository.filePath(), 1));
  test::await(held);
  EXPECT_EQ(filesIn(), (QStringList{QStringLiteral("settings.json"), QStringLiteral("settings.unreadable.json")}));
}

}  // namespace guarded_store_file_test
}  // namespace quorvel
