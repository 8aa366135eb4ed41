// A refused store file is kept aside under a name of its own, never over another file, and stays in its
// place until the new file replaces it.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/src/async/atomic_file.h"
#include "app/src/async/file_failure_text.h"
#include "app/src/async/file_layer.h"
#include "app/src/async/refused_file.h"
#include "app/tests/support/failing_disk.h"

namespace quorvel {
namespace refused_file_test {

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

TEST(RefusedFileTest, AsideNamesKeepTheExtension) {
  EXPECT_EQ(RefusedFile::asidePath(QStringLiteral("/r/projects/p1.json"), 1),
            QStringLiteral("/r/projects/p1.unreadable.json"));
  EXPECT_EQ(RefusedFile::asidePath(QStringLiteral("/r/library.json"), 3),
            QStringLiteral("/r/library.unreadable-3.json"));
  EXPECT_EQ(RefusedFile::asidePath(QStringLiteral("/r/notes"), 1), QStringLiteral("/r/notes.unreadable"));
  EXPECT_EQ(RefusedFile::asidePath(QStringLiteral("/r/.hidden"), 2), QStringLiteral("/r/.hidden.unreadable-2"));
}

// The file systems a refused file is kept aside on: the system's own, and one with neither hard links
// nor exclusive renames (FAT mounted through FUSE).
struct Disk {
  const char* what;
  bool fat;
};
constexpr Disk kDisks[] = {{"this system's", false}, {"no links, no exclusive rename", true}};

TEST(RefusedFileTest, TheFileMovesToTheFirstFreeNameAndNothingIsWrittenOver) {
  for (const Disk& disk : kDisks) {
    SCOPED_TRACE(disk.what);
    test::FailingDisk fat(test::FailingDisk::withoutLinks());
    const ScopedFileLayer layer(disk.fat ? fat : FileLayer::current());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p1.json"));
    write(path, "refused");
    write(folder.filePath(QStringLiteral("p1.unreadable.json")), "first");
    write(folder.filePath(QStringLiteral("p1.unreadable-2.json")), "second");
    EXPECT_EQ(RefusedFile::setAside(path), folder.filePath(QStringLiteral("p1.unreadable-3.json")));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(contentOf(folder.filePath(QStringLiteral("p1.unreadable.json"))), QByteArray("first"));
    EXPECT_EQ(contentOf(folder.filePath(QStringLiteral("p1.unreadable-2.json"))), QByteArray("second"));
    EXPECT_EQ(contentOf(folder.filePath(QStringLiteral("p1.unreadable-3.json"))), QByteArray("refused"));
    // Nothing there: nothing to keep.
    EXPECT_EQ(RefusedFile::setAside(path), QString());
  }
}

// A file that cannot be moved stays, and the failure names what kept it there: never the missing links
// of a file system that has none.
TEST(RefusedFileTest, AFileThatCannotBeMovedFailsAsAWriteAndStays) {
  struct Case {
    const char* what;
    bool fat;  // a file system with no links nor exclusive renames, whose renames fail with EIO
    QString name;
    int error;
    QString reason;
  };
  // The longest name the file system takes: no aside name fits beside it.
  const QString longest = QString(250, QLatin1Char('n')) + QStringLiteral(".json");
  const Case cases[] = {
      {"a name with no room for its aside names", false, longest, ENAMETOOLONG, QStringLiteral("tên tệp quá dài")},
      {"no links, no exclusive rename, and renames failing", true, QStringLiteral("p1.json"), EIO,
       QStringLiteral("ổ đĩa gặp lỗi đọc ghi")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::FailingDisk fat(test::FailingDisk::withoutLinks(EIO));
    const ScopedFileLayer layer(c.fat ? fat : FileLayer::current());
    QTemporaryDir folder;
    const QString path = folder.filePath(c.name);
    write(path, "refused");
    try {
      RefusedFile::setAside(path);
      ADD_FAILURE() << "moved";
    } catch (const FileSystemError& error) {
      EXPECT_EQ(error.act(), FileSystemError::Act::write);
      EXPECT_EQ(error.systemError(), c.error);
      EXPECT_EQ(fileFailureReason(error), c.reason);
    }
    EXPECT_EQ(contentOf(path), QByteArray("refused"));
  }
}

// The new file takes the place as a store writes it: a file of its own renamed over the old one.
void replaceWith(const QString& path, const QByteArray& bytes) {
  const QString temporary = path + QStringLiteral(".new");
  write(temporary, bytes);
  ASSERT_TRUE(::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0);
}

// A file system that takes no second link to a file.
class NoLinks : public FileLayer {
 public:
  int link(const char*, const char*) override {
    errno = EPERM;
    return -1;
  }
};

// While the new file is written the refused one is at its place and aside at once; where no link can be
// made it is moved aside, also where no exclusive rename can be made either. Either way it ends aside and
// the new file in its place.
TEST(RefusedFileTest, TheRefusedFileStaysInPlaceUntilTheNewOneReplacesIt) {
  enum class Kind { links, noLinks, noLinksNorExclusiveRename };
  struct Case {
    const char* what;
    Kind kind;
  };
  const Case cases[] = {
      {"links", Kind::links},
      {"no links", Kind::noLinks},
      {"no links, no exclusive rename", Kind::noLinksNorExclusiveRename},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NoLinks noLinks;
    test::FailingDisk fat(test::FailingDisk::withoutLinks());
    FileLayer& system = FileLayer::current();
    FileLayer& disk = c.kind == Kind::noLinks ? static_cast<FileLayer&>(noLinks) : fat;
    const ScopedFileLayer layer(c.kind == Kind::links ? system : disk);
    const bool links = c.kind == Kind::links;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("p1.json"));
    const QString aside = folder.filePath(QStringLiteral("p1.unreadable.json"));
    write(path, "refused");
    QString movedTo;
    RefusedFile::replace(
        path,
        [&] {
          EXPECT_EQ(contentOf(aside), QByteArray("refused"));
          EXPECT_EQ(contentOf(path), links ? QByteArray("refused") : QByteArray("<none>"));
          replaceWith(path, "new");
        },
        &movedTo);
    EXPECT_EQ(movedTo, aside);
    EXPECT_EQ(contentOf(path), QByteArray("new"));
    EXPECT_EQ(contentOf(aside), QByteArray("refused"));
  }
}

TEST(RefusedFileTest, AFailedReplacementPutsTheRefusedFileBackUnlessANewOneIsThere) {
  struct Case {
    const char* what;
    bool newFileWritten;  // the write failed after its new file was in place (as when a sync fails)
    QByteArray atPath;
    QByteArray aside;  // "<none>": nothing aside
  };
  const Case cases[] = {
      {"failed before its file was in place", false, "refused", "<none>"},
      {"failed after its file was in place", true, "new", "refused"},
  };
  for (const Disk& disk : kDisks) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(disk.what) + ", " + c.what);
      test::FailingDisk fat(test::FailingDisk::withoutLinks());
      const ScopedFileLayer layer(disk.fat ? fat : FileLayer::current());
      QTemporaryDir folder;
      const QString path = folder.filePath(QStringLiteral("p1.json"));
      write(path, "refused");
      EXPECT_THROW(
          RefusedFile::replace(
              path,
              [&] {
                EXPECT_EQ(contentOf(folder.filePath(QStringLiteral("p1.unreadable.json"))), QByteArray("refused"))
                    << "aside while the new file is written";
                if (c.newFileWritten) replaceWith(path, "new");
                throw FileSystemError("no room", FileSystemError::Act::write, path, FileSystemError::Cause::system,
                                      ENOSPC);
              }),
          FileSystemError);
      EXPECT_EQ(contentOf(path), c.atPath);
      EXPECT_EQ(contentOf(folder.filePath(QStringLiteral("p1.unreadable.json"))), c.aside);
    }
  }
}

}  // namespace refused_file_test
}  // namespace quorvel
