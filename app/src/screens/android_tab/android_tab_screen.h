#pragma once
// The editor in the Android tablet layout with its pen options ("/android-tab"), on any window.

#include <optional>

#include <QString>

#include "app/src/editor/screen/editor_screen.h"

namespace quorvel {

class AndroidTabScreen final : public EditorScreen {
 public:
  AndroidTabScreen(ProviderContainer& container, std::optional<QString> id, QWidget* parent = nullptr)
      : EditorScreen(container, std::move(id), EditorLayout::androidTab, parent) {}
};

}  // namespace quorvel
