/*
 * Turns the motion editor's enum values into text: labels for the interface and lowercase names
 * for keys. The switches have no default, so a value outside the enumerators drops through to an
 * empty string.
 */
#include "app/src/screens/motion_editor/animate_state.h"

namespace quorvel {

QString animateTabLabel(AnimateTab tab) {
  switch (tab) {
    case AnimateTab::preset: return QStringLiteral("Mẫu chuyển động");
    case AnimateTab::tween: return QStringLiteral("Nội suy");
    case AnimateTab::events: return QStringLiteral("Sự kiện khung");
    case AnimateTab::data: return QStringLiteral("Dữ liệu cho engine");
  }
  return {};
}

QString engineFormatLabel(EngineFormat format) {
  switch (format) {
    case EngineFormat::godot: return QStringLiteral("Godot");
    case EngineFormat::unity: return QStringLiteral("Unity");
    case EngineFormat::json: return QStringLiteral("JSON");
  }
  return {};
}

QString engineFormatName(EngineFormat format) {
  switch (format) {
    case EngineFormat::godot: return QStringLiteral("godot");
    case EngineFormat::unity: return QStringLiteral("unity");
    case EngineFormat::json: return QStringLiteral("json");
  }
  return {};
}

QString easingShownLabel(Easing easing) {
  if (easing == Easing::hold) return QStringLiteral("Giữ (nhảy cóc)");
  // The label is a string_view, which need not end in a null character, so its length goes along;
  // fromUtf8 copies the bytes.
  const std::string_view label = easingLabel(easing);
  return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size()));
}

}  // namespace quorvel
