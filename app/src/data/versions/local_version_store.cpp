#include "app/src/data/versions/local_version_store.h"

#include <QFile>

#include "app/src/async/atomic_file.h"
#include "app/src/async/background.h"
#include "app/src/async/regular_file.h"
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

void writeAtomically(const QString& target, QByteArrayView bytes) {
  AtomicFile::write(target, target + QStringLiteral(".tmp"), bytes);
}

// The index as stored; anything unreadable is an empty list.
Json readIndex(const QString& folder) {
  std::optional<Json> stored = StoredJson::read(folder + QStringLiteral("/index.json"), LocalVersionStore::kMaxIndexBytes);
  if (!stored || !stored->is_array()) return Json::array();
  return std::move(*stored);
}

void writeIndex(const QString& folder, const Json& index) {
  const std::string text = StoredJson::compact(index);
  writeAtomically(folder + QStringLiteral("/index.json"), QByteArrayView(text.data(), qsizetype(text.size())));
}

PixelBufferPtr transparentPixel() { return std::make_shared<PixelBuffer>(1, 1); }

// The version of an index entry with its thumbnail: V.png, checked in its header against the largest
// image the store writes (a whole canvas) before it is decoded, or one transparent pixel when missing.
DocVersion readEntry(const Json& entry, const QString& folder) {
  DocVersion version = DocVersion::fromJson(entry);
  const QString png = folder + QLatin1Char('/') + version.id + QStringLiteral(".png");
  version.thumbnail = QFile::exists(png)
                          ? StoredPng::read(png, PixelDocument::kMaxSide, LocalVersionStore::kMaxThumbnailBytes)
                          : transparentPixel();
  return version;
}

// The project's versions, newest first, leaving out damaged entries: run on a worker, since decoding
// the thumbnails of a long history takes many frames.
std::vector<DocVersion> listVersions(const QString& folder) {
  const Json index = readIndex(folder);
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
  return queue_.enqueue<Versions>([folder = projectFolder(projectId)] {
    return runInBackground<Versions, QString>(folder, listVersions);
  });
}

namespace {

// What an add hands its worker: a snapshot of the document as it was at the call, and where it goes.
struct VersionJob {
  QString folder;
  QString id;
  PixelDocumentPtr snapshot;
  QDateTime time;
  QString label;
  bool milestone = false;
};

// Flattens, encodes and writes one version, then adds it to the index: all of it off the UI thread, since
// a large document takes many frames to encode.
DocVersion writeVersion(const VersionJob& job) {
  DocVersion version = VersionStore::describe(job.id, *job.snapshot, job.time, job.label, job.milestone);
  const Bytes encoded = Qvl::encode(*job.snapshot);
  AtomicFile::ensureFolder(job.folder);
  const QString base = job.folder + QLatin1Char('/') + version.id;
  writeAtomically(base + QStringLiteral(".qvl"), viewOf(encoded));
  writeAtomically(base + QStringLiteral(".png"), viewOf(Png::encode(*version.thumbnail)));
  Json index = readIndex(job.folder);
  index.push_back(version.toJson());
  writeIndex(job.folder, index);
  return version;
}

}  // namespace

Future<DocVersion> LocalVersionStore::add(const QString& projectId, const PixelDocument& document,
                                          const QDateTime& time, const QString& label, bool milestone) {
  // The snapshot is taken now, at no pixel cost (its buffers share their arrays until the editor writes),
  // so later edits cannot reach the version; the worker encodes it when the queue reaches this call.
  VersionJob job;
  try {
    job.folder = projectFolder(projectId);
    const std::int64_t micros = std::int64_t(time.toMSecsSinceEpoch()) * 1000;
    job.id = QStringLiteral("v%1").arg(micros);
    if (!DocVersion::isValidId(job.id)) throw ArgumentError("Time before the epoch");
    job.snapshot = document.snapshot();
  } catch (...) {
    return failedFuture<DocVersion>(std::current_exception());
  }
  job.time = time;
  job.label = label;
  job.milestone = milestone;
  return queue_.enqueue<DocVersion>([job = std::move(job)] { return runInBackground<DocVersion, VersionJob>(job, writeVersion); });
}

Future<PixelDocumentPtr> LocalVersionStore::load(const QString& projectId, const QString& versionId) {
  QString path;
  try {
    requireVersionId(versionId);
    path = projectFolder(projectId) + QLatin1Char('/') + versionId + QStringLiteral(".qvl");
  } catch (...) {
    return failedFuture<PixelDocumentPtr>(std::current_exception());
  }
  return queue_.run<PixelDocumentPtr>([path] { return Qvl::decode(RegularFile::read(path, kMaxDocumentBytes)); });
}

Future<void> LocalVersionStore::deleteVersion(const QString& projectId, const QString& versionId) {
  QString folder;
  try {
    requireVersionId(versionId);
    folder = projectFolder(projectId);
  } catch (...) {
    return failedFuture<void>(std::current_exception());
  }
  return queue_.run<void>([folder, versionId] {
    const Json index = readIndex(folder);
    Json kept = Json::array();
    for (const Json& entry : index) {
      const bool matches = entry.is_object() && entry.contains("id") && entry["id"].is_string() &&
                           entry["id"].get<std::string>() == versionId.toStdString();
      if (!matches) kept.push_back(entry);
    }
    writeIndex(folder, kept);
    const QString base = folder + QLatin1Char('/') + versionId;
    QFile::remove(base + QStringLiteral(".qvl"));
    QFile::remove(base + QStringLiteral(".png"));
  });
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
