#pragma once
// An editor screen whose route forces one layout, whatever the window: the fixed device screens are
// instances of it. The forced layout still goes through the layout rule, so a foldable device's posture
// can replace a fold layout.

#include <optional>

#include <QString>

#include "app/src/editor/screen/editor_screen.h"

namespace quorvel {

template <EditorLayout Layout>
class FixedLayoutScreen final : public EditorScreen {
 public:
  FixedLayoutScreen(ProviderContainer& container, std::optional<QString> id, QWidget* parent = nullptr)
      : EditorScreen(container, std::move(id), Layout, parent) {}
};

}  // namespace quorvel
