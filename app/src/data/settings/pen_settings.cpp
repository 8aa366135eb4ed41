/*
 * Shapes pen pressure with a threshold and a power curve, and converts the pen's settings to JSON
 * and back. fromJson starts from the defaults and asks small readers for each member; they return
 * a usable value or nothing, and nothing leaves the default in place. Ranges are enforced only
 * there: copyWith takes its values as they come.
 */
#include "app/src/data/settings/pen_settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/src/util/json.h"

namespace quorvel {

namespace {

// A gamma closer than this to a preset's counts as that preset; exact comparison of doubles would
// miss values that differ only by rounding.
constexpr double kPresetTolerance = 0.01;

// A number written with a fraction, even 3.0, is not an integer here and gives nothing.
std::optional<std::int64_t> intMember(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_number_integer()) return std::nullopt;
  return found->get<std::int64_t>();
}

// The text must equal an entry of actions() exactly, so changing a label there makes files that
// hold the old one fall back to the default.
std::optional<QString> actionMember(const Json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  const QString text = QString::fromStdString(found->get<std::string>());
  const auto& actions = PenSettings::actions();
  if (std::find(actions.begin(), actions.end(), text) == actions.end()) return std::nullopt;
  return text;
}

// Gamma is stored as a string, the form toJson writes; a plain JSON number gives nothing.
std::optional<double> gammaMember(const Json& object) {
  const auto found = object.find("gamma");
  if (found == object.end() || !found->is_string()) return std::nullopt;
  const std::string& text = found->get_ref<const std::string&>();
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "1.5x" parses as 1.5 but stops before the end and is refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // from_chars also accepts "inf" and "nan", so a successful parse does not yet mean a usable
  // number.
  if (!std::isfinite(value) || value <= 0) return std::nullopt;
  return value;
}

}  // namespace

const std::array<QString, 6>& PenSettings::actions() {
  static const std::array<QString, 6> list{kPickAction, kPanAction, kEraseAction, QStringLiteral("Hoàn tác"),
                                           QStringLiteral("Bảng màu tròn"), kNoAction};
  return list;
}

const PenSettings& PenSettings::defaults() {
  static const PenSettings value;
  return value;
}

PenSettings PenSettings::copyWith(const Changes& c) const {
  PenSettings s = *this;
  if (c.deviceIndex) s.deviceIndex_ = *c.deviceIndex;
  if (c.gamma) s.gamma_ = *c.gamma;
  if (c.thresholdPercent) s.thresholdPercent_ = *c.thresholdPercent;
  if (c.mapping) s.mapping_ = *c.mapping;
  if (c.upperButton) s.upperButton_ = *c.upperButton;
  if (c.lowerButton) s.lowerButton_ = *c.lowerButton;
  if (c.eraserEnd) s.eraserEnd_ = *c.eraserEnd;
  return s;
}

// The range above the threshold is stretched to 0..1 before the power is applied. With a threshold
// of 20 and gamma 2, pressure 0.6 gives x = 0.5 and the result 0.25, while pressure 0.2 or less
// gives 0.
double PenSettings::curveAt(double pressure) const {
  const double threshold = thresholdPercent_ / 100.0;
  if (std::isnan(pressure) || pressure <= threshold) return 0;
  const double x = (pressure - threshold) / (1 - threshold);
  const double y = std::pow(x, gamma_);
  // NaN is tested first because clamp would let it through.
  return std::isnan(y) ? 0.0 : std::clamp(y, 0.0, 1.0);
}

std::optional<PressurePreset> PenSettings::preset() const {
  for (PressurePreset preset : kPressurePresets) {
    if (std::abs(PressurePresets::gamma(preset) - gamma_) < kPresetTolerance) return preset;
  }
  return std::nullopt;
}

Json PenSettings::toJson() const {
  Json out = Json::object();
  out["deviceIndex"] = deviceIndex_;
  out["gamma"] = formatJsonDouble(gamma_);
  out["thresholdPercent"] = thresholdPercent_;
  out["mapping"] = std::string(kPenMappingTable.name(mapping_));
  out["upperButton"] = upperButton_.toStdString();
  out["lowerButton"] = lowerButton_.toStdString();
  out["eraserEnd"] = eraserEnd_.toStdString();
  return out;
}

PenSettings PenSettings::fromJson(const Json& object) {
  PenSettings s;
  if (!object.is_object()) return s;
  if (const auto index = intMember(object, "deviceIndex"); index && *index >= 0) {
    // An index that is too large is lowered to the maximum, while a negative one keeps the
    // default.
    s.deviceIndex_ = static_cast<int>(std::min<std::int64_t>(*index, kMaxDeviceIndex));
  }
  if (const auto gamma = gammaMember(object)) s.gamma_ = std::clamp(*gamma, kMinGamma, kMaxGamma);
  // Unlike gamma, a threshold outside its range is dropped, not clamped.
  if (const auto threshold = intMember(object, "thresholdPercent");
      threshold && *threshold >= 0 && *threshold <= kMaxThresholdPercent) {
    s.thresholdPercent_ = static_cast<int>(*threshold);
  }
  if (const auto found = object.find("mapping"); found != object.end() && found->is_string()) {
    s.mapping_ = kPenMappingTable.fromName(found->get<std::string>(), s.mapping_);
  }
  if (const auto upper = actionMember(object, "upperButton")) s.upperButton_ = *upper;
  if (const auto lower = actionMember(object, "lowerButton")) s.lowerButton_ = *lower;
  if (const auto eraser = actionMember(object, "eraserEnd")) s.eraserEnd_ = *eraser;
  return s;
}

}  // namespace quorvel
