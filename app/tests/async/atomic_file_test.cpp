// Atomic replacement against whatever already sits at the temporary name: a leftover of a crashed
// write, a link to a file of the user's or to nowhere, a folder.
#include <gtest/gtest.h>

#include <functional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "app/src/async/atomic_file.h"

namespace quorvel {
namespace atomic_file_test {

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

TEST(AtomicFileTest, WhateverSitsAtTheTemporaryNameIsReplacedNeverFollowed) {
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

    AtomicFile::write(target, temporary, QByteArrayView("new"));

    EXPECT_EQ(contentOf(target), "new");
    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(temporary) || QFileInfo(temporary).isSymLink());
    EXPECT_EQ(contentOf(victim), "the user's own file");
    EXPECT_FALSE(QFileInfo::exists(victim + ".missing"));
  }
}

TEST(AtomicFileTest, AFolderAtTheTemporaryNameFailsTheWriteAndKeepsTheTarget) {
  QTemporaryDir dir;
  const QString target = dir.filePath("file.json");
  put(target, "old");
  ASSERT_TRUE(QDir().mkpath(target + ".tmp/inside"));
  EXPECT_THROW(AtomicFile::write(target, target + ".tmp", QByteArrayView("new")), FileSystemError);
  EXPECT_EQ(contentOf(target), "old");
  EXPECT_TRUE(QFileInfo(target + ".tmp/inside").isDir()) << "a folder is not the write's to remove";
}

}  // namespace atomic_file_test
}  // namespace quorvel
