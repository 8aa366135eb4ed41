/*
 * Writes go through AtomicFile and let its errors reach the caller, whereas a thumbnail read turns
 * any failure into null, so callers must handle a null picture.
 */
#include "app/src/data/projects/project_files.h"

#include <QFile>

#include "app/src/async/atomic_file.h"
#include "app/src/data/stored_png.h"
#include "app/src/data/projects/thumbnail.h"

namespace quorvel {

void ProjectFiles::writeAtomically(const QString& target, QByteArrayView bytes) { AtomicFile::write(target, bytes); }

void ProjectFiles::writeAtomically(const QString& target, const Bytes& bytes) {
  // Wraps the buffer in a view without copying it.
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
