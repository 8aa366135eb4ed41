/*
 * Copies a project's summary with changes, and converts it to and from its JSON record. Reading is
 * stricter than writing: toJson puts the numbers out as held, while fromJson demands the required
 * members and forces sizes and counts into range. Neither thumbnail field passes through JSON, so
 * a summary that has been read starts without them, and the library loader adds the thumbnail's
 * path through copyWith.
 */
#include "app/src/data/projects/project_summary.h"

#include <algorithm>
#include <limits>

#include "app/src/data/iso_time.h"
#include "app/src/data/json_fields.h"
#include "core/src/model/document.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();
constexpr std::int64_t kIntMin = std::numeric_limits<int>::min();
// Sizes beyond 2^53 bytes are no real file; the bound keeps every accepted double exact.
constexpr std::int64_t kMaxFileSize = std::int64_t{1} << 53;

QString textOf(const Json& obj, std::string_view key) {
  return QString::fromStdString(json::asString(json::member(obj, key)));
}

// The bounds passed are those of int, so the cast to int loses nothing.
int integer(const Json& obj, std::string_view key) {
  return static_cast<int>(json::truncatedInt(json::member(obj, key), kIntMin, kIntMax));
}

// Sizes and counts come from a file anyone can edit: they are kept to what a document can have, so no
// card or buffer is ever sized after an impossible number. Opening a project refreshes them from the
// document itself.
int sideOrCount(std::int64_t value, int max) { return static_cast<int>(std::clamp<std::int64_t>(value, 1, max)); }

}  // namespace

// Starts from a full copy, so an unset change keeps the old value. A thumbnail change that is set
// but holds a null pointer still counts as set, and removes the picture.
ProjectSummary ProjectSummary::copyWith(const Changes& changes) const {
  Fields fields = f_;
  if (changes.width) fields.width = *changes.width;
  if (changes.height) fields.height = *changes.height;
  if (changes.frameCount) fields.frameCount = *changes.frameCount;
  if (changes.updatedAt) fields.updatedAt = *changes.updatedAt;
  if (changes.fileSize) fields.fileSize = *changes.fileSize;
  if (changes.thumbnail) fields.thumbnail = *changes.thumbnail;
  if (changes.thumbnailFile) fields.thumbnailFile = *changes.thumbnailFile;
  return ProjectSummary(std::move(fields));
}

QString ProjectSummary::text() const {
  return QStringLiteral("ProjectSummary(%1, %2, %3x%4)").arg(f_.id, f_.name).arg(f_.width).arg(f_.height);
}

Json ProjectSummary::toJson() const {
  Json out = Json::object();
  out["id"] = f_.id.toStdString();
  out["name"] = f_.name.toStdString();
  out["kind"] = ProjectKinds::name(f_.kind).toStdString();
  out["tag"] = f_.tag.toStdString();
  out["width"] = f_.width;
  out["height"] = f_.height;
  out["frames"] = f_.frameCount;
  out["createdAt"] = IsoTime::format(f_.createdAt).toStdString();
  out["updatedAt"] = IsoTime::format(f_.updatedAt).toStdString();
  out["fileSize"] = f_.fileSize;
  out["tileSize"] = f_.tileSize;
  return out;
}

ProjectSummary ProjectSummary::fromJson(const Json& object) {
  // Called for its check alone: a value that is not an object is refused before its members are
  // looked up.
  json::asObject(object);
  Fields fields;
  fields.id = textOf(object, "id");
  fields.name = textOf(object, "name");
  fields.width = sideOrCount(integer(object, "width"), PixelDocument::kMaxSide);
  fields.height = sideOrCount(integer(object, "height"), PixelDocument::kMaxSide);
  fields.createdAt = IsoTime::parse(textOf(object, "createdAt"));
  fields.updatedAt = IsoTime::parse(textOf(object, "updatedAt"));
  // A record without "frames" counts as one frame; a stored 40 becomes 12.
  fields.frameCount = sideOrCount(json::optTruncatedInt(object, "frames", 1, kIntMin, kIntMax), PixelDocument::kMaxFrames);
  // The lower bound is negative so that a stored -5 gets through the conversion, and max then
  // makes it 0.
  fields.fileSize = std::max<std::int64_t>(0, json::optTruncatedInt(object, "fileSize", 0, -kMaxFileSize, kMaxFileSize));
  fields.tileSize = sideOrCount(json::optTruncatedInt(object, "tileSize", kDefaultTileSize, kIntMin, kIntMax), PixelDocument::kMaxSide);
  if (json::has(object, "tag")) fields.tag = textOf(object, "tag");
  const auto kind = object.find("kind");
  // A "kind" that is not text is passed over and leaves the default, sprite, whereas the required
  // members fail the whole read when mistyped.
  if (kind != object.end() && kind->is_string()) {
    fields.kind = ProjectKinds::byName(QString::fromStdString(kind->get<std::string>()));
  }
  return ProjectSummary(std::move(fields));
}

}  // namespace quorvel
