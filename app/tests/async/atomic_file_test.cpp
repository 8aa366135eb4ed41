// Atomic replacement against whatever already sits beside the target at a name a temporary file could
// take ("<target>.tmp"): a leftover, a link to a file of the user's or to nowhere, a folder. The write
// goes through a file of its own and leaves every one of them as it was.
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/src/async/atomic_file.h"
#include "app/tests/support/failing_disk.h"
#include "app/tests/support/file_bytes.h"

namespace quorvel {
namespace atomic_file_test {

using test::contentOf;
using test::put;

// The rows share one routine: plant something at the temporary name, note its state, write, then
// compare. Each row gets its own temporary directory, so nothing planted for one row can be met by
// the next.
TEST(AtomicFileTest, WhateverSitsBesideTheTargetIsLeftAsItWasNeverFollowed) {
  struct Case {
    const char* what;
    std::function<void(const QString& temporary, const QString& victim)> plant;
  };
  const Case cases[] = {
      {"nothing", [](const QString&, const QString&) {}},
      {"a leftover file", [](const QString& temporary, const QString&) { put(temporary, "half a write"); }},
      {"a link to the user's file", [](const QString& temporary, const QString& victim) { QFile::link(victim, temporary); }},
      {"a link to nowhere",
       [](const QString& temporary, const QString& victim) { QFile::link(victim + ".missing", temporary); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    const QString target = dir.filePath("store/file.json");
    const QString temporary = target + ".tmp";
    const QString victim = dir.filePath("victim.txt");
    QDir().mkpath(dir.filePath("store"));
    put(target, "old");
    put(victim, "the user's own file");
    c.plant(temporary, victim);

    const QFileInfo before(temporary);
    const bool wasLink = before.isSymLink();
    // A link is not read here, since reading follows it and would give the victim's bytes; the
    // victim is checked by itself further down.
    const QByteArray content = wasLink ? QByteArray() : contentOf(temporary);

    AtomicFile::write(target, QByteArrayView("new"));

    EXPECT_EQ(contentOf(target), "new");
    // Had the planted link been renamed over the target, the target would now be a link, even
    // though its content might still read as expected.
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_EQ(QFileInfo(temporary).isSymLink(), wasLink);
    if (!wasLink) {
      EXPECT_EQ(contentOf(temporary), content);
    }
    EXPECT_EQ(contentOf(victim), "the user's own file");
    // Writing through the dangling link would have created the file it points to, so its absence
    // shows the link was not followed.
    EXPECT_FALSE(QFileInfo::exists(victim + ".missing"));
  }
}

TEST(AtomicFileTest, AFolderBesideTheTargetIsLeftAloneAndAFailedWriteKeepsTheTarget) {
  QTemporaryDir dir;
  const QString target = dir.filePath("file.json");
  put(target, "old");
  // The folder is given a child so that it is not empty: a plain folder removal would fail on it,
  // and a recursive one would show in the last check.
  ASSERT_TRUE(QDir().mkpath(target + ".tmp/inside"));
  {
    test::FailingDisk full;
    // The failing layer is confined to this block, so the second write below runs without it and
    // can succeed.
    ScopedFileLayer layer(full);
    EXPECT_THROW(AtomicFile::write(target, QByteArrayView("new")), FileSystemError);
  }
  EXPECT_EQ(contentOf(target), "old");
  // Hidden entries are listed too, so a leftover temporary file shows up even under a name that
  // starts with a dot.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"file.json", "file.json.tmp"}))
      << "the failed write removed its own file and nothing else";
  AtomicFile::write(target, QByteArrayView("new"));
  EXPECT_EQ(contentOf(target), "new");
  EXPECT_TRUE(QFileInfo(target + ".tmp/inside").isDir()) << "a folder is not the write's to remove";
}

}  // namespace atomic_file_test
}  // namespace quorvel
