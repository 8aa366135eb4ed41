#pragma once
// Where the project store keeps its files under the storage root R, and the bounded reads and atomic
// writes it does there: R/library.json, and per project R/projects/<id>.qvl, .png and .json. Callers pass
// only ids that ProjectIds::isValid accepts.

#include <optional>

#include <QByteArrayView>
#include <QString>

#include "core/src/io/bytes.h"
#include "core/src/io/qvl.h"
#include "core/src/model/pixel_buffer.h"

namespace quorvel {

class ProjectFiles {
 public:
  // A project file beyond this is refused before reading: the largest file the writer can make of a
  // legal document (512 x 512 pixels, 256 layers, 12 frames), so every saved project opens again.
  static constexpr qint64 kMaxProjectBytes = qint64(Qvl::kMaxArchiveBytes);
  static constexpr qint64 kMaxIndexBytes = 64ll << 20;
  static constexpr qint64 kMaxSummaryBytes = 1ll << 20;
  // A stored thumbnail is at most 160 x 160 pixels; a bigger or larger file is no thumbnail of ours.
  static constexpr qint64 kMaxThumbnailBytes = 1ll << 20;

  explicit ProjectFiles(QString root) : root_(std::move(root)) {}

  const QString& root() const { return root_; }
  QString projectsFolder() const { return root_ + QStringLiteral("/projects"); }
  QString indexPath() const { return root_ + QStringLiteral("/library.json"); }
  QString projectPath(const QString& id) const { return pathOf(id, QStringLiteral(".qvl")); }
  QString thumbnailPath(const QString& id) const { return pathOf(id, QStringLiteral(".png")); }
  QString summaryPath(const QString& id) const { return pathOf(id, QStringLiteral(".json")); }

  // Replaces the target through its temporary file (AtomicFile); FileSystemError on failure, the target
  // keeping its old content and the temporary file removed.
  static void writeAtomically(const QString& target, QByteArrayView bytes);
  static void writeAtomically(const QString& target, const Bytes& bytes);

  // The decoded thumbnail, or nothing when the file is missing, unreadable, undecodable or declares
  // more than 160 pixels a side (checked in the header, before anything is inflated). Never throws.
  static PixelBufferPtr readThumbnail(const QString& path);

 private:
  QString pathOf(const QString& id, const QString& extension) const {
    return projectsFolder() + QLatin1Char('/') + id + extension;
  }

  QString root_;
};

}  // namespace quorvel
