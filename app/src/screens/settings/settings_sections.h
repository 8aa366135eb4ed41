#pragma once
// The five sections of the settings frame, as pure data: each section's label and the registry id of
// its page (none for a section this build does not have), the key of its entry, and the note shown when
// a section without a page is chosen.

#include <optional>
#include <vector>

#include <QString>

namespace quorvel {

struct SettingsSection {
  QString label;
  std::optional<QString> screenId;
};

class SettingsSections {
 public:
  SettingsSections() = delete;

  // "Chung", "Bút & bảng vẽ", "Phím tắt", "Thiết bị & đồng bộ", "Hiệu năng", in this order.
  static const std::vector<SettingsSection>& all();
  // Whether the section is the page shown (its id equals the frame's).
  static bool isActive(const SettingsSection& section, const QString& frameScreenId);
  // "settings-" + label for the active entry and for one without a page; the navigation key of its
  // screen otherwise.
  static QString keyOf(const SettingsSection& section, const QString& frameScreenId);
  // The label, then ": chưa có trong bản này".
  static QString missingText(const SettingsSection& section);
};

}  // namespace quorvel
