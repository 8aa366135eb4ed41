#pragma once
// The editor in the layout of an open foldable ("/fold-open"). On a foldable device its posture decides; when
// it asks for no fold layout, the size rules do.

#include <optional>

#include <QString>

#include "app/src/editor/screen/editor_screen.h"

namespace quorvel {

class FoldOpenScreen final : public EditorScreen {
 public:
  FoldOpenScreen(ProviderContainer& container, std::optional<QString> id, QWidget* parent = nullptr)
      : EditorScreen(container, std::move(id), EditorLayout::fold, parent) {}
};

}  // namespace quorvel
