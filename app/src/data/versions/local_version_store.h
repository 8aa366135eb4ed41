#pragma once

#include <QString>

#include "app/src/async/serial_queue.h"
#include "app/src/data/versions/version_store.h"
#include "core/src/io/qvl.h"

namespace quorvel {

// Versions on disk under R/versions/P/ (R the storage root, P the project id with every character
// other than A-Z, a-z, 0-9, "_" and "-" made "_"): index.json (a compact JSON list, oldest first) and,
// per version V, V.json (its own index entry), V.qvl (the document) and V.png (its flattened frame 0).
// list, add, load and deleteVersion run one at a time in call order, their file work and decoding on a
// worker; the index is read, changed and written back under the folder's lock. A missing or unreadable
// index is rebuilt from the version files present, with each version's label and milestone flag from its
// own entry, else from what the unreadable index still holds whole, so no version drops out of the list
// and no milestone is lost; a version rebuilt without either has an unknown flag and is never pruned.
// An unreadable index is never written over: the next write keeps it aside (index.unreadable.json), and
// it stays in place until the new index, holding what was recovered from it, replaces it. Version ids
// are "v" and decimal digits; any other id, whether read from the index or given by a caller, never
// becomes part of a path.
class LocalVersionStore : public VersionStore {
 public:
  static constexpr qint64 kMaxIndexBytes = 64ll << 20;
  // One version's own entry: its label is the only part of any length.
  static constexpr qint64 kMaxEntryBytes = 1ll << 20;
  // A thumbnail is at most a whole canvas (512 x 512): about 1 MiB even when it does not compress.
  static constexpr qint64 kMaxThumbnailBytes = 4ll << 20;
  // The largest file the writer can make of a legal document: every saved version loads again.
  static constexpr qint64 kMaxDocumentBytes = qint64(Qvl::kMaxArchiveBytes);

  explicit LocalVersionStore(QString root);

  // Entries with a missing or mistyped key, a malformed id or an undecodable thumbnail are left out;
  // thumbnails larger than a canvas are refused before they are decoded, on a worker.
  Future<std::vector<DocVersion>> list(const QString& projectId) override;
  // The id is "v" and the time in microseconds since the epoch (UTC), or the first later microsecond no
  // version of the folder has, chosen under the folder's lock. It completes once every file of the
  // version and the index are on disk; FileSystemError (Cause::tooLarge) when the entry or the index would
  // be larger than its reader takes, before anything is written. The document is taken as it is at
  // the call (a snapshot without pixel copies); flattening, encoding and writing happen on a worker.
  Future<DocVersion> add(const QString& projectId, const PixelDocument& document, const QDateTime& time,
                         const QString& label, bool milestone) override;
  // FileSystemError for a missing file, FormatDecodeException for a damaged one, ArgumentError for a
  // malformed version id.
  Future<PixelDocumentPtr> load(const QString& projectId, const QString& versionId) override;
  Future<int> prune(const QString& projectId, const QDateTime& now) override;
  Future<void> whenIdle() override { return queue_.idle(); }
  // Removes the version from the index, then its files.
  Future<void> deleteVersion(const QString& projectId, const QString& versionId);

  // The project's folder under R/versions; ArgumentError for an empty project id.
  QString projectFolder(const QString& projectId) const;

 private:
  QString root_;
  SerialQueue queue_;
};

}  // namespace quorvel
