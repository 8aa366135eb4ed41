#include "app/src/data/versions/version_store.h"

#include "core/src/render/composite.h"
#include "app/src/data/iso_time.h"

namespace quorvel {

Json DocVersion::toJson() const {
  Json object = Json::object();
  object["id"] = id.toStdString();
  object["label"] = label.toStdString();
  object["at"] = IsoTime::format(at).toStdString();
  object["milestone"] = milestone;
  object["pixels"] = pixels;
  return object;
}

DocVersion VersionStore::describe(const QString& id, const PixelDocument& document, const QDateTime& time,
                                  const QString& label, bool milestone) {
  PixelBufferPtr flat = Compositor::renderFrame(document, 0);
  DocVersion version;
  version.id = id;
  version.label = label;
  version.at = time;
  version.milestone = milestone;
  version.pixels = flat->opaqueCount();
  version.thumbnail = std::move(flat);
  return version;
}

bool VersionStore::expired(const DocVersion& version, const QDateTime& now) {
  if (version.milestone) return false;
  // Times carry milliseconds; compare in microseconds as the rule is stated.
  const std::int64_t elapsedMicros = std::int64_t(version.at.msecsTo(now)) * 1000;
  return elapsedMicros > kKeepMicros;
}

}  // namespace quorvel
