// Temporary files of atomic writes: their names never meet a user's file or another writer's, fit beside
// targets whose names fill the file system's limit, and those a killed write leaves are swept at start.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <vector>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/src/async/atomic_file.h"
#include "app/src/async/file_layer.h"
#include "app/src/async/temporary_file.h"
#include "app/tests/support/file_bytes.h"

namespace quorvel {
namespace temporary_file_test {

using test::contentOf;
using test::put;

// Writes go through the real AtomicFile into a fresh QTemporaryDir, and each folder is then
// checked from two sides: the target's content with contentOf, and leftovers with temporariesIn,
// which keeps the listed names that isTemporaryName accepts. Hidden files are listed because those
// names begin with a dot. A crash is played by a forked child whose file layer exits half way
// through a write, and the parent then sweeps with removeStale. The leftover checks are only as
// good as isTemporaryName, so the last test pins the names it accepts.
QStringList temporariesIn(const QString& folder) {
  QStringList found;
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (TemporaryFile::isTemporaryName(name)) found << name;
  }
  return found;
}

TEST(TemporaryFileTest, AUsersOwnTmpFileBesideTheTargetIsNeverTouched) {
  QTemporaryDir dir;
  const QString target = dir.filePath("sprite.png");
  put(target + ".tmp", "the user's own file");
  AtomicFile::write(target, QByteArrayView("new"));
  EXPECT_EQ(contentOf(target), "new");
  EXPECT_EQ(contentOf(target + ".tmp"), "the user's own file");
  EXPECT_EQ(temporariesIn(dir.path()), QStringList());
}

TEST(TemporaryFileTest, TargetsWhoseNamesFillTheFileSystemLimitAreWritten) {
  // A name of 255 bytes is the usual limit, so adding .tmp to the target's own name would fail at
  // each of these lengths: even 252 becomes 256.
  for (const int length : {252, 253, 254, 255}) {
    SCOPED_TRACE(length);
    QTemporaryDir dir;
    // Multi-byte letters too: the limit counts bytes.
    const QString name = QString(length - 8, QLatin1Char('a')) + QStringLiteral("ảb.png");  // "ả" is 3 bytes
    // The tail takes 3 + 1 + 4 = 8 bytes, so 255 means 247 letters before it. The assertion stops
    // the test if the encoding gives another length.
    ASSERT_EQ(QFile::encodeName(name).size(), length);
    const QString target = dir.filePath(name);
    AtomicFile::write(target, QByteArrayView("bytes"));
    EXPECT_EQ(contentOf(target), "bytes");
    EXPECT_EQ(temporariesIn(dir.path()), QStringList());
  }
}

TEST(TemporaryFileTest, WritersAtOnceToOneTargetAllSucceedAndLeaveOneWholeFile) {
  QTemporaryDir dir;
  const QString target = dir.filePath("settings.json");
  constexpr int kWriters = 8;
  constexpr int kRounds = 25;
  // One slot per writer lets the threads count without a lock; the slots are read after the joins.
  std::vector<int> failures(kWriters, 0);
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w) {
    writers.emplace_back([&, w] {
      // Each writer has its own letter, a to h, so a file mixed from two writers would hold two
      // different letters.
      const QByteArray content = QByteArray(4096, char('a' + w));
      for (int round = 0; round < kRounds; ++round) {
        // An exception that left the thread's function would end the whole process, so a failed
        // write is counted instead.
        try {
          AtomicFile::write(target, content);
        } catch (const FileSystemError&) {
          ++failures[std::size_t(w)];
        }
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(failures, std::vector<int>(kWriters, 0));
  const QByteArray final = contentOf(target);
  ASSERT_EQ(final.size(), 4096);
  // Any writer may be last, so the expected content is built from the first byte found. The size
  // check above keeps final[0] valid.
  EXPECT_EQ(final, QByteArray(4096, final[0])) << "one writer's whole content";
  EXPECT_EQ(temporariesIn(dir.path()), QStringList());
}

// Writes part of the bytes, then ends the process as a kill would: nothing after this point runs.
class DyingDisk : public FileLayer {
 public:
  // Half the bytes go through the real layer, so a partial file exists on disk. _exit skips
  // destructors and exit handlers, so no cleanup can remove it, and status 9 tells the parent that
  // the process ended here.
  ssize_t write(int fd, const void* data, std::size_t size) override {
    FileLayer::write(fd, data, size / 2);
    ::_exit(9);
  }
};

TEST(TemporaryFileTest, TheFileOfAKilledWriteIsRemovedAtTheNextStartAndNothingElse) {
  QTemporaryDir dir;
  const QString root = dir.filePath("Quorvel");
  ASSERT_TRUE(QDir().mkpath(root + "/projects"));
  ASSERT_TRUE(QDir().mkpath(dir.filePath("elsewhere")));
  const QString target = root + "/projects/p.qvl";
  put(target, "the last good save");
  put(target + ".tmp", "the user's own file");
  // This name has the accepted form, so a sweep that came in through the link below would delete
  // it.
  put(dir.filePath("elsewhere/.quorvel-00000000000000aa.tmp"), "outside the root");
  ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), root + "/linked"));

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child must end in _exit on either path, or it would go on running the parent's tests.
  // Status 0 would mean that the write returned, and the parent's check for 9 would fail.
  if (child == 0) {
    DyingDisk dying;
    ScopedFileLayer layer(dying);
    AtomicFile::write(target, QByteArray(1 << 20, 'x'));
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9);
  const QStringList left = temporariesIn(root + "/projects");
  ASSERT_EQ(left.size(), 1) << "the killed write left its partial file";
  EXPECT_EQ(contentOf(target), "the last good save");

  // A file this run has just begun is younger than the start: the sweep keeps it.
  EXPECT_EQ(TemporaryFile::removeStale(root, QDateTime::currentDateTime().addSecs(-60)), 0);
  EXPECT_EQ(temporariesIn(root + "/projects"), left);

  // A start one second ahead makes the fresh file count as older without waiting. The result of 1
  // also shows that p.qvl.tmp was not taken.
  EXPECT_EQ(TemporaryFile::removeStale(root, QDateTime::currentDateTime().addSecs(1)), 1);
  EXPECT_EQ(temporariesIn(root + "/projects"), QStringList());
  EXPECT_EQ(contentOf(target), "the last good save");
  EXPECT_EQ(contentOf(target + ".tmp"), "the user's own file");
  EXPECT_EQ(contentOf(dir.filePath("elsewhere/.quorvel-00000000000000aa.tmp")), "outside the root")
      << "the sweep followed a linked folder";
}

TEST(TemporaryFileTest, OnlyTheNamesItGivesAreRecognised) {
  struct Case {
    const char* name;
    bool ours;
  };
  // The accepted form is a dot, quorvel-, 16 lower-case hex digits and .tmp. The refused names
  // lack the dot, use capitals, have 15 digits, are a plain user name or go on after .tmp.
  const Case cases[] = {
      {".quorvel-0123456789abcdef.tmp", true},
      {"quorvel-0123456789abcdef.tmp", false},
      {".quorvel-0123456789ABCDEF.tmp", false},
      {".quorvel-0123456789abcde.tmp", false},
      {"p.qvl.tmp", false},
      {".quorvel-0123456789abcdef.tmp.png", false},
  };
  for (const Case& c : cases) EXPECT_EQ(TemporaryFile::isTemporaryName(QString::fromLatin1(c.name)), c.ours) << c.name;
  QTemporaryDir dir;
  // createIn hands back an open descriptor, which the test closes itself; the file goes with the
  // folder.
  const TemporaryFile::Created created = TemporaryFile::createIn(dir.path());
  ::close(created.fd);
  EXPECT_TRUE(TemporaryFile::isTemporaryName(QFileInfo(created.path).fileName())) << created.path.toStdString();
}

}  // namespace temporary_file_test
}  // namespace quorvel
