#include "app/src/data/versions/local_version_store.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>

#include "app/src/async/atomic_file.h"
#include "app/src/async/folder_lock.h"
#include "app/src/async/future_from.h"
#include "app/src/async/refused_file.h"
#include "app/src/async/regular_file.h"
#include "app/src/async/shown_file_failure.h"
#include "app/src/data/json_list_prefix.h"
#include "app/src/data/stored_json.h"
#include "app/src/data/stored_png.h"
#include "core/src/base/errors.h"
#include "core/src/io/png.h"
#include "core/src/io/qvl.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

QByteArrayView viewOf(const Bytes& bytes) {
  return QByteArrayView(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

void writeAtomically(const QString& target, QByteArrayView bytes) { AtomicFile::write(target, bytes); }

QString pathOf(const QString& folder, const QString& id, const char* extension) {
  return folder + QLatin1Char('/') + id + QLatin1String(extension);
}

bool hasId(const Json& entry, const QString& id) {
  return entry.is_object() && entry.contains("id") && entry["id"].is_string() &&
         entry["id"].get<std::string>() == id.toStdString();
}

// The version's own entry file, V.json: what a rebuild reads the label and the milestone flag from.
// Nothing when it is missing, unreadable or not the entry of this id.
std::optional<DocVersion> ownEntry(const QString& folder, const QString& id) {
  const std::optional<Json> stored = StoredJson::read(pathOf(folder, id, ".json"), LocalVersionStore::kMaxEntryBytes);
  if (!stored) return std::nullopt;
  try {
    DocVersion version = DocVersion::fromJson(*stored);
    if (version.id == id) return version;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    // A damaged entry file leaves the flag unknown.
  }
  return std::nullopt;
}

QString indexPathOf(const QString& folder) { return folder + QStringLiteral("/index.json"); }

// The entry of the version id among what could still be read of a refused index; nothing when it is not
// there whole.
std::optional<DocVersion> recoveredEntry(const std::vector<Json>& recovered, const QString& id) {
  for (const Json& entry : recovered) {
    if (!hasId(entry, id)) continue;
    try {
      return DocVersion::fromJson(entry);
    } catch (const std::bad_alloc&) {
      throw;
    } catch (...) {
      // A damaged entry names nothing; a later one of the same id may.
    }
  }
  return std::nullopt;
}

// The entries of the version files in the folder, oldest first: what a missing or unreadable index is
// rebuilt from, so that no version on disk drops out of the list. Each comes from the version's own
// entry file, else from what can still be read of the refused index (recovered); without either its
// time comes from its id, its pixel count from its thumbnail when that can be read, and its milestone
// flag stays unknown, so pruning keeps it.
Json rebuiltIndex(const QString& folder, const std::vector<Json>& recovered) {
  static const QString kExtension = QStringLiteral(".qvl");
  std::vector<std::pair<qint64, QString>> found;
  const QStringList names = QDir(folder).entryList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Unsorted);
  for (const QString& name : names) {
    if (!name.endsWith(kExtension)) continue;
    const QString id = name.chopped(kExtension.size());
    bool fits = false;
    const qint64 micros = id.mid(1).toLongLong(&fits);
    if (DocVersion::isValidId(id) && fits) found.emplace_back(micros, id);
  }
  std::sort(found.begin(), found.end());
  Json index = Json::array();
  for (const auto& [micros, id] : found) {
    if (const std::optional<DocVersion> own = ownEntry(folder, id)) {
      index.push_back(own->toJson());
      continue;
    }
    if (const std::optional<DocVersion> listed = recoveredEntry(recovered, id)) {
      index.push_back(listed->toJson());
      continue;
    }
    DocVersion version;
    version.id = id;
    version.milestoneKnown = false;
    version.at = QDateTime::fromMSecsSinceEpoch(micros / 1000, Qt::UTC);
    try {
      version.pixels = StoredPng::read(pathOf(folder, id, ".png"), PixelDocument::kMaxSide,
                                       LocalVersionStore::kMaxThumbnailBytes)
                           ->opaqueCount();
    } catch (const std::bad_alloc&) {
      throw;
    } catch (...) {
      // Without a readable thumbnail the version still counts; it shows no pixel count.
    }
    index.push_back(version.toJson());
  }
  return index;
}

// The whole entries at the start of a refused index: those before the damage, or within the reader's
// limit. Nothing when the file cannot be read at all.
std::vector<Json> entriesStillReadable(const QString& path) {
  try {
    const Bytes start = RegularFile::readFirst(path, LocalVersionStore::kMaxIndexBytes);
    return JsonListPrefix::wholeObjects(std::string_view(reinterpret_cast<const char*>(start.data()), start.size()));
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    return {};
  }
}

// A folder's index as read: the stored list, or one rebuilt from the version files.
struct ReadIndex {
  Json entries;
  // A file was there that the reader refused: the next write moves it aside, never writes over it.
  bool refused = false;
};

// The index as stored, or rebuilt from the version files (and what a refused index still holds) when it
// is missing or cannot be read.
ReadIndex readIndex(const QString& folder) {
  const QString path = indexPathOf(folder);
  try {
    std::optional<Json> stored = StoredJson::readExisting(path, LocalVersionStore::kMaxIndexBytes);
    if (!stored) return {rebuiltIndex(folder, {}), false};
    if (stored->is_array()) return {std::move(*stored), false};
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& error) {
    qWarning("Quorvel rebuilds the version list of %s without its index: %s", qPrintable(folder), error.what());
  }
  return {rebuiltIndex(folder, entriesStillReadable(path)), true};
}

// Replaces the index with text; a refused one is moved aside first (index.unreadable.json, -2, …) and
// put back when the new one cannot be written.
void replaceIndex(const QString& folder, const ReadIndex& read, const std::string& text) {
  const QString path = indexPathOf(folder);
  const auto write = [&] { AtomicFile::write(path, QByteArrayView(text.data(), qsizetype(text.size()))); };
  if (read.refused) {
    RefusedFile::replace(path, write);
  } else {
    write();
  }
}

PixelBufferPtr transparentPixel() { return std::make_shared<PixelBuffer>(1, 1); }

// The version of an index entry with its thumbnail: V.png, checked in its header against the largest
// image the store writes (a whole canvas) before it is decoded, or one transparent pixel when missing.
DocVersion readEntry(const Json& entry, const QString& folder) {
  DocVersion version = DocVersion::fromJson(entry);
  const QString png = pathOf(folder, version.id, ".png");
  version.thumbnail = QFile::exists(png)
                          ? StoredPng::read(png, PixelDocument::kMaxSide, LocalVersionStore::kMaxThumbnailBytes)
                          : transparentPixel();
  return version;
}

// The project's versions, newest first, leaving out damaged entries: run on a worker, since decoding
// the thumbnails of a long history takes many frames.
std::vector<DocVersion> listVersions(const QString& folder) {
  const Json index = readIndex(folder).entries;
  std::vector<DocVersion> out;
  for (auto it = index.rbegin(); it != index.rend(); ++it) {
    try {
      out.push_back(readEntry(*it, folder));
    } catch (const std::bad_alloc&) {
      throw;
    } catch (...) {
      // A damaged entry only hides its version.
    }
  }
  return out;
}

void requireVersionId(const QString& id) {
  if (!DocVersion::isValidId(id)) throw ArgumentError("Invalid version id: " + id.toStdString());
}

// The version as the user knows it, for a failure of its own files: its label and time from its entry
// (its own entry file, else the index), else the time its id holds.
QString versionShownAs(const QString& folder, const QString& id) {
  std::optional<DocVersion> known = ownEntry(folder, id);
  if (!known) {
    const std::optional<Json> index = StoredJson::read(indexPathOf(folder), LocalVersionStore::kMaxIndexBytes);
    if (index && index->is_array()) {
      for (const Json& entry : *index) {
        if (!hasId(entry, id)) continue;
        try {
          known = DocVersion::fromJson(entry);
        } catch (const std::bad_alloc&) {
          throw;
        } catch (...) {
          // A damaged entry names nothing.
        }
        break;
      }
    }
  }
  if (known) return DocVersion::shownAs(known->label, known->at);
  return DocVersion::shownAs(QString(), QDateTime::fromMSecsSinceEpoch(id.mid(1).toLongLong() / 1000, Qt::UTC));
}

}  // namespace

