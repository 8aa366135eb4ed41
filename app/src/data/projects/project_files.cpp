#include "app/src/data/projects/project_files.h"

#include <atomic>

#include <QCoreApplication>
#include <QFile>

#include "app/src/async/atomic_file.h"
#include "app/src/data/stored_png.h"
#include "app/src/data/projects/thumbnail.h"

namespace quorvel {

namespace {

// Shared by every repository of the process; atomic because a write may one day leave the UI thread.
std::atomic<quint64> temporaryCounter{0};

}  // namespace

QString ProjectFiles::temporaryPath(const QString& target) {
  const quint64 n = temporaryCounter.fetch_add(1);
  return QStringLiteral("%1.%2_%3.tmp").arg(target).arg(QCoreApplication::applicationPid()).arg(n);
}

void ProjectFiles::writeAtomically(const QString& target, QByteArrayView bytes) {
  AtomicFile::write(target, temporaryPath(target), bytes);
}

void ProjectFiles::writeAtomically(const QString& target, const Bytes& bytes) {
  writeAtomically(target, QByteArrayView(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
}

PixelBufferPtr ProjectFiles::readThumbnail(const QString& path) {
  try {
    if (!QFile::exists(path)) return nullptr;
    return StoredPng::read(path, kThumbnailSide, kMaxThumbnailBytes);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace quorvel
