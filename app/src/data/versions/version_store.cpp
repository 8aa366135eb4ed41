/*
 * Turns version descriptions into JSON and back, words them for messages, and holds the two rules
 * that stores share: how a description is built from a document, and when it has expired. What
 * fromJson cannot tell about the milestone flag is carried in milestoneKnown, which toJson writes
 * as null and expired reads as a reason to keep the version.
 */
#include "app/src/data/versions/version_store.h"

#include <cmath>

#include "app/src/data/iso_time.h"
#include "core/src/base/errors.h"
#include "core/src/model/composite.h"
#include "core/src/util/json.h"

namespace quorvel {

Json DocVersion::toJson() const {
  Json object = Json::object();
  object["id"] = id.toStdString();
  object["label"] = label.toStdString();
  object["at"] = IsoTime::format(at).toStdString();
  object["milestone"] = milestoneKnown ? Json(milestone) : Json(nullptr);
  object["pixels"] = pixels;
  return object;
}

DocVersion DocVersion::fromJson(const Json& entry) {
  json::asObject(entry);
  DocVersion version;
  version.id = QString::fromStdString(json::asString(json::member(entry, "id")));
  if (!isValidId(version.id)) throw FormatError("Invalid version id", version.id.toStdString());
  version.label = QString::fromStdString(json::asString(json::member(entry, "label")));
  version.at = IsoTime::parse(QString::fromStdString(json::asString(json::member(entry, "at")))).toLocalTime();
  // Only a boolean tells; a mark that is missing or of another type may stand for a milestone.
  const auto flag = entry.find("milestone");
  version.milestoneKnown = flag != entry.end() && flag->is_boolean();
  // Short-circuits, so get is reached only for a boolean. An unknown flag leaves milestone false,
  // so code that decides on it must check milestoneKnown too.
  version.milestone = version.milestoneKnown && flag->get<bool>();
  if (entry.contains("pixels")) {
    const double pixels = json::asNumber(entry["pixels"]);
    // The bound lies just under 2^53, so whole numbers up to it are exact as doubles and the cast
    // below cannot overflow. The cast drops a fraction: 12.7 becomes 12.
    if (!std::isfinite(pixels) || std::abs(pixels) > 9.0e15) throw FormatError("Invalid pixel count", "");
    version.pixels = std::int64_t(pixels);
  }
  return version;
}

bool DocVersion::isValidId(const QString& id) {
  // The size test comes first, so id[0] is not read on an empty id.
  if (id.size() < 2 || id.size() > kMaxIdLength || id[0] != QLatin1Char('v')) return false;
  for (qsizetype i = 1; i < id.size(); ++i) {
    // Comparing with '0' and '9' admits ASCII digits only, where QChar::isDigit would also let
    // other scripts' digits through.
    if (id[i] < QLatin1Char('0') || id[i] > QLatin1Char('9')) return false;
  }
  return true;
}

QString DocVersion::shownAs(const QString& label, const QDateTime& at) {
  const QDateTime local = at.toLocalTime();
  const QString time =
      local.toString(QStringLiteral("HH:mm")) + QStringLiteral(" ngày ") + local.toString(QStringLiteral("dd/MM/yyyy"));
  if (label.isEmpty()) return QStringLiteral("phiên bản lúc ") + time;
  return QStringLiteral("phiên bản \u201C") + label + QStringLiteral("\u201D (") + time + QLatin1Char(')');
}

DocVersion VersionStore::describe(const QString& id, const PixelDocument& document, const QDateTime& time,
                                  const QString& label, bool milestone) {
  PixelBufferPtr flat = Compositor::renderFrame(document, 0);
  DocVersion version;
  version.id = id;
  version.label = label;
  version.at = time;
  version.milestone = milestone;
  // Counted before flat is moved into the thumbnail on the next line.
  version.pixels = flat->opaqueCount();
  version.thumbnail = std::move(flat);
  return version;
}

bool VersionStore::expired(const DocVersion& version, const QDateTime& now) {
  if (version.milestone || !version.milestoneKnown) return false;
  // Times carry milliseconds; compare in microseconds as the rule is stated.
  const std::int64_t elapsedMicros = std::int64_t(version.at.msecsTo(now)) * 1000;
  // Strictly greater: 2,592,000,000 ms gives exactly kKeepMicros and stays, one millisecond more
  // expires. A version dated after now gives a negative span and stays.
  return elapsedMicros > kKeepMicros;
}

}  // namespace quorvel
