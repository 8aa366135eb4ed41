#include "app/src/data/versions/local_version_store.h"

#include <cmath>

#include <QFile>

#include "app/src/async/atomic_file.h"
#include "app/src/async/regular_file.h"
#include "app/src/data/iso_time.h"
#include "app/src/data/stored_json.h"
#include "core/src/model/errors.h"
#include "core/src/io/png.h"
#include "core/src/io/qvl.h"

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

DocVersion readEntry(const Json& entry, const QString& folder) {
  json::asObject(entry);
  DocVersion version;
  version.id = QString::fromStdString(json::asString(json::member(entry, "id")));
  if (!LocalVersionStore::isVersionId(version.id)) throw FormatError("Invalid version id", version.id.toStdString());
  version.label = QString::fromStdString(json::asString(json::member(entry, "label")));
  version.at = IsoTime::parse(QString::fromStdString(json::asString(json::member(entry, "at")))).toLocalTime();
  version.milestone = entry.contains("milestone") && entry["milestone"].is_boolean() && entry["milestone"].get<bool>();
  if (entry.contains("pixels")) {
    const double pixels = json::asNumber(entry["pixels"]);
    if (!std::isfinite(pixels) || std::abs(pixels) > 9.0e15) throw FormatError("Invalid pixel count", "");
    version.pixels = std::int64_t(pixels);
  }
  const QString png = folder + QLatin1Char('/') + version.id + QStringLiteral(".png");
  version.thumbnail = QFile::exists(png) ? Png::decode(RegularFile::read(png, LocalVersionStore::kMaxThumbnailBytes))
                                         : transparentPixel();
  return version;
}

void requireVersionId(const QString& id) {
  if (!LocalVersionStore::isVersionId(id)) throw ArgumentError("Invalid version id: " + id.toStdString());
}

}  // namespace

LocalVersionStore::LocalVersionStore(QString root) : root_(std::move(root)) {}

bool LocalVersionStore::isVersionId(const QString& id) {
  if (id.size() < 2 || id.size() > kMaxVersionIdLength || id[0] != QLatin1Char('v')) return false;
  for (qsizetype i = 1; i < id.size(); ++i) {
    if (id[i] < QLatin1Char('0') || id[i] > QLatin1Char('9')) return false;
  }
  return true;
}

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
  return queue_.run<std::vector<DocVersion>>([folder = projectFolder(projectId)] {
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
  });
}

Future<DocVersion> LocalVersionStore::add(const QString& projectId, const PixelDocument& document,
                                          const QDateTime& time, const QString& label, bool milestone) {
  // Encoded now, on the calling thread, so that later edits of the document cannot reach the file.
  Bytes encoded;
  DocVersion version;
  QString folder;
  try {
    folder = projectFolder(projectId);
    const std::int64_t micros = std::int64_t(time.toMSecsSinceEpoch()) * 1000;
    version = describe(QStringLiteral("v%1").arg(micros), document, time, label, milestone);
    if (!isVersionId(version.id)) throw ArgumentError("Time before the epoch");
    encoded = Qvl::encode(document);
  } catch (...) {
    return failedFuture<DocVersion>(std::current_exception());
  }
  return queue_.run<DocVersion>([folder, version, encoded = std::move(encoded)] {
    AtomicFile::ensureFolder(folder);
    const QString base = folder + QLatin1Char('/') + version.id;
    writeAtomically(base + QStringLiteral(".qvl"), viewOf(encoded));
    writeAtomically(base + QStringLiteral(".png"), viewOf(Png::encode(*version.thumbnail)));
    Json index = readIndex(folder);
    index.push_back(version.toJson());
    writeIndex(folder, index);
    return version;
  });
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
