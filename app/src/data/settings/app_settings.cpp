/*
 * Converts the settings to JSON and back and makes changed copies. fromJson starts from a default
 * object and reads each member leniently, so one bad value costs only its own field. A field is
 * handled separately in copyWith, toJson and fromJson, under the same key in the last two; leaving
 * it out of one of them loses it there without an error.
 */
#include "app/src/data/settings/app_settings.h"
#include "core/src/util/json.h"

namespace quorvel {

namespace {

bool isTrue(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_boolean() && found->get<bool>();
}

// Not the opposite of isTrue: both return false for a missing or non-boolean member. A field read
// with isTrue therefore defaults to false, and one read with !isFalse to true.
bool isFalse(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_boolean() && !found->get<bool>();
}

// The value whose name the member holds, or the fallback.
template <class Table, class E>
E named(const Json& object, const char* key, const Table& table, E fallback) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return fallback;
  return table.fromName(found->get<std::string>(), fallback);
}

}  // namespace

// An empty optional keeps the current value, so stored pen settings can be replaced here but not
// removed.
AppSettings AppSettings::copyWith(const Changes& c) const {
  AppSettings s = *this;
  if (c.onboardingDone) s.onboardingDone_ = *c.onboardingDone;
  if (c.stylusOnly) s.stylusOnly_ = *c.stylusOnly;
  if (c.doubleTap) s.doubleTap_ = *c.doubleTap;
  if (c.squeeze) s.squeeze_ = *c.squeeze;
  if (c.hoverPreview) s.hoverPreview_ = *c.hoverPreview;
  if (c.pressureSize) s.pressureSize_ = *c.pressureSize;
  if (c.offsetCursor) s.offsetCursor_ = *c.offsetCursor;
  if (c.pen) s.pen_ = *c.pen;
  return s;
}

Json AppSettings::toJson() const {
  Json out = Json::object();
  out["onboardingDone"] = onboardingDone_;
  out["stylusOnly"] = stylusOnly_;
  out["doubleTap"] = std::string(kPencilDoubleTapTable.name(doubleTap_));
  out["squeeze"] = std::string(kPencilSqueezeTable.name(squeeze_));
  out["hoverPreview"] = hoverPreview_;
  out["pressureSize"] = pressureSize_;
  out["offsetCursor"] = offsetCursor_;
  // Left out rather than written as null, so reading the object back gives an empty pen_ again.
  if (pen_) out["pen"] = pen_->toJson();
  return out;
}

AppSettings AppSettings::fromJson(const Json& object) {
  AppSettings s;
  if (!object.is_object()) return s;
  s.onboardingDone_ = isTrue(object, "onboardingDone");
  s.stylusOnly_ = isTrue(object, "stylusOnly");
  s.doubleTap_ = named(object, "doubleTap", kPencilDoubleTapTable, PencilDoubleTap::swapEraser);
  s.squeeze_ = named(object, "squeeze", kPencilSqueezeTable, PencilSqueeze::colorWheel);
  s.hoverPreview_ = !isFalse(object, "hoverPreview");
  s.pressureSize_ = isTrue(object, "pressureSize");
  s.offsetCursor_ = isTrue(object, "offsetCursor");
  if (const auto pen = object.find("pen"); pen != object.end() && pen->is_object()) s.pen_ = PenSettings::fromJson(*pen);
  return s;
}

}  // namespace quorvel
