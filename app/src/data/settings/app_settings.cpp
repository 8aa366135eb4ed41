#include "app/src/data/settings/app_settings.h"

namespace quorvel {

QString PencilActions::name(PencilDoubleTap value) {
  switch (value) {
    case PencilDoubleTap::picker: return QStringLiteral("picker");
    case PencilDoubleTap::undo: return QStringLiteral("undo");
    case PencilDoubleTap::off: return QStringLiteral("off");
    case PencilDoubleTap::swapEraser: break;
  }
  return QStringLiteral("swapEraser");
}

QString PencilActions::label(PencilDoubleTap value) {
  switch (value) {
    case PencilDoubleTap::picker: return QStringLiteral("Hút màu");
    case PencilDoubleTap::undo: return QStringLiteral("Hoàn tác");
    case PencilDoubleTap::off: return QStringLiteral("Tắt");
    case PencilDoubleTap::swapEraser: break;
  }
  return QStringLiteral("Bút ↔ Tẩy");
}

QString PencilActions::text(PencilDoubleTap value) { return QStringLiteral("PencilDoubleTap.") + name(value); }

QString PencilActions::name(PencilSqueeze value) {
  switch (value) {
    case PencilSqueeze::toolRing: return QStringLiteral("toolRing");
    case PencilSqueeze::off: return QStringLiteral("off");
    case PencilSqueeze::colorWheel: break;
  }
  return QStringLiteral("colorWheel");
}

QString PencilActions::label(PencilSqueeze value) {
  switch (value) {
    case PencilSqueeze::toolRing: return QStringLiteral("Vòng công cụ");
    case PencilSqueeze::off: return QStringLiteral("Tắt");
    case PencilSqueeze::colorWheel: break;
  }
  return QStringLiteral("Bảng màu tròn");
}

QString PencilActions::text(PencilSqueeze value) { return QStringLiteral("PencilSqueeze.") + name(value); }

namespace {

bool isTrue(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_boolean() && found->get<bool>();
}

bool isFalse(const Json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_boolean() && !found->get<bool>();
}

// The value whose name the member holds, or the fallback.
template <class E, std::size_t N>
E named(const Json& object, const char* key, const std::array<E, N>& values, E fallback) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return fallback;
  const QString text = QString::fromStdString(found->get<std::string>());
  for (E value : values) {
    if (PencilActions::name(value) == text) return value;
  }
  return fallback;
}

}  // namespace

AppSettings AppSettings::copyWith(const Changes& c) const {
  AppSettings s = *this;
  if (c.onboardingDone) s.onboardingDone_ = *c.onboardingDone;
  if (c.stylusOnly) s.stylusOnly_ = *c.stylusOnly;
  if (c.doubleTap) s.doubleTap_ = *c.doubleTap;
  if (c.squeeze) s.squeeze_ = *c.squeeze;
  if (c.hoverPreview) s.hoverPreview_ = *c.hoverPreview;
  if (c.pressureSize) s.pressureSize_ = *c.pressureSize;
  if (c.offsetCursor) s.offsetCursor_ = *c.offsetCursor;
  return s;
}

Json AppSettings::toJson() const {
  Json out = Json::object();
  out["onboardingDone"] = onboardingDone_;
  out["stylusOnly"] = stylusOnly_;
  out["doubleTap"] = PencilActions::name(doubleTap_).toStdString();
  out["squeeze"] = PencilActions::name(squeeze_).toStdString();
  out["hoverPreview"] = hoverPreview_;
  out["pressureSize"] = pressureSize_;
  out["offsetCursor"] = offsetCursor_;
  return out;
}

AppSettings AppSettings::fromJson(const Json& object) {
  AppSettings s;
  if (!object.is_object()) return s;
  s.onboardingDone_ = isTrue(object, "onboardingDone");
  s.stylusOnly_ = isTrue(object, "stylusOnly");
  s.doubleTap_ = named(object, "doubleTap", kPencilDoubleTaps, PencilDoubleTap::swapEraser);
  s.squeeze_ = named(object, "squeeze", kPencilSqueezes, PencilSqueeze::colorWheel);
  s.hoverPreview_ = !isFalse(object, "hoverPreview");
  s.pressureSize_ = isTrue(object, "pressureSize");
  s.offsetCursor_ = isTrue(object, "offsetCursor");
  return s;
}

}  // namespace quorvel
