#pragma once
// Whole-file reads and writes for tests that plant files and check what a write left.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace quorvel::test {

// The file's bytes; empty when it cannot be read.
inline QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates or replaces the file with bytes; fails the test when it cannot.
inline void put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace quorvel::test