LocalVersionStore::LocalVersionStore(QString root) : root_(std::move(root)) {}

QString LocalVersionStore::projectFolder(const QString& projectId) const {
  // An empty id would name the versions folder itself.
  if (projectId.isEmpty()) throw ArgumentError("Empty project id");
  QString safe = projectId;
  for (QChar& c : safe) {
    const bool kept = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                      (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') || c == QLatin1Char('-');
    if (!kept) c = QLatin1Char('_');
  }
  return root_ + QStringLiteral("/versions/") + safe;
}

Future<std::vector<DocVersion>> LocalVersionStore::list(const QString& projectId) {
  using Versions = std::vector<DocVersion>;
  return futureFrom([&] {
    return queue_.runOnWorker<Versions>([folder = projectFolder(projectId)] { return listVersions(folder); });
  });
}

namespace {

// What an add hands its worker: a snapshot of the document as it was at the call, and where it goes.
struct VersionJob {
  QString root;
  QString folder;
  std::int64_t micros = 0;
  PixelDocumentPtr snapshot;
  QDateTime time;
  QString label;
  bool milestone = false;
};

// True when the id names a version of the index or any file of one: a version that failed midway
// leaves files the next one must not write through.
bool idTaken(const QString& folder, const Json& index, const QString& id) {
  for (const Json& entry : index) {
    if (hasId(entry, id)) return true;
  }
  return QFile::exists(pathOf(folder, id, ".qvl")) || QFile::exists(pathOf(folder, id, ".png")) ||
         QFile::exists(pathOf(folder, id, ".json"));
}

// The first free id from the time's microseconds on, chosen under the folder's lock: two versions
// stamped in one microsecond, by this process or another, never share an id.
QString freeId(const QString& folder, const Json& index, std::int64_t micros) {
  for (;; ++micros) {
    const QString id = QStringLiteral("v%1").arg(micros);
    if (!DocVersion::isValidId(id)) throw ArgumentError("No version id left after this time");
    if (!idTaken(folder, index, id)) return id;
  }
}

// A version that is not in the index is not saved: its files would only hold its id.
void removeAll(const QStringList& files) {
  for (const QString& path : files) QFile::remove(path);
}

// Flattens, encodes and writes one version, then adds it to the index: all of it off the UI thread, since
// a large document takes many frames to encode. The id is chosen, the files written and the index
// updated under the folder's lock, so another writer's version is never lost or written over. The entry
// file goes first: a version whose document is on disk can always be listed with its flag and label.
DocVersion writeVersion(const VersionJob& job) {
  DocVersion version = VersionStore::describe(QString(), *job.snapshot, job.time, job.label, job.milestone);
  const Bytes encoded = Qvl::encode(*job.snapshot);
  const Bytes thumbnail = Png::encode(*version.thumbnail);
  AtomicFile::ensureFolderInside(job.root, job.folder);
  const FolderLock lock(job.folder);
  const ReadIndex index = readIndex(job.folder);
  version.id = freeId(job.folder, index.entries, job.micros);
  Json kept = index.entries;
  kept.push_back(version.toJson());
  // Both texts are checked against their readers' limits before any file of this version is written.
  const std::string indexText =
      StoredJson::compactWithin(indexPathOf(job.folder), kept, LocalVersionStore::kMaxIndexBytes);
  const QStringList written{pathOf(job.folder, version.id, ".json"), pathOf(job.folder, version.id, ".png"),
                            pathOf(job.folder, version.id, ".qvl")};
  const std::string entryText =
      StoredJson::compactWithin(written[0], version.toJson(), LocalVersionStore::kMaxEntryBytes);
  try {
    writeAtomically(written[0], QByteArrayView(entryText.data(), qsizetype(entryText.size())));
    writeAtomically(written[1], viewOf(thumbnail));
    writeAtomically(written[2], viewOf(encoded));
    replaceIndex(job.folder, index, indexText);
  } catch (const FileSystemError& error) {
    // An index that failed only after its rename lists the version: its files stay with it.
    if (!error.targetReplaced()) removeAll(written);
    throw;
  } catch (...) {
    removeAll(written);
    throw;
  }
  return version;
}

}  // namespace

Future<DocVersion> LocalVersionStore::add(const QString& projectId, const PixelDocument& document,
                                          const QDateTime& time, const QString& label, bool milestone) {
  // The snapshot is taken now, at no pixel cost (its buffers share their arrays until the editor writes),
  // so later edits cannot reach the version; the worker encodes it when the queue reaches this call.
  return futureFrom([&] {
    VersionJob job;
    job.root = root_;
    job.folder = projectFolder(projectId);
    job.micros = std::int64_t(time.toMSecsSinceEpoch()) * 1000;
    if (!DocVersion::isValidId(QStringLiteral("v%1").arg(job.micros))) throw ArgumentError("Time before the epoch");
    job.snapshot = document.snapshot();
    job.time = time;
    job.label = label;
    job.milestone = milestone;
    const QString shownAs = DocVersion::shownAs(label, time);
    return showingFileAs(queue_.runOnWorker<DocVersion>([job = std::move(job)] { return writeVersion(job); }), shownAs);
  });
}

Future<PixelDocumentPtr> LocalVersionStore::load(const QString& projectId, const QString& versionId) {
  return futureFrom([&] {
    requireVersionId(versionId);
    const QString path = projectFolder(projectId) + QLatin1Char('/') + versionId + QStringLiteral(".qvl");
    return queue_.runOnWorker<PixelDocumentPtr>([folder = projectFolder(projectId), versionId, path] {
      Bytes bytes;
      try {
        bytes = RegularFile::read(path, kMaxDocumentBytes);
      } catch (const FileSystemError& error) {
        throw error.showingAs(versionShownAs(folder, versionId));
      }
      return Qvl::decode(bytes);
    });
  });
}

Future<void> LocalVersionStore::deleteVersion(const QString& projectId, const QString& versionId) {
  const Future<void> removed = futureFrom([&] {
    requireVersionId(versionId);
    return queue_.runOnWorker<void>([root = root_, folder = projectFolder(projectId), versionId] {
      // Files are removed only inside the storage root, never through a linked folder.
      AtomicFile::requireFolderInside(root, folder);
      const FolderLock lock(folder);
      const ReadIndex index = readIndex(folder);
      Json kept = Json::array();
      for (const Json& entry : index.entries) {
        if (!hasId(entry, versionId)) kept.push_back(entry);
      }
      replaceIndex(folder, index,
                   StoredJson::compactWithin(indexPathOf(folder), kept, LocalVersionStore::kMaxIndexBytes));
      const QString base = folder + QLatin1Char('/') + versionId;
      QFile::remove(base + QStringLiteral(".qvl"));
      QFile::remove(base + QStringLiteral(".png"));
      QFile::remove(base + QStringLiteral(".json"));
    });
  });
  // What a removal fails to write is the list of versions.
  return showingFileAs(removed, DocVersion::kListShownAs);
}

Future<int> LocalVersionStore::prune(const QString& projectId, const QDateTime& now) {
  return list(projectId).then([this, projectId, now](const std::vector<DocVersion>& versions) -> Future<int> {
    std::vector<QString> ids;
    for (const DocVersion& version : versions) {
      if (expired(version, now)) ids.push_back(version.id);
    }
    Future<void> chain = readyFuture();
    for (const QString& id : ids) {
      chain = chain.then([this, projectId, id] { return deleteVersion(projectId, id); });
    }
    return chain.then([count = int(ids.size())] { return count; });
  });
}

}  // namespace quorvel
