#pragma once
// The navigation pieces of the settings frame: the back control, the section entries (left-aligned rows
// of the sidebar or centred chips of the top bar), and the sidebar and top bar that hold them. They keep
// no state: the frame hands them the sections, its own id and what a tap does.

#include <functional>

#include <QWidget>

#include "app/src/screens/settings/settings_sections.h"

class QvTapArea;

namespace quorvel {

class SettingsNavigation {
 public:
  SettingsNavigation() = delete;

  struct Actions {
    std::function<void()> onBack;
    std::function<void(const SettingsSection&)> onSection;  // a tap on an inactive entry
  };

  // The back control "Về trình vẽ", keyed with the desktop editor's navigation key.
  static QvTapArea* backButton(std::function<void()> onBack);
  // One entry: 36 high; active, it does nothing when tapped and shows the accent tint.
  static QvTapArea* entry(const SettingsSection& section, const QString& frameScreenId, bool chip,
                          std::function<void(const SettingsSection&)> onSection);
  // The scrolling column of the back control and the five entries at full width; withLine draws the
  // one-pixel line on its right.
  static QWidget* sidebar(const QString& frameScreenId, const Actions& actions, bool withLine);
  // The back control and a sideways strip of the five entries as chips, over a divider line.
  static QWidget* topBar(const QString& frameScreenId, const Actions& actions);
};

}  // namespace quorvel
