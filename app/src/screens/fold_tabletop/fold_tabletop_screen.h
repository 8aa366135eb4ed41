#pragma once
// The editor in the layout of a half-folded foldable ("/fold-tabletop"). On a foldable device its posture
// decides; otherwise the layout stays. Its home is the gallery.

#include <optional>

#include <QString>

#include "app/src/editor/screen/editor_screen.h"

namespace quorvel {

class FoldTabletopScreen final : public EditorScreen {
 public:
  FoldTabletopScreen(ProviderContainer& container, std::optional<QString> id, QWidget* parent = nullptr)
      : EditorScreen(container, std::move(id), EditorLayout::foldTabletop, parent) {}
};

}  // namespace quorvel
