#pragma once
// The editor in the desktop layout on any window ("/desktop"): a forced layout that no window size replaces.

#include <optional>

#include <QString>

#include "app/src/editor/screen/editor_screen.h"

namespace quorvel {

class DesktopScreen final : public EditorScreen {
 public:
  DesktopScreen(ProviderContainer& container, std::optional<QString> id, QWidget* parent = nullptr)
      : EditorScreen(container, std::move(id), EditorLayout::desktop, parent) {}
};

}  // namespace quorvel
