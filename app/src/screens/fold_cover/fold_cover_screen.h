#pragma once
// The editor in the layout of a closed foldable's cover screen ("/fold-cover"). On a foldable device its
// posture decides; otherwise the layout stays.

#include <optional>

#include <QString>

#include "app/src/editor/screen/editor_screen.h"

namespace quorvel {

class FoldCoverScreen final : public EditorScreen {
 public:
  FoldCoverScreen(ProviderContainer& container, std::optional<QString> id, QWidget* parent = nullptr)
      : EditorScreen(container, std::move(id), EditorLayout::foldCover, parent) {}
};

}  // namespace quorvel
