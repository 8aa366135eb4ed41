/*
 * Answers what a settings entry is called, where it leads and whether it is current, working from
 * the section and the frame's id over one constant table.
 */
#include "app/src/screens/settings/settings_sections.h"

#include "app/src/routing/screen_ids.h"

namespace quorvel {

using namespace Qt::StringLiterals;

const std::vector<SettingsSection>& SettingsSections::all() {
  static const std::vector<SettingsSection> sections = {
      {u"Chung"_s, ScreenIds::kPencil},
      {u"Bút & bảng vẽ"_s, ScreenIds::kTabletSettings},
      {u"Phím tắt"_s, ScreenIds::kShortcuts},
      {u"Thiết bị & đồng bộ"_s, ScreenIds::kDevices},
      {u"Hiệu năng"_s, std::nullopt},
  };
  return sections;
}

bool SettingsSections::isActive(const SettingsSection& section, const QString& frameScreenId) {
  // An empty optional never equals a string, so a section without a page is never active.
  return section.screenId == frameScreenId;
}

QString SettingsSections::keyOf(const SettingsSection& section, const QString& frameScreenId) {
  // Testing the id here also makes the dereference below valid.
  if (isActive(section, frameScreenId) || !section.screenId) return u"settings-"_s + section.label;
  return ScreenIds::navKey(*section.screenId);
}

QString SettingsSections::missingText(const SettingsSection& section) {
  return section.label + u": chưa có trong bản này"_s;
}

}  // namespace quorvel
