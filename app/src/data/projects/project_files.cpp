#include "app/src/data/projects/project_files.h"

#include <atomic>

#include <QCoreApplication>
#include <QFile>

#include "app/src/async/atomic_file.h"
#include "app/src/data/projects/thumbnail.h"
#include "core/src/io/png.h"

namespace quorvel {

namespace {

// Shared by every repository of the process; atomic because a write may one day leave the UI thread.
std::atomic<quint64> temporaryCounter{0};

// Width and height from the PNG header (signature, then the IHDR chunk first), or nothing.
std::optional<std::pair<quint32, quint32>> pngSize(const Bytes& bytes) {
  constexpr std::size_t kHeaderEnd = 24;
  if (bytes.size() < kHeaderEnd || !Png::isPng(bytes)) return std::nullopt;
  if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R') return std::nullopt;
  auto u32 = [&](std::size_t at) {
    return (quint32(bytes[at]) << 24) | (quint32(bytes[at + 1]) << 16) | (quint32(bytes[at + 2]) << 8) |
           quint32(bytes[at + 3]);
  };
  return std::make_pair(u32(16), u32(20));
}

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

Bytes ProjectFiles::readAll(const QString& path, qint64 maxBytes) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw FileSystemError("Cannot open " + path.toStdString() + ": " + file.errorString().toStdString());
  }
  if (file.size() > maxBytes) throw FileSystemError("File too large: " + path.toStdString());
  // Read no more than the limit even if the file grew after the size check.
  const QByteArray data = file.read(maxBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    throw FileSystemError("Cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
  }
  if (data.size() > maxBytes) throw FileSystemError("File too large: " + path.toStdString());
  return Bytes(data.begin(), data.end());
}

PixelBufferPtr ProjectFiles::readThumbnail(const QString& path) {
  try {
    if (!QFile::exists(path)) return nullptr;
    const Bytes bytes = readAll(path, kMaxThumbnailBytes);
    const auto size = pngSize(bytes);
    if (!size || size->first > quint32(kThumbnailSide) || size->second > quint32(kThumbnailSide)) return nullptr;
    return Png::decode(bytes);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace quorvel
