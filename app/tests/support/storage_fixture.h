/*
 * Gives each test its own temporary folder, removed with the fixture, and helpers that take names
 * relative to the storage root inside it. The root does not exist until something creates it, such
 * as the first writeFile.
 */
#pragma once
// A temporary documents folder with the storage root "Quorvel" under it, and small file helpers.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace quorvel::test {

class StorageTest : public ::testing::Test {
 protected:
  QTemporaryDir documents;
  // Initialised from documents, so it must stay declared after it.
  QString root = documents.path() + QStringLiteral("/Quorvel");

  void writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = root + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // A file that cannot be opened reads as empty, just like an empty one.
  QByteArray readFile(const QString& name) {
    QFile file(root + QLatin1Char('/') + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QStringList filesIn(const QString& folder = {}) {
    return QDir(folder.isEmpty() ? root : root + QLatin1Char('/') + folder).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
};

}  // namespace quorvel::test
