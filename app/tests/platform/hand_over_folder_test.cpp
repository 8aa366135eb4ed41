// Removing a handed-over document's folder only where the host may put such folders.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/src/platform/hand_over_folder.h"

namespace quorvel {
namespace hand_over_folder_test {

// Runs removeHandOverFolder against real folders, files and symbolic links in a temporary
// directory, where `inbox` and `tmp` are the two places it may remove from and `user` stands for
// the rest of the disk. Tests lay out files with write and link, make the call, then look at the
// disk. A refusal is checked twice: the answer is false and the files are still there.
class HandOverFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(base.isValid());
    for (const char* folder : {"inbox", "tmp", "user/Projects", "user/keep"}) ASSERT_TRUE(QDir(base.path()).mkpath(folder));
  }
  QString path(const QString& relative) const { return base.path() + QLatin1Char('/') + relative; }
  void write(const QString& relative) {
    QDir().mkpath(QFileInfo(path(relative)).absolutePath());
    QFile file(path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("qvl");
  }
  bool exists(const QString& relative) const { return QFileInfo::exists(path(relative)); }
  // Both names are relative to base, but the link stores an absolute target; a relative one would
  // be resolved from the link's own folder.
  void link(const QString& target, const QString& relative) {
    ASSERT_TRUE(QFile::link(path(target), path(relative)));
  }

  QTemporaryDir base;
  // Uses base through path(), so it must stay declared after base: members are initialised in
  // declaration order.
  HandOverFolders folders{path("inbox"), path("tmp")};
};

TEST_F(HandOverFolderTest, RemovesAFolderInsideTheInboxOrTheTemporaryFolder) {
  write("inbox/doc-1/a.qvl");
  // A second file in a subfolder shows that the whole folder goes, not just the document named in
  // the call.
  write("inbox/doc-1/nested/extra.txt");
  write("tmp/share-7/b.qvl");
  EXPECT_TRUE(removeHandOverFolder(path("inbox/doc-1/a.qvl"), folders));
  EXPECT_TRUE(removeHandOverFolder(path("tmp/share-7/b.qvl"), folders));
  EXPECT_FALSE(exists("inbox/doc-1"));
  EXPECT_FALSE(exists("tmp/share-7"));
  EXPECT_TRUE(exists("inbox"));
  EXPECT_TRUE(exists("tmp"));
}

TEST_F(HandOverFolderTest, RefusesEverythingElse) {
  write("user/Projects/c.qvl");
  write("inbox/d.qvl");
  // A plain text prefix test would take `inbox-other` for a part of `inbox`.
  write("inbox-other/e.qvl");
  write("user/keep/precious.png");
  link("user/keep", "inbox/escape");  // a folder in the inbox that is really the user's folder
  // Here the link sits one level above the document's folder: `tmp/up/keep` is really `user/keep`,
  // so checking only the last folder for being a link would miss it.
  link("user", "tmp/up");
  struct Case {
    const char* name;
    QString file;
  };
  const Case cases[] = {
      {"a folder outside both", path("user/Projects/c.qvl")},
      {"the inbox itself", path("inbox/d.qvl")},
      {"a sibling whose name starts like the inbox", path("inbox-other/e.qvl")},
      {"a symbolic link pointing outside", path("inbox/escape/precious.png")},
      {"a link leading out of the temporary folder", path("tmp/up/keep/precious.png")},
      {"dot-dot segments leading out", path("inbox/../user/Projects/c.qvl")},
      {"a folder that does not exist", path("inbox/gone/f.qvl")},
      {"an empty path", QString()},
  };
  for (const Case& c : cases) EXPECT_FALSE(removeHandOverFolder(c.file, folders)) << c.name;
  EXPECT_TRUE(exists("user/Projects/c.qvl"));
  EXPECT_TRUE(exists("user/keep/precious.png"));
  EXPECT_TRUE(exists("inbox/d.qvl"));
  EXPECT_TRUE(exists("inbox-other/e.qvl"));
}

TEST_F(HandOverFolderTest, LinksInsideARemovedFolderAreNotFollowed) {
  write("inbox/doc-2/a.qvl");
  write("user/keep/precious.png");
  link("user/keep", "inbox/doc-2/link-to-keep");
  link("user/keep/precious.png", "inbox/doc-2/link-to-file");
  EXPECT_TRUE(removeHandOverFolder(path("inbox/doc-2/a.qvl"), folders));
  // The two links go with the folder, while the file they lead to stays.
  EXPECT_FALSE(exists("inbox/doc-2"));
  EXPECT_TRUE(exists("user/keep/precious.png"));
}

TEST_F(HandOverFolderTest, MissingRootsAllowNothing) {
  write("inbox/doc-3/a.qvl");
  // One root does not exist and the other is empty; an empty root must not count as a prefix of
  // every path.
  EXPECT_FALSE(removeHandOverFolder(path("inbox/doc-3/a.qvl"), HandOverFolders{path("absent"), QString()}));
  EXPECT_TRUE(exists("inbox/doc-3/a.qvl"));
}

}  // namespace hand_over_folder_test
}  // namespace quorvel
